#pragma once

#include <optional>

#include "console/console.h"
#include "fortune/birth_date.h"

namespace teller {

/// Asks for day, month and year until they make a possible date, scolding every impossible
/// one with the message of the first rule it breaks. Returns the accepted date, or nothing
/// when the input ends before an attempt is complete.
std::optional<BirthDate> askBirthDate(Console& console);

}  // namespace teller
