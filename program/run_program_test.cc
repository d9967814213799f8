#include "program/run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/banner.h"
#include "fortune/calendar_table.h"
#include "program/command_line.h"
#include "program/run_command.h"
#include "tests/support/test_command_lines.h"
#include "tests/support/test_console.h"
#include "tests/support/test_dates.h"
#include "tests/support/texts.h"
#include "text/utf8.h"

namespace teller {
namespace {

using texts::kBadDay;
using texts::kDay;
using texts::kHintShown;
using texts::kHintWiped;
using texts::kLastVerdict;
using texts::kPrompts;
using texts::kScroll;

// Where the banner ends when its rows run back to back: after its rows and one line end.
constexpr std::size_t kBannerEnd = std::size_t{kBannerRows} * kBannerWidth + 1;
// On a screen narrower than a prompt and a whole date, each answer starts on the row below.
const std::string kPromptsAboveTheirAnswers =
    texts::kDay.substr(0, texts::kDay.size() - 1) + "\n" +
    texts::kMonth.substr(0, texts::kMonth.size() - 1) + "\n" +
    texts::kYear.substr(0, texts::kYear.size() - 1) + "\n";

struct RunResult {
  int status = -1;
  std::string output;
  std::vector<std::size_t> pausesAt;
  std::vector<std::size_t> discardsAfter;  // how many pauses had been at each discarding
};

RunResult run(const std::string& input, const Screen& screen = {}) {
  TestConsole t(input, screen, {' ', ' '});
  RunResult result;
  result.status = runProgram(t.console);
  result.output = t.output();
  result.pausesAt = t.keys.pausesAt();
  result.discardsAfter = t.keys.discardsAfter();
  return result;
}

// Right after the banner, however the screen breaks its rows: the pause, with its hint on a
// terminal, then the scroll.
TEST(RunProgram, TheBannersPauseComesRightAfterItOnEveryScreen) {
  const Screen screens[] = {
      {},
      {.terminal = true, .columns = 80},
      {.terminal = true, .columns = 100},
      {.terminal = true, .columns = 40},
      {.terminal = true},
      {.terminal = true, .columns = 80, .wrapsAtEdge = true},
      {.terminal = true, .columns = 60, .wrapsAtEdge = true},
      {.terminal = true, .columns = 132, .wrapsAtEdge = true},
  };
  for (const Screen& s : screens) {
    const std::string what = std::to_string(s.terminal) + " " + std::to_string(s.columns) + " " +
                             std::to_string(s.wrapsAtEdge);
    TestConsole bannerOnly("", s);
    printBanner(bannerOnly.console);
    const std::size_t end = bannerOnly.output().size();
    const RunResult r = run("2 1 1950\n", s);
    EXPECT_EQ(r.output.substr(0, end), bannerOnly.output()) << what;
    const std::string hint = s.terminal ? kHintWiped : "";
    // 40 columns leave too little room for a whole date after a prompt: each answer, as
    // the terminal echoes it, starts on the row below.
    const std::string prompts =
        s.terminal && s.columns == 40 ? kPromptsAboveTheirAnswers : kPrompts;
    EXPECT_EQ(r.output.substr(end, hint.size() + kScroll.size() + prompts.size()),
              hint + kScroll + prompts)
        << what;
    EXPECT_EQ(r.pausesAt[0], end + (s.terminal ? kHintShown.size() : 0)) << what;
  }
}

TEST(RunProgram, TerminalShowsTheHintAtBothPausesAndWipesItOut) {
  const std::string kLastLines[] = {"Vi samii udachlivii!                            \n",
                                    kLastVerdict + "\n"};
  for (const std::string input : {"23 4 1990", "15 5 1990"}) {
    const RunResult r = run(input, Screen{.terminal = true, .columns = 80});
    ASSERT_EQ(r.pausesAt.size(), 2u) << input;
    // The last pause comes after the reading, with the hint under its last line.
    const std::string& last = kLastLines[input == "23 4 1990" ? 0 : 1];
    const std::size_t readingEnd = r.output.size() - kHintWiped.size();
    EXPECT_EQ(r.output.substr(readingEnd - last.size()), last + kHintWiped) << input;
    EXPECT_EQ(r.pausesAt[1], readingEnd + kHintShown.size()) << input;
  }
}

// The run stops asking once its input fails; the process, which owns the streams, turns the
// status into kExitIoError.
TEST(RunProgram, FailedInputEndsTheRunAsTheInputsEndDoes) {
  TestConsole t("15 5", Screen{}, {' ', ' '});
  t.in.failAtEnd();
  EXPECT_EQ(runProgram(t.console), kExitInputEnded);
  EXPECT_TRUE(t.console.failed());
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
      {"", kDay + "\n"},
      {"15 5", kPrompts + "\n"},
      {"32 5 1990\n", kPrompts + kScroll + kBadDay + "\n" + kDay + "\n"},
  };
  for (const Case& c : cases) {
    const RunResult r = run(c.input);
    EXPECT_EQ(r.status, kExitInputEnded) << c.input;
    EXPECT_EQ(r.output.substr(kBannerEnd), kScroll + c.afterScroll) << c.input;
    EXPECT_EQ(r.pausesAt.size(), 1u) << c.input;  // only the one after the banner
  }
}

TEST(RunProgram, FlatteringDateGetsTheFlatteringReadingAndStatusOne) {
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
    EXPECT_EQ(r.status, kExitFlatteringReading) << input;
    // 23 April has no remark, so the fixed reading follows the prompts' scroll directly.
    EXPECT_EQ(r.output.substr(kBannerEnd), kScroll + kPrompts + kScroll + kFixedReading) << input;
    ASSERT_EQ(r.pausesAt.size(), 2u) << input;
    EXPECT_EQ(r.pausesAt[1], r.output.size()) << input;
    EXPECT_EQ(r.discardsAfter, std::vector<std::size_t>{2}) << input;
  }
}

