#pragma once

namespace teller {

/// How a run of the program ends, as its exit status.
constexpr int kExitOrdinary = 0;        ///< a date was read and its fortune told
constexpr int kExitSpecialReading = 1;  ///< the special date got its special reading
constexpr int kExitInputEnded = 2;      ///< the input ended before a date was given

}  // namespace teller
