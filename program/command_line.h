#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fortune/birth_date.h"

namespace teller {

/// What a run of the program is asked to do by its command line.
enum class Action { kPlay, kHelp, kVersion, kReading, kUsageError, kImpossibleDate };

/// The command line, understood. kReading: `date` is a possible date. kUsageError:
/// `message` is the line naming the problem. kImpossibleDate: `message` is the scolding of
/// the first date rule that `date` breaks.
struct Command {
  Action action = Action::kPlay;
  BirthDate date;
  std::string message;
};

/// args are the arguments after the program's name.
Command parseCommandLine(const std::vector<std::string_view>& args);

/// What --help prints: lines with a line end between each two, none after the last.
extern const std::string_view kUsage;

/// The line that follows every usage error.
extern const std::string_view kTryHelp;

}  // namespace teller
