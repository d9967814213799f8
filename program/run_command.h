#pragma once

#include <functional>
#include <string_view>

#include "console/console.h"
#include "program/command_line.h"
#include "program/exit_status.h"
#include "program/run_program.h"

namespace teller {

/// Takes one line that tells the user what went wrong, without its line end: standard
/// error for the process, the terminal itself on the page.
using Complaint = std::function<void(std::string_view line)>;

/// Acts on the command line: plays the game, tells the date's fortune at once, prints the
/// help or the version, or complains of a usage error or an impossible date. Calls
/// `onAccepted`, when given, with the date whose fortune is told. Returns the exit status
/// of the run; a failed read or write is counted by the caller, who owns the streams.
int runCommand(const Command& command, Console& console, const Complaint& complain,
               const DateAccepted& onAccepted = {});

/// Acts on the command for a date given up front (see oneShotCommand()): tells its fortune
/// at once, calling `onAccepted` first when given, or complains with the scolding. Returns
/// the exit status. The one-shot reading of both hosts.
/// A template, so that the page's complaint, which writes on the page's one screen, needs
/// no std::function, which would weigh on the page.
template <typename Complain>
int runOneShot(const Command& command, Console& console, Complain&& complain,
               const DateAccepted& onAccepted = {}) {
  if (command.action == Action::kImpossibleDate) {
    complain(command.scolding.in(console.edition()));
    return kExitDataError;
  }
  if (onAccepted) onAccepted(command.date);
  return tellFortune(console, command.date);
}

}  // namespace teller
