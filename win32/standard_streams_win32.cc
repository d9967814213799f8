#include <cerrno>
#include <iostream>

#include "console/standard_streams.h"

namespace teller {

// The C runtime's streams keep the console's own text handling; their failures carry no
// error number of their own.

std::istream& standardInput() {
  return std::cin;
}

std::ostream& standardOutput() {
  return std::cout;
}

int standardInputError() {
  return 0;
}

int standardOutputError() {
  return std::cout.bad() ? EIO : 0;
}

}  // namespace teller
