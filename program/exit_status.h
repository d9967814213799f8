#pragma once

namespace teller {

/// How a run of the program ends, as its exit status.
constexpr int kExitOrdinary = 0;           ///< a date was read and its fortune told
constexpr int kExitFlatteringReading = 1;  ///< the flattering date got its flattering reading
constexpr int kExitInputEnded = 2;         ///< the input ended before a date was given
// From here on the BSD sysexits values, as scripts that call console programs expect.
constexpr int kExitUsage = 64;      ///< the command line makes no sense
constexpr int kExitDataError = 65;  ///< the date on the command line is impossible
/// Standard input could not be read or standard output not written (sysexits' EX_IOERR).
constexpr int kExitIoError = 74;

}  // namespace teller
