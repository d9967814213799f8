#include "page/terminal_web.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace teller {
namespace {

// The page's side of the bridge, played by the test: what was typed, and what was shown.
std::deque<int> typed;
std::string shown;

}  // namespace

namespace bridge {

int takeInput() {
  if (typed.empty()) return kNoInput;
  const int input = typed.front();
  typed.pop_front();
  return input;
}

int waitInput(int /*waitMs*/) {
  return takeInput();
}

void discardInput() {
  typed.clear();
}

void writeOutput(std::string_view bytes) {
  shown += bytes;
}

}  // namespace bridge

namespace {

std::string lineTyped(std::initializer_list<int> input) {
  typed.assign(input);
  shown.clear();
  TerminalLines lines;
  std::string line;
  for (int c = lines.peek(); c != ByteSource::kEnd; c = lines.peek()) {
    lines.take();
    line += static_cast<char>(c);
    if (c == '\n') break;
  }
  return line;
}

TEST(PageTerminal, ATapIsNoKeyToTheLineEditor) {
  // Inside a key's escape sequence a tap changes nothing: the sequence goes on, and the
  // Enter that cuts it short ends an empty line.
  EXPECT_EQ(lineTyped({0x1b, kTerminalTap, '[', '1', '5', '\r'}), "\n");
  EXPECT_EQ(lineTyped({'1', kTerminalTap, '5', '\r'}), "15\n");
  EXPECT_EQ(shown, "15\r\n");
}

}  // namespace
}  // namespace teller
