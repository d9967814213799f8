#pragma once

#include "console/console.h"
#include "fortune/birth_date.h"
#include "program/exit_status.h"

namespace teller {

/// Told of the date the dialogue accepted, before its fortune is told.
using DateAccepted = void (*)(const BirthDate& date);

/// One whole fortune-telling: banner, pause, the date dialogue, the date's fortune, and
/// the last pause; on a terminal each pause shows a hint meanwhile. Calls `onAccepted`,
/// when given, with the accepted date. Returns the exit status, kExitIoError when the
/// console failed before a date was given.
int runProgram(Console& console, DateAccepted onAccepted = nullptr);

/// The first part of runProgram(): the banner, its pause and the scroll that moves it off
/// the screen. Only lines of text follow it.
void showBanner(Console& console);

/// The rest of runProgram(), after showBanner(): the date dialogue, the date's fortune and
/// the last pause. Returns what runProgram() returns.
int playGame(Console& console, DateAccepted onAccepted = nullptr);

/// Tells the fortune of an accepted date: its remarks, then the special reading or the
/// drawn one. Writes only, with no pause. Returns kExitSpecialReading or kExitOrdinary.
int tellFortune(Console& console, const BirthDate& date);

}  // namespace teller
