#include "text/decimal.h"

#include <limits>

namespace teller {

void ClampedDecimal::addDigit(char digit) {
  // Past this the magnitude is beyond every 32-bit value, and more digits cannot bring it
  // back; stopping here keeps it from overflowing however long the number is.
  constexpr std::int64_t kBeyondRange = std::int64_t{1} << 32;
  if (magnitude_ < kBeyondRange) magnitude_ = magnitude_ * 10 + (digit - '0');
}

std::int32_t ClampedDecimal::value(bool negative) const {
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  const std::int64_t signedValue = negative ? -magnitude_ : magnitude_;
  return static_cast<std::int32_t>(signedValue < kMin   ? kMin
                                   : signedValue > kMax ? kMax
                                                        : signedValue);
}

std::optional<std::int32_t> parseDecimal(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  ClampedDecimal number;
  for (const char c : digits) {
    if (!isDecimalDigit(c)) return std::nullopt;
    number.addDigit(c);
  }
  return number.value();
}

std::string_view formatDecimal(std::int32_t value, DecimalBuffer& buffer) {
  // Digits from the right end backwards, in 64 bits so that the lowest value negates.
  std::int64_t magnitude = value < 0 ? -std::int64_t{value} : std::int64_t{value};
  std::size_t start = buffer.size();
  do {
    buffer[--start] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) buffer[--start] = '-';
  return {buffer.data() + start, buffer.size() - start};
}

}  // namespace teller
