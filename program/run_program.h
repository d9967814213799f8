#pragma once

#include <functional>

#include "console/console.h"
#include "fortune/birth_date.h"
#include "program/exit_status.h"

namespace teller {

/// Shown on a terminal while a pause waits, and wiped out by the key.
constexpr Text kKeyHint =
    TELLER_TEXT("Nagmite lubuu klavishu...", "Нажмите любую клавишу...", "Press any key...");

/// Told of the date the dialogue accepted, before its fortune is told.
using DateAccepted = std::function<void(const BirthDate& date)>;

/// One whole fortune-telling: banner, pause, the date dialogue, the date's fortune, and
/// the last pause; on a terminal each pause shows a hint meanwhile. Calls `onAccepted`,
/// when given, with the accepted date. Returns the exit status: kExitInputEnded when the
/// input ended or failed before a date was given (the owner of the streams tells which).
int runProgram(Console& console, const DateAccepted& onAccepted = {});

/// The first part of runProgram(): the banner, its pause and the scroll that moves it off
/// the screen. Only lines of text follow it.
void showBanner(Console& console);

/// The rest of runProgram(), after showBanner(): the date dialogue, the date's fortune and
/// the last pause. Returns what runProgram() returns.
int playGame(Console& console, const DateAccepted& onAccepted = {});

/// Tells the fortune of an accepted date: its remarks, then the flattering reading or the
/// drawn one. Writes only, with no pause. Returns kExitFlatteringReading or kExitOrdinary.
int tellFortune(Console& console, const BirthDate& date);

}  // namespace teller
