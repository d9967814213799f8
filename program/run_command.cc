#include "program/run_command.h"

#include "program/exit_status.h"
#include "program/version.h"

namespace teller {

int runCommand(const Command& command, Console& console, const Complaint& complain,
               const DateAccepted& onAccepted) {
  switch (command.action) {
    case Action::kPlay:
      return runProgram(console, onAccepted);
    case Action::kReading:
    case Action::kImpossibleDate:
      return runOneShot(command, console, complain, onAccepted);
    case Action::kHelp:
      console.write(kUsage);
      console.endLine();
      return kExitOrdinary;
    case Action::kVersion:
      console.write(kProgramName);
      console.write(" ");
      console.write(kVersion);
      console.endLine();
      return kExitOrdinary;
    case Action::kUsageError:
      complain(command.message);
      complain(kTryHelp);
      return kExitUsage;
  }
  return kExitUsage;
}

}  // namespace teller
