#pragma once

#include <cstddef>
#include <optional>

#include "console/console.h"
#include "fortune/birth_date.h"

namespace teller {

/// The width of each of the three prompts, its closing blank included: the answer starts
/// in the next column.
constexpr std::size_t kPromptWidth = 33;

/// Asks for day, month and year until they make a possible date, scolding every impossible
/// one with the message of the first rule it breaks. Returns the accepted date, or nothing
/// when the input ends or fails before an attempt is complete (console.failed() tells which).
std::optional<BirthDate> askBirthDate(Console& console);

}  // namespace teller
