#include <sys/ioctl.h>
#include <unistd.h>

#include "console/screen.h"

namespace teller {

namespace {

// The terminal's size now; zeros when it cannot tell.
winsize outputSize() {
  winsize size = {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return {};
  return size;
}

int outputColumns() {
  return outputSize().ws_col;
}

int outputRows() {
  return outputSize().ws_row;
}

}  // namespace

Screen outputScreen() {
  Screen screen;
  screen.terminal = isatty(STDOUT_FILENO) != 0;
  if (screen.terminal) {
    screen.columns = outputColumns();
    screen.columnsNow = outputColumns;
    screen.rows = outputRows();
    screen.rowsNow = outputRows;
  }
  return screen;
}

}  // namespace teller
