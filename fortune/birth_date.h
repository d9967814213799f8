#pragma once

#include <cstdint>
#include <string_view>

namespace teller {

/// The years of birth the program believes in, both ends included, in their four-digit
/// spelling. Each may also be typed with its last two digits: 20 to 99 for the last
/// century's, 0 to 6 for this one's.
struct BirthYears {
  std::int32_t first;
  std::int32_t last;

  constexpr bool holds(std::int32_t year) const { return year >= first && year <= last; }
  /// The same years typed with two digits.
  constexpr BirthYears typedShort() const { return {first % 100, last % 100}; }
};
constexpr BirthYears kLastCenturyYears{1920, 1999};
constexpr BirthYears kThisCenturyYears{2000, 2006};
static_assert(kLastCenturyYears.last + 1 == kThisCenturyYears.first);

/// A date of birth as the user typed it. Once accepted, day is 1 to 31, month 1 to 12,
/// and the year lies in one of the BirthYears above, in either spelling, exactly as typed
/// (not converted).
struct BirthDate {
  std::int32_t day = 0;
  std::int32_t month = 0;
  std::int32_t year = 0;
};

/// What people type between the day, month and year of a date: 15.05.1990, 15/5/1990,
/// 15-05-1990.
constexpr std::string_view kDateSeparators = "./-";

}  // namespace teller
