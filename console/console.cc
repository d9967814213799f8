#include "console/console.h"

#include <istream>
#include <limits>
#include <ostream>
#include <string>

namespace teller {

namespace {

bool isBlank(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isDigit(int c) {
  return c >= '0' && c <= '9';
}

// What people type between the day, month and year of a date.
bool isDateSeparator(int c) {
  return c == '.' || c == '/' || c == '-';
}

using Traits = std::char_traits<char>;

}  // namespace

Console::Console(std::istream& in, std::ostream& out, KeySource& keys, Screen screen)
    : in_(in), out_(out), keys_(keys), screen_(screen), heldBack_(Traits::eof()) {}

void Console::write(std::string_view text) {
  out_.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void Console::writeNumber(std::int32_t value) {
  out_ << value;
}

void Console::endLine() {
  out_.put('\n');
  out_.flush();
}

void Console::scroll() {
  for (int i = 0; i < kScrollLines; ++i) endLine();
}

ReadResult Console::readInt(std::int32_t& value) {
  out_.flush();
  // Once the input has ended it stays ended: at a terminal a second Ctrl+D must not be
  // needed, and a pipe has nothing more to give.
  if (inputState_ != ReadResult::kNumber) return inputState_;
  // With the prompt lost, waiting for its answer would leave the user before a blank screen.
  if (!out_) return inputState_ = ReadResult::kFailed;

  int c = peek();
  while (c != Traits::eof() && isBlank(c)) c = advance();
  if (c == Traits::eof()) {
    inputState_ = in_.bad() ? ReadResult::kFailed : ReadResult::kEnded;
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
    while (c != Traits::eof() && !isBlank(c)) c = advance();
    return ReadResult::kNotANumber;
  }

  // Keep reading digits past the 32-bit range so that none of them is left over for the
  // next answer; the magnitude stops growing once it is beyond any 32-bit value.
  constexpr std::int64_t kBeyondRange = std::int64_t{1} << 32;
  std::int64_t magnitude = 0;
  while (isDigit(c)) {
    if (magnitude < kBeyondRange) magnitude = magnitude * 10 + (c - '0');
    c = advance();
  }
  // 15.05.1990: a separator with a digit after it goes the way of a blank. Any other one
  // stays for the next read, where a '-' is a sign again and a lone '.' a word.
  if (isDateSeparator(c) && !isDigit(advance())) heldBack_ = c;

  const std::int64_t signedValue = negative ? -magnitude : magnitude;
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  value = static_cast<std::int32_t>(signedValue < kMin   ? kMin
                                    : signedValue > kMax ? kMax
                                                         : signedValue);
  return ReadResult::kNumber;
}

int Console::waitKey(std::string_view hint) {
  // Only a screen shows the hint, and only one wide enough keeps it on the cursor's line,
  // where a carriage return can take it away again without any escape sequence.
  const bool showHint =
      screen_.terminal && !hint.empty() &&
      (screen_.columns == 0 || hint.size() < static_cast<std::size_t>(screen_.columns));
  if (showHint) write(hint);
  out_.flush();
  const int code = keys_.waitKey();
  if (showHint) {
    out_.put('\r');
    write(std::string(hint.size(), ' '));
    out_.put('\r');
    out_.flush();
  }
  return code;
}

int Console::peek() {
  return heldBack_ != Traits::eof() ? heldBack_ : in_.rdbuf()->sgetc();
}

int Console::advance() {
  if (heldBack_ == Traits::eof()) return in_.rdbuf()->snextc();
  heldBack_ = Traits::eof();
  return in_.rdbuf()->sgetc();
}

void Console::discardTypedAhead() {
  keys_.discardTypedAhead();
}

}  // namespace teller
