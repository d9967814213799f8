// Key pauses on a POSIX terminal.
//
// The terminal is opened as /dev/tty, never through standard input, and put into raw mode
// only for the length of one wait. Raw mode here clears these termios flags:
//   ECHO            the key is not shown;
//   ICANON          no line editing, no Enter needed (VMIN 1, VTIME 0);
//   ISIG            Ctrl+C, Ctrl+Z and Ctrl+\ arrive as keys, not signals;
//   IEXTEN          Ctrl+V and Ctrl+O arrive as keys;
//   IXON            Ctrl+S and Ctrl+Q arrive as keys;
//   ICRNL, INLCR, IGNCR   Enter arrives as CR, as on a console.
// Output processing (OPOST) is left alone, so line ends written meanwhile still show as
// line breaks. Escape sequences are decoded by KeyDecoder.
//
// Every way out of a wait puts the saved mode back: the normal end, SIGTERM, SIGHUP,
// SIGINT and SIGQUIT from outside (the mode is restored, then the signal's default action
// ends the program), and SIGTSTP (restored while stopped, raw again after SIGCONT).

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "console/key_decoder.h"
#include "console/key_wait.h"

namespace teller {

namespace {

// The terminal a wait has in raw mode, for the signal handlers. Written only while no
// handler of ours is installed.
int gTerminal = -1;
termios gSavedMode;
termios gRawMode;

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

// Blocks or unblocks one signal for this thread; async-signal-safe.
void maskSignal(int how, int sig) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(how, &set, nullptr);
}

extern "C" void onEndingSignal(int sig) {
  tcsetattr(gTerminal, TCSANOW, &gSavedMode);
  // Die by the signal itself, so that whoever started us sees how we ended.
  signal(sig, SIG_DFL);
  maskSignal(SIG_UNBLOCK, sig);
  raise(sig);
}

extern "C" void onStop(int) {
  const int savedErrno = errno;
  tcsetattr(gTerminal, TCSANOW, &gSavedMode);
  struct sigaction ours;
  sigaction(SIGTSTP, nullptr, &ours);
  signal(SIGTSTP, SIG_DFL);
  maskSignal(SIG_UNBLOCK, SIGTSTP);
  raise(SIGTSTP);  // stops here until SIGCONT
  maskSignal(SIG_BLOCK, SIGTSTP);
  sigaction(SIGTSTP, &ours, nullptr);
  tcsetattr(gTerminal, TCSANOW, &gRawMode);
  errno = savedErrno;
}

// Puts the terminal into raw mode for one wait and takes it out again on every way out.
class RawMode {
 public:
  RawMode(int terminal, const termios& saved) {
    gTerminal = terminal;
    gSavedMode = saved;
    gRawMode = saved;
    gRawMode.c_lflag &= static_cast<tcflag_t>(~(ECHO | ICANON | ISIG | IEXTEN));
    gRawMode.c_iflag &= static_cast<tcflag_t>(~(IXON | ICRNL | INLCR | IGNCR));
    gRawMode.c_cc[VMIN] = 1;
    gRawMode.c_cc[VTIME] = 0;

    takeOver(onEndingSignal, kEndingSignals);
    const int stops[] = {SIGTSTP};
    takeOver(onStop, stops);
    // TCSANOW, not TCSAFLUSH: keys typed ahead, even during the banner, must be kept.
    ok_ = tcsetattr(terminal, TCSANOW, &gRawMode) == 0;
  }

  ~RawMode() {
    tcsetattr(gTerminal, TCSANOW, &gSavedMode);
    for (int i = 0; i < taken_; ++i) sigaction(takenSignals_[i], &previous_[i], nullptr);
  }

  RawMode(const RawMode&) = delete;
  RawMode& operator=(const RawMode&) = delete;

  bool ok() const { return ok_; }

 private:
  template <std::size_t N>
  void takeOver(void (*handler)(int), const int (&signals)[N]) {
    for (int sig : signals) {
      struct sigaction previous;
      // A signal someone chose to ignore or catch stays theirs.
      if (sigaction(sig, nullptr, &previous) != 0 || previous.sa_handler != SIG_DFL) continue;
      struct sigaction ours = {};
      ours.sa_handler = handler;
      sigemptyset(&ours.sa_mask);
      for (int blocked : kEndingSignals) sigaddset(&ours.sa_mask, blocked);
      sigaddset(&ours.sa_mask, SIGTSTP);
      if (sigaction(sig, &ours, nullptr) != 0) continue;
      takenSignals_[taken_] = sig;
      previous_[taken_] = previous;
      ++taken_;
    }
  }

  bool ok_ = false;
  int taken_ = 0;
  int takenSignals_[5] = {};
  struct sigaction previous_[5] = {};
};

enum class ReadOutcome { kByte, kTimeout, kClosed };

// Waits up to `waitMs` (-1: for ever) for one byte of the terminal.
ReadOutcome readByte(int terminal, int waitMs, unsigned char& byte) {
  for (;;) {
    pollfd pfd = {terminal, POLLIN, 0};
    const int ready = poll(&pfd, 1, waitMs);
    if (ready < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return ReadOutcome::kClosed;
    }
    if (ready == 0) return ReadOutcome::kTimeout;
    const ssize_t got = read(terminal, &byte, 1);
    if (got == 1) return ReadOutcome::kByte;
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    return ReadOutcome::kClosed;  // hung up: end of file or EIO
  }
}

class TerminalKeys final : public KeySource {
 public:
  ~TerminalKeys() override {
    if (terminal_ >= 0) close(terminal_);
  }

  int waitKey() override {
    if (failed_) return kNoKeyboard;
    if (terminal_ < 0 && !open()) return fail();

    RawMode raw(terminal_, savedMode_);
    if (!raw.ok()) return fail();
    KeyDecoder decoder;
    int waitMs = -1;
    for (;;) {
      unsigned char byte = 0;
      const ReadOutcome outcome = readByte(terminal_, waitMs, byte);
      if (outcome == ReadOutcome::kClosed) return fail();
      const KeyStep step = outcome == ReadOutcome::kByte ? decoder.feed(byte) : decoder.timedOut();
      if (step.done) return step.code;
      waitMs = step.waitMs;
    }
  }

 private:
  bool open() {
    // No controlling terminal (a service, setsid, CI) makes this fail, and the pauses
    // then return at once instead of hanging.
    const int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    // Keep clear of the standard descriptors: with standard output closed, the terminal
    // would otherwise land on descriptor 1 and receive the program's output.
    terminal_ = fcntl(fd, F_DUPFD_CLOEXEC, 3);
    close(fd);
    if (terminal_ < 0) return false;
    return tcgetattr(terminal_, &savedMode_) == 0;
  }

  int fail() {
    failed_ = true;
    return kNoKeyboard;
  }

  int terminal_ = -1;
  bool failed_ = false;
  termios savedMode_ = {};
};

}  // namespace

std::unique_ptr<KeySource> makeTerminalKeys() {
  return std::make_unique<TerminalKeys>();
}

}  // namespace teller
