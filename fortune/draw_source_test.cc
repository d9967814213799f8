#include "fortune/draw_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fortune/verdict_tables.h"
#include "tests/support/test_dates.h"

namespace teller {
namespace {

TEST(DrawSource, StartsFromTheSameStateEveryTime) {
  DrawSource source;
  std::vector<int> percents(6);
  for (int& p : percents) p = source.percent();
  EXPECT_EQ(percents, (std::vector<int>{41, 67, 34, 0, 69, 24}));
  EXPECT_EQ(DrawSource().next(), 41);
}

TEST(ScaleYear, MapsTypedYearsOntoTheDrawScale) {
  struct Case {
    int typed;
    int scaled;
  };
  for (const Case c : {Case{1920, 20}, Case{1990, 90}, Case{1999, 99}, Case{2000, 100},
                       Case{2006, 106}, Case{0, 0}, Case{6, 6}, Case{20, 20}, Case{99, 99}}) {
    EXPECT_EQ(scaleYear(c.typed), c.scaled) << c.typed;
  }
}

// How many draws `used` has made, found by stepping a fresh generator until it matches.
int drawsMade(const DrawSource& used) {
  DrawSource probe;
  for (int n = 0; n <= 2000; ++n) {
    if (probe == used) return n;
    probe.next();
  }
  return -1;
}

// The four opinion draws, the nationality draws and the hundred luck draws.
constexpr int kFixedDraws = 4 + 1 + 100;

struct Worked {
  BirthDate date;
  FortuneValues values;  // nationality or luck -1: not known for this date
  int discarded;         // nationality draws thrown away; -1: not known
};

class WorkedExamples : public ::testing::TestWithParam<Worked> {};

TEST_P(WorkedExamples, GiveTheirKnownReading) {
  const Worked& w = GetParam();
  DrawSource source;
  const FortuneValues v = drawFortune(w.date, source);
  const std::string date = std::to_string(w.date.day) + "." + std::to_string(w.date.month) + "." +
                           std::to_string(w.date.year);
  EXPECT_EQ(v.self, w.values.self) << date;
  EXPECT_EQ(v.work, w.values.work) << date;
  EXPECT_EQ(v.home, w.values.home) << date;
  EXPECT_EQ(v.beloved, w.values.beloved) << date;
  if (w.values.nationality >= 0) {
    EXPECT_EQ(v.nationality, w.values.nationality) << date;
  }
  if (w.values.luck >= 0) {
    EXPECT_EQ(v.luck, w.values.luck) << date;
  }
  if (w.discarded >= 0) {
    EXPECT_EQ(drawsMade(source), kFixedDraws + w.discarded) << date;
  }

  const FortuneValues again = drawFortune(w.date);
  EXPECT_EQ(again.self, v.self);
  EXPECT_EQ(again.nationality, v.nationality);
  EXPECT_EQ(again.luck, v.luck);
}

INSTANTIATE_TEST_SUITE_P(Dates, WorkedExamples,
                         ::testing::Values(Worked{{15, 5, 1990}, {48, 67, 44, 20, 36, 45}, 1},
                                           Worked{{15, 5, 90}, {48, 67, 44, 20, 36, 45}, 1},
                                           Worked{{1, 1, 1920}, {9, 14, 8, 2, 14, 61}, 0},
                                           Worked{{31, 12, 2006}, {69, 85, 64, 43, 46, 50}, 6},
                                           Worked{{17, 3, 5}, {13, 9, 14, 20, -1, -1}, -1},
                                           Worked{{2, 1, 0}, {1, 0, 1, 3, 3, 47}, 152},
                                           Worked{{1, 3, 1943}, {20, 30, 17, 4, 31, 100}, 0}));

TEST(DrawFortune, DatesThatCanNeverReachANationalityStillEnd) {
  for (int year : {0, 1, 2}) {
    DrawSource source;
    const FortuneValues v = drawFortune(BirthDate{1, 1, year}, source);
    EXPECT_EQ(v.nationality, 3) << year;
    EXPECT_EQ(drawsMade(source), 4 + 1000 + 100) << year;
    EXPECT_GE(v.luck, 0) << year;
    EXPECT_LE(v.luck, 100) << year;
  }
}

TEST(DrawFortune, EveryAcceptedDateStaysWithinItsTables) {
  const std::vector<BirthDate> dates = everyAcceptedDate();
  ASSERT_EQ(dates.size(), 63684u);
  int endless = 0;
  FortuneValues highest;
  int lowestLuck = 100;
  int lowestNationality = 50;
  for (const BirthDate& date : dates) {
    DrawSource source;
    const FortuneValues v = drawFortune(date, source);
    const int discarded = drawsMade(source) - kFixedDraws;
    const bool neverReaches = date.day == 1 && date.month == 1 && date.year <= 2;
    if (neverReaches) {
      ++endless;
    } else {
      ASSERT_GE(discarded, 0);
      ASSERT_LE(discarded, 152) << date.day << "." << date.month << "." << date.year;
    }
    ASSERT_EQ(v.beloved, date.day + date.month);  // its draw always meets r = 0
    ASSERT_GE(v.nationality, 3);
    ASSERT_LE(v.nationality, 50);
    highest.self = std::max(highest.self, v.self);
    highest.work = std::max(highest.work, v.work);
    highest.home = std::max(highest.home, v.home);
    highest.beloved = std::max(highest.beloved, v.beloved);
    highest.nationality = std::max(highest.nationality, v.nationality);
    lowestNationality = std::min(lowestNationality, v.nationality);
    highest.luck = std::max(highest.luck, v.luck);
    lowestLuck = std::min(lowestLuck, v.luck);
    ASSERT_GE(std::min({v.self, v.work, v.home, v.beloved}), 0);
  }
  EXPECT_EQ(endless, 3);
  EXPECT_EQ(highest.self, 69);
  EXPECT_EQ(highest.work, 85);
  EXPECT_EQ(highest.home, 64);
  EXPECT_EQ(highest.beloved, 43);
  EXPECT_EQ(highest.nationality, kLastNationalityRow);  // 1.1.1971 reaches the last row
  EXPECT_EQ(lowestNationality, 3);
  EXPECT_EQ(highest.luck, 100);
  EXPECT_EQ(lowestLuck, 15);
}

}  // namespace
}  // namespace teller
