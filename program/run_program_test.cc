#include "program/run_program.h"

#include <gtest/gtest.h>

#include <sstream>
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

// The hint a pause shows on a terminal, and how it is wiped out when the key comes.
const std::string kHint = "Nagmite lubuu klavishu...";
const std::string kHintWiped = kHint + "\r" + std::string(kHint.size(), ' ') + "\r";

struct RunResult {
  int status = -1;
  std::string output;
  std::vector<std::size_t> pausesAt;
  std::vector<std::size_t> discardsAfter;  // how many pauses had been at each discarding
};

RunResult run(const std::string& input, Screen screen = {}) {
  TestConsole t(input, screen, {' ', ' '});
  RunResult result;
  result.status = runProgram(t.console);
  result.output = t.output();
  result.pausesAt = t.keys.pausesAt();
  result.discardsAfter = t.keys.discardsAfter();
  return result;
}

TEST(Banner, RowsGetLineEndsOnATerminalAndRunTogetherElsewhere) {
  struct Case {
    Screen screen;
    bool breaks;
    std::size_t width;  // of each row as written
  };
  const Case cases[] = {
      {{false, 0, false}, false, 80},  // a file or a pipe
      {{true, 80, false}, true, 80},   // an xterm-type terminal holds the cursor at the edge
      {{true, 100, false}, true, 80},
      {{true, 40, false}, true, 40},  // narrower: each row cut to
                                      // the width, its left part
      {{true, 0, false}, true, 80},   // a terminal of unknown width
      {{true, 80, true}, false, 80},  // the Windows console moves on after a full row itself
      {{true, 60, true}, false, 60},
      {{true, 100, true}, true, 80},
      {{true, 132, true}, true, 80},
  };
  for (const Case& c : cases) {
    const Screen& s = c.screen;
    const std::string what = std::to_string(s.terminal) + " " + std::to_string(s.columns) + " " +
                             std::to_string(s.wrapsAtEdge);
    const RunResult r = run("2 1 1950\n", s);
    const std::size_t end = std::size_t{kBannerRows} * c.width + 1 +
                            (c.breaks ? std::size_t{kBannerRows} - 1 : 0);  // after its line end
    const std::string banner = r.output.substr(0, end);
    EXPECT_EQ(banner.substr(0, c.width), kFirstRow.substr(0, c.width)) << what;
    EXPECT_EQ(banner.substr(end - 1 - c.width), kLastRow.substr(0, c.width) + "\n") << what;
    if (c.breaks) {
      std::istringstream lines(banner);
      std::string line;
      int count = 0;
      while (std::getline(lines, line)) {
        EXPECT_EQ(line.size(), c.width) << "row " << count + 1 << " at " << what;
        ++count;
      }
      EXPECT_EQ(count, kBannerRows) << what;
    } else {
      EXPECT_EQ(banner.find('\n'), end - 1) << what;
    }
    // Right after the banner: the pause, with its hint on a terminal, then the scroll.
    const std::string hint = s.terminal ? kHintWiped : "";
    EXPECT_EQ(r.output.substr(end, hint.size() + kScroll.size() + kPrompts.size()),
              hint + kScroll + kPrompts)
        << what;
    EXPECT_EQ(r.pausesAt[0], end + (s.terminal ? kHint.size() : 0)) << what;
  }
}

TEST(RunProgram, TerminalShowsTheHintAtBothPausesAndWipesItOut) {
  const std::string kLastLines[] = {"Vi samii udachlivii!                            \n",
                                    "U vas est' belie i chernie polosi v gizni!\n"};
  for (const std::string input : {"23 4 1990", "15 5 1990"}) {
    const RunResult r = run(input, Screen{true, 80, false});
    ASSERT_EQ(r.pausesAt.size(), 2u) << input;
    // The last pause comes after the reading, with the hint under its last line.
    const std::string& last = kLastLines[input == "23 4 1990" ? 0 : 1];
    const std::size_t readingEnd = r.output.size() - kHintWiped.size();
    EXPECT_EQ(r.output.substr(readingEnd - last.size()), last + kHintWiped) << input;
    EXPECT_EQ(r.pausesAt[1], readingEnd + kHint.size()) << input;
  }
}

TEST(RunProgram, FailedInputEndsWithTheInputOutputStatus) {
  TestConsole t("15 5", Screen{}, {' ', ' '});
  t.in.failAtEnd();
  EXPECT_EQ(runProgram(t.console), kExitIoError);
  EXPECT_EQ(t.output().substr(kBannerEnd), kScroll + kPrompts + "\n");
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
