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

// A terminal can be resized at any time.
class OutputSize final : public ScreenSize {
 public:
  int columns() const override { return outputSize().ws_col; }
  int rows() const override { return outputSize().ws_row; }
};

const OutputSize kOutputSize;

}  // namespace

Screen outputScreen() {
  Screen screen;
  screen.terminal = isatty(STDOUT_FILENO) != 0;
  if (screen.terminal) {
    screen.columns = kOutputSize.columns();
    screen.rows = kOutputSize.rows();
    screen.resizable = &kOutputSize;
  }
  return screen;
}

}  // namespace teller
