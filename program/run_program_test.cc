#include "program/run_program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/test_console.h"
#include "dialogue/banner.h"

namespace teller {
namespace {

const std::string kFirstRow =
    "*********************************************** ****       *********************";
const std::string kLastRow(kBannerWidth, '*');
const std::string kScroll(kScrollLines, '\n');
// Where the banner ends when its rows run back to back: after its rows and one line end.
constexpr std::size_t kBannerEnd = std::size_t{kBannerRows} * kBannerWidth + 1;
const std::string kPrompts =
    "Vvedite  den'  vashego rogdenia. Vvedite mesyaz vashego rogdenia. "
    "Vvedite  god  vashego  rogdenia. ";

struct RunResult {
  int status = -1;
  std::string output;
  std::vector<std::size_t> pausesAt;
  std::vector<std::size_t> discardsAfter;  // how many pauses had been at each discarding
};

RunResult run(const std::string& input, int columns = 0) {
  TestConsole t(input, Screen{columns != 0, columns, false}, {' ', ' '});
  RunResult result;
  result.status = runProgram(t.console);
  result.output = t.output();
  result.pausesAt = t.keys.pausesAt();
  result.discardsAfter = t.keys.discardsAfter();
  return result;
}

// The banner as it stands at the start of a run's output, up to its closing line end.
std::string bannerOf(const RunResult& r, std::size_t length) {
  return r.output.substr(0, length);
}

TEST(Banner, RowsRunTogetherOnAnEightyColumnScreenOrWithoutTerminal) {
  for (int columns : {0, 80}) {
    const RunResult r = run("", columns);
    const std::string banner = bannerOf(r, kBannerEnd);
    EXPECT_EQ(banner.substr(0, kBannerWidth), kFirstRow) << columns;
    EXPECT_EQ(banner.substr(kBannerEnd - 1 - kBannerWidth), kLastRow + "\n") << columns;
    EXPECT_EQ(banner.find('\n'), kBannerEnd - 1) << columns;
  }
}

TEST(Banner, EachRowGetsItsOwnLineOnAnyOtherWidth) {
  for (int columns : {100, 132, 40}) {
    const RunResult r = run("", columns);
    std::istringstream lines(bannerOf(r, kBannerEnd + kBannerRows - 1));
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
      EXPECT_EQ(line.size(), std::size_t{kBannerWidth}) << "row " << count + 1 << " at " << columns;
      ++count;
    }
    EXPECT_EQ(count, kBannerRows) << columns;
    EXPECT_EQ(bannerOf(r, kBannerWidth), kFirstRow);
  }
}

TEST(RunProgram, PausesAfterTheBannerAndAtTheEnd) {
  const RunResult r = run("2 1 1950\n");
  EXPECT_EQ(r.status, kExitOrdinary);
  ASSERT_EQ(r.pausesAt.size(), 2u);
  EXPECT_EQ(r.pausesAt[0], kBannerEnd);       // right after the banner, before the scroll
  EXPECT_EQ(r.pausesAt[1], r.output.size());  // after the last verdict
  // Nothing typed ahead is lost before the prompts; nothing is left for the shell.
  EXPECT_EQ(r.discardsAfter, std::vector<std::size_t>{2});
  // A date with no remark: the reading starts right under the prompts' scroll.
  const std::string afterBanner = r.output.substr(kBannerEnd);
  EXPECT_EQ(afterBanner.rfind(kScroll + kPrompts + kScroll + "Sami vi scitaete, chto vi ", 0), 0u);
}

TEST(RunProgram, EndOfInputEndsWithStatusTwoAndNoPause) {
  struct Case {
    std::string input;
    std::string afterScroll;  // everything after the banner's scroll
  };
  const Case cases[] = {
      {"", "Vvedite  den'  vashego rogdenia. \n"},
      {"15 5", kPrompts + "\n"},
      {"32 5 1990\n", kPrompts + kScroll +
                          "Poshel v gopu! Takogo ne bivaet!\nVvedite  den'  vashego rogdenia. \n"},
  };
  for (const Case& c : cases) {
    const RunResult r = run(c.input);
    EXPECT_EQ(r.status, kExitInputEnded) << c.input;
    EXPECT_EQ(r.output.substr(kBannerEnd), kScroll + c.afterScroll) << c.input;
    EXPECT_EQ(r.pausesAt.size(), 1u) << c.input;  // only the one after the banner
  }
}

TEST(RunProgram, SpecialDateGetsTheSpecialReadingAndStatusOne) {
  const std::string kFixedReading =
      "Sami vi scitaete, chto vi skromnyaga\n"
      "Na rabote ili uchebe dumaut, chto vi botanik\n"
      "Doma vas schitaut umnichkoi\n"
      "Vash lubimii chelovek dumaet o vas, kak o genie\n"
      "Vasha nazional'nost' - Russkii\n"
      "Vasha Kompania - Korvaldes Zazuvizuzida\n"
      "Uroven' vashei udachi - 100%\n"
      "Vi samii udachlivii!                            \n";
  for (const std::string input : {"23 4 1990", "23 4 90"}) {
    const RunResult r = run(input);
    EXPECT_EQ(r.status, kExitSpecialReading) << input;
    // 23 April has no remark, so the fixed reading follows the prompts' scroll directly.
    EXPECT_EQ(r.output.substr(kBannerEnd), kScroll + kPrompts + kScroll + kFixedReading) << input;
    ASSERT_EQ(r.pausesAt.size(), 2u) << input;
    EXPECT_EQ(r.pausesAt[1], r.output.size()) << input;
    EXPECT_EQ(r.discardsAfter, std::vector<std::size_t>{2}) << input;
  }
}

TEST(RunProgram, SpecialDayInAnotherYearGetsItsYearRemarkAndTheDrawnReading) {
  // Any remark rows for 23 April would come first; there are none, and 1991 is an
  // ordinary year for that date with its year remark and drawn reading.
  const RunResult r = run("23 4 1991");
  EXPECT_EQ(r.status, kExitOrdinary);
  EXPECT_NE(r.output.find(kScroll + "Ti gertva revoluzii?            \nSami vi scitaete"),
            std::string::npos);
  EXPECT_EQ(r.output.find("Korvaldes Zazuvizuzida"), std::string::npos);
}

}  // namespace
}  // namespace teller
