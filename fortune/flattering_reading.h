#pragma once

#include "console/console.h"
#include "fortune/birth_date.h"

namespace teller {

/// True for the one date that gets the flattering reading: 23 April 1990 (or 90).
bool isFlatteringDate(const BirthDate& date);

/// Writes the flattering reading, a fixed one that takes the place of the drawn reading;
/// the run ends after it.
void printFlatteringReading(Console& console);

}  // namespace teller
