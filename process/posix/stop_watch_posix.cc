// A wait for a typed line that notices when Ctrl+Z stopped the program and `fg` brought it
// back: the terminal drops what was typed of the line on the stop, so the question must
// show again. The wait is a ppoll() with SIGTSTP and SIGCONT blocked everywhere else, so
// that a stop cannot slip in between the check of the flag and the wait.
//
// SIGTSTP is taken over only for the wait, and only if it still has its default action (a
// shell without job control leaves it ignored); the handler stops the program by the
// default action all the same, and notes the stop once SIGCONT has ended it. The system
// refuses to stop a process group that no shell of its session could bring back (a
// window's own program, with no shell): then nothing is noted, and nothing written. SIGCONT
// gets a handler of its own, so that it ends the wait when `bg` and later `fg` continue
// the program, and so that the stop's handler sees it came.

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "process/posix/stop_watch.h"

namespace teller {

namespace {

volatile sig_atomic_t gStopped = 0;
volatile sig_atomic_t gContinued = 0;

extern "C" void onPromptStop(int) {
  const int savedErrno = errno;
  signal(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  gContinued = 0;
  raise(SIGTSTP);  // stops here until SIGCONT, or does nothing in an orphaned group
  sigprocmask(SIG_BLOCK, &stop, nullptr);
  // SIGCONT has run its handler by now, or waits blocked.
  sigset_t pending;
  if (gContinued != 0 || (sigpending(&pending) == 0 && sigismember(&pending, SIGCONT) == 1)) {
    gStopped = 1;
  }
  struct sigaction ours = {};
  ours.sa_handler = onPromptStop;
  sigaction(SIGTSTP, &ours, nullptr);
  errno = savedErrno;
}

extern "C" void onPromptContinue(int) {
  gContinued = 1;
}

// The handlers and the blocked signals for the life of one wait.
class StopsWatched {
 public:
  StopsWatched() {
    sigset_t both;
    sigemptyset(&both);
    sigaddset(&both, SIGTSTP);
    sigaddset(&both, SIGCONT);
    sigprocmask(SIG_BLOCK, &both, &previousMask_);
    struct sigaction ours = {};
    ours.sa_handler = onPromptContinue;
    sigaction(SIGCONT, &ours, &previousContinue_);
    struct sigaction current = {};
    if (sigaction(SIGTSTP, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
      ours.sa_handler = onPromptStop;
      tookStop_ = sigaction(SIGTSTP, &ours, &previousStop_) == 0;
    }
    waitMask_ = previousMask_;
    sigdelset(&waitMask_, SIGTSTP);
    sigdelset(&waitMask_, SIGCONT);
  }

  ~StopsWatched() {
    if (tookStop_) sigaction(SIGTSTP, &previousStop_, nullptr);
    sigaction(SIGCONT, &previousContinue_, nullptr);
    sigprocmask(SIG_SETMASK, &previousMask_, nullptr);
  }

  StopsWatched(const StopsWatched&) = delete;
  StopsWatched& operator=(const StopsWatched&) = delete;

  /// The mask during the wait itself: both signals let through.
  const sigset_t& waitMask() const { return waitMask_; }

 private:
  sigset_t previousMask_;
  sigset_t waitMask_;
  struct sigaction previousContinue_ = {};
  struct sigaction previousStop_ = {};
  bool tookStop_ = false;
};

}  // namespace

bool waitWatchingStops(int fd) {
  const StopsWatched watched;
  for (;;) {
    if (gStopped != 0 && tcgetpgrp(fd) == getpgrp()) {
      gStopped = 0;
      return true;
    }
    pollfd pfd = {fd, POLLIN, 0};
    if (ppoll(&pfd, 1, nullptr, &watched.waitMask()) < 0 && errno == EINTR) continue;
    // Input, or an error that the read will meet: a stop noted before it is past.
    gStopped = 0;
    return false;
  }
}

}  // namespace teller
