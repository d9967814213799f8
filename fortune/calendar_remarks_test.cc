#include "fortune/calendar_remarks.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_console.h"

namespace teller {
namespace {

struct RemarkCase {
  // Filled as day, month, year, while the table rows put the month first: {8, 2, 1980} is 8
  // February and meets the rows that begin with 2, 8.
  BirthDate date;
  std::string lines;  // everything written, line ends included
};

class CalendarRemarksTest : public ::testing::TestWithParam<RemarkCase> {};

TEST_P(CalendarRemarksTest, WritesEveryRemarkOfTheDateInTableOrder) {
  const RemarkCase& c = GetParam();
  TestConsole t("");
  printCalendarRemarks(t.console, c.date);
  // The date is added to the message because RemarkCase has no printer of its own, and GoogleTest
  // would show a failing case as raw bytes.
  EXPECT_EQ(t.output(), c.lines) << c.date.day << "." << c.date.month << "." << c.date.year;
}

// Each half is tested against a neutral other half: 1980 has no year remark and 2 January has no
// holiday, so a new row for either would change many cases. 21 March needs five lines although its
// rows are not all adjacent. The last two cases hit both tables and fix the holiday line before
// the year line.
INSTANTIATE_TEST_SUITE_P(
    Dates, CalendarRemarksTest,
    ::testing::Values(
        RemarkCase{{1, 1, 1977}, "Pozdravlyau tebya pridurok! Ti rodilsya V NOVII GOD!\n"},
        RemarkCase{{21, 3, 1980},
                   "Ti rodilsya v Den' vesennego ravnodenstviya!\n"
                   "Ti rodilsya v Den' bor'bi s rassovoi diskriminaziei!\n"
                   "Ti rodilsya v Den' rabotnikov torgovli!\n"
                   "Ti rodilsya vo Vsemirnii Den' zemli!\n"
                   "Ti rodilsya vo Vsemirnii Den' Teatra!\n"},
        RemarkCase{{13, 1, 1980},
                   "Ti rodilsya v Starii Novii God!\nTi rodilsya v Den' Rossiiskoi Pechati!\n"},
        RemarkCase{{8, 2, 1980},
                   "Ti rodilsya v Den' aeroflota!\nTi rodilsya v Den' Rossiiskoi nauki!\n"},
        RemarkCase{{13, 2, 1980}, "Ti rodilsya v Den' aeroflota!\n"},
        RemarkCase{
            {16, 2, 1980},
            "Ti rodilsya v Salagan-Novii God Dlya buddistov!\nTi rodilsya v Den' Prezidentov!\n"},
        RemarkCase{{29, 2, 1980}, "Ti prazdnuesh den' rogdenia cherez 4 goda?          \n"},
        RemarkCase{{8, 3, 1980}, "Kak ti umudrilsya rodit'sya v babskii den'?         \n"},
        RemarkCase{{12, 5, 1980}, "Ti rodilsya v megdunarodnii den' medizinskoi sestri!\n"},
        RemarkCase{{12, 6, 1980},
                   "Ti rodilsya v den' nezavisimosti Rossii!\n"
                   "Ti rodilsya v den' rabotnikov legkoi promishlennosti!\n"},
        RemarkCase{{9, 5, 1980}, "A kak mi nemzam v 45 gopu nadrali! S prazdnikom!    \n"},
        RemarkCase{{30, 8, 1980}, "Tebe bit' vechnim shkol'nikom (Zavtra v shkolou(30.8.))\n"},
        RemarkCase{{31, 12, 1980}, "Ti ne mog poterpet' s rogdeniem do novogo goda?  \n"},
        RemarkCase{{19, 6, 1980}, "Ti rodilsya v den' medika! Bud' zdorov, ne bolei!\n"},
        RemarkCase{{2, 1, 1980}, ""},
        // Years match as typed, in either form.
        RemarkCase{
            {2, 1, 45},
            "Ti propustil samoe interesnoe...\nPrikol'naya voinushka bila!\nMi ih zakolbasili!\n"},
        RemarkCase{
            {2, 1, 1945},
            "Ti propustil samoe interesnoe...\nPrikol'naya voinushka bila!\nMi ih zakolbasili!\n"},
        RemarkCase{{2, 1, 0}, "S Mileniumom Tebya!             \n"},
        RemarkCase{{2, 1, 2000}, "S Mileniumom Tebya!             \n"}, RemarkCase{{2, 1, 6}, ""},
        RemarkCase{{2, 1, 2006}, ""}, RemarkCase{{2, 1, 91}, "Ti gertva revoluzii?            \n"},
        RemarkCase{{1, 1, 2000},
                   "Pozdravlyau tebya pridurok! Ti rodilsya V NOVII GOD!\nS Mileniumom Tebya!      "
                   "       \n"},
        RemarkCase{{9, 5, 1944},
                   "A kak mi nemzam v 45 gopu nadrali! S prazdnikom!    \nTi rodilsya v konze    "
                   "voini?\n"}));

}  // namespace
}  // namespace teller
