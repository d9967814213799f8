#!/usr/bin/env python3
"""A small driver for runs of the program in a pseudo-terminal of their own, as a person at
a terminal would make them.

Every run makes its own pseudo-terminal, so none can hang on a terminal it did not create.
Inside it runs this same file as a small job-control launcher (--launch): it starts the
program as a shell would, then reports how the program ended and whether the terminal mode
afterwards equals the mode before. The job can be started
  fg    in its own process group, owning the terminal (a job-control shell's foreground job);
  bg    in its own process group while the launcher keeps the terminal (`program &`);
  none  in the launcher's own process group (a shell without job control, as in a script).
Like a shell, the launcher takes the terminal back and puts its own mode back when the job
stops; SIGUSR1 to the launcher is `fg` (and starts a job held with --hold), SIGUSR2 `bg`.
"""

import fcntl
import io
import os
import platform
import select
import signal
import struct
import subprocess
import sys
import termios
import time

import banner
from harness import LIMIT, poll

PASTE_ON = b"\x1b[?2004h"
PASTE_OFF = b"\x1b[?2004l"


# ---- The launcher, run inside the pseudo-terminal ---------------------------------------

def option(options, name):
    return options[options.index(name) + 1] if name in options else None


def launch(argv):
    """Starts the program as a job of this terminal and reports on it."""
    split = argv.index("--")
    options, command = argv[:split], argv[split + 1:]
    stdin_file = option(options, "--stdin")
    stdout_mode = option(options, "--stdout")
    job = option(options, "--job") or "fg"
    ignored = option(options, "--ignore")
    tty = sys.stdout.fileno()
    before = termios.tcgetattr(tty)
    signal.signal(signal.SIGTTOU, signal.SIG_IGN)  # to hand the terminal back and forth

    pipe = os.pipe() if stdout_mode == "broken-pipe" else None
    # The program waits for the launcher's word, so that nothing it writes comes before the
    # launcher's report of its pid, and so that --hold can hold it back longer.
    held = os.pipe()
    pid = os.fork()
    if pid == 0:
        if job != "none":
            os.setpgid(0, 0)
        if job == "fg":
            os.tcsetpgrp(tty, os.getpgrp())
        os.close(held[1])
        os.read(held[0], 1)  # until the launcher lets go
        os.close(held[0])
        # Start the program with the dispositions a shell gives it (Python ignores SIGPIPE).
        signal.signal(signal.SIGTTOU, signal.SIG_DFL)
        signal.signal(signal.SIGPIPE, signal.SIG_DFL)
        signal.signal(signal.SIGXFSZ, signal.SIG_DFL)
        if ignored:
            signal.signal(signal.Signals[ignored], signal.SIG_IGN)
        if stdin_file == "closed":
            os.close(0)
        elif stdin_file:
            fd = os.open(stdin_file, os.O_RDONLY)
            os.dup2(fd, 0)
            os.close(fd)
        if stdout_mode == "closed":
            os.close(1)
        if pipe:
            os.dup2(pipe[1], 1)
            os.close(pipe[0])
            os.close(pipe[1])
        os.execvp(command[0], command)
    if job != "none":
        try:
            os.setpgid(pid, pid)  # as the child does itself: whichever comes first
        except PermissionError:
            pass  # the child has already done it and started the program
    os.close(held[0])
    state = {"foreground": job == "fg", "stopped": False, "held": held[1]}

    def release():
        """Lets a held program start; False if it has started already."""
        if state["held"] is None:
            return False
        os.close(state["held"])
        state["held"] = None
        return True

    def to_foreground(*_):
        if release():
            return
        os.tcsetpgrp(tty, pid)
        state["foreground"] = True
        os.killpg(pid, signal.SIGCONT)
        if not state["stopped"]:
            report_continued()  # a running job reports no continuation of its own

    def report_continued():
        if state["foreground"]:
            # The report waits until the program is back where it waits, so that the two
            # never write to the terminal at the same moment (a shell is quiet after `fg`).
            poll(lambda: back_asleep(pid, termios.tcgetattr(tty) != before))
        report("continued mode=" + mode_word(before, termios.tcgetattr(tty)))

    def to_background(*_):
        state["foreground"] = False
        os.killpg(pid, signal.SIGCONT)

    signal.signal(signal.SIGUSR1, to_foreground)
    signal.signal(signal.SIGUSR2, to_background)
    report(f"pid={pid}")
    if "--hold" not in options:
        release()
    if pipe:
        # Take the banner, then go away: the program's next write meets a broken pipe.
        os.close(pipe[1])
        taken = 0
        while taken < banner.LENGTH:
            chunk = os.read(pipe[0], 4096)
            if not chunk:
                break
            taken += len(chunk)
        os.close(pipe[0])
        report("pipe-closed")

    while True:
        _, status = os.waitpid(pid, os.WUNTRACED | os.WCONTINUED)
        if os.WIFSTOPPED(status):
            state["foreground"] = False
            state["stopped"] = True
            os.tcsetpgrp(tty, os.getpgrp())
            mode = mode_word(before, termios.tcgetattr(tty))
            # As a shell puts its own mode back (readline also stops bracketing pastes),
            # before the test hears of the stop and sets a mode of its own. The paste end
            # comes after the report, which must show whether the program wrote its own.
            termios.tcsetattr(tty, termios.TCSADRAIN, before)
            report("stopped mode=" + mode)
            os.write(tty, PASTE_OFF)
        elif os.WIFCONTINUED(status):
            state["stopped"] = False
            report_continued()
        else:
            break
    signal.signal(signal.SIGUSR1, signal.SIG_IGN)
    signal.signal(signal.SIGUSR2, signal.SIG_IGN)
    os.tcsetpgrp(tty, os.getpgrp())
    after = termios.tcgetattr(tty)
    if os.WIFSIGNALED(status):
        ending = f"signal={os.WTERMSIG(status)}"
    else:
        ending = f"exit={os.WEXITSTATUS(status)}"
    report(f"{ending} mode={mode_word(before, after)}")
    # Stay until told, so the test can still type at the next reader of the terminal.
    line = sys.stdin.readline()
    report(f"next-reader={line.strip()!r}")


