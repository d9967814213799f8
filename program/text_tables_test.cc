// Every row of every text table, as the whole program writes it in each edition (the
// tables, the remarks, the dialogue and the pauses' hint), against a transcript that was
// read once, line by line, against the tables' source text. Any change to a text, a blank,
// a date or a row's place shows up here as a differing line. The transcript's three parts,
// line for line, are what tests/cyrillic_spelling.py, tests/cyrillic_dictionary.py and the
// English tests read.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/date_entry.h"
#include "fortune/calendar_remarks.h"
#include "fortune/date_rules.h"
#include "fortune/flattering_reading.h"
#include "fortune/verdict_tables.h"
#include "fortune/verdicts.h"
#include "program/run_program.h"
#include "tests/support/test_console.h"
#include "tests/support/test_dates.h"

namespace teller {
namespace {

// A year with no remark of its own, so the day section shows only the day's rows.
constexpr int kPlainYear = 1977;

// Lines [first, first + count) of what `printVerdicts` writes for `values`.
std::string verdictLines(Edition edition, const FortuneValues& values, std::size_t first,
                         std::size_t count) {
  TestConsole t("", {}, {}, edition);
  printVerdicts(t.console, values);
  const std::string out = t.output();
  std::size_t begin = 0;
  for (std::size_t i = 0; i < first; ++i) begin = out.find('\n', begin) + 1;
  std::size_t end = begin;
  for (std::size_t i = 0; i < count; ++i) end = out.find('\n', end) + 1;
  return out.substr(begin, end - begin);
}

std::string remarks(Edition edition, const BirthDate& date) {
  TestConsole t("", {}, {}, edition);
  printCalendarRemarks(t.console, date);
  return t.output();
}

// The texts of the dialogue and the flattering reading, one section each.
std::string dialogueTexts(Edition edition) {
  TestConsole t("2 1 1977\n", {}, {}, edition);
  t.console.write("== The three prompts, answered\n");
  askBirthDate(t.console);
  t.console.write("== Rule messages, in the order of the rules\n");
  for (const BirthDate& date :
       {BirthDate{32, 1, 1990}, BirthDate{1, 13, 1990}, BirthDate{1, 1, 2007},
        BirthDate{1, 1, 1919}, BirthDate{31, 4, 1990}, BirthDate{30, 2, 1990}}) {
    t.console.write(*brokenDateRule(date));
    t.console.endLine();
  }
  t.console.write("== The hint of a pause\n");
  t.console.write(kKeyHint);
  t.console.endLine();
  t.console.write("== The flattering reading\n");
  printFlatteringReading(t.console);
  return t.output();
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

std::string everyRow(Edition edition) {
  std::string text = "== Remarks of every day, born in " + std::to_string(kPlainYear) + "\n";
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= kDaysIn[month - 1]; ++day) {
      text += "-- " + std::to_string(day) + "." + std::to_string(month) + "\n";
      text += remarks(edition, {day, month, kPlainYear});
    }
  }

  // 2 January has no remark of its own.
  text += "== Remarks of every remark year, born on 2 January\n";
  for (int year : {1941, 41, 1942, 42, 1943, 43, 1944, 44, 1945, 45, 1991, 91, 2000, 0}) {
    text += "-- " + std::to_string(year) + "\n";
    text += remarks(edition, {2, 1, year});
  }

  text += "== Opinion lines of every epithet row\n";
  for (int row = kFirstEpithetRow; row <= kLastEpithetRow; ++row) {
    text += "-- " + std::to_string(row) + "\n";
    text += verdictLines(edition, {row, row, row, row, 3, 0}, 0, 4);
  }

  text += "== Nationality line of every row\n";
  for (int row = kFirstNationalityRow; row <= kLastNationalityRow; ++row) {
    text += "-- " + std::to_string(row) + "\n";
    text += verdictLines(edition, {9, 9, 9, 9, row, 0}, 4, 1);
  }

  text += "== Luck lines of every count\n";
  for (int luck = 0; luck <= 100; ++luck) {
    text += verdictLines(edition, {9, 9, 9, 9, 3, luck}, 5, 2);
  }
  return text + dialogueTexts(edition);
}

TEST(TextTables, EveryRowMatchesTheKnownGoodTranscript) {
  const std::string path = std::string(FORTUNE_TRANSCRIPTS_DIR) + "/all_rows.txt";
  std::ifstream file(path, std::ios::binary);
  std::ostringstream expected;
  expected << file.rdbuf();
  const std::string actual = "#### Latin\n" + everyRow(Edition::kLatin) + "#### Cyrillic\n" +
                             everyRow(Edition::kCyrillic) + "#### English\n" +
                             everyRow(Edition::kEnglish);
  if (actual == expected.str()) return;
  // The refresh target's run: the tables are taken as they are now.
  if (std::getenv("FORTUNE_REFRESH_TRANSCRIPTS") != nullptr) {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }

  // Left in the test's working folder, for a diff against the transcript.
  std::ofstream("all_rows.actual.txt", std::ios::binary) << actual;
  ADD_FAILURE() << "the tables differ from " << path
                << "; what they write now is in all_rows.actual.txt. If the change is meant, "
                   "refresh the transcript with `cmake --build <build folder> --target "
                   "refresh_transcripts` and commit it with the change";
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

struct Reading {
  int status = -1;
  std::vector<std::string> lines;
};

Reading reading(Edition edition, const BirthDate& date) {
  StringConsole t("", {}, edition);
  Reading result;
  result.status = tellFortune(t.console, date);
  result.lines = lines(t.output());
  return result;
}

std::string digitsOf(const std::string& line) {
  std::string digits;
  for (const char c : line) {
    if (c >= '0' && c <= '9') digits += c;
  }
  return digits;
}

// How many of the reading's line openings `line` holds.
int openingsIn(const std::string& line) {
  int count = 0;
  for (const char* opening :
       {"Sami vi scitaete", "Na rabote ili uchebe", "Doma vas schitaut", "Vash lubimii chelovek",
        "Vasha nazional'nost'", "Uroven' vashei udachi"}) {
    count += line.find(opening) != std::string::npos ? 1 : 0;
  }
  return count;
}

// The English reading of every accepted date is the Latin one in other words: the same
// lines in the same order, the same numbers in each, the same status. (A padded cell's
// width is the tables' own compile-time check.) And no Latin line runs into the next.
TEST(TextTables, EnglishReadsLineForLineWithTheLatinOnEveryAcceptedDate) {
  for (const BirthDate& date : everyAcceptedDate()) {
    const Reading latin = reading(Edition::kLatin, date);
    const Reading english = reading(Edition::kEnglish, date);
    const std::string where = std::to_string(date.day) + "." + std::to_string(date.month) + "." +
                              std::to_string(date.year);
    ASSERT_EQ(english.status, latin.status) << where;
    ASSERT_EQ(english.lines.size(), latin.lines.size()) << where;
    for (std::size_t i = 0; i < latin.lines.size(); ++i) {
      const std::string& line = latin.lines[i];
      ASSERT_EQ(digitsOf(english.lines[i]), digitsOf(line)) << where << ": " << line;
      // A draw that finds no row leaves its line out whole, opening and all: no opening
      // runs into the next line's.
      ASSERT_LE(openingsIn(line), 1) << where << ": " << line;
    }
  }
}

}  // namespace
}  // namespace teller
