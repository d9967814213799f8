#pragma once

// TEMPORARY stand-in with the agreed interface, until the real command line is merged.

#include <string>
#include <string_view>
#include <vector>

#include "fortune/birth_date.h"

namespace teller {

constexpr int kExitDataError = 65;

enum class Action { kPlay, kHelp, kVersion, kReading, kUsageError, kImpossibleDate };

struct Command {
  Action action = Action::kPlay;
  BirthDate date;
  std::string message;
};

/// args are the arguments after the program's name.
Command parseCommandLine(const std::vector<std::string_view>& args);

}  // namespace teller
