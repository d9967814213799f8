#include <sys/ioctl.h>
#include <unistd.h>

#include "console/screen.h"

namespace teller {

namespace {

int outputColumns() {
  winsize size = {};
  return ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
}

}  // namespace

Screen outputScreen() {
  Screen screen;
  screen.terminal = isatty(STDOUT_FILENO) != 0;
  if (screen.terminal) {
    screen.columns = outputColumns();
    screen.columnsNow = outputColumns;
  }
  return screen;
}

}  // namespace teller
