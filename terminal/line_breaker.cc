#include "terminal/line_breaker.h"

#include "text/utf8.h"

namespace teller {

void LineBreaker::write(std::string_view text, std::string& out) {
  if (columns_ == 0) {
    out.append(text);
    return;
  }
  for (const char c : text) {
    if (c == '\n') {
      endLine(out);
    } else if (c == ' ') {
      if (!word_.empty()) placeWord(out);
      ++blanks_;
    } else {
      word_ += c;
      if (!utf8::isContinuation(static_cast<unsigned char>(c))) ++wordWidth_;
    }
  }
}

void LineBreaker::flush(std::string& out) {
  if (!word_.empty()) placeWord(out);
  if (blanks_ > 0 && column_ + blanks_ <= columns_) {
    out.append(blanks_, ' ');
    advance(blanks_);
  }
  blanks_ = 0;
}

void LineBreaker::flushLeavingRoom(std::size_t room, std::string& out) {
  if (!word_.empty()) placeWord(out);
  if (columns_ > 0 && column_ > 0 && column_ + blanks_ + room > columns_) {
    blanks_ = 0;
    breakLine(out);
    movedOn_ = true;
    return;
  }
  flush(out);
}

void LineBreaker::endLine(std::string& out) {
  flush(out);
  if (!movedOn_) out += '\n';
  column_ = 0;
  movedOn_ = false;
}

void LineBreaker::passed(std::string_view text) {
  if (columns_ == 0) return;
  advance(utf8::screenWidth(text));
  // Only a row the layout filled has its line end left out: text laid out elsewhere
  // keeps the line ends it came with.
  movedOn_ = false;
}

void LineBreaker::lineStarted() {
  column_ = 0;
  movedOn_ = false;
}

void LineBreaker::placeWord(std::string& out) {
  const bool fits = column_ + blanks_ + wordWidth_ <= columns_;
  // A word wider than the screen is cut wherever it starts; it starts beside the last
  // one if the row has room for more than its blanks.
  const bool onNextRow = wordWidth_ <= columns_ ? !fits : column_ + blanks_ >= columns_;
  if (onNextRow) {
    if (column_ > 0) breakLine(out);
    blanks_ = 0;  // at a break the blanks would only pad the row past the edge
  }
  out.append(blanks_, ' ');
  advance(blanks_);
  out += word_;
  advance(wordWidth_);
  blanks_ = 0;
  word_.clear();
  wordWidth_ = 0;
}

void LineBreaker::advance(std::size_t width) {
  if (width == 0) return;
  // A full row goes on at the next one's start as soon as another character comes.
  if (column_ == columns_) column_ = 0;
  column_ = (column_ + width - 1) % columns_ + 1;
  movedOn_ = wrapsAtEdge_ && column_ == columns_;
}

void LineBreaker::breakLine(std::string& out) {
  if (!movedOn_) out += '\n';
  column_ = 0;
  movedOn_ = false;
}

}  // namespace teller
