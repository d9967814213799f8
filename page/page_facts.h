#pragma once

// What the page's scripts are told by the build rather than stating it again: the grid the
// page is laid out for. The tool that writes the first screen writes it into index.html,
// with the version and the editions (text/editions.h), whose places in kEditions the page
// names its choice by.

#include "dialogue/banner.h"

namespace teller::page {

/// The page's grid where the window allows: the banner's width, and its rows with the
/// pause's hint and the cursor's row below them.
constexpr int kGridColumns = kBannerWidth;
constexpr int kGridRows = kBannerRows + 2;

}  // namespace teller::page
