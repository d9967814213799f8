#include <iostream>
#include <string_view>
#include <vector>

#include "program/command_line.h"
#include "program/exit_status.h"
#include "program/process_console.h"
#include "program/run_program.h"
#include "program/version.h"

namespace {

// Acts on the command line; returns the exit status before any write error is counted.
int run(const teller::Command& command, teller::Console& console) {
  using teller::Action;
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
      console.write(teller::kProgramName);
      console.write(" ");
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

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const teller::Command command = teller::parseCommandLine(args);
  teller::ProcessConsole process;
  return process.finish(run(command, process.console()));
}
