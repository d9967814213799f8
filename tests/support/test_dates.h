#pragma once

namespace teller {

/// For tests that walk every day of the year: the days of each month as the date rules
/// count them, with 29 in February whatever the year.
inline constexpr int kDaysIn[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace teller
