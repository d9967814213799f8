#include "console/screen.h"
#include "page/bridge.h"

namespace teller {

// The page fits its terminal to the window: 80 columns for the banner, and afterwards as
// many as a readable font allows on a narrow screen, which change when a phone is turned
// or its keyboard comes up. So the size is asked for each time it matters.
Screen outputScreen() {
  Screen screen{.terminal = true, .columns = bridge::terminalColumns()};
  screen.columnsNow = bridge::terminalColumns;
  screen.rows = bridge::terminalRows();
  screen.rowsNow = bridge::terminalRows;
  return screen;
}

}  // namespace teller
