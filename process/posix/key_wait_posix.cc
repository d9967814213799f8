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
// line breaks. While raw, a terminal whose TERM names a real terminal type is asked to
// bracket pastes (see terminal/escape_sequences.h), so a paste arrives as one
// event, which KeyDecoder reads as one key. Escape sequences are decoded by KeyDecoder.
//
// Every way out of a wait puts the saved mode back: the normal end, and every signal whose
// default action ends the process (the mode is restored, then the signal's default action
// ends the program). SIGTSTP restores it while stopped; on SIGCONT raw mode comes back if
// the process is in the foreground again, also after a stop it could not catch (SIGSTOP).
// A wait in a background job never touches the terminal: it polls until it is brought to
// the foreground, and its signals keep their default actions, so it stays killable.
//
// No handler waits for the terminal: with its output stalled (Ctrl+S, a frozen emulator, a
// stuck link) a blocking write would hold every ending signal up. The mode goes back
// first, and whatever the handlers write (the paste brackets, the hint) goes only as far
// as the terminal takes it at once.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string_view>

#include "console/key_wait.h"
#include "process/standard_streams.h"
#include "terminal/escape_sequences.h"
#include "terminal/hint_wipe.h"
#include "terminal/key_decoder.h"
#include "text/utf8.h"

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

using escape::kBracketPastesOff;
using escape::kBracketPastesOn;

// Shared with the signal handlers. The main flow changes them only with every signal we
// handle blocked, and each handler runs with all of them blocked, so they never interleave.
int gTerminal = -1;
termios gSavedMode;
termios gRawMode;
volatile sig_atomic_t gRawOn = 0;  // raw mode was applied and has not been undone
volatile sig_atomic_t gTaken[kMaxSignal] = {};
bool gBracketPastes = false;  // set before the first wait, from TERM
// The hint on the cursor's line during the wait, to write again after a stop and to wipe
// out when a signal ends the program; set before each wait, in the bytes the screen reads
// (a handler cannot convert them), with its width on the screen.
char gHint[kMaxHintSize] = {};
std::size_t gHintSize = 0;
std::size_t gHintWidth = 0;
// How much of the paste end the handlers' leaveRawMode() could not write at once.
volatile sig_atomic_t gPasteOffLeft = 0;

bool inForeground() {
  return tcgetpgrp(gTerminal) == getpgrp();
}

// Writes what the terminal takes without waiting and drops the rest. The descriptor is
// made non-blocking for the write only: it is ours alone, but a read elsewhere may wait.
// Returns how much was written. Async-signal-safe.
std::size_t writeAtOnce(const char* text, std::size_t size) {
  const int flags = fcntl(gTerminal, F_GETFL);
  if (flags < 0) return 0;
  const bool blocking = (flags & O_NONBLOCK) == 0;
  if (blocking && fcntl(gTerminal, F_SETFL, flags | O_NONBLOCK) != 0) return 0;
  std::size_t written = 0;
  while (written < size) {
    const ssize_t done = write(gTerminal, text + written, size - written);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) break;
    written += static_cast<std::size_t>(done);
  }
  if (blocking) fcntl(gTerminal, F_SETFL, flags);
  return written;
}

// Writes all of it, waiting for the terminal as long as it takes; only for the main flow,
// with no signal of ours held.
void writeAll(const char* text, std::size_t size) {
  while (size > 0) {
    const ssize_t done = write(gTerminal, text, size);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return;
    text += done;
    size -= static_cast<std::size_t>(done);
  }
}

