#pragma once

#include <cstddef>
#include <string>

#include "terminal/escape_sequences.h"

namespace teller {

/// The line editing of a terminal in cooked mode, for a screen that has none of its own
/// (the browser's): it takes the bytes typed, tells what to echo, and hands out each line
/// once it is finished. It understands:
///   - printable characters, UTF-8 ones included (kept and echoed as typed); Tab is kept
///     as a blank;
///   - Enter (CR or LF): finishes the line, which ends in '\n'; echoes a line end;
///   - Backspace (DEL or BS): erases the last character, a whole UTF-8 one;
///   - Ctrl+W: erases the last word and the blanks after it; Ctrl+U: erases the line;
///   - Ctrl+D: on an empty line, ends the input; otherwise hands out the line as it is,
///     without a line end;
///   - Ctrl+C: drops the line, echoes "^C" and ends the input, as a terminal's interrupt
///     would end the program;
///   - escape sequences (cursor and function keys, as listed in escape_sequences.h):
///     swallowed, nothing is echoed; a byte that cuts one short counts as typed.
/// Every other control byte is ignored. Echoes use '\n' for a line end and "\b \b" to rub
/// out one column.
class LineEditor {
 public:
  /// Takes one typed byte and returns what to echo for it, possibly nothing.
  std::string feed(unsigned char byte);
  /// True when a finished line waits to be taken.
  bool lineReady() const { return ready_; }
  /// Hands out the finished line and starts a new one.
  std::string takeLine();
  /// True once the input has ended (Ctrl+D on an empty line, or Ctrl+C).
  bool ended() const { return ended_; }

 private:
  enum class State { kText, kEscape, kSequence };

  std::string feedText(unsigned char byte);
  // Removes the last character and returns the echo that rubs it out.
  std::string eraseCharacter();

  State state_ = State::kText;
  SequenceReader sequence_;
  std::string line_;
  bool ready_ = false;
  bool ended_ = false;
};

}  // namespace teller
