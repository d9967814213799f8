#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "console/screen.h"

namespace teller {

namespace {

// Fails when standard output is a file or a pipe: no console, no size.
bool bufferInfo(CONSOLE_SCREEN_BUFFER_INFO& info) {
  return GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info) != 0;
}

// Lines wrap at the buffer's width, which may be wider than the window that shows it; and
// the rows are the window's, which shows part of the buffer: a scroll is to move the text
// out of the window, however tall the buffer behind it. A resize may change either.
class ConsoleSize final : public ScreenSize {
 public:
  int columns() const override {
    CONSOLE_SCREEN_BUFFER_INFO info;
    return bufferInfo(info) ? info.dwSize.X : 0;
  }
  int rows() const override {
    CONSOLE_SCREEN_BUFFER_INFO info;
    return bufferInfo(info) ? info.srWindow.Bottom - info.srWindow.Top + 1 : 0;
  }
};

const ConsoleSize kConsoleSize;

}  // namespace

Screen outputScreen() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!bufferInfo(info)) return {};
  // The console moves the cursor on as soon as a row fills the line.
  return Screen{.terminal = true,
                .columns = kConsoleSize.columns(),
                .rows = kConsoleSize.rows(),
                .wrapsAtEdge = true,
                .resizable = &kConsoleSize};
}

}  // namespace teller
