#include "program/process_console.h"
#include "program/run_program.h"

int main() {
  teller::ProcessConsole process;
  return process.finish(teller::runProgram(process.console()));
}
