#include "fortune/date_rules.h"
#include "tests/support/texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace teller {
namespace {

using texts::kBadDay;
using texts::kBadMonth;
using texts::kFebruary;
using texts::kShortMonth;
using texts::kTooOld;
using texts::kUnborn;

TEST(DateRules, TheFirstBrokenRuleIsAnswered) {
  struct Case {
    BirthDate date;
    std::optional<std::string> complaint;  // nothing: a possible date
  };
  const Case cases[] = {
      {{15, 5, 1990}, std::nullopt},
      {{31, 4, 1990}, kShortMonth},
      {{30, 4, 1990}, std::nullopt},
      {{31, 6, 90}, kShortMonth},
      {{31, 9, 90}, kShortMonth},
      {{31, 11, 90}, kShortMonth},
      {{31, 12, 90}, std::nullopt},
      {{30, 2, 1990}, kFebruary},
      {{29, 2, 1990}, std::nullopt},
      {{29, 2, 2001}, std::nullopt},  // no leap-year rule
      {{32, 13, 3000}, kBadDay},      // every rule broken: the day's is answered
      {{0, 5, 1990}, kBadDay},
      {{1, 1, 1920}, std::nullopt},
      {{15, 0, 1990}, kBadMonth},
      {{15, 13, -5}, kBadMonth},
      {{31, 12, 99}, std::nullopt},
      {{15, 5, 2007}, kUnborn},
      {{15, 5, 2006}, std::nullopt},
      {{15, 5, 1919}, kTooOld},
      {{15, 5, 19}, kTooOld},
      {{15, 5, 7}, kTooOld},
      {{15, 5, -1}, kTooOld},
      {{15, 5, 150}, kTooOld},
      {{15, 5, 6}, std::nullopt},
      {{1, 1, 20}, std::nullopt},
      {{1, 1, 0}, std::nullopt},
      // Clamped numbers, as the dialogue reads those beyond 32 bits.
      {{INT32_MAX, INT32_MIN, 5}, kBadDay},
      {{5, 5, INT32_MAX}, kUnborn},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.date.day) + "." + std::to_string(c.date.month) + "." +
                             std::to_string(c.date.year);
    const std::optional<Text> complaint = brokenDateRule(c.date);
    ASSERT_EQ(complaint.has_value(), c.complaint.has_value()) << what;
    if (complaint) {
      EXPECT_EQ(complaint->in(Edition::kLatin), *c.complaint) << what;
    }
  }
}

}  // namespace
}  // namespace teller
