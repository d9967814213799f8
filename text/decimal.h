#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace teller {

/// Whether `c` is one of the decimal digits '0' to '9'.
constexpr bool isDecimalDigit(int c) {
  return c >= '0' && c <= '9';
}

/// The digits of a decimal number as they come, one at a time, read as a 32-bit value: a
/// value beyond the range is taken as the nearest 32-bit limit. However many digits come,
/// all belong to the one number, so none is left over for the next.
class ClampedDecimal {
 public:
  /// Adds the digit '0' to '9' at the number's end.
  void addDigit(char digit);
  /// The number read so far, negated when `negative`, within the 32-bit range.
  std::int32_t value(bool negative = false) const;

 private:
  std::int64_t magnitude_ = 0;
};

/// `digits` read as one number, as ClampedDecimal reads it: decimal digits and nothing else
/// (no sign, no blank), leading zeros included. Nothing when it is empty or holds any other
/// character.
std::optional<std::int32_t> parseDecimal(std::string_view digits);

/// Room for the longest 32-bit decimal number: "-2147483648".
using DecimalBuffer = std::array<char, 11>;

/// Writes `value` into `buffer` in plain decimal, with a minus sign when negative, no
/// leading zeros and no grouping, and returns the text.
std::string_view formatDecimal(std::int32_t value, DecimalBuffer& buffer);

}  // namespace teller