TEST(RunProgram, FlatteringDayInAnotherYearGetsItsYearRemarkAndTheDrawnReading) {
  // Any remark rows for 23 April would come first; there are none, and 1991 is an
  // ordinary year for that date with its year remark and drawn reading.
  const RunResult r = run("23 4 1991");
  EXPECT_EQ(r.status, kExitOrdinary);
  EXPECT_NE(r.output.find(kScroll + "Ti gertva revoluzii?            \nSami vi scitaete"),
            std::string::npos);
  EXPECT_EQ(r.output.find("Korvaldes Zazuvizuzida"), std::string::npos);
}

// What the dialogue writes after the scroll that follows an accepted date, and whether it
// accepted the date at all: for a rejected one, the scolding line instead.
struct DialogueRun {
  int status;
  std::string afterDate;
  bool pausedAtTheEnd;
};

DialogueRun runDialogue(std::int32_t day, std::int32_t month, std::int32_t year) {
  TestConsole t(
      std::to_string(day) + ' ' + std::to_string(month) + ' ' + std::to_string(year) + '\n',
      Screen{}, {' ', ' '});
  const int status = runProgram(t.console);
  const std::string out = t.output();
  // The banner, its line end, the scroll, the three prompts and the scroll after them.
  const std::size_t dateEnd = kBannerEnd + kScroll.size() + kPrompts.size() + kScroll.size();
  return {status, out.substr(dateEnd), t.keys.pausesAt().back() == out.size()};
}

std::string spelling(std::int32_t day, std::int32_t month, std::int32_t year, int which) {
  const std::string d = std::to_string(day), m = std::to_string(month), y = std::to_string(year);
  switch (which % 4) {
    case 0:
      return d + '.' + m + '.' + y;
    case 1:
      return d + '/' + m + '/' + y;
    case 2:
      // ISO for four-digit years, with the leading zeros it usually has.
      if (y.size() == 4) {
        return y + (month < 10 ? "-0" : "-") + m + (day < 10 ? "-0" : "-") + d;
      }
      return d + '-' + m + '-' + y;
    default:
      return d + ' ' + m + ' ' + y;
  }
}

