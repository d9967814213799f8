// TEMPORARY stand-in with the agreed interface, until the real command line is merged.

#include "program/command_line.h"

#include <optional>

#include "dialogue/date_rules.h"

namespace teller {

namespace {

std::optional<std::int32_t> number(std::string_view text) {
  if (text.empty() || text.size() > 4) return std::nullopt;
  std::int32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::vector<std::string_view> fields(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '.' || text[i] == '/' || text[i] == '-') {
      out.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return out;
}

}  // namespace

Command parseCommandLine(const std::vector<std::string_view>& args) {
  Command command;
  if (args.empty()) return command;
  std::vector<std::string_view> parts = args.size() == 1 ? fields(args[0]) : args;
  if (parts.size() == 3 && parts[0].size() == 4) std::swap(parts[0], parts[2]);
  if (parts.size() != 3) {
    command.action = Action::kUsageError;
    command.message = "not a date";
    return command;
  }
  const auto day = number(parts[0]);
  const auto month = number(parts[1]);
  const auto year = number(parts[2]);
  if (!day || !month || !year) {
    command.action = Action::kUsageError;
    command.message = "not a date";
    return command;
  }
  command.date = BirthDate{*day, *month, *year};
  if (const auto broken = brokenDateRule(command.date)) {
    command.action = Action::kImpossibleDate;
    command.message = std::string(*broken);
  } else {
    command.action = Action::kReading;
  }
  return command;
}

}  // namespace teller
