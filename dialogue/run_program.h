#pragma once

#include "console/console.h"

namespace teller {

/// Exit statuses of a run.
constexpr int kExitOrdinary = 0;        ///< a date was read and its fortune told
constexpr int kExitSpecialReading = 1;  ///< the special date got its fixed reading
constexpr int kExitInputEnded = 2;      ///< the input ended before a date was given

/// One whole fortune-telling: banner, pause, the date dialogue, the remarks on the date
/// and its reading, and the last pause. Returns the exit status.
int runProgram(Console& console);

}  // namespace teller
