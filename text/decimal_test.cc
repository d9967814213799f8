/*
 * Drives parseDecimal through accepted, clamped and refused texts, then sends values through
 * formatDecimal and back through ClampedDecimal to show that the two agree.
 */
#include "text/decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace teller {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(Decimal, ParsesDigitsOnlyAndClampsBeyondThirtyTwoBits) {
  const struct {
    std::string_view text;
    std::optional<std::int32_t> value;
  } cases[] = {
      {"0", 0},
      {"007", 7},
      {"1990", 1990},
      {"2147483647", kMax},
      {"2147483648", kMax},
      {"99999999999999999999999999", kMax},
      {"000000000000000000000000001", 1},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {"1 ", std::nullopt},
      {"1a", std::nullopt},
      {"\xd9\xa1", std::nullopt},  // an Arabic-Indic digit is no decimal digit here
  };
  for (const auto& c : cases) EXPECT_EQ(parseDecimal(c.text), c.value) << c.text;
}

TEST(Decimal, NegativeValuesClampAtTheLowestAndFormatBack) {
  ClampedDecimal number;
  // Ten nines already pass 2^32, so addDigit ignores the eleventh; -9999999999 is still far below
  // kMin and clamps to it.
  for (const char c : std::string_view("99999999999")) number.addDigit(c);
  EXPECT_EQ(number.value(true), kMin);
  DecimalBuffer buffer;
  for (const std::int32_t value : {0, 7, -7, 1990, kMax, kMin}) {
    // The text points into `buffer`, so it holds only until the next pass overwrites it.
    const std::string_view text = formatDecimal(value, buffer);
    const bool negative = text.front() == '-';
    ClampedDecimal back;
    // The sign goes to value() apart from the digits: 2147483648 alone would clamp to kMax, but
    // negated first it is exactly kMin.
    for (const char c : text.substr(negative ? 1 : 0)) back.addDigit(c);
    EXPECT_EQ(back.value(negative), value) << text;
  }
}

}  // namespace
}  // namespace teller
