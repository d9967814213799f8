// Where the program and the page's script meet: every call between them is here, and so
// is every constant both sides need, which the script is handed rather than stating.
//
// In, from the script: main, which emscripten's glue calls with the `arguments` the page
// hands in: the fragment of the page's address (perhaps empty).
//
// Out, to the functions the page hands in (Module):
//   pageStarts(contract)  the run begins; the page is handed the constants below and
//                         answers with the name of the edition it wants;
//   takeInput()           the oldest thing typed and not yet read, or contract.noInput;
//   waitInput(ms)         a promise of the next thing typed, or of contract.noInput after
//                         ms (ms -1: no limit);
//   discardInput()        forget what is waiting;
//   writeOutput(bytes)    show bytes (a Uint8Array of UTF-8) on the xterm;
//   terminalColumns()     the terminal's width now, and terminalRows() its height;
//   textBegins()          a promise, kept once the terminal suits lines of text;
//   showLink(link)        the address's fragment that leads to this reading;
//   linkHoldsNoDate()     the fragment held words but no date: the game follows;
//   runEnded(status)      the run is over, with its exit status.
// Waiting is done with Asyncify: the wasm stack is put aside while the page runs.
//
// The contract the page is handed: { tap, noInput, editions: { latin, cyrillic }, version }:
// the input code of a tap, the one of no input, the editions' names (which the page
// remembers and offers), and the version as the banner shows it.

#include "page/bridge.h"

#include <emscripten.h>

#include <memory>
#include <string_view>

#include "console/console.h"
#include "console/key_wait.h"
#include "console/screen.h"
#include "page/page_run.h"
#include "page/terminal_web.h"
#include "program/version.h"

// clang-format off
EM_JS(bool, teller_page_starts, (int tap, int noInput, const char* latin, const char* cyrillic,
                                 const char* version), {
  const editions = { latin: UTF8ToString(latin), cyrillic: UTF8ToString(cyrillic) };
  const chosen = Module.pageStarts({ tap, noInput, editions, version: UTF8ToString(version) });
  return chosen === editions.cyrillic;
});
EM_JS(int, teller_take_input, (), { return Module.takeInput(); });
EM_ASYNC_JS(int, teller_wait_input, (int waitMs), { return await Module.waitInput(waitMs); });
EM_JS(void, teller_discard_input, (), { Module.discardInput(); });
EM_JS(void, teller_write_output, (const char* bytes, int size), {
  Module.writeOutput(HEAPU8.slice(bytes, bytes + size));
});
EM_JS(int, teller_terminal_columns, (), { return Module.terminalColumns(); });
EM_JS(int, teller_terminal_rows, (), { return Module.terminalRows(); });
EM_ASYNC_JS(void, teller_text_begins, (), { await Module.textBegins(); });
EM_JS(void, teller_show_link, (const char* link), { Module.showLink(UTF8ToString(link)); });
EM_JS(void, teller_link_holds_no_date, (), { Module.linkHoldsNoDate(); });
EM_JS(void, teller_run_ended, (int status), { Module.runEnded(status); });
// clang-format on

namespace teller::bridge {

int takeInput() {
  return teller_take_input();
}

int waitInput(int waitMs) {
  return teller_wait_input(waitMs);
}

void discardInput() {
  teller_discard_input();
}

void writeOutput(std::string_view bytes) {
  teller_write_output(bytes.data(), static_cast<int>(bytes.size()));
}

int terminalColumns() {
  return teller_terminal_columns();
}

int terminalRows() {
  return teller_terminal_rows();
}

namespace {

// The names the page knows the editions by, in its storage and on its buttons.
constexpr char kLatinName[] = "latin";
constexpr char kCyrillicName[] = "cyrillic";

void showLink(const BirthDate& date) {
  teller_show_link(readingLink(date).c_str());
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

}  // namespace teller::bridge

/// xterm reads the bytes as UTF-8.
int main(int argc, char** argv) {
  namespace bridge = teller::bridge;
  const teller::Edition edition =
      teller_page_starts(bridge::kTap, bridge::kNoInput, bridge::kLatinName, bridge::kCyrillicName,
                         teller::kBannerVersion.data())
          ? teller::Edition::kCyrillic
          : teller::Edition::kLatin;
  teller::TerminalOutput output;
  teller::TerminalLines lines;
  const std::unique_ptr<teller::KeySource> keys = teller::makeTerminalKeys();
  teller::Console console(lines, output, *keys, teller::outputScreen(), edition);
  const int status = teller::runPage(
      console, argc > 1 ? argv[1] : "",
      teller::PageEvents{bridge::showLink, bridge::textBegins, bridge::linkHoldsNoDate});
  output.flush();
  teller_run_ended(status);
  return status;
}