// For every date the dialogue accepts, the one-shot reading is the dialogue's reading,
// byte for byte, with the same status and no pause; for every date it scolds, the one-shot
// gets the same scolding. Days and months run one past their ranges on each side, the
// years over every accepted one and the first refused one on each side of each range.
TEST(OneShotReading, SameBytesAsTheDialogueForEveryDate) {
  // No negative year: a number on the command line has no sign.
  std::vector<std::int32_t> years = {7, 19, 100, 1919, 2007};
  for (std::int32_t y = 0; y <= 6; ++y) years.push_back(y);
  for (std::int32_t y = 20; y <= 99; ++y) years.push_back(y);
  for (std::int32_t y = 1920; y <= 2006; ++y) years.push_back(y);

  int accepted = 0, which = 0;
  for (const std::int32_t year : years) {
    for (std::int32_t month = 0; month <= 13; ++month) {
      for (std::int32_t day = 0; day <= 32; ++day) {
        const std::string args = spelling(day, month, year, which++);
        const Command command = parseWords(args);
        const DialogueRun dialogue = runDialogue(day, month, year);
        if (command.action == Action::kImpossibleDate) {
          const std::string scolding(command.scolding.in(Edition::kLatin));
          ASSERT_EQ(dialogue.afterDate.substr(0, scolding.size() + 1), scolding + "\n") << args;
          continue;
        }
        ASSERT_EQ(command.action, Action::kReading) << args;
        TestConsole oneShot("", Screen{.terminal = true, .columns = 80});
        const int status = runCommand(command, oneShot.console, [](std::string_view) {});
        ASSERT_EQ(oneShot.output(), dialogue.afterDate) << args;
        ASSERT_EQ(status, dialogue.status) << args;
        ASSERT_EQ(oneShot.keys.waits(), 0u) << args;
        // Nothing follows the reading's last pause in the dialogue either.
        ASSERT_TRUE(dialogue.pausedAtTheEnd) << args;
        ++accepted;
      }
    }
  }
  // 366 days of the year (29 February in every year) in each of 174 accepted years.
  EXPECT_EQ(accepted, 366 * 174);
}

// The rows a screen `columns` wide shows for `bytes`, as an xterm-type terminal lays them
// out (the cursor held at the edge until the next character) or, `wrapsAtEdge`, as the
// Windows console does (on the next row at once, so a line end there leaves it empty).
std::vector<std::string> screenRows(std::string_view bytes, std::size_t columns, bool wrapsAtEdge) {
  std::vector<std::string> rows(1);
  std::size_t column = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      rows.emplace_back();
      column = 0;
      continue;
    }
    const std::size_t size = utf8::sequenceLength(static_cast<unsigned char>(bytes[i]));
    if (column == columns) {
      rows.emplace_back();
      column = 0;
    }
    rows.back().append(bytes.substr(i, size));
    i += size - 1;
    if (++column == columns && wrapsAtEdge) {
      rows.emplace_back();
      column = 0;
    }
  }
  rows.pop_back();  // the row the cursor ends on, after the last line end
  return rows;
}

std::vector<std::string_view> wordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// Every reading, in both editions, on screens narrower than its lines: each line shows on
// rows that hold whole words of it and nothing else, and no row is left empty.
TEST(NarrowScreen, EveryReadingBreaksOnlyAtBlanks) {
  std::vector<std::int32_t> years = {1977};
  for (const YearRemark& remark : kYearRemarks) years.push_back(remark.year);
  int broken = 0;
  for (const Edition edition : {Edition::kLatin, Edition::kCyrillic}) {
    for (const std::int32_t year : years) {
      for (std::int32_t month = 1; month <= 12; ++month) {
        for (std::int32_t day = 1; day <= kDaysIn[month - 1]; ++day) {
          const BirthDate date{day, month, year};
          TestConsole file("", Screen{}, {}, edition);
          tellFortune(file.console, date);
          const std::vector<std::string> lines = screenRows(file.output(), 1000, false);
          for (const int columns : {20, 38, 60, 79}) {
            for (const bool wrapsAtEdge : {false, true}) {
              TestConsole screen(
                  "", Screen{.terminal = true, .columns = columns, .wrapsAtEdge = wrapsAtEdge}, {},
                  edition);
              tellFortune(screen.console, date);
              const std::vector<std::string> rows =
                  screenRows(screen.output(), static_cast<std::size_t>(columns), wrapsAtEdge);
              const std::string where = std::to_string(day) + "." + std::to_string(month) + "." +
                                        std::to_string(year) + " on " + std::to_string(columns) +
                                        (wrapsAtEdge ? " (console)" : "");
              std::size_t next = 0;
              for (const std::string& line : lines) {
                const std::vector<std::string_view> words = wordsOf(line);
                std::vector<std::string_view> shown;
                do {
                  ASSERT_LT(next, rows.size()) << where;
                  const std::vector<std::string_view> rowWords = wordsOf(rows[next++]);
                  ASSERT_EQ(rowWords.empty(), words.empty()) << where << ": " << line;
                  shown.insert(shown.end(), rowWords.begin(), rowWords.end());
                } while (shown.size() < words.size());
                ASSERT_EQ(shown, words) << where;
              }
              ASSERT_EQ(next, rows.size()) << where;
              if (rows.size() > lines.size()) ++broken;
            }
          }
        }
      }
    }
  }
  // The widths are narrow enough to break lines of nearly every reading.
  EXPECT_GT(broken, 366 * 8 * 2);
}

}  // namespace
}  // namespace teller
