#include "process/process_console.h"

#include <cstring>
#include <string>

#include "console/key_wait.h"
#include "console/screen.h"
#include "process/standard_streams.h"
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

Screen terminalScreen() {
  Screen screen = outputScreen();
  screen.charset = terminalCharset();
  return screen;
}

}  // namespace

ProcessConsole::ProcessConsole(Edition edition)
    : cyrillicProblem_(edition == Edition::kCyrillic ? enableCyrillicOutput() : std::string()),
      screen_(terminalScreen()),
      keys_(pauseKeys(screen_)),
      // Plain ASCII is right in every character set: the Latin edition when the screen
      // cannot be given Cyrillic letters.
      console_(standardInput(), standardOutput(), *keys_, screen_,
               cyrillicProblem_.empty() ? edition : Edition::kLatin) {
  if (!cyrillicProblem_.empty()) {
    complain(std::string(kProgramName)
                 .append(": ")
                 .append(cyrillicProblem_)
                 .append("; writing Latin ones"));
  }
}

void ProcessConsole::complain(std::string_view line) {
  ByteSink& errors = standardError();
  errors.write(line);
  errors.write("\n");
  errors.flush();
}

int ProcessConsole::finish(int status) {
  standardOutput().flush();
  const int writeError = standardOutputError();
  const int readError = standardInputError();
  // As the tools of the shell name their failures.
  const auto failure = [this](const char* what, int error) {
    complain(std::string(kProgramName)
                 .append(": ")
                 .append(what)
                 .append(" error: ")
                 .append(std::strerror(error)));
  };
  if (writeError != 0) failure("write", writeError);
  if (readError != 0) failure("read", readError);
  return writeError != 0 || readError != 0 ? kExitIoError : status;
}

}  // namespace teller
