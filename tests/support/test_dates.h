#pragma once

#include <vector>

#include "fortune/birth_date.h"

namespace teller {

/// For tests that walk every day of the year: the days of each month as the date rules
/// count them, with 29 in February whatever the year.
inline constexpr int kDaysIn[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

/// Every date the dialogue accepts: 366 days of the year (29 February included) times 174
/// ways of typing a year.
inline std::vector<BirthDate> everyAcceptedDate() {
  std::vector<int> years;
  for (int y = 0; y <= 6; ++y) years.push_back(y);
  for (int y = 20; y <= 99; ++y) years.push_back(y);
  for (int y = 1920; y <= 2006; ++y) years.push_back(y);
  std::vector<BirthDate> dates;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= kDaysIn[month - 1]; ++day) {
      for (int year : years) dates.push_back(BirthDate{day, month, year});
    }
  }
  return dates;
}

}  // namespace teller
