// Key pauses on a POSIX terminal.
//
// The terminal is opened as /dev/tty, never through standard input, and put into raw mode
// only for the length of one wait, and only while this process is the terminal's
// foreground job. Raw mode here clears these termios flags:
//   ECHO            the key is not shown;
//   ICANON          no line editing, no Enter needed (VMIN 1, VTIME 0);
//   IEXTEN          Ctrl+V and Ctrl+O arrive as keys;
//   IXON            Ctrl+S and Ctrl+Q arrive as keys;
//   ICRNL, INLCR, IGNCR   Enter arrives as CR, as on a console.
// ISIG stays on, so Ctrl+C, Ctrl+\ and Ctrl+Z do at a pause what they do at a prompt.
// Output processing (OPOST) is left alone, so line ends written meanwhile still show as
// line breaks. While raw, the terminal is asked to bracket pastes (ESC [ ? 2004 h, and
// ESC [ ? 2004 l after), so a paste arrives as one event, which KeyDecoder reads as one key.
// Escape sequences are decoded by KeyDecoder.
//
// Every way out of a wait puts the saved mode back: the normal end, and every signal whose
// default action ends the process (the mode is restored, then the signal's default action
// ends the program). SIGTSTP restores it while stopped; on SIGCONT raw mode comes back if
// the process is in the foreground again, also after a stop it could not catch (SIGSTOP).
// A wait in a background job never touches the terminal: it polls until it is brought to
// the foreground, and its signals keep their default actions, so it stays killable.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>

#include "console/key_wait.h"
#include "keys/key_decoder.h"

