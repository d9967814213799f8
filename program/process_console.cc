#include "program/process_console.h"

#include <cstring>
#include <iostream>

#include "console/key_wait.h"
#include "console/screen.h"
#include "console/standard_streams.h"
#include "program/exit_status.h"
#include "program/version.h"

namespace teller {

namespace {

class NoKeys final : public KeySource {
 public:
  int waitKey() override { return kNoKeyboard; }
};

std::unique_ptr<KeySource> pauseKeys(const Screen& screen) {
  if (screen.terminal) return makeTerminalKeys();
  return std::make_unique<NoKeys>();
}

// One line on standard error, as the tools of the shell name their failures.
void complain(const char* what, int error) {
  std::cerr << kProgramName << ": " << what << " error: " << std::strerror(error) << '\n';
}

}  // namespace

ProcessConsole::ProcessConsole()
    : screen_(outputScreen()),
      keys_(pauseKeys(screen_)),
      console_(standardInput(), standardOutput(), *keys_, screen_) {}

int ProcessConsole::finish(int status) {
  standardOutput().flush();
  const int writeError = standardOutputError();
  const int readError = standardInputError();
  if (writeError != 0) complain("write", writeError);
  if (readError != 0) complain("read", readError);
  return writeError != 0 || readError != 0 ? kExitIoError : status;
}

}  // namespace teller
