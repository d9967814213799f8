// Writes the page's first screen as the program shows it on an 80-column terminal: a line
// of what the page's scripts take from the build (the grid, the version and the editions'
// names), the banner's rows, a line each, then the pause's hint in each edition. The
// page's build puts them into index.html, so that the banner is in the page's very first
// paint, before the program has arrived; the picture itself stays in the program alone.

#include <fstream>

#include "console/test_console.h"
#include "dialogue/banner.h"
#include "page/page_facts.h"
#include "program/run_program.h"
#include "program/version.h"

/// Usage: page_first_screen OUT
int main(int argc, char** argv) {
  if (argc != 2) return 2;
  namespace page = teller::page;
  std::ofstream out(argv[1], std::ios::binary);
  out << "columns=" << page::kGridColumns << " rows=" << page::kGridRows
      << " version=" << teller::kBannerVersion << " editions=";
  for (std::size_t i = 0; i < page::kEditionNames.size(); ++i) {
    out << (i > 0 ? "," : "") << page::kEditionNames[i];
  }
  out << '\n';
  // The page's view, as the program sees it there: 80 columns wide.
  teller::TestConsole view({}, teller::Screen{true, page::kGridColumns, false});
  teller::printBanner(view.console);
  out << view.output();
  for (std::size_t i = 0; i < page::kEditionNames.size(); ++i) {
    out << teller::kKeyHint.in(static_cast<teller::Edition>(i)) << '\n';
  }
  out.close();
  return out ? 0 : 1;
}
