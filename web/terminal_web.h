#pragma once

// The browser page's terminal, as the program sees it: a stream of typed input and a
// screen to write on. The page's script holds the queue of what was typed (the bytes
// xterm sends, and taps on the terminal) and shows what is written; nothing else.

#include <streambuf>
#include <string>
#include <string_view>

#include "web/line_editor.h"

namespace teller {

/// What readTerminal() returns beside a byte.
constexpr int kTerminalSilent = -1;  ///< nothing was typed within the wait
constexpr int kTerminalTap = 256;    ///< a tap (or click) on the terminal

/// The next thing typed at the page's terminal: a byte, kTerminalTap, or kTerminalSilent
/// when nothing came within `waitMs` milliseconds (0: only what is already waiting; -1:
/// wait as long as it takes). Waiting yields to the page, so the browser stays live.
int readTerminal(int waitMs);
/// Drops everything typed that has not been read yet.
void discardTerminalInput();
/// Shows bytes on the terminal; each '\n' becomes CR LF, as a terminal's output does.
void writeTerminal(std::string_view bytes);

/// The buffer of the program's output stream: what is written shows on the terminal at
/// each flush.
class TerminalOutput final : public std::streambuf {
 public:
  ~TerminalOutput() override;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  std::string pending_;
};

/// The buffer of the program's input stream: lines typed at the terminal and edited as a
/// terminal in cooked mode edits them (see LineEditor), echoed as they are typed. The
/// stream ends where the line editor says the input ends; taps are ignored.
class TerminalLines final : public std::streambuf {
 protected:
  int_type underflow() override;

 private:
  LineEditor editor_;
  std::string line_;
};

}  // namespace teller
