// Writes the page's first screen as the program shows it on an 80-column terminal: a line
// of what the page's scripts take from the build (the grid, the version and the editions:
// each one's name, its button's and its language), the banner's rows, a line each, then
// the pause's hint in each edition. The page's build puts them into index.html, so that
// the banner is in the page's very first paint, before the program has arrived; the
// picture itself stays in the program alone.

#include <fstream>

#include "console/string_console.h"
#include "dialogue/banner.h"
#include "page/page_facts.h"
#include "program/run_program.h"
#include "program/version.h"
#include "text/editions.h"

/// Usage: page_first_screen OUT
int main(int argc, char** argv) {
  if (argc != 2) return 2;
  namespace page = teller::page;
  std::ofstream out(argv[1], std::ios::binary);
  out << "columns=" << page::kGridColumns << " rows=" << page::kGridRows
      << " version=" << teller::kBannerVersion << " editions=";
  const char* separator = "";
  for (const teller::EditionName& edition : teller::kEditions) {
    out << separator << edition.option << ':' << edition.button << ':' << edition.language;
    separator = ",";
  }
  out << '\n';
  // The page's view, as the program sees it there: 80 columns wide.
  teller::StringConsole view({}, teller::Screen{.terminal = true, .columns = page::kGridColumns});
  teller::printBanner(view.console);
  out << view.output();
  for (const teller::EditionName& edition : teller::kEditions) {
    out << teller::kKeyHint.in(edition.edition) << '\n';
  }
  out.close();
  return out ? 0 : 1;
}
