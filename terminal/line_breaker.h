#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace teller {

/// Lays out lines of text on a screen narrower than they are, as they are written, piece
/// by piece: a line breaks at its last blank that fits, never inside a word, and blanks
/// that would only carry it past the screen's edge are left out. A word longer than the
/// whole width goes where it stands and the screen cuts it, as it cuts any text. On a
/// screen as wide as the line, or with no width at all (a file, a pipe), the bytes go out
/// exactly as written. Widths are screen columns: UTF-8 text is counted by its characters.
class LineBreaker {
 public:
  /// `wrapsAtEdge`: a row that fills the width already takes the cursor to the next line
  /// (the Windows console), so no line end is written after it.
  explicit LineBreaker(bool wrapsAtEdge = false) : wrapsAtEdge_(wrapsAtEdge) {}

  /// Whether the cursor stands at the start of a line with nothing held back: the moment
  /// to give the width the next line is laid out to.
  bool atLineStart() const { return column_ == 0 && !holding(); }
  /// The width of the screen from now on, in columns; 0 when there is no screen to fit.
  void setColumns(int columns) { columns_ = columns > 0 ? static_cast<std::size_t>(columns) : 0; }

  /// Takes a piece of the line; appends to `out` what can already be placed. The last word
  /// and any blanks after it are held back, until it is known whether more of the word
  /// follows and whether the next word fits beside it. A '\n' ends the line.
  void write(std::string_view text, std::string& out);
  /// Places what is held back, the blanks after the last word too if they fit, so that all
  /// of it shows (as a prompt must before its answer is typed).
  void flush(std::string& out);
  /// Places what is held back as flush() does, before an answer up to `room` columns wide
  /// that the screen is to show whole: where fewer columns are left on the row, the row
  /// ends instead, its last blanks left out, and the answer starts the next one. A line's
  /// end right after that writes nothing, the cursor being on a fresh row already.
  void flushLeavingRoom(std::size_t room, std::string& out);
  /// Ends the line: what is held back, then a line end, unless the screen is already on
  /// the next line.
  void endLine(std::string& out);
  /// Text that went to the screen past the line breaker, after flush(), for the screen to
  /// lay out itself (rows already cut to the width, an answer as the terminal echoes it):
  /// the cursor is followed as the screen moves it.
  void passed(std::string_view text);
  /// The cursor went to the start of a line by other means: the terminal's own echo of
  /// a typed line end.
  void lineStarted();

 private:
  bool holding() const { return blanks_ > 0 || !word_.empty(); }
  /// Places the word held back and the blanks before it.
  void placeWord(std::string& out);
  /// Moves the cursor on as the screen does for `width` more columns of text.
  void advance(std::size_t width);
  void breakLine(std::string& out);

  bool wrapsAtEdge_;
  std::size_t columns_ = 0;
  /// Where the cursor stands on its row: 0 at its start, columns_ once the row is full
  /// (an xterm-type terminal holds the cursor at the edge until the next character).
  std::size_t column_ = 0;
  /// Whether a row filled by the layout itself took the cursor on to the next line.
  bool movedOn_ = false;
  std::size_t blanks_ = 0;
  std::string word_;
  std::size_t wordWidth_ = 0;
};

}  // namespace teller
