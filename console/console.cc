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

}  // namespace

Console::Console(std::istream& in, std::ostream& out, KeySource& keys, Screen screen)
    : in_(in), out_(out), keys_(keys), screen_(screen) {}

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
  if (inputEnded_) return ReadResult::kEnded;

  using Traits = std::char_traits<char>;
  std::streambuf& in = *in_.rdbuf();
  int c = in.sgetc();
  while (c != Traits::eof() && isBlank(c)) c = in.snextc();
  if (c == Traits::eof()) {
    inputEnded_ = true;
    return ReadResult::kEnded;
  }

  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = in.snextc();
  }
  if (!isDigit(c)) {
    // Swallow the whole word, so that it counts as one wrong answer and the next read
    // starts on fresh input instead of meeting the same word again.
    while (c != Traits::eof() && !isBlank(c)) c = in.snextc();
    return ReadResult::kNotANumber;
  }

  // Keep reading digits past the 32-bit range so that none of them is left over for the
  // next answer; the magnitude stops growing once it is beyond any 32-bit value.
  constexpr std::int64_t kBeyondRange = std::int64_t{1} << 32;
  std::int64_t magnitude = 0;
  while (isDigit(c)) {
    if (magnitude < kBeyondRange) magnitude = magnitude * 10 + (c - '0');
    c = in.snextc();
  }
  const std::int64_t signedValue = negative ? -magnitude : magnitude;
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  value = static_cast<std::int32_t>(signedValue < kMin   ? kMin
                                    : signedValue > kMax ? kMax
                                                         : signedValue);
  return ReadResult::kNumber;
}

int Console::waitKey() {
  out_.flush();
  return keys_.waitKey();
}

void Console::discardTypedAhead() {
  keys_.discardTypedAhead();
}

}  // namespace teller