def mode_word(before, now):
    return "kept" if before == now else "changed"


def report(text):
    os.write(sys.stdout.fileno(), f"\r\nlauncher: {text}\r\n".encode())


def require_pexpect(test_name):
    """Every run needs pexpect: without it, say so once instead of failing each test."""
    import importlib.util
    if importlib.util.find_spec("pexpect") is None:
        print(f"{test_name}: python3-pexpect is not installed for {sys.executable}")
        sys.exit(77)  # a skipped test, where CTest is told so


# ---- The driver, run by the tests --------------------------------------------------------

class TerminalRun:
    """One launcher with the program in a fresh pseudo-terminal. `command` is what the
    launcher starts (by default just the program); `options` are the launcher's; `term` is
    the terminal type the program is told (None: TERM unset)."""

    def __init__(self, program, columns=80, options=(), command=None, term="xterm"):
        import pexpect
        self.pexpect = pexpect
        self.seen = io.BytesIO()
        env = {name: value for name, value in os.environ.items() if name != "TERM"}
        if term is not None:
            env["TERM"] = term
        self.child = pexpect.spawn(sys.executable,
                                   [__file__, "--launch", *options, "--", *(command or [program])],
                                   dimensions=(24, columns), timeout=10, env=env)
        self.child.logfile_read = self.seen
        # Every send follows what it answers, so pexpect's guard delays only slow the runs.
        self.child.delaybeforesend = None
        self.child.delayafterclose = 0.01
        self.child.delayafterterminate = 0.01
        self.child.expect(rb"launcher: pid=(\d+)")
        self.pid = int(self.child.match.group(1))

    def expect(self, text):
        """Waits for `text`; returns what the terminal showed before it. The program's
        requests to bracket pastes during a pause show nothing, so they are left out here
        (ending() checks that the last one turned bracketing off)."""
        self.child.expect_exact(text)
        return self.child.before.replace(PASTE_ON, b"").replace(PASTE_OFF, b"")

    def assert_waiting_for_key(self, text):
        """Checks that the pause holds: the program sleeps until a key of its terminal
        comes, with no time limit, and `text` has not come meanwhile."""
        terminal = os.readlink(f"/proc/{self.child.pid}/fd/1")
        wait_for_poll(self.pid, ("/dev/tty", terminal), select.POLLIN)
        try:
            self.child.expect_exact(text, timeout=0)
        except self.pexpect.TIMEOUT:
            return
        raise AssertionError(f"{text!r} came without a key press")

    def send(self, data):
        self.child.send(data)

    def foreground(self):
        """What `fg` does in a shell; also starts a job held back with --hold."""
        os.kill(self.child.pid, signal.SIGUSR1)

    def background(self):
        """What `bg` does in a shell."""
        os.kill(self.child.pid, signal.SIGUSR2)

    def stopped(self):
        """Waits for the program to stop; returns the terminal mode word at the stop."""
        self.child.expect(rb"launcher: stopped mode=(\w+)")
        return self.mode_word(self.child.match.group(1).decode())

    def mode_word(self, mode):
        """The launcher's word for the mode, "changed" also if pastes are still bracketed."""
        seen = self.seen.getvalue()
        return "changed" if seen.rfind(PASTE_ON) > seen.rfind(PASTE_OFF) else mode

    def ending(self):
        """Waits for the program to end; returns (how it ended, terminal mode word). The
        mode is only "kept" if the terminal was also told to stop bracketing pastes."""
        self.child.expect(rb"launcher: (exit|signal)=(\d+) mode=(\w+)")
        kind, number, mode = (g.decode() for g in self.child.match.groups())
        return f"{kind}={number}", self.mode_word(mode)

    def next_reader_gets(self, line):
        self.child.send(line + b"\r")
        self.child.expect(rb"launcher: next-reader='(.*)'")
        return self.child.match.group(1)

    def terminal(self):
        """Opens the run's terminal from outside, as another terminal's `stty` would."""
        slave = os.readlink(f"/proc/{self.child.pid}/fd/1")
        return os.open(slave, os.O_RDWR | os.O_NOCTTY)

    def close(self):
        self.child.close(force=True)
        try:
            # Whatever the launcher left, such as a program stopped for good in a failing run.
            os.killpg(self.pid, signal.SIGKILL)
        except OSError:
            pass


