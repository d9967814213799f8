#include "dialogue/banner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/support/test_console.h"

namespace teller {
namespace {

const std::string kFirstRow =
    "*********************************************** ****       *********************";
const std::string kLastRow(kBannerWidth, '*');

std::string banner(const Screen& screen) {
  TestConsole t("", screen);
  printBanner(t.console);
  return t.output();
}

TEST(Banner, RowsGetLineEndsOnATerminalAndRunTogetherElsewhere) {
  struct Case {
    Screen screen;
    bool breaks;
    std::size_t width;  // of each row as written
  };
  const Case cases[] = {
      {{}, false, 80},  // a file or a pipe
      {{.terminal = true, .columns = 80},
       true,
       80},  // an xterm-type terminal holds the cursor at the edge
      {{.terminal = true, .columns = 100}, true, 80},
      {{.terminal = true, .columns = 40}, true, 40},  // narrower: each row cut to
                                                      // the width, its left part
      {{.terminal = true}, true, 80},                 // a terminal of unknown width
      {{.terminal = true, .columns = 80, .wrapsAtEdge = true},
       false,
       80},  // the Windows console moves on after a full row itself
      {{.terminal = true, .columns = 60, .wrapsAtEdge = true}, false, 60},
      {{.terminal = true, .columns = 100, .wrapsAtEdge = true}, true, 80},
      {{.terminal = true, .columns = 132, .wrapsAtEdge = true}, true, 80},
  };
  for (const Case& c : cases) {
    const Screen& s = c.screen;
    const std::string what = std::to_string(s.terminal) + " " + std::to_string(s.columns) + " " +
                             std::to_string(s.wrapsAtEdge);
    const std::string written = banner(s);
    const std::size_t end = std::size_t{kBannerRows} * c.width + 1 +
                            (c.breaks ? std::size_t{kBannerRows} - 1 : 0);  // after its line end
    ASSERT_EQ(written.size(), end) << what;
    EXPECT_EQ(written.substr(0, c.width), kFirstRow.substr(0, c.width)) << what;
    EXPECT_EQ(written.substr(end - 1 - c.width), kLastRow.substr(0, c.width) + "\n") << what;
    if (c.breaks) {
      std::istringstream lines(written);
      std::string line;
      int count = 0;
      while (std::getline(lines, line)) {
        EXPECT_EQ(line.size(), c.width) << "row " << count + 1 << " at " << what;
        ++count;
      }
      EXPECT_EQ(count, kBannerRows) << what;
    } else {
      EXPECT_EQ(written.find('\n'), end - 1) << what;
    }
  }
}

// The banner's picture writes the version by hand; the page and the package take it from
// the project, so the two must not drift apart.
TEST(Banner, ShowsTheProjectsVersion) {
  const std::string version = "v " + std::string(FORTUNE_BANNER_VERSION) + "*";
  EXPECT_NE(banner({}).find(version), std::string::npos) << version;
}

}  // namespace
}  // namespace teller