namespace teller {

namespace {

// The signals whose default action ends the process; each is taken over only while raw
// mode is on, and only if it still has that default action (one the parent made us ignore
// stays ignored). Faults are here too: a crash inside a wait still gives the terminal back.
constexpr int kEndingSignals[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,  SIGUSR1, SIGSEGV,
    SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPOLL
    SIGPOLL,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGEMT
    SIGEMT,
#endif
};
constexpr int kMaxSignal = 128;

constexpr char kPasteOn[] = "\x1b[?2004h";
constexpr char kPasteOff[] = "\x1b[?2004l";

// Shared with the signal handlers. The main flow changes them only with every signal we
// handle blocked, and each handler runs with all of them blocked, so they never interleave.
int gTerminal = -1;
termios gSavedMode;
termios gRawMode;
volatile sig_atomic_t gRawOn = 0;  // raw mode was applied and has not been undone
volatile sig_atomic_t gTaken[kMaxSignal] = {};

bool inForeground() {
  return tcgetpgrp(gTerminal) == getpgrp();
}

void writeAll(const char* text, std::size_t size) {
  while (size > 0) {
    const ssize_t done = write(gTerminal, text, size);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return;
    text += done;
    size -= static_cast<std::size_t>(done);
  }
}

template <std::size_t N>
void writeText(const char (&text)[N]) {
  writeAll(text, N - 1);
}

// Calls `act` with every signal whose default action ends the process, the real-time ones
// (whose numbers are only known at run time) included. Async-signal-safe.
template <typename Act>
void forEachEndingSignal(Act act) {
  for (int sig : kEndingSignals) act(sig);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX && sig < kMaxSignal; ++sig) act(sig);
}

// Every signal a handler of ours may meet.
sigset_t handledSignals() {
  sigset_t set;
  sigemptyset(&set);
  forEachEndingSignal([&set](int sig) { sigaddset(&set, sig); });
  sigaddset(&set, SIGTSTP);
  sigaddset(&set, SIGCONT);
  return set;
}

void setHandler(int sig, void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  action.sa_mask = handledSignals();
  sigaction(sig, &action, nullptr);
}

// Catches `sig` if it still has its default action.
void takeOver(int sig, void (*handler)(int)) {
  struct sigaction current;
  if (sigaction(sig, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
  setHandler(sig, handler);
  gTaken[sig] = 1;
}

void giveBack(int sig) {
  if (!gTaken[sig]) return;
  gTaken[sig] = 0;
  signal(sig, SIG_DFL);
}

extern "C" void onEndingSignal(int sig);
extern "C" void onStop(int sig);

// Puts the terminal into raw mode if this process is its foreground job; the mode found
// there is kept for the way back, unless raw mode is already on (after SIGSTOP), when the
// mode found may well be our own. Async-signal-safe.
bool enterRawMode() {
  if (!inForeground()) return false;
  if (!gRawOn) {
    if (tcgetattr(gTerminal, &gSavedMode) != 0) return false;
    gRawMode = gSavedMode;
    gRawMode.c_lflag &= static_cast<tcflag_t>(~(ECHO | ICANON | IEXTEN));
    gRawMode.c_iflag &= static_cast<tcflag_t>(~(IXON | ICRNL | INLCR | IGNCR));
    gRawMode.c_cc[VMIN] = 1;
    gRawMode.c_cc[VTIME] = 0;
  }
  // TCSANOW, not TCSAFLUSH: a key typed before the pause began must end it at once.
  if (tcsetattr(gTerminal, TCSANOW, &gRawMode) != 0) return false;
  gRawOn = 1;
  writeText(kPasteOn);
  forEachEndingSignal([](int sig) { takeOver(sig, onEndingSignal); });
  takeOver(SIGTSTP, onStop);
  return true;
}

// Gives the terminal its saved mode back, but only from the foreground: a background job
// must not set the mode of the job that now owns the terminal. SIGTTOU is blocked so that
// a restore racing with a move to the background cannot stop us. Async-signal-safe.
void leaveRawMode() {
  if (!gRawOn) return;
  gRawOn = 0;
  forEachEndingSignal(giveBack);
  giveBack(SIGTSTP);
  if (!inForeground()) return;
  sigset_t ttou;
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  sigset_t previous;
  sigprocmask(SIG_BLOCK, &ttou, &previous);
  writeText(kPasteOff);
  tcsetattr(gTerminal, TCSANOW, &gSavedMode);
  sigprocmask(SIG_SETMASK, &previous, nullptr);
}

void unblock(int sig) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

extern "C" void onEndingSignal(int sig) {
  leaveRawMode();
  // Die by the signal itself, so that whoever started us sees how we ended.
  signal(sig, SIG_DFL);
  unblock(sig);
  raise(sig);
}

extern "C" void onStop(int) {
  const int savedErrno = errno;
  leaveRawMode();  // SIGTSTP and the ending signals have their default actions again
  // Stopped, we must stay killable: nothing but SIGCONT stays blocked meanwhile.
  sigset_t set = handledSignals();
  sigdelset(&set, SIGCONT);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(SIGTSTP);  // stops here until SIGCONT, or does nothing in an orphaned group
  sigprocmask(SIG_BLOCK, &set, nullptr);
  enterRawMode();
  errno = savedErrno;
}

extern "C" void onContinue(int) {
  const int savedErrno = errno;
  enterRawMode();
  errno = savedErrno;
}

// Blocks every signal we handle for the life of the object.
class SignalsHeld {
 public:
  SignalsHeld() {
    const sigset_t set = handledSignals();
    sigprocmask(SIG_BLOCK, &set, &previous_);
  }
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

// Raw mode for one wait, whenever this process holds the terminal during it, and the
// terminal's own mode again on every way out.
class RawMode {
 public:
  explicit RawMode(int terminal) {
    const SignalsHeld held;
    gTerminal = terminal;
    gRawOn = 0;
    struct sigaction ours = {};
    ours.sa_handler = onContinue;
    ours.sa_mask = handledSignals();
    sigaction(SIGCONT, &ours, &previousContinue_);
    // In the background there is nothing to set yet: SIGCONT brings raw mode once the
    // shell hands us the terminal.
    ok_ = enterRawMode() || !inForeground();
  }

  ~RawMode() {
    const SignalsHeld held;
    leaveRawMode();
    sigaction(SIGCONT, &previousContinue_, nullptr);
  }

  RawMode(const RawMode&) = delete;
  RawMode& operator=(const RawMode&) = delete;

  bool ok() const { return ok_; }

  // Throws away whatever else is waiting on the terminal, as line editors do after their
  // key: the rest of a paste or of fast typing must not become unseen answers at the next
  // prompt, nor commands for the shell after the last pause.
  void discardTypedAhead() {
    const SignalsHeld held;
    if (gRawOn && inForeground()) tcflush(gTerminal, TCIFLUSH);
  }

 private:
  bool ok_ = false;
  struct sigaction previousContinue_ = {};
};

enum class ReadOutcome { kByte, kTimeout, kClosed };

// Waits up to `waitMs` (-1: for ever) for one byte of the terminal. A signal does not
// restart the wait: it goes on with the time that is left.
ReadOutcome readByte(int terminal, int waitMs, unsigned char& byte) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
  for (;;) {
    int leftMs = -1;
    if (waitMs >= 0) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
      leftMs = left.count() > 0 ? static_cast<int>(left.count()) : 0;
    }
    pollfd pfd = {terminal, POLLIN, 0};
    const int ready = poll(&pfd, 1, leftMs);
    if (ready < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return ReadOutcome::kClosed;
    }
    if (ready == 0) return ReadOutcome::kTimeout;
    const ssize_t got = read(terminal, &byte, 1);
    if (got == 1) return ReadOutcome::kByte;
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    // Hung up (end of file or EIO), or a background read the system refuses (EIO when
    // SIGTTIN is ignored or our process group is orphaned).
    return ReadOutcome::kClosed;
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

    RawMode raw(terminal_);
    if (!raw.ok()) return fail();
    KeyDecoder decoder;
    int waitMs = -1;
    for (;;) {
      unsigned char byte = 0;
      const ReadOutcome outcome = readByte(terminal_, waitMs, byte);
      if (outcome == ReadOutcome::kClosed) return fail();
      const KeyStep step = outcome == ReadOutcome::kByte ? decoder.feed(byte) : decoder.timedOut();
      if (step.done) {
        // A byte the decoder hands back (step.reuseByte) would begin the next key; it was
        // typed after this one, so it goes with the rest.
        raw.discardTypedAhead();
        return step.code;
      }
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
    return terminal_ >= 0;
  }

  int fail() {
    failed_ = true;
    return kNoKeyboard;
  }

  int terminal_ = -1;
  bool failed_ = false;
};

}  // namespace

std::unique_ptr<KeySource> makeTerminalKeys() {
  return std::make_unique<TerminalKeys>();
}

}  // namespace teller
