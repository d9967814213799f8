#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "text/text.h"

namespace teller {

/// A holiday or memorial day, and the line it earns a person born on it.
struct DateRemark {
  std::uint8_t month;
  std::uint8_t day;
  Text text;
};

/// A year of birth worth a remark, matched in its four-digit or its two-digit form.
struct YearRemark {
  std::int32_t year;
  std::int32_t shortYear;
  std::array<Text, 3> texts;  ///< printed in order; empty ones are skipped
};

/// How many rows each table has, stated here alone: the definitions take their sizes
/// from these, and a row too few would be left empty, which the tables' checks refuse.
constexpr std::size_t kDateRemarkRows = 150;
constexpr std::size_t kYearRemarkRows = 7;

/// Printed in this order; a date may have several rows, and a few stand out of day order.
extern const std::array<DateRemark, kDateRemarkRows> kDateRemarks;
extern const std::array<YearRemark, kYearRemarkRows> kYearRemarks;

}  // namespace teller
