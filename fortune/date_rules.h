#pragma once

#include <optional>

#include "fortune/birth_date.h"
#include "text/text.h"

namespace teller {

/// The scolding for the first rule of a possible date that `date` breaks, in the order the
/// rules are checked (day, month, not born yet, the year's range, short months, February),
/// or nothing when the date is possible.
std::optional<Text> brokenDateRule(const BirthDate& date);

}  // namespace teller
