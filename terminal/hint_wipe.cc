// Escape sequences are used only once the screen has become too narrow for the hint.

#include "terminal/hint_wipe.h"

#include <string_view>

#include "terminal/escape_sequences.h"

namespace teller {

namespace {

std::size_t put(char* out, std::size_t at, std::string_view text) {
  for (const char c : text) out[at++] = c;
  return at;
}

}  // namespace

std::size_t hintWipe(std::size_t hintWidth, int columns, char* out) {
  if (hintWidth > kMaxHintSize) hintWidth = kMaxHintSize;
  std::size_t at = 0;
  if (hintFits(hintWidth, columns)) {
    // Still on one line: blanks over it, with no escape sequence a dumb screen would show.
    out[at++] = '\r';
    for (std::size_t i = 0; i < hintWidth; ++i) out[at++] = ' ';
    out[at++] = '\r';
    return at;
  }
  // Narrowed during the pause: a terminal that rewraps its lines on a resize has spread
  // the hint over as many lines as it takes now, from the cursor's down, and one that
  // does not has cut it, the lines below blank. Each line is erased on its own and the
  // cursor put back: erasing the screen from the top row down would make some terminals
  // (tmux) keep the screen's lines in their history, the hint's among them. A hint with
  // more lines than the screen has rows has had its first ones pushed into the history
  // already, out of reach; the cursor stands on the top row then, and moving down stops
  // at the last.
  const std::size_t width = static_cast<std::size_t>(columns);
  const std::size_t lines = (hintWidth + width - 1) / width;
  out[at++] = '\r';
  at = put(out, at, escape::kSaveCursor);
  at = put(out, at, escape::kEraseLineEnd);
  for (std::size_t i = 1; i < lines; ++i) {
    at = put(out, at, escape::kCursorDown);
    at = put(out, at, escape::kEraseLineEnd);
  }
  return put(out, at, escape::kRestoreCursor);
}

}  // namespace teller
