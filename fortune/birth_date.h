#pragma once

#include <cstdint>
#include <string_view>

namespace teller {

/// A date of birth as the user typed it. Once accepted, day is 1 to 31, month 1 to 12,
/// and the year is 1920 to 2006, 20 to 99 or 0 to 6, exactly as typed (not converted).
struct BirthDate {
  std::int32_t day = 0;
  std::int32_t month = 0;
  std::int32_t year = 0;
};

/// What people type between the day, month and year of a date: 15.05.1990, 15/5/1990,
/// 15-05-1990.
constexpr std::string_view kDateSeparators = "./-";

}  // namespace teller
