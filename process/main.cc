#include <string_view>
#include <vector>

#include "process/edition_choice.h"
#include "process/process_console.h"
#include "program/command_line.h"
#include "program/run_command.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const teller::Command command = teller::parseCommandLine(args);
  teller::ProcessConsole process(command.edition.value_or(teller::userEdition()));
  const auto complain = [&process](std::string_view line) { process.complain(line); };
  return process.finish(teller::runCommand(command, process.console(), complain));
}
