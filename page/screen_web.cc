#include <emscripten.h>

#include "console/screen.h"

// clang-format off
EM_JS(int, teller_terminal_columns, (), { return Module.terminalColumns(); });
EM_JS(int, teller_terminal_rows, (), { return Module.terminalRows(); });
// clang-format on

namespace teller {

namespace {

// The page fits its terminal to the window: 80 columns for the banner, and afterwards as
// many as a readable font allows on a narrow screen, which change when a phone is turned
// or its keyboard comes up. So the size is asked for each time it matters.
int terminalColumns() {
  return teller_terminal_columns();
}

int terminalRows() {
  return teller_terminal_rows();
}

}  // namespace

Screen outputScreen() {
  Screen screen{true, terminalColumns(), false};
  screen.columnsNow = terminalColumns;
  screen.rows = terminalRows();
  screen.rowsNow = terminalRows;
  return screen;
}

}  // namespace teller
