#include "console/console.h"

#include "terminal/hint_wipe.h"
#include "text/decimal.h"
#include "text/utf8.h"

namespace teller {

namespace {

constexpr int kEnd = ByteSource::kEnd;

bool isBlank(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isOneOf(int c, std::string_view separators) {
  return c != kEnd && separators.find(static_cast<char>(c)) != std::string_view::npos;
}

// The answer as a terminal echoes what is typed: a control character as ^ and a letter,
// and a C1 control, which a terminal would act on, as M- before the C0 one 0x80 below it.
std::string asEchoed(std::string_view typed, TerminalCharset charset) {
  std::string shown;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const auto c = static_cast<unsigned char>(typed[i]);
    int control = -1;  // the C0 control that c stands for or is 0x80 above
    if (c < 0x20 || c == 0x7f) {
      control = c;
    } else if (charset == TerminalCharset::kEightBitControls && c >= 0x80 && c <= 0x9f) {
      control = c - 0x80;
      shown += "M-";
    } else if (charset == TerminalCharset::kUtf8 && utf8::startsWithC1Control(typed.substr(i))) {
      control = static_cast<unsigned char>(typed[++i]) - 0x80;
      shown += "M-";
    }
    if (control >= 0) {
      shown.append(1, '^').append(1, static_cast<char>(control ^ 0x40));
    } else {
      shown += static_cast<char>(c);
    }
  }
  return shown;
}

}  // namespace

Console::Console(ByteSource& in, ByteSink& out, KeySource& keys, const Screen& screen,
                 Edition edition)
    : in_(in),
      out_(out),
      keys_(keys),
      screen_(screen),
      edition_(edition),
      lines_(screen.wrapsAtEdge) {}

int Console::columns() const {
  if (!screen_.terminal) return 0;
  return screen_.resizable != nullptr ? screen_.resizable->columns() : screen_.columns;
}

int Console::rows() const {
  if (!screen_.terminal) return 0;
  return screen_.resizable != nullptr ? screen_.resizable->rows() : screen_.rows;
}

void Console::write(std::string_view text) {
  if (lines_.atLineStart()) {
    line_.clear();
    // Into a file or a pipe, and on a screen as wide as the texts are written for, nothing
    // is laid out: 0 columns leave the bytes as they are.
    const int width = columns();
    lines_.setColumns(width < kTextColumns ? width : 0);
  }
  line_.append(text);
  lines_.write(text, laidOut_);
  writeLaidOut();
}

void Console::writeFitted(std::string_view text) {
  showHeldText();
  out_.write(text);
  lines_.passed(text);
}

void Console::writeNumber(std::int32_t value) {
  DecimalBuffer buffer;
  write(formatDecimal(value, buffer));
}

void Console::endLine() {
  lines_.endLine(laidOut_);
  writeLaidOut();
  out_.flush();
}

void Console::writeLaidOut() {
  out_.write(laidOut_);
  laidOut_.clear();
}

void Console::showHeldText() {
  lines_.flush(laidOut_);
  writeLaidOut();
}

void Console::showPrompt() {
  lines_.flushLeavingRoom(kAnswerColumns, laidOut_);
  writeLaidOut();
}

void Console::scroll() {
  const int height = rows();
  const int lines = height > kScrollRows ? height - 2 : kScrollLines;
  for (int i = 0; i < lines; ++i) endLine();
}

ReadResult Console::readInt(std::int32_t& value, std::string_view separators) {
  showPrompt();
  out_.flush();
  // Once the input has ended it stays ended: at a terminal a second Ctrl+D must not be
  // needed, and a pipe has nothing more to give.
  if (inputState_ != ReadResult::kNumber) return inputState_;
  // With the prompt lost, waiting for its answer would leave the user before a blank screen.
  if (out_.failed()) return inputState_ = ReadResult::kFailed;

  // On a terminal the answer shows where it is typed; one that was typed ahead or comes
  // from elsewhere is shown here instead, so that each prompt keeps a line of its own.
  showingAnswer_ = screen_.terminal && answerWaiting();
  in_.setResumeListener(screen_.terminal ? this : nullptr);
  shownAnswer_.clear();
  int c = peek();
  while (c != kEnd && isBlank(c)) c = advance();
  // Only the wait for the answer's start: once it is typed, nothing is to be asked again.
  in_.setResumeListener(nullptr);
  if (c == kEnd) {
    showingAnswer_ = false;
    inputState_ = in_.failed() ? ReadResult::kFailed : ReadResult::kEnded;
    return inputState_;
  }
  const ReadResult result = readAnswer(c, value, separators);
  if (showingAnswer_) {
    // As a terminal echoes what is typed, the answer wraps where the screen wraps it.
    const std::string shown = asEchoed(shownAnswer_, screen_.charset);
    out_.writeAsTyped(shown);
    lines_.passed(shown);
    endLine();
    showingAnswer_ = false;
  } else {
    // The terminal's echo of the answer ended its line.
    lines_.lineStarted();
  }
  return result;
}

ReadResult Console::readAnswer(int c, std::int32_t& value, std::string_view separators) {
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = advance();
  }
  if (!isDecimalDigit(c)) {
    // Swallow the whole word, so that it counts as one wrong answer and the next read
    // starts on fresh input instead of meeting the same word again.
    while (c != kEnd && !isBlank(c)) c = advance();
    return ReadResult::kNotANumber;
  }

