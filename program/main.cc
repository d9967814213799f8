#include <string_view>
#include <vector>

#include "console/edition_choice.h"
#include "console/standard_streams.h"
#include "program/command_line.h"
#include "program/process_console.h"
#include "program/run_command.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const teller::Command command = teller::parseCommandLine(args);
  teller::ProcessConsole process(command.edition.value_or(teller::userEdition()));
  // Through the same edge as standard output, so a Cyrillic scolding reaches the screen in
  // its character set too.
  const auto complain = [](std::string_view line) {
    teller::ByteSink& errors = teller::standardError();
    errors.write(line);
    errors.write("\n");
    errors.flush();
  };
  return process.finish(teller::runCommand(command, process.console(), complain));
}