// The terminal's width now; 0 when it cannot tell. Async-signal-safe.
int terminalColumns() {
  winsize size = {};
  return ioctl(gTerminal, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
}

// The hint again, after the shell has had the screen (a stop, then `fg`), by the rule the
// pause wrote it by: only if it fits the screen as wide as it is now, which may have been
// narrowed meanwhile. Written at the new width it would wrap, leave the cursor on its last
// row, and be out of the wipe's reach.
void rewriteHint() {
  if (gHintSize > 0 && hintFits(gHintWidth, terminalColumns())) {
    writeAtOnce(gHint, gHintSize);
    writeAtOnce(kAfterHint, sizeof kAfterHint - 1);
  }
}

// Takes the hint off the screen as it is now wide, before the shell has the screen.
void wipeHint() {
  if (gHintSize == 0) return;
  char wipe[kHintWipeCapacity];
  writeAtOnce(wipe, hintWipe(gHintWidth, terminalColumns(), wipe));
}

// Whether pastes are bracketed: not on a terminal of no known type, which would show the
// request as text.
bool knowsPasteBrackets() {
  const char* type = std::getenv("TERM");
  if (type == nullptr) return false;
  const std::string_view name = type;
  return !name.empty() && name != "dumb" && name != "unknown";
}

// Blocks a set of signals for the life of the object.
class SignalsHeld {
 public:
  explicit SignalsHeld(const sigset_t& set) { sigprocmask(SIG_BLOCK, &set, &previous_); }
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

// SIGTTOU alone, held while the mode changes: a mode change or a write racing with a
// move to the background must not stop us.
sigset_t ttouOnly() {
  sigset_t ttou;
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  return ttou;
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
  const SignalsHeld held(ttouOnly());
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
  gPasteOffLeft = 0;  // a paste end cut short before a stop is superseded by this start
  if (gBracketPastes) writeAtOnce(kBracketPastesOn.data(), kBracketPastesOn.size());
  forEachEndingSignal([](int sig) { takeOver(sig, onEndingSignal); });
  takeOver(SIGTSTP, onStop);
  return true;
}

// Gives the terminal its saved mode back, but only from the foreground: a background job
// must not set the mode of the job that now owns the terminal. The mode goes first, so
// that a stalled terminal gets it back even if not a byte more can be written; when
// `wipe`, the hint is then taken off the screen. Async-signal-safe.
void leaveRawMode(bool wipe) {
  if (!gRawOn) return;
  gRawOn = 0;
  forEachEndingSignal(giveBack);
  giveBack(SIGTSTP);
  if (!inForeground()) return;
  const SignalsHeld held(ttouOnly());
  tcsetattr(gTerminal, TCSANOW, &gSavedMode);
  if (wipe) wipeHint();
  if (gBracketPastes) {
    constexpr std::size_t kSize = kBracketPastesOff.size();
    gPasteOffLeft = static_cast<sig_atomic_t>(kSize - writeAtOnce(kBracketPastesOff.data(), kSize));
  }
}

void unblock(int sig) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

extern "C" void onEndingSignal(int sig) {
  leaveRawMode(true);
  // Die by the signal itself, so that whoever started us sees how we ended.
  signal(sig, SIG_DFL);
  unblock(sig);
  raise(sig);
}

extern "C" void onStop(int) {
  const int savedErrno = errno;
  leaveRawMode(true);  // SIGTSTP and the ending signals have their default actions again
  // Stopped, we must stay killable: nothing but SIGCONT stays blocked meanwhile.
  sigset_t set = handledSignals();
  sigdelset(&set, SIGCONT);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(SIGTSTP);  // stops here until SIGCONT, or does nothing in an orphaned group
  sigprocmask(SIG_BLOCK, &set, nullptr);
  if (enterRawMode()) rewriteHint();
  errno = savedErrno;
}

// Whether the terminal is still in our raw mode, which nobody else has changed since.
bool stillRaw() {
  termios now;
  return tcgetattr(gTerminal, &now) == 0 && now.c_lflag == gRawMode.c_lflag &&
         now.c_iflag == gRawMode.c_iflag;
}

extern "C" void onContinue(int) {
  const int savedErrno = errno;
  // Raw mode and the hint come back only if the shell had the terminal meanwhile (back
  // from the background, or after a stop we could not catch): a stray SIGCONT, or a
  // burst of them, writes nothing.
  const bool showing = gRawOn && inForeground() && stillRaw();
  if (!showing && enterRawMode()) rewriteHint();
  errno = savedErrno;
}

// Raw mode for one wait, whenever this process holds the terminal during it, and the
// terminal's own mode again on every way out.
class RawMode {
 public:
  explicit RawMode(int terminal) {
    const SignalsHeld held(handledSignals());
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
    {
      const SignalsHeld held(handledSignals());
      leaveRawMode(false);
      sigaction(SIGCONT, &previousContinue_, nullptr);
    }
    // With our handlers gone, the rest of the paste end may wait for a stalled terminal:
    // an ending signal now ends the program at once.
    if (gPasteOffLeft > 0) {
      constexpr std::size_t kSize = kBracketPastesOff.size();
      const std::size_t left = static_cast<std::size_t>(gPasteOffLeft);
      gPasteOffLeft = 0;
      writeAll(kBracketPastesOff.data() + (kSize - left), left);
    }
  }

  RawMode(const RawMode&) = delete;
  RawMode& operator=(const RawMode&) = delete;

  bool ok() const { return ok_; }

  // Throws away whatever else is waiting on the terminal, as line editors do after their
  // key: the rest of a paste or of fast typing must not become unseen answers at the next
  // prompt, nor commands for the shell after the last pause.
  void discardTypedAhead() {
    const SignalsHeld held(handledSignals());
    if (gRawOn && inForeground()) tcflush(gTerminal, TCIFLUSH);
  }

 private:
  bool ok_ = false;
  struct sigaction previousContinue_ = {};
};

// Waits up to `waitMs` (-1: for ever) for one byte of the terminal: the byte, a time-out,
// or the terminal gone. A signal does not restart the wait: it goes on with the time that
// is left.
KeyInput readByte(int terminal, int waitMs) {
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
      return KeyInput{KeyInput::Kind::kGone, 0};
    }
    if (ready == 0) return KeyInput{KeyInput::Kind::kTimeout, 0};
    unsigned char byte = 0;
    const ssize_t got = read(terminal, &byte, 1);
    if (got == 1) return KeyInput{KeyInput::Kind::kByte, byte};
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    // Hung up (end of file or EIO), or a background read the system refuses (EIO when
    // SIGTTIN is ignored or our process group is orphaned).
    return KeyInput{KeyInput::Kind::kGone, 0};
  }
}

class TerminalKeys final : public KeySource {
 public:
  ~TerminalKeys() override {
    if (terminal_ >= 0) close(terminal_);
  }

  void setHint(std::string_view hint) override {
    gHintSize = outputBytes(hint).copy(gHint, sizeof gHint);
    gHintWidth = utf8::screenWidth(hint);
  }

  int waitKey() override {
    if (failed_) return kNoKeyboard;
    if (terminal_ < 0 && !open()) return fail();

    RawMode raw(terminal_);
    if (!raw.ok()) return fail();
    const int code = readKey([this](int waitMs) { return readByte(terminal_, waitMs); });
    if (code == kNoKeyboard) return fail();
    // A byte the decoder hands back with the key would begin the next one; it was typed
    // after this one, so it goes with the rest.
    raw.discardTypedAhead();
    return code;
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
    gBracketPastes = knowsPasteBrackets();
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
