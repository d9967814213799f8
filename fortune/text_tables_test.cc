// Every row of every text table, as the program writes it, against a transcript that was
// read once, line by line, against the tables' source text. Any change to a text, a blank,
// a date or a row's place shows up here as a differing line.

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/test_console.h"
#include "fortune/calendar_remarks.h"
#include "fortune/test_dates.h"
#include "fortune/verdicts.h"

namespace teller {
namespace {

// A year with no remark of its own, so the day section shows only the day's rows.
constexpr int kPlainYear = 1977;

// Lines [first, first + count) of what `printVerdicts` writes for `values`.
std::string verdictLines(const FortuneValues& values, std::size_t first, std::size_t count) {
  TestConsole t("");
  printVerdicts(t.console, values);
  const std::string out = t.output();
  std::size_t begin = 0;
  for (std::size_t i = 0; i < first; ++i) begin = out.find('\n', begin) + 1;
  std::size_t end = begin;
  for (std::size_t i = 0; i < count; ++i) end = out.find('\n', end) + 1;
  return out.substr(begin, end - begin);
}

std::string remarks(const BirthDate& date) {
  TestConsole t("");
  printCalendarRemarks(t.console, date);
  return t.output();
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

std::string everyRow() {
  std::string text = "== Remarks of every day, born in " + std::to_string(kPlainYear) + "\n";
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= kDaysIn[month - 1]; ++day) {
      text += "-- " + std::to_string(day) + "." + std::to_string(month) + "\n";
      text += remarks({day, month, kPlainYear});
    }
  }

  // 2 January has no remark of its own.
  text += "== Remarks of every remark year, born on 2 January\n";
  for (int year : {1941, 41, 1942, 42, 1943, 43, 1944, 44, 1945, 45, 1991, 91, 2000, 0}) {
    text += "-- " + std::to_string(year) + "\n";
    text += remarks({2, 1, year});
  }

  text += "== Opinion lines of every epithet row\n";
  for (int row = 2; row <= 106; ++row) {
    text += "-- " + std::to_string(row) + "\n";
    text += verdictLines({row, row, row, row, 3, 0}, 0, 4);
  }

  text += "== Nationality line of every row\n";
  for (int row = 3; row <= 50; ++row) {
    text += "-- " + std::to_string(row) + "\n";
    text += verdictLines({9, 9, 9, 9, row, 0}, 4, 1);
  }

  text += "== Luck lines of every count\n";
  for (int luck = 0; luck <= 100; ++luck) text += verdictLines({9, 9, 9, 9, 3, luck}, 5, 2);
  return text;
}

TEST(TextTables, EveryRowMatchesTheKnownGoodTranscript) {
  const std::string path = std::string(FORTUNE_TRANSCRIPTS_DIR) + "/all_rows.txt";
  std::ifstream file(path, std::ios::binary);
  std::ostringstream expected;
  expected << file.rdbuf();
  const std::string actual = everyRow();
  if (actual == expected.str()) return;

  // Left in the test's working folder, for a diff against the transcript.
  std::ofstream("all_rows.actual.txt", std::ios::binary) << actual;
  ADD_FAILURE() << "the tables differ from " << path
                << "; what they write now is in all_rows.actual.txt";
  // The first differing line, which is usually all one needs to see.
  const std::vector<std::string> want = lines(expected.str());
  const std::vector<std::string> got = lines(actual);
  for (std::size_t i = 0; i < want.size() || i < got.size(); ++i) {
    const std::string wantLine = i < want.size() ? want[i] : "(nothing)";
    const std::string gotLine = i < got.size() ? got[i] : "(nothing)";
    if (wantLine != gotLine) {
      ADD_FAILURE() << "line " << i + 1 << ":\n  want \"" << wantLine << "\"\n  got  \"" << gotLine
                    << "\"";
      return;
    }
  }
}

}  // namespace
}  // namespace teller