  ClampedDecimal number;
  while (isDecimalDigit(c)) {
    number.addDigit(static_cast<char>(c));
    c = advance();
  }
  // 15.05.1990: a separator with a digit after it goes the way of a blank. Any other one
  // stays for the next read, where a '-' is a sign again and a lone '.' a word.
  // The separator is not part of the answer shown.
  if (isOneOf(c, separators)) {
    const bool showing = showingAnswer_;
    showingAnswer_ = false;
    if (!isDecimalDigit(advance())) heldBack_ = c;
    showingAnswer_ = showing;
  }

  value = number.value(negative);
  return ReadResult::kNumber;
}

int Console::waitKey(std::string_view hint) {
  showHeldText();
  // Only a screen shows the hint, and only one wide enough keeps it on the cursor's line,
  // where a carriage return can take it away again without any escape sequence.
  // A Cyrillic letter is one column and two bytes: the screen counts characters.
  const std::size_t width = utf8::screenWidth(hint);
  const bool showHint = screen_.terminal && !hint.empty() && hint.size() <= kMaxHintSize &&
                        hintFits(width, columns());
  // The hint and its wipe go past the line breaker: the hint is shown only where it fits,
  // and the wipe takes the cursor back to where the hint began.
  if (showHint) {
    out_.write(hint);
    out_.write(kAfterHint);
  }
  out_.flush();
  keys_.setHint(showHint ? hint : std::string_view());
  const int code = keys_.waitKey();
  keys_.setHint({});
  if (showHint) {
    // The width again: the screen may have been narrowed during the pause.
    char wipe[kHintWipeCapacity];
    out_.write(std::string_view(wipe, hintWipe(width, columns(), wipe)));
    out_.flush();
  }
  return code;
}

int Console::peek() {
  return heldBack_ != kEnd ? heldBack_ : in_.peek();
}

int Console::advance() {
  if (showingAnswer_) shownAnswer_ += static_cast<char>(peek());
  if (heldBack_ != kEnd) {
    heldBack_ = kEnd;
  } else {
    in_.take();
  }
  return in_.peek();
}

bool Console::answerWaiting() {
  for (;;) {
    if (heldBack_ == kEnd && !in_.waiting()) return false;
    const int c = peek();
    if (c == kEnd || !isBlank(c)) return c != kEnd;
    if (heldBack_ != kEnd) {
      heldBack_ = kEnd;
    } else {
      in_.take();
    }
  }
}

void Console::resumed() {
  const std::string prompt = line_;
  lines_.lineStarted();
  write(prompt);
  showPrompt();
  out_.flush();
}

void Console::discardTypedAhead() {
  keys_.discardTypedAhead();
}

}  // namespace teller
