#pragma once

// The browser page's terminal, as the program sees it: a stream of typed input and a
// screen to write on. The page's script holds the queue of what was typed (the bytes a
// terminal sends for each key, and taps on the view) and shows what is written in its
// view, through the calls in bridge.h; nothing else.

#include <cstddef>
#include <string>
#include <string_view>

#include "console/byte_stream.h"
#include "page/bridge.h"
#include "terminal/line_editor.h"

namespace teller {

/// What readTerminal() returns beside a byte.
constexpr int kTerminalSilent = bridge::kNoInput;  ///< nothing was typed within the wait
constexpr int kTerminalTap = bridge::kTap;         ///< a tap (or click) on the terminal

/// The next thing typed at the page's terminal: a byte, kTerminalTap, or kTerminalSilent
/// when nothing came within `waitMs` milliseconds (0: only what is already waiting; -1:
/// wait as long as it takes). Waiting yields to the page, so the browser stays live.
int readTerminal(int waitMs);
/// Drops everything typed that has not been read yet.
void discardTerminalInput();
/// Shows bytes on the terminal; each '\n' becomes CR LF, as a terminal's output does.
void writeTerminal(std::string_view bytes);

/// The program's output: what is written shows on the terminal at each flush.
class TerminalOutput final : public ByteSink {
 public:
  ~TerminalOutput() override;

  void write(std::string_view bytes) override;
  void flush() override;
  bool failed() const override { return false; }

 private:
  std::string pending_;
};

/// The program's input: lines typed at the terminal and edited as a terminal in cooked
/// mode edits them (see LineEditor), echoed as they are typed. The input ends where the
/// line editor says it ends; taps are ignored.
class TerminalLines final : public ByteSource {
 public:
  int peek() override;
  void take() override;
  bool failed() const override { return false; }
  /// The rest of a line already typed and echoed; a line not read yet is echoed as it is.
  bool waiting() override { return next_ < line_.size(); }

 private:
  /// Waits for the next line typed; false once the input has ended.
  bool nextLine();

  LineEditor editor_;
  std::string line_;
  std::size_t next_ = 0;
};

}  // namespace teller
