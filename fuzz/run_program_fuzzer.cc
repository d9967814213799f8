// Feeds arbitrary bytes as standard input to one whole run, as when the answers are piped
// in and there is no keyboard, and checks what no input may break: the run ends with a
// known status, writes only printable ASCII and line ends, starts with the banner, ends
// on a line end, pauses at most twice, and writes no more than its input can account for.
// The same input in the Cyrillic and the English editions must take the same course: the
// same status, the same pauses and the same lines, spelt in valid UTF-8 and in printable
// ASCII.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dialogue/banner.h"
#include "dialogue/date_entry.h"
#include "fortune/calendar_remarks.h"
#include "fortune/calendar_table.h"
#include "fortune/flattering_reading.h"
#include "fortune/verdict_tables.h"
#include "fortune/verdicts.h"
#include "program/run_program.h"
#include "tests/support/test_console.h"
#include "tests/support/test_dates.h"
#include "text/utf8.h"

namespace {

// The most that an accepted date can earn, as the tables make it: the most remarks of one
// day and year, and the longest reading, each row in its longest form (the flattering
// reading counted too).
std::size_t longestEnding() {
  using teller::Edition;
  std::size_t remarks = 0;
  for (std::int32_t month = 1; month <= 12; ++month) {
    for (std::int32_t day = 1; day <= teller::kDaysIn[month - 1]; ++day) {
      for (const teller::YearRemark& year : teller::kYearRemarks) {
        teller::StringConsole t("");
        teller::printCalendarRemarks(t.console, {day, month, year.year});
        remarks = std::max(remarks, t.output().size());
      }
    }
  }
  // The rows a reading can show, each the longest of its table or of its column.
  const auto longestRow = [](const auto& table, std::int32_t first, auto length) {
    std::size_t longest = 0;
    for (std::size_t i = 1; i < table.size(); ++i) {
      if (length(table[i]) > length(table[longest])) longest = i;
    }
    return first + static_cast<std::int32_t>(longest);
  };
  const auto form = [&longestRow](teller::Text teller::EpithetRow::*column) {
    return longestRow(teller::kEpithets, teller::kFirstEpithetRow,
                      [column](const teller::EpithetRow& row) {
                        return (row.*column).in(Edition::kLatin).size();
                      });
  };
  teller::FortuneValues values{
      form(&teller::EpithetRow::self),
      form(&teller::EpithetRow::work),
      form(&teller::EpithetRow::home),
      form(&teller::EpithetRow::beloved),
      longestRow(teller::kNationalities, teller::kFirstNationalityRow,
                 [](teller::Text row) { return row.in(Edition::kLatin).size(); }),
      0};
  teller::StringConsole flattering("");
  teller::printFlatteringReading(flattering.console);
  std::size_t reading = flattering.output().size();
  for (values.luck = 0; values.luck <= 100; ++values.luck) {
    teller::StringConsole t("");
    teller::printVerdicts(t.console, values);
    reading = std::max(reading, t.output().size());
  }
  return remarks + reading;
}

// What a run can write that does not grow with its input: the banner and the scroll after
// it, then the last attempt (its three prompts and scroll, or the prompts and one line end
// when the input ends), then the most any accepted date can earn.
constexpr std::size_t kBanner = std::size_t{teller::kBannerRows} * teller::kBannerWidth + 1;
constexpr std::size_t kScroll = teller::kScrollLines;
constexpr std::size_t kPrompts = 3 * teller::kPromptWidth;
std::size_t fixedOutput() {
  static const std::size_t bytes = kBanner + kScroll + kPrompts + kScroll + longestEnding();
  return bytes;
}

// Each rejected attempt writes its prompts, the scroll, a complaint of at most 53
// characters and a line end, and uses up at least one byte for each of its three answers.
constexpr std::size_t kPerAttempt = kPrompts + kScroll + 53 + 1;
constexpr std::size_t kPerByte = (kPerAttempt + 2) / 3;

const std::string& banner() {
  static const std::string text = [] {
    teller::TestConsole t("");
    teller::printBanner(t.console);
    return t.output();
  }();
  return text;
}

void require(bool holds, const char* what, std::string_view input) {
  if (holds) return;
  std::fprintf(stderr, "fuzz_run_program: %s (input of %zu bytes)\n", what, input.size());
  std::abort();
}

bool printableOrLineEnd(char c) {
  return c == '\n' || (c >= ' ' && c <= '~');
}

// Printable ASCII, line ends and whole UTF-8 characters (the Cyrillic letters, the dash).
bool printableUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (!printableOrLineEnd(static_cast<char>(c))) return false;
      continue;
    }
    const std::size_t size = teller::utf8::wholeCharacterSize(text.substr(i));
    if (size == 0 || teller::utf8::startsWithC1Control(text.substr(i))) return false;
    i += size - 1;
  }
  return true;
}

std::size_t lineEnds(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += c == '\n' ? 1 : 0;
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  teller::TestConsole t(input);
  const int status = teller::runProgram(t.console);
  const std::string output = t.output();

  require(status == teller::kExitOrdinary || status == teller::kExitFlatteringReading ||
              status == teller::kExitInputEnded,
          "unknown exit status", input);
  require(t.keys.waits() <= 2, "more than two pauses", input);
  require(output.size() <= fixedOutput() + kPerByte * size, "more output than the input explains",
          input);
  require(output.compare(0, banner().size(), banner()) == 0, "output does not open with the banner",
          input);
  require(output.back() == '\n', "output does not end on a line end", input);
  for (char c : output)
    require(printableOrLineEnd(c), "a byte that is neither printable nor a line end", input);

  teller::TestConsole cyrillic(input, {}, {}, teller::Edition::kCyrillic);
  require(teller::runProgram(cyrillic.console) == status, "another status in Cyrillic", input);
  require(cyrillic.keys.waits() == t.keys.waits(), "other pauses in Cyrillic", input);
  const std::string spelt = cyrillic.output();
  require(lineEnds(spelt) == lineEnds(output), "other lines in Cyrillic", input);
  require(spelt.compare(0, banner().size(), banner()) == 0, "the Cyrillic banner differs", input);
  require(printableUtf8(spelt), "Cyrillic output that is not printable UTF-8", input);

  teller::TestConsole english(input, {}, {}, teller::Edition::kEnglish);
  require(teller::runProgram(english.console) == status, "another status in English", input);
  require(english.keys.waits() == t.keys.waits(), "other pauses in English", input);
  const std::string told = english.output();
  require(lineEnds(told) == lineEnds(output), "other lines in English", input);
  require(told.compare(0, banner().size(), banner()) == 0, "the English banner differs", input);
  for (char c : told)
    require(printableOrLineEnd(c), "English output that is not printable ASCII", input);
  return 0;
}
