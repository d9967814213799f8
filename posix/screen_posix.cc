#include <sys/ioctl.h>
#include <unistd.h>

#include "console/screen.h"

namespace teller {

Screen outputScreen() {
  Screen screen;
  screen.terminal = isatty(STDOUT_FILENO) != 0;
  winsize size = {};
  if (screen.terminal && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0) screen.columns = size.ws_col;
  return screen;
}

}  // namespace teller
