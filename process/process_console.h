#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "console/console.h"

namespace teller {

/// The console of this process: standard input and output, and for the pauses the keyboard
/// of the terminal that standard output shows on. When standard output is a file or a
/// pipe, nobody sees a pause, so none waits. The texts are written in `edition`; for the
/// Cyrillic one the output is made to show UTF-8 as the user's screen reads it; where that
/// cannot be done, the texts are Latin, after one line on standard error that says why.
class ProcessConsole {
 public:
  explicit ProcessConsole(Edition edition);

  Console& console() { return console_; }

  /// Flushes standard output and returns the exit status of a run that ended with `status`:
  /// kExitIoError when a read of standard input or a write of standard output failed,
  /// after one line on standard error naming the failure.
  int finish(int status);

  /// Writes one line on standard error, through the same edge as standard output, so a
  /// Cyrillic scolding reaches the screen in its character set too.
  void complain(std::string_view line);

 private:
  /// Why the Cyrillic edition asked for cannot be shown, empty when it can (or the Latin
  /// edition was asked for). Set before anything is written.
  std::string cyrillicProblem_;
  Screen screen_;
  std::unique_ptr<KeySource> keys_;
  Console console_;
};

}  // namespace teller
