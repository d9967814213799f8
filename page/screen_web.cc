#include <emscripten.h>

#include "console/screen.h"

// clang-format off
EM_JS(int, teller_terminal_columns, (), { return Module.terminalColumns(); });
// clang-format on

namespace teller {

namespace {

// The page fits its terminal to the window: 80 columns for the banner, and afterwards as
// many as a readable font allows on a narrow screen, which change when a phone is turned
// or its keyboard comes up. So the width is asked for each time it matters.
int terminalColumns() {
  return teller_terminal_columns();
}

}  // namespace

Screen outputScreen() {
  Screen screen{true, terminalColumns(), false};
  screen.columnsNow = terminalColumns;
  return screen;
}

}  // namespace teller
