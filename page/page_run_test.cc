#include "page/page_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/banner.h"
#include "program/command_line.h"
#include "tests/support/test_console.h"
#include "tests/support/texts.h"

namespace teller {
namespace {

struct PageResult {
  int status = -1;
  std::string output;
  std::size_t waits = 0;
  std::vector<BirthDate> accepted;
  // How many pauses had been at each accepted date.
  std::vector<std::size_t> pausesBeforeAccepted;
  /// How much had been written each time the page was told that text begins.
  std::vector<std::size_t> textBeganAt;
  int noDateNotes = 0;
};

PageResult runOnPage(std::string_view fragment, const std::string& input = "") {
  TestConsole t(input, Screen{.terminal = true, .columns = 80}, {' ', ' '});
  PageResult result;
  PageEvents events;
  events.onAccepted = [&result, &t](const BirthDate& date) {
    result.accepted.push_back(date);
    result.pausesBeforeAccepted.push_back(t.keys.waits());
  };
  events.onTextBegins = [&result, &t] { result.textBeganAt.push_back(t.output().size()); };
  events.onNoDate = [&result] { ++result.noDateNotes; };
  result.status = runPage(t.console, fragment, events);
  result.output = t.output();
  result.waits = t.keys.waits();
  return result;
}

std::string fortuneOf(const BirthDate& date) {
  TestConsole t("");
  tellFortune(t.console, date);
  return t.output();
}

void expectDate(const BirthDate& actual, const BirthDate& expected) {
  EXPECT_EQ(actual.day, expected.day);
  EXPECT_EQ(actual.month, expected.month);
  EXPECT_EQ(actual.year, expected.year);
}

TEST(PageLink, TellsTheFortuneAtOnceInEverySpellingOfADate) {
  const BirthDate date{15, 5, 1990};
  for (const char* fragment :
       {"15.05.1990", "15/5/1990", "15-05-1990", "1990-05-15", "15%205%201990", "%2015.05.1990%20",
        "15%2F05%2F1990", "15%2f5%2f1990"}) {
    const PageResult r = runOnPage(fragment);
    EXPECT_EQ(r.output, fortuneOf(date)) << fragment;
    EXPECT_EQ(r.status, kExitOrdinary) << fragment;
    EXPECT_EQ(r.waits, 0U) << fragment;
    EXPECT_EQ(r.textBeganAt, std::vector<std::size_t>{0}) << fragment;
    EXPECT_EQ(r.noDateNotes, 0) << fragment;
    ASSERT_EQ(r.accepted.size(), 1U) << fragment;
    expectDate(r.accepted[0], date);
  }
}

TEST(PageLink, GivesTheFlatteringReadingForTheFlatteringDate) {
  const PageResult r = runOnPage("23.04.1990");
  EXPECT_EQ(r.output, fortuneOf({23, 4, 1990}));
  EXPECT_EQ(r.status, kExitFlatteringReading);
  EXPECT_EQ(r.waits, 0U);
}

TEST(PageLink, ScoldsAnImpossibleDate) {
  const PageResult r = runOnPage("31.02.1990");
  EXPECT_EQ(r.output, texts::kFebruary + "\n");
  EXPECT_EQ(r.status, kExitDataError);
  EXPECT_TRUE(r.accepted.empty());
  EXPECT_EQ(r.textBeganAt, std::vector<std::size_t>{0});
  EXPECT_EQ(r.noDateNotes, 0);
}

TEST(PageLink, WithoutADatePlaysTheGameAndReportsTheAcceptedDate) {
  TestConsole bannerOnly("", Screen{.terminal = true, .columns = 80});
  printBanner(bannerOnly.console);
  const std::string banner = bannerOnly.output();
  struct NoDateCase {
    const char* fragment;
    int notes;  // a fragment that holds words, none of them a date, is noted
  };
  for (const NoDateCase& c :
       {NoDateCase{"", 0}, NoDateCase{"%20", 0}, NoDateCase{"hello", 1}, NoDateCase{"--help", 1},
        NoDateCase{"--version", 1}, NoDateCase{"--latin%2015.05.1990", 1}, NoDateCase{"15.05", 1},
        NoDateCase{"%", 1}}) {
    const char* fragment = c.fragment;
    const PageResult r = runOnPage(fragment, "32 5 1990\n15 5 90\n");
    EXPECT_EQ(r.output.substr(0, banner.size()), banner) << fragment;
    EXPECT_EQ(r.noDateNotes, c.notes) << fragment;
    // Text begins after the banner, its pause and the scroll, with the first prompt.
    const std::size_t firstPrompt = r.output.find(texts::kDay);
    EXPECT_EQ(r.textBeganAt, std::vector<std::size_t>{firstPrompt}) << fragment;
    ASSERT_GT(firstPrompt, banner.size() + kScrollLines) << fragment;
    EXPECT_EQ(r.output.substr(firstPrompt - kScrollLines, kScrollLines), texts::kScroll)
        << fragment;
    EXPECT_NE(r.output.find(texts::kBadDay), std::string::npos) << fragment;
    EXPECT_EQ(r.waits, 2U) << fragment;
    EXPECT_EQ(r.status, kExitOrdinary) << fragment;
    ASSERT_EQ(r.accepted.size(), 1U) << fragment;
    expectDate(r.accepted[0], {15, 5, 90});
    // The page shows the reading's link as the reading begins, not after its last pause.
    EXPECT_EQ(r.pausesBeforeAccepted, std::vector<std::size_t>{1}) << fragment;
  }
}

TEST(ReadingLink, KeepsTheYearAsTypedAndLeadsBackToTheSameDate) {
  struct LinkCase {
    BirthDate date;
    const char* link;
  };
  for (const LinkCase& c :
       {LinkCase{{15, 5, 1990}, "15.05.1990"}, LinkCase{{15, 5, 90}, "15.05.90"},
        LinkCase{{1, 1, 6}, "01.01.06"}, LinkCase{{1, 1, 0}, "01.01.00"},
        LinkCase{{29, 2, 2001}, "29.02.2001"}, LinkCase{{31, 12, 20}, "31.12.20"}}) {
    EXPECT_EQ(readingLink(c.date), c.link);
    const PageResult r = runOnPage(c.link);
    EXPECT_EQ(r.output, fortuneOf(c.date)) << c.link;
    ASSERT_EQ(r.accepted.size(), 1U) << c.link;
    expectDate(r.accepted[0], c.date);
  }
}

}  // namespace
}  // namespace teller
