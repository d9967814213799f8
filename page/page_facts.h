#pragma once

// What the page's scripts are told by the build rather than stating it again: the grid the
// page is laid out for and the names it knows the editions by. The tool that writes the
// first screen writes them into index.html, and the run hands the same names to the page.

#include <array>
#include <string_view>

#include "dialogue/banner.h"
#include "text/text.h"

namespace teller::page {

/// The page's grid where the window allows: the banner's width, and its rows with the
/// pause's hint and the cursor's row below them.
constexpr int kGridColumns = kBannerWidth;
constexpr int kGridRows = kBannerRows + 2;

/// The editions' names, in the page's storage, links and buttons, in Edition's order.
constexpr std::array<std::string_view, 2> kEditionNames = {"latin", "cyrillic"};

constexpr std::string_view editionName(Edition edition) {
  return kEditionNames[static_cast<std::size_t>(edition)];
}

}  // namespace teller::page
