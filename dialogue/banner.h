#pragma once

#include "console/console.h"

namespace teller {

/// The banner's size: 23 rows of 80 characters, one screen line each on an 80-column screen.
constexpr int kBannerRows = 23;
constexpr int kBannerWidth = 80;

/// Writes the 23-row title banner and ends its line. The rows are 80 columns wide, and cut
/// to the width on a terminal narrower than that. Into a file or a pipe they go back to
/// back; on a terminal each row gets a line end of its own, except on a screen that wraps
/// at its edge (the Windows console) no wider than 80 columns, which the rows fill line by
/// line already.
void printBanner(Console& console);

}  // namespace teller
