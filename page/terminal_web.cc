// The page's terminal, over the page script's input queue and its view (see bridge.h).
// The only control bytes written are CR LF for a line end and BS for a rub-out, beside
// the hint wipe's sequences, which the console writes.

#include "page/terminal_web.h"

namespace teller {

int readTerminal(int waitMs) {
  // What is already queued is taken without yielding: a long paste is read at once, not
  // at one trip through the page per byte.
  const int input = bridge::takeInput();
  if (input != kTerminalSilent || waitMs == 0) return input;
  return bridge::waitInput(waitMs);
}

void discardTerminalInput() {
  bridge::discardInput();
}

void writeTerminal(std::string_view bytes) {
  std::string shown;
  shown.reserve(bytes.size() + bytes.size() / 16);
  for (char c : bytes) {
    if (c == '\n') shown += '\r';
    shown += c;
  }
  if (!shown.empty()) bridge::writeOutput(shown);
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
