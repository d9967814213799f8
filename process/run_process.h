#pragma once

#include <string_view>
#include <vector>

namespace teller {

/// The whole process, from the command line's arguments (without the program's name, in
/// UTF-8 on Windows) to its exit status: each platform's main() reads them and calls this.
int runProcess(const std::vector<std::string_view>& args);

}  // namespace teller
