// The page's run: the program's console over the page's view, in the edition the page
// asks for, playing what the page's address asks for.

#include <memory>

#include "console/console.h"
#include "console/key_wait.h"
#include "console/screen.h"
#include "page/bridge.h"
#include "page/page_run.h"
#include "page/terminal_web.h"
#include "text/editions.h"

namespace {

// The page's choice, as a place in kEditions; the Latin original for any other.
teller::Edition editionAt(int place) {
  const bool known = place >= 0 && place < static_cast<int>(teller::kEditions.size());
  return known ? teller::kEditions[static_cast<std::size_t>(place)].edition
               : teller::Edition::kLatin;
}

void showLink(const teller::BirthDate& date) {
  teller::bridge::showLink(teller::readingLink(date));
}

}  // namespace

/// The view reads the bytes as UTF-8.
int main(int argc, char** argv) {
  namespace bridge = teller::bridge;
  const teller::Edition edition = editionAt(bridge::pageStarts());
  teller::TerminalOutput output;
  teller::TerminalLines lines;
  const std::unique_ptr<teller::KeySource> keys = teller::makeTerminalKeys();
  teller::Console console(lines, output, *keys, teller::outputScreen(), edition);
  const int status =
      teller::runPage(console, argc > 1 ? argv[1] : "",
                      teller::PageEvents{showLink, bridge::textBegins, bridge::linkHoldsNoDate});
  output.flush();
  bridge::runEnded(status);
  return status;
}
