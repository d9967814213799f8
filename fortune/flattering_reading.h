#pragma once

#include "console/console.h"
#include "dialogue/birth_date.h"

namespace teller {

/// True for the one date that gets the fixed reading: 23 April 1990 (or 90).
bool isSpecialDate(const BirthDate& date);

/// Writes the fixed, flattering reading and waits for a key. It takes the place of the
/// drawn reading, and the run ends after it.
void printSpecialReading(Console& console);

}  // namespace teller
