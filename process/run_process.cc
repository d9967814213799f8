#include "process/run_process.h"

#include "process/edition_choice.h"
#include "process/process_console.h"
#include "program/command_line.h"
#include "program/run_command.h"

namespace teller {

int runProcess(const std::vector<std::string_view>& args) {
  const Command command = parseCommandLine(args);
  ProcessConsole process(command.edition.value_or(userEdition()));
  const auto complain = [&process](std::string_view line) { process.complain(line); };
  return process.finish(runCommand(command, process.console(), complain));
}

}  // namespace teller
