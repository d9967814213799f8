#pragma once

#include "console/console.h"
#include "fortune/birth_date.h"

namespace teller {

/// True for the one date that gets the special reading: 23 April 1990 (or 90).
bool isSpecialDate(const BirthDate& date);

/// Writes the special reading, a fixed and flattering one that takes the place of the
/// drawn reading; the run ends after it.
void printSpecialReading(Console& console);

}  // namespace teller
