#pragma once

#include "console/console.h"
#include "fortune/birth_date.h"

namespace teller {

/// Writes every holiday remark for the date's day and month, then every remark for its
/// year (as typed: 45 and 1945 are the same year), one line each. A plain date writes
/// nothing.
void printCalendarRemarks(Console& console, const BirthDate& date);

}  // namespace teller
