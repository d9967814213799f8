#include "console/console.h"

#include <string>

#include "console/decimal.h"

namespace teller {

namespace {

constexpr int kEnd = ByteSource::kEnd;

bool isBlank(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isDigit(int c) {
  return c >= '0' && c <= '9';
}

bool isOneOf(int c, std::string_view separators) {
  return c != kEnd && separators.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

Console::Console(ByteSource& in, ByteSink& out, KeySource& keys, Screen screen)
    : in_(in), out_(out), keys_(keys), screen_(screen) {}

void Console::write(std::string_view text) {
  out_.write(text);
}

void Console::writeNumber(std::int32_t value) {
  DecimalBuffer buffer;
  out_.write(formatDecimal(value, buffer));
}

void Console::endLine() {
  out_.write("\n");
  out_.flush();
}

void Console::scroll() {
  for (int i = 0; i < kScrollLines; ++i) endLine();
}

ReadResult Console::readInt(std::int32_t& value, std::string_view separators) {
  out_.flush();
  // Once the input has ended it stays ended: at a terminal a second Ctrl+D must not be
  // needed, and a pipe has nothing more to give.
  if (inputState_ != ReadResult::kNumber) return inputState_;
  // With the prompt lost, waiting for its answer would leave the user before a blank screen.
  if (out_.failed()) return inputState_ = ReadResult::kFailed;

  int c = peek();
  while (c != kEnd && isBlank(c)) c = advance();
  if (c == kEnd) {
    inputState_ = in_.failed() ? ReadResult::kFailed : ReadResult::kEnded;
    return inputState_;
  }

  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = advance();
  }
  if (!isDigit(c)) {
    // Swallow the whole word, so that it counts as one wrong answer and the next read
    // starts on fresh input instead of meeting the same word again.
    while (c != kEnd && !isBlank(c)) c = advance();
    return ReadResult::kNotANumber;
  }

  ClampedDecimal number;
  while (isDigit(c)) {
    number.addDigit(static_cast<char>(c));
    c = advance();
  }
  // 15.05.1990: a separator with a digit after it goes the way of a blank. Any other one
  // stays for the next read, where a '-' is a sign again and a lone '.' a word.
  if (isOneOf(c, separators) && !isDigit(advance())) heldBack_ = c;

  value = number.value(negative);
  return ReadResult::kNumber;
}

int Console::waitKey(std::string_view hint) {
  // Only a screen shows the hint, and only one wide enough keeps it on the cursor's line,
  // where a carriage return can take it away again without any escape sequence.
  const int width = columns();
  const bool showHint = screen_.terminal && !hint.empty() &&
                        (width == 0 || hint.size() < static_cast<std::size_t>(width));
  if (showHint) write(hint);
  out_.flush();
  const int code = keys_.waitKey();
  if (showHint) {
    write("\r");
    write(std::string(hint.size(), ' '));
    write("\r");
    out_.flush();
  }
  return code;
}

int Console::peek() {
  return heldBack_ != kEnd ? heldBack_ : in_.peek();
}

int Console::advance() {
  if (heldBack_ != kEnd) {
    heldBack_ = kEnd;
  } else {
    in_.take();
  }
  return in_.peek();
}

int Console::columns() const {
  return screen_.currentColumns != nullptr ? screen_.currentColumns() : screen_.columns;
}

void Console::discardTypedAhead() {
  keys_.discardTypedAhead();
}

}  // namespace teller
