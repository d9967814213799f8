// Where the program and the page's script meet: every call between them is here.
//
// In, from the script: main (page_main.cc), which emscripten's glue calls with the
// `arguments` the page hands in: the fragment of the page's address (perhaps empty).
//
// Out, to the functions the page hands in (Module):
//   pageStarts(contract)  the run begins; the page is handed { tap, noInput }, the input
//                         codes of a tap and of no input, and answers with the place of
//                         the edition it wants in the list of editions' names that the
//                         build wrote into the page (text/editions.h);
//   takeInput()           the oldest thing typed and not yet read, or contract.noInput;
//   waitInput(ms)         a promise of the next thing typed, or of contract.noInput after
//                         ms (ms -1: no limit);
//   discardInput()        forget what is waiting;
//   writeOutput(bytes)    show bytes (a Uint8Array of UTF-8) in the view;
//   terminalColumns()     the view's width now, and terminalRows() its height;
//   textBegins()          a promise, kept once the view suits lines of text;
//   showLink(link)        the address's fragment that leads to this reading;
//   linkHoldsNoDate()     the fragment held words but no date: the game follows;
//   runEnded(status)      the run is over, with its exit status.
// Waiting is done with Asyncify: the wasm stack is put aside while the page runs. The
// editions' names, the grid and the version reach the page with its first screen.

#include "page/bridge.h"

#include <emscripten.h>

// clang-format off
EM_JS(int, teller_page_starts, (int tap, int noInput), {
  return Module.pageStarts({ tap, noInput });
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
EM_JS(void, teller_show_link, (const char* link, int size), {
  Module.showLink(UTF8ToString(link, size));
});
EM_JS(void, teller_link_holds_no_date, (), { Module.linkHoldsNoDate(); });
EM_JS(void, teller_run_ended, (int status), { Module.runEnded(status); });
// clang-format on

namespace teller::bridge {

int pageStarts() {
  return teller_page_starts(kTap, kNoInput);
}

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

void textBegins() {
  teller_text_begins();
}

void showLink(std::string_view link) {
  teller_show_link(link.data(), static_cast<int>(link.size()));
}

void linkHoldsNoDate() {
  teller_link_holds_no_date();
}

void runEnded(int status) {
  teller_run_ended(status);
}

}  // namespace teller::bridge
