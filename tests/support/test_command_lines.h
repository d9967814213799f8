#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "program/command_line.h"

namespace teller {

/// For tests that write a command line as one string: splits it at blanks, as a shell
/// would, and reads the words as the command line.
inline Command parseWords(std::string_view line) {
  std::vector<std::string_view> args;
  while (!line.empty()) {
    const std::size_t end = line.find(' ');
    args.push_back(line.substr(0, end));
    line = end == std::string_view::npos ? std::string_view() : line.substr(end + 1);
  }
  return parseCommandLine(args);
}

}  // namespace teller