def read_until(master, text):
    """Everything the terminal shows up to and including `text`."""
    seen = b""
    deadline = time.monotonic() + LIMIT
    while text not in seen:
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([master], [], [], left)[0]:
            raise AssertionError(f"{text!r} never came; the terminal showed {seen[-300:]!r}")
        try:
            chunk = os.read(master, 4096)
        except OSError:
            chunk = b""
        if not chunk:
            raise AssertionError(f"the terminal closed before {text!r}: {seen[-300:]!r}")
        seen += chunk
    return seen


def read_to_end(master):
    """Everything the terminal shows until it is hung up, as when its program ends."""
    seen = b""
    deadline = time.monotonic() + LIMIT
    while time.monotonic() < deadline:
        if not select.select([master], [], [], deadline - time.monotonic())[0]:
            break
        try:
            chunk = os.read(master, 4096)
        except OSError:  # EIO once the program's side has closed
            break
        if not chunk:
            break
        seen += chunk
    return seen


def wait_for_end(pid):
    """The wait status of the child once it ends, or None if it is still running."""
    def ended():
        done, status = os.waitpid(pid, os.WNOHANG)
        return (status,) if done else None
    ended = poll(ended)
    if ended:
        return ended[0]
    os.kill(pid, signal.SIGKILL)
    os.waitpid(pid, 0)
    return None


def wait_until_raw(run):
    """Waits until the program has its terminal in raw mode for a pause."""
    try:
        fd = run.terminal()
    except OSError:
        return
    try:
        poll(lambda: not termios.tcgetattr(fd)[3] & termios.ICANON)
    finally:
        os.close(fd)


# The system call numbers of read, poll and ppoll, where this machine is known.
READ, POLL, PPOLL = {"x86_64": (0, 7, 271),
                     "aarch64": (63, None, 73)}.get(platform.machine(), (None, None, None))


