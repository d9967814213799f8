/*
 * Runs parseCommandLine() over tables of command lines and compares the Command that comes back:
 * its action first, then the field that action fills, be it the date, the scolding or the message.
 * The edition options have a table of their own, and the last test measures the help text. The
 * checks are EXPECT, so one wrong row does not hide the rows after it.
 */
#include "program/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/test_command_lines.h"
#include "tests/support/texts.h"
#include "text/utf8.h"

namespace teller {
namespace {

using texts::kBadDay;
using texts::kBadMonth;
using texts::kFebruary;
using texts::kShortMonth;
using texts::kTooOld;
using texts::kUnborn;

// Takes arguments already split, so a row can hold an empty one or one with blanks or a line end
// inside.
Command parse(const std::vector<std::string_view>& args) {
  return parseCommandLine(args);
}

TEST(CommandLine, NothingStartsTheDialogue) {
  EXPECT_EQ(parse({}).action, Action::kPlay);
}

TEST(CommandLine, HelpAndVersion) {
  struct Case {
    std::string_view line;
    Action action;
  };
  // "nonsense -h" and "--bogus --help" differ because a bad word is judged only after all the
  // options, while an unknown option ends the reading on the spot.
  const Case cases[] = {
      {"-h", Action::kHelp},
      {"--help", Action::kHelp},
      {"--version", Action::kVersion},
      // Options are read in order, wherever they stand, and the first that decides wins.
      {"15.05.1990 --help", Action::kHelp},
      {"--version --help", Action::kVersion},
      {"nonsense -h", Action::kHelp},
      {"--bogus --help", Action::kUsageError},
      {"-- --help", Action::kUsageError},  // after "--" it is no option but a stray word
  };
  for (const Case& c : cases) EXPECT_EQ(parseWords(c.line).action, c.action) << c.line;
}

TEST(CommandLine, EveryWayOfWritingADate) {
  struct Case {
    std::string_view line;
    BirthDate date;
  };
  // In 0006-05-15 the four characters make the first field the year, though its value is 6. The
  // row 29/2/1921 expects 29 February to pass although 1921 is no leap year. The long row of zeros
  // shows that a number's length alone does not push it to the 32-bit limit.
  const Case cases[] = {
      {"15.05.1990", {15, 5, 1990}},
      {"15/5/90", {15, 5, 90}},
      {"15-05-1990", {15, 5, 1990}},
      {"1990-05-15", {15, 5, 1990}},  // ISO: the first field has four digits
      {"15 5 1990", {15, 5, 1990}},
      {"-- 15 5 1990", {15, 5, 1990}},
      {"08.09.06", {8, 9, 6}},  // leading zeros are decimal; the year stays as typed
      {"1.1.0", {1, 1, 0}},
      {"0006-05-15", {15, 5, 6}},
      {"29/2/1921", {29, 2, 1921}},
      {"0000000000000031.12.2006", {31, 12, 2006}},
  };
  for (const Case& c : cases) {
    const Command command = parseWords(c.line);
    // The date is filled in for an impossible date as well, so the three fields alone would not
    // prove that it passed the rules.
    EXPECT_EQ(command.action, Action::kReading) << c.line;
    EXPECT_EQ(command.date.day, c.date.day) << c.line;
    EXPECT_EQ(command.date.month, c.date.month) << c.line;
    EXPECT_EQ(command.date.year, c.date.year) << c.line;
  }
}

TEST(CommandLine, ImpossibleDatesGetTheirScolding) {
  struct Case {
    std::string_view line;
    std::string scolding;
  };
  // 32.13.3000 breaks the day, month and year rules at once and gets the day's scolding.
  // 15-05-19900 is read day first, because only the first field's length decides the order, so its
  // year is merely too late. 30 February has a scolding apart from that of 31 April.
  const Case cases[] = {
      {"32.13.3000", kBadDay},  // only the first broken rule
      {"15.0.1990", kBadMonth},
      {"15 5 2007", kUnborn},
      {"15.5.150", kTooOld},
      {"31-04-1990", kShortMonth},
      {"1990-02-30", kFebruary},
      // Not ISO without '-' and four digits first: 1990 is the day.
      {"1990.05.15", kBadDay},
      {"15-05-19900", kUnborn},
      // Beyond 32 bits is the largest 32-bit number, as at the prompts.
      {"15.5.99999999999999999999", kUnborn},
      {"15.5.4294967296", kUnborn},  // 2^32, not year 0
      {"01990-05-15", kBadDay},      // five digits: not ISO
  };
  for (const Case& c : cases) {
    const Command command = parseWords(c.line);
    EXPECT_EQ(command.action, Action::kImpossibleDate) << c.line;
    EXPECT_EQ(command.scolding.in(Edition::kLatin), c.scolding) << c.line;
  }
}

TEST(CommandLine, UsageErrorsNameTheProblem) {
  struct Case {
    std::vector<std::string_view> args;
    std::string_view message;
  };
  // In the Cyrillic month the byte 0x9c is kept, since controls are sought by character and not by
  // byte. In the year, 0xff is no UTF-8, 0x7f is a control, C2 9B is a whole character but a C1
  // control, and the final 0xd0 lacks its second byte, so all five bytes are escaped. In the last
  // row ED A0 80 encodes a surrogate, which UTF-8 forbids; the characters on either side stay.
  const Case cases[] = {
      {{"--bogus"}, "fortune-teller: unknown option '--bogus'"},
      {{"-x", "15.5.1990"}, "fortune-teller: unknown option '-x'"},
      {{"--help=yes"}, "fortune-teller: unknown option '--help=yes'"},
      // A minus starts an option; a number has no sign here.
      {{"-1", "5", "1990"}, "fortune-teller: unknown option '-1'"},
      {{"--", "-1", "5", "1990"}, "fortune-teller: the day '-1' is not a number"},
      {{"15", "May", "1990"}, "fortune-teller: the month 'May' is not a number"},
      {{"15", "5", "+90"}, "fortune-teller: the year '+90' is not a number"},
      {{"tomorrow"}, "fortune-teller: 'tomorrow' is not a date such as 15.05.1990 or 1990-05-15"},
      {{"-"}, "fortune-teller: '-' is not a date such as 15.05.1990 or 1990-05-15"},
      {{""}, "fortune-teller: '' is not a date such as 15.05.1990 or 1990-05-15"},
      {{"15", "5"}, "fortune-teller: '15 5' is not a date such as 15.05.1990 or 1990-05-15"},
      {{"15.5.1990", "x"}, "fortune-teller: unexpected argument 'x'"},
      {{"1", "2", "3", "4"}, "fortune-teller: unexpected argument '4'"},
      // Quoted arguments stay on one line and cannot steer the terminal: controls and
      // bytes that are no UTF-8 are escaped, UTF-8 characters kept.
      {{"\x1b]2;PWNED\a\x1b[2J"},
       "fortune-teller: '\\033]2;PWNED\\007\\033[2J' is not a date such as 15.05.1990 or "
       "1990-05-15"},
      {{"15\n5", "1990"},
       "fortune-teller: '15\\n5 1990' is not a date such as 15.05.1990 or "
       "1990-05-15"},
      {{"--x\ty\r"}, "fortune-teller: unknown option '--x\\ty\\r'"},
      {{"15", "\xd0\x9c\xd0\xb0\xd0\xb9", "1990"},
       "fortune-teller: the month '\xd0\x9c\xd0\xb0\xd0\xb9' is not a number"},
      {{"15", "5", "19\xff\x7f\xc2\x9b\xd0"},
       "fortune-teller: the year '19\\377\\177\\302\\233\\320' is not a number"},
      {{"15.5.1990", "\xe2\x82\xac\xed\xa0\x80\xf0\x9f\x98\x80"},
       "fortune-teller: unexpected argument '\xe2\x82\xac\\355\\240\\200\xf0\x9f\x98\x80'"},
  };
  for (const Case& c : cases) {
    const Command command = parse(c.args);
    EXPECT_EQ(command.action, Action::kUsageError) << c.message;
    EXPECT_EQ(command.message, c.message);
  }
  // Malformed dates: a field missing, empty, signed or not a number, separators mixed,
  // one too many, blanks inside.
  for (const std::string_view date :
       {"15.5", "15..1990", ".5.1990", "15.5.", "15.5.1990.", "15.05-1990", "15/05.1990",
        "+15.5.1990", "15.-5.1990", "15.5.19x0", "15 5 1990", "15,5,1990", "1990-05-15T00"}) {
    // Each date is a single argument here, so "15 5 1990" fails for want of a separator, though as
    // three arguments it is a reading.
    const Command command = parse({date});
    EXPECT_EQ(command.action, Action::kUsageError) << date;
    // The date can be compared unescaped because these rows hold only printable ASCII.
    EXPECT_EQ(command.message, "fortune-teller: '" + std::string(date) +
                                   "' is not a date such as 15.05.1990 or 1990-05-15");
  }
}

TEST(CommandLine, TheLastEditionOptionWins) {
  struct Case {
    std::string_view line;
    Action action;
    std::optional<Edition> edition;
  };
  // Where an edition option stands must not change the action, so both are compared. With "--latin
  // --english --help" the early return still has to carry the edition read so far.
  const Case cases[] = {
      {"15.05.1990", Action::kReading, std::nullopt},
      {"--cyrillic 15.05.1990", Action::kReading, Edition::kCyrillic},
      {"15.05.1990 --latin", Action::kReading, Edition::kLatin},
      {"--latin --cyrillic", Action::kPlay, Edition::kCyrillic},
      {"--cyrillic 15 5 1990 --latin", Action::kReading, Edition::kLatin},
      {"--cyrillic 31.4.1990", Action::kImpossibleDate, Edition::kCyrillic},
      {"-- --cyrillic", Action::kUsageError, std::nullopt},  // a word, not an option
      {"--english", Action::kPlay, Edition::kEnglish},
      {"--english 15.05.1990 --cyrillic", Action::kReading, Edition::kCyrillic},
      {"--latin --english --help", Action::kHelp, Edition::kEnglish},
      {"--English", Action::kUsageError, std::nullopt},
      {"-english", Action::kUsageError, std::nullopt},
  };
  for (const Case& c : cases) {
    const Command command = parseWords(c.line);
    EXPECT_EQ(command.action, c.action) << c.line;
    EXPECT_EQ(command.edition, c.edition) << c.line;
  }
  // The scolding holds its text for the editions side by side; in() picks one, whatever edition
  // the command carries.
  EXPECT_EQ(parseWords("--cyrillic 31.4.1990").scolding.in(Edition::kCyrillic),
            "Идиот! В этом месяце нет столько дней! Вводи заново!");
}

TEST(CommandLine, UsageFitsAnEightyColumnScreenInEachEdition) {
  // English is left out because kUsage gives it the same literal as Latin.
  for (const Edition edition : {Edition::kLatin, Edition::kCyrillic}) {
    const std::string_view usage = kUsage.in(edition);
    std::size_t start = 0;
    // With <= a text that ended in a line end would have its empty last line measured too. After
    // the real last line, end is the size and start goes one past it, which stops the loop.
    while (start <= usage.size()) {
      // The last line has no '\n', so find() gives npos and min() brings it back to the size.
      const std::size_t end = std::min(usage.find('\n', start), usage.size());
      const std::string_view line = usage.substr(start, end - start);
      // Columns, not bytes: a Cyrillic letter takes two bytes in UTF-8 but one column. The 80th
      // column stays free, as a console may move to the next row as soon as a line is full.
      EXPECT_LE(utf8::screenWidth(line), 79u) << line;
      start = end + 1;
    }
    EXPECT_NE(usage.back(), '\n');  // main adds the last line end
  }
}

}  // namespace
}  // namespace teller
