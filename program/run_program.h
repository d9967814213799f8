#pragma once

#include "console/console.h"
#include "fortune/birth_date.h"
#include "program/exit_status.h"

namespace teller {

/// One whole fortune-telling: banner, pause, the date dialogue, the date's fortune, and
/// the last pause. Returns the exit status.
int runProgram(Console& console);

/// Tells the fortune of an accepted date: its remarks, then the special reading or the
/// drawn one. Writes only, with no pause. Returns kExitSpecialReading or kExitOrdinary.
int tellFortune(Console& console, const BirthDate& date);

}  // namespace teller
