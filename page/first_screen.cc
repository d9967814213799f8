// Writes the page's first screen as the program shows it on an 80-column terminal: the
// banner's rows, a line each, then the pause's hint in the Latin and in the Cyrillic
// edition. The page's build puts them into index.html, so that the banner is in the page's
// very first paint, before xterm or the program has arrived; the picture itself stays in
// the program alone.

#include <fstream>

#include "dialogue/banner.h"
#include "program/run_program.h"
#include "tests/support/test_console.h"

/// Usage: page_first_screen OUT
int main(int argc, char** argv) {
  if (argc != 2) return 2;
  // The page's terminal, as the program sees it there: 80 columns wide.
  teller::StringConsole page({}, teller::Screen{.terminal = true, .columns = teller::kBannerWidth});
  teller::printBanner(page.console);
  std::ofstream out(argv[1], std::ios::binary);
  out << page.output() << teller::kKeyHint.in(teller::Edition::kLatin) << '\n'
      << teller::kKeyHint.in(teller::Edition::kCyrillic) << '\n';
  out.close();
  return out ? 0 : 1;
}
