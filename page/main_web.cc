// The program on the browser page: the page's terminal for the streams and the keys, and
// the address's fragment in place of a command line; the page chooses the edition.

#include <emscripten.h>

#include <memory>
#include <string_view>

#include "console/console.h"
#include "console/key_wait.h"
#include "console/screen.h"
#include "page/page_run.h"
#include "page/terminal_web.h"

// clang-format off
EM_JS(void, teller_show_link, (const char* link), { Module.showLink(UTF8ToString(link)); });
EM_JS(void, teller_run_ended, (int status), { Module.runEnded(status); });
EM_ASYNC_JS(void, teller_text_begins, (), { await Module.textBegins(); });
EM_JS(void, teller_link_holds_no_date, (), { Module.linkHoldsNoDate(); });
// clang-format on

namespace {

void showLink(const teller::BirthDate& date) {
  teller_show_link(teller::readingLink(date).c_str());
}

// The page shows the banner 80 columns wide, and lines of text in a font that can be read:
// this waits until the terminal has its new width, which the program then writes to.
void textBegins() {
  teller_text_begins();
}

void linkHoldsNoDate() {
  teller_link_holds_no_date();
}

}  // namespace

/// The page passes the fragment of its address (perhaps empty) and then the edition,
/// "cyrillic" or "latin"; xterm reads the bytes as UTF-8.
int main(int argc, char** argv) {
  const teller::Edition edition = argc > 2 && std::string_view(argv[2]) == "cyrillic"
                                      ? teller::Edition::kCyrillic
                                      : teller::Edition::kLatin;
  teller::TerminalOutput output;
  teller::TerminalLines lines;
  const std::unique_ptr<teller::KeySource> keys = teller::makeTerminalKeys();
  teller::Console console(lines, output, *keys, teller::outputScreen(), edition);
  const int status = teller::runPage(console, argc > 1 ? argv[1] : "",
                                     teller::PageEvents{showLink, textBegins, linkHoldsNoDate});
  output.flush();
  teller_run_ended(status);
  return status;
}
