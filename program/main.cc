#include <iostream>
#include <memory>

#include "console/console.h"
#include "console/key_wait.h"
#include "console/screen.h"
#include "program/run_program.h"

int main() {
  const std::unique_ptr<teller::KeySource> keys = teller::makeTerminalKeys();
  teller::Console console(std::cin, std::cout, *keys, teller::outputScreen());
  return teller::runProgram(console);
}
