#pragma once

#include "console/console.h"

namespace teller {

/// The banner's size: 23 rows of 80 characters, one screen line each on an 80-column screen.
constexpr int kBannerRows = 23;
constexpr int kBannerWidth = 80;

/// Writes the 23-row title banner and ends its line. The rows are 80 columns wide and
/// are written back to back, as they fill an 80-column screen exactly; on a terminal of
/// another known width each row gets a line end of its own so the picture holds together.
void printBanner(Console& console);

}  // namespace teller
