#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/key_wait.h"
#include "console/screen.h"
#include "program/command_line.h"
#include "program/exit_status.h"
#include "program/run_program.h"
#include "program/version.h"

int main(int argc, char** argv) {
  using teller::Action;
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const teller::Command command = teller::parseCommandLine(args);

  const std::unique_ptr<teller::KeySource> keys = teller::makeTerminalKeys();
  teller::Console console(std::cin, std::cout, *keys, teller::outputScreen());
  switch (command.action) {
    case Action::kPlay:
      return teller::runProgram(console);
    case Action::kReading:
      return teller::tellFortune(console, command.date);
    case Action::kHelp:
      console.write(teller::kUsage);
      console.endLine();
      return teller::kExitOrdinary;
    case Action::kVersion:
      console.write("fortune-teller ");
      console.write(teller::kVersion);
      console.endLine();
      return teller::kExitOrdinary;
    case Action::kUsageError:
      std::cerr << command.message << '\n' << teller::kTryHelp << '\n';
      return teller::kExitUsage;
    case Action::kImpossibleDate:
      std::cerr << command.message << '\n';
      return teller::kExitDataError;
  }
  return teller::kExitUsage;
}
