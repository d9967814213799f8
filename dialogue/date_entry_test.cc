#include "dialogue/date_entry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/test_console.h"
#include "tests/support/texts.h"

namespace teller {
namespace {

using texts::kBadDay;
using texts::kBadMonth;
using texts::kDay;
using texts::kFebruary;
using texts::kMonth;
using texts::kPrompts;
using texts::kScroll;
using texts::kShortMonth;
using texts::kTooOld;
using texts::kUnborn;
using texts::kYear;

struct EntryCase {
  const char* input;
  std::vector<std::string> complaints;  // one per rejected attempt, in order
  std::optional<BirthDate> accepted;    // nothing: the input ends
  std::string lastAttempt = kPrompts;   // what the last attempt writes before it ends
};

// What the dialogue must write: each rejected attempt is its prompts, the scroll and its
// complaint; then the accepted attempt, or the prompts shown before the input ran out.
std::string expectedOutput(const EntryCase& c) {
  std::string out;
  for (const std::string& complaint : c.complaints) out += kPrompts + kScroll + complaint + "\n";
  out += c.accepted ? kPrompts + kScroll : c.lastAttempt;
  return out;
}

class DateEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(DateEntryTest, ScoldsUntilThePossibleDate) {
  const EntryCase& c = GetParam();
  TestConsole t(c.input);
  const std::optional<BirthDate> date = askBirthDate(t.console);
  EXPECT_EQ(t.output(), expectedOutput(c)) << "input: " << c.input;
  ASSERT_EQ(date.has_value(), c.accepted.has_value()) << "input: " << c.input;
  if (date) {
    EXPECT_EQ(date->day, c.accepted->day);
    EXPECT_EQ(date->month, c.accepted->month);
    EXPECT_EQ(date->year, c.accepted->year);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, DateEntryTest,
    ::testing::Values(
        EntryCase{"15\n5\n1990\n", {}, BirthDate{15, 5, 1990}},
        // Each scolding asks again, until a possible date (the rules themselves are the
        // date rules' own tests).
        EntryCase{"32 13 3000 0 5 1990 1 1 1920", {kBadDay, kBadDay}, BirthDate{1, 1, 1920}},
        EntryCase{"15 0 1990 15 5 2007 15 5 19 31 4 90 30 2 1990 29 2 2001",
                  {kBadMonth, kUnborn, kTooOld, kShortMonth, kFebruary},
                  BirthDate{29, 2, 2001}},
        // Numbers beyond 32 bits are clamped and break their rule.
        EntryCase{"99999999999 -99999999999 5 5 5 99999999999 1 1 1999",
                  {kBadDay, kUnborn},
                  BirthDate{1, 1, 1999}},
        // Leading zeros are decimal: 08 is August, 09 is the ninth.
        EntryCase{"09 08 0005", {}, BirthDate{9, 8, 5}},
        // A nonsense word breaks the rule of its own place, and the attempt goes on.
        EntryCase{"15 May 1990 first 5 1990 15 5 nineteen 15 5 1990",
                  {kBadMonth, kBadDay, kTooOld},
                  BirthDate{15, 5, 1990}},
        EntryCase{"x y z 1 2 3", {kBadDay}, BirthDate{1, 2, 3}},
        // The input ends: at each prompt, after a rejection, and in the middle of a line.
        EntryCase{"", {}, std::nullopt, kDay}, EntryCase{"15", {}, std::nullopt, kDay + kMonth},
        EntryCase{"15 5\n", {}, std::nullopt, kPrompts},
        EntryCase{"32 5 1990\n", {kBadDay}, std::nullopt, kDay},
        EntryCase{"15 May", {}, std::nullopt, kPrompts},
        // A number cut off by the end of input still counts.
        EntryCase{"15 5 1990", {}, BirthDate{15, 5, 1990}}));

// On a terminal, an answer that is already there when its prompt comes (typed with an
// earlier one, or from a pipe) is shown after the prompt, as the terminal shows what is
// typed, and ends its line; one typed at the prompt is left to the terminal's echo.
TEST(DateEntry, AnswersAlreadyWaitingShowAfterTheirPromptsOnATerminal) {
  struct Case {
    const char* input;
    std::size_t waitingFrom;  // where the bytes not typed at a prompt begin
    std::string output;
  };
  const Case cases[] = {
      {"15.05.1990\n", 2, kDay + kMonth + "05\n" + kYear + "1990\n" + kScroll},
      {"15 5 1990\n", 2, kDay + kMonth + "5\n" + kYear + "1990\n" + kScroll},
      {"15 5 1990\n", 0, kDay + "15\n" + kMonth + "5\n" + kYear + "1990\n" + kScroll},
      // Words too, with their controls as a terminal echoes them; the input's end shows
      // nothing.
      {"x\x1b\x7f -5", 0, kDay + "x^[^?\n" + kMonth + "-5\n" + kYear},
  };
  for (const Case& c : cases) {
    TestConsole t(c.input, Screen{.terminal = true, .columns = 80});
    t.in.waitingFrom(c.waitingFrom);
    askBirthDate(t.console);
    EXPECT_EQ(t.output(), c.output) << c.input;
  }
  // Into a file the same answers show nothing.
  TestConsole file("15 5 1990\n");
  file.in.waitingFrom(0);
  askBirthDate(file.console);
  EXPECT_EQ(file.output(), kPrompts + kScroll);
}

}  // namespace
}  // namespace teller
