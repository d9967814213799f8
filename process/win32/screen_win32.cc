#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "console/screen.h"

namespace teller {

namespace {

// The rows of the console's window, which shows part of its buffer: a scroll is to move
// the text out of the window, however tall the buffer behind it.
int rowsOf(const CONSOLE_SCREEN_BUFFER_INFO& info) {
  return info.srWindow.Bottom - info.srWindow.Top + 1;
}

int windowRows() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info)) return 0;
  return rowsOf(info);
}

}  // namespace

Screen outputScreen() {
  Screen screen;
  // Fails when standard output is a file or a pipe: no console, no width.
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info)) return screen;
  screen.terminal = true;
  // Lines wrap at the buffer's width, which may be wider than the window that shows it.
  screen.columns = info.dwSize.X;
  // The console moves the cursor on as soon as a row fills the line.
  screen.wrapsAtEdge = true;
  screen.rows = rowsOf(info);
  screen.rowsNow = windowRows;
  return screen;
}

}  // namespace teller
