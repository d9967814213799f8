// The page's terminal, reached through four functions of the page's script (Module):
//   takeInput()        the oldest thing typed and not yet read, or -1;
//   waitInput(ms)      a promise of the next thing typed, or -1 after ms (ms -1: never);
//   discardInput()     forget what is waiting;
//   writeOutput(bytes) show bytes (a Uint8Array of UTF-8) on the xterm.
// The only control bytes written are CR LF for a line end and BS for a rub-out.
// Waiting is done with Asyncify: the wasm stack is put aside while the page runs.

#include "page/terminal_web.h"

#include <emscripten.h>

// clang-format off
EM_JS(int, teller_take_input, (), { return Module.takeInput(); });
EM_ASYNC_JS(int, teller_wait_input, (int waitMs), { return await Module.waitInput(waitMs); });
EM_JS(void, teller_discard_input, (), { Module.discardInput(); });
EM_JS(void, teller_write_output, (const char* bytes, int size), {
  Module.writeOutput(HEAPU8.slice(bytes, bytes + size));
});
// clang-format on

namespace teller {

int readTerminal(int waitMs) {
  // What is already queued is taken without yielding: a long paste is read at once, not
  // at one trip through the page per byte.
  const int input = teller_take_input();
  if (input != kTerminalSilent || waitMs == 0) return input;
  return teller_wait_input(waitMs);
}

void discardTerminalInput() {
  teller_discard_input();
}

void writeTerminal(std::string_view bytes) {
  std::string shown;
  shown.reserve(bytes.size() + bytes.size() / 16);
  for (char c : bytes) {
    if (c == '\n') shown += '\r';
    shown += c;
  }
  if (!shown.empty()) teller_write_output(shown.data(), static_cast<int>(shown.size()));
}

TerminalOutput::~TerminalOutput() {
  TerminalOutput::flush();
}

void TerminalOutput::write(std::string_view bytes) {
  pending_.append(bytes);
}

void TerminalOutput::flush() {
  writeTerminal(pending_);
  pending_.clear();
}

int TerminalLines::peek() {
  if (next_ == line_.size() && !nextLine()) return kEnd;
  return static_cast<unsigned char>(line_[next_]);
}

void TerminalLines::take() {
  if (next_ < line_.size()) ++next_;
}

bool TerminalLines::nextLine() {
  std::string echo;
  while (!editor_.lineReady() && !editor_.ended()) {
    int input = readTerminal(0);
    if (input == kTerminalSilent) {
      // Show the echo of everything typed so far before waiting for more.
      writeTerminal(echo);
      echo.clear();
      input = readTerminal(-1);
    }
    if (input == kTerminalTap || input == kTerminalSilent) continue;
    echo += editor_.feed(static_cast<unsigned char>(input));
  }
  writeTerminal(echo);
  if (!editor_.lineReady()) return false;
  line_ = editor_.takeLine();
  next_ = 0;
  return !line_.empty();
}

}  // namespace teller
