#pragma once

#include <cstdint>

#include "fortune/birth_date.h"

namespace teller {

/// The pseudo-random numbers behind a reading: a linear congruential generator that
/// starts from the same state every time, so a date always gets the same reading.
class DrawSource {
 public:
  /// The next value, 0 to 32767.
  int next();
  /// The next value modulo 100, 0 to 99.
  int percent();

  bool operator==(const DrawSource&) const = default;

 private:
  std::uint32_t state_ = 1;
};

/// The six numbers a reading shows: the rows of the four opinions, the nationality row
/// (3 to 50) and the luck count (0 to 100).
struct FortuneValues {
  std::int32_t self = 0;
  std::int32_t work = 0;
  std::int32_t home = 0;
  std::int32_t beloved = 0;
  std::int32_t nationality = 0;
  std::int32_t luck = 0;
};

/// The year on the scale the draws use: 1920 to 1999 become 20 to 99, 2000 to 2006
/// become 100 to 106, and a two-digit year stays as typed (0 to 6 stay 0 to 6).
std::int32_t scaleYear(std::int32_t year);

/// Draws the reading of an accepted date from a fresh generator.
FortuneValues drawFortune(const BirthDate& date);
/// The same, drawing from `source`, which is left as the draws leave it.
FortuneValues drawFortune(const BirthDate& date, DrawSource& source);

}  // namespace teller