def process_state(pid):
    """The process's state letter (S asleep, T stopped, Z ended, ...), None once it is gone,
    and the system call it sleeps in as /proc shows it: its number and arguments."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            state = stat.read().rsplit(")", 1)[1].split()[0]
        with open(f"/proc/{pid}/syscall") as call:
            fields = call.read().split()
    except (OSError, IndexError):
        return None, None
    if state != "S" or len(fields) < 4 or not fields[0].isdigit():
        return state, None  # running, or stopped: no call to speak of
    return state, (int(fields[0]), *(int(field, 16) for field in fields[1:4]))


def untimed_poll(pid, call):
    """What a process asleep in `call` waits for, if that is a poll with no time limit: a
    list of (what the descriptor is, events), descriptors named as /proc/PID/fd names
    them; None for any other call or a poll with a time limit."""
    number, fds, count, timeout = call
    if not (number == POLL and timeout & 0x80000000  # a negative int: no limit
            or number == PPOLL and timeout == 0):   # no time given: no limit
        return None
    try:
        with open(f"/proc/{pid}/mem", "rb") as memory:
            memory.seek(fds)
            entries = memory.read(8 * count)
        polled = []
        for fd, events, _ in struct.iter_unpack("ihh", entries):
            polled.append((os.readlink(f"/proc/{pid}/fd/{fd}"), events))
    except (OSError, ValueError, struct.error):
        return None  # left the call while it was read
    return polled


def wait_for_poll(pid, names, events):
    """Waits until the process sleeps in a poll with no time limit for `events` on a
    descriptor that is one of `names`: a wait that nothing but that descriptor ends. Fails
    at once if the process stops or ends instead."""
    def waiting():
        state, call = process_state(pid)
        if state not in ("R", "S", "D"):
            raise AssertionError(f"the process is {state or 'gone'}, not waiting")
        polled = untimed_poll(pid, call) if call else None
        # Read again: the same call still, so that what was read belongs to it.
        return polled is not None and process_state(pid) == (state, call) and any(
            name in names and polled_events & events for name, polled_events in polled)
    if not poll(waiting):
        state, call = process_state(pid)
        raise AssertionError(f"the process never waited for {names}: {state} {call}")


def back_asleep(pid, raw):
    """Whether a program just continued is back where it waits: at a pause, asleep in a
    poll once it has put raw mode back (and with it its hint), at a prompt asleep in a
    read; or stopped or ended again."""
    state, call = process_state(pid)
    if state in (None, "T", "Z", "X"):
        return True
    return call is not None and (call[0] == READ or raw and call[0] in (POLL, PPOLL))


def wait_until_waiting(pid):
    """Waits until the process sleeps in a poll, or has stopped: either way it has reached
    a pause (or given up on it), even in the background, where the terminal stays cooked."""
    def waiting():
        state, call = process_state(pid)
        return state is None or state == "T" or call and call[0] in (POLL, PPOLL)
    poll(waiting)


if __name__ == "__main__" and len(sys.argv) > 1 and sys.argv[1] == "--launch":
    launch(sys.argv[2:])


class TmuxScreen:
    """For a test case: a tmux server of its own, on the socket named by `self.socket`,
    whose screen is read whole and waited on. `tmux_options` come before tmux's command
    (-u for a UTF-8 client)."""

    tmux_options = ()

    def kill_server_at_cleanup(self):
        """Ends this server when the test ends, even where a later start of the same test
        names another socket."""
        command = ["tmux", *self.tmux_options, "-L", self.socket, "-f", "/dev/null", "kill-server"]
        self.addCleanup(subprocess.run, command, capture_output=True, timeout=10)

    def tmux(self, *args, check=True):
        return subprocess.run(["tmux", *self.tmux_options, "-L", self.socket, "-f", "/dev/null",
                               *args], capture_output=True, check=check, timeout=10).stdout

    def screen_lines(self):
        return self.tmux("capture-pane", "-p", "-S", "-", "-E", "-").decode().split("\n")

    def resize(self, columns, rows):
        """Resizes the window, then waits until the program's terminal has that size too:
        tmux tells the pane's terminal a while after its own screen."""
        self.tmux("resize-window", "-x", str(columns), "-y", str(rows))
        name = self.tmux("display-message", "-p", "#{pane_tty}").decode().strip()
        terminal = os.open(name, os.O_RDONLY | os.O_NOCTTY | os.O_NONBLOCK)

        def size():
            return struct.unpack("HHHH", fcntl.ioctl(terminal, termios.TIOCGWINSZ, bytes(8)))
        try:
            if not poll(lambda: size()[:2] == (rows, columns)):
                self.fail(f"the pane's terminal stayed {size()[1]} by {size()[0]}")
        finally:
            os.close(terminal)

    def wait_for(self, text):
        """The screen's lines once one of them holds `text`."""
        def shown():
            lines = self.screen_lines()
            return lines if any(text in line for line in lines) else None
        return poll(shown) or self.fail(f"{text!r} never showed: {self.screen_lines()}")
