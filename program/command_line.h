#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fortune/birth_date.h"
#include "text/text.h"

namespace teller {

/// What a run of the program is asked to do by its command line.
enum class Action { kPlay, kHelp, kVersion, kReading, kUsageError, kImpossibleDate };

/// The command line, understood. kReading: `date` is a possible date. kUsageError:
/// `message` is the line naming the problem. kImpossibleDate: `scolding` is the scolding
/// of the first date rule that `date` breaks. `edition` is the one the last of --latin,
/// --cyrillic and --english asked for, nothing when none was given.
struct Command {
  Action action = Action::kPlay;
  BirthDate date;
  std::string message;
  Text scolding = {};
  std::optional<Edition> edition = std::nullopt;
};

/// args are the arguments after the program's name.
Command parseCommandLine(const std::vector<std::string_view>& args);

/// The date that `words` give as the command line reads a date: one word DAY.MONTH.YEAR
/// (or YEAR-MONTH-DAY), or three words DAY MONTH YEAR; nothing for any other words. The
/// date may still break a date rule. Unlike parseCommandLine(), it names no problem, so
/// the page, which never shows one, does without the wording.
std::optional<BirthDate> dateInArguments(const std::vector<std::string_view>& words);

/// What a date given up front asks for: its reading at once (kReading) or, when it breaks
/// a date rule, that rule's scolding (kImpossibleDate). Both hosts decide so, the process
/// for its command line's date and the page for its link's.
Command oneShotCommand(const BirthDate& date);

/// What --help prints, in the edition's language: lines with a line end between each
/// two, none after the last.
extern const Text kUsage;

/// The line that follows every usage error.
extern const std::string_view kTryHelp;

}  // namespace teller
