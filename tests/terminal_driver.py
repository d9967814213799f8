#!/usr/bin/env python3
"""A small driver for runs of the program in a pseudo-terminal of their own, as a person at
a terminal would make them.

Every run makes its own pseudo-terminal, so none can hang on a terminal it did not create.
Inside it runs this same file as a small job-control launcher (--launch): it starts the
program as the foreground job, as a shell would, then reports how the program ended and
whether the terminal mode afterwards equals the mode before.
"""

import os
import signal
import sys
import termios
import time

import banner


# ---- The launcher, run inside the pseudo-terminal ---------------------------------------

def launch(argv):
    """Starts the program as the terminal's foreground job and reports on it."""
    program, options = argv[0], argv[1:]
    stdin_file = options[options.index("--stdin") + 1] if "--stdin" in options else None
    stdout_mode = options[options.index("--stdout") + 1] if "--stdout" in options else None
    tty = sys.stdout.fileno()
    before = termios.tcgetattr(tty)
    signal.signal(signal.SIGTTOU, signal.SIG_IGN)  # to hand the terminal back and forth

    pipe = os.pipe() if stdout_mode == "broken-pipe" else None
    pid = os.fork()
    if pid == 0:
        os.setpgid(0, 0)
        os.tcsetpgrp(tty, os.getpgrp())
        # Start the program with the dispositions a shell gives it (Python ignores SIGPIPE).
        signal.signal(signal.SIGTTOU, signal.SIG_DFL)
        signal.signal(signal.SIGPIPE, signal.SIG_DFL)
        if stdin_file:
            fd = os.open(stdin_file, os.O_RDONLY)
            os.dup2(fd, 0)
            os.close(fd)
        if stdout_mode == "closed":
            os.close(1)
        if pipe:
            os.dup2(pipe[1], 1)
            os.close(pipe[0])
            os.close(pipe[1])
        os.execv(program, [program])
    os.setpgid(pid, pid)
    report(f"pid={pid}")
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
            report("stopped mode=" + mode_word(before, termios.tcgetattr(tty)))
        elif os.WIFCONTINUED(status):
            # The program puts its raw mode back as it resumes; give it a moment to.
            deadline = time.monotonic() + 3
            while termios.tcgetattr(tty) == before and time.monotonic() < deadline:
                time.sleep(0.01)
            report("continued mode=" + mode_word(before, termios.tcgetattr(tty)))
        else:
            break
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


# ---- The driver, run by the tests --------------------------------------------------------

class TerminalRun:
    """One launcher with the program in a fresh pseudo-terminal."""

    def __init__(self, program, columns=80, options=()):
        import pexpect
        self.pexpect = pexpect
        self.child = pexpect.spawn(sys.executable, [__file__, "--launch", program, *options],
                                   dimensions=(24, columns), timeout=10)
        self.child.expect(rb"launcher: pid=(\d+)")
        self.pid = int(self.child.match.group(1))

    def expect(self, text):
        self.child.expect_exact(text)
        return self.child.before

    def assert_waiting_for_key(self, text):
        """Checks that `text` does not come while no key is pressed: the pause holds."""
        try:
            self.child.expect_exact(text, timeout=1)
        except self.pexpect.TIMEOUT:
            return
        raise AssertionError(f"{text!r} came without a key press")

    def send(self, data):
        self.child.send(data)

    def ending(self):
        """Waits for the program to end; returns (how it ended, terminal mode word)."""
        self.child.expect(rb"launcher: (exit|signal)=(\d+) mode=(\w+)")
        kind, number, mode = (g.decode() for g in self.child.match.groups())
        return f"{kind}={number}", mode

    def next_reader_gets(self, line):
        self.child.send(line + b"\r")
        self.child.expect(rb"launcher: next-reader='(.*)'")
        return self.child.match.group(1)

    def close(self):
        self.child.close(force=True)


def wait_for_end(pid, limit=10):
    """The wait status of the child once it ends, or None if it is still running."""
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        done, status = os.waitpid(pid, os.WNOHANG)
        if done:
            return status
        time.sleep(0.01)
    os.kill(pid, signal.SIGKILL)
    os.waitpid(pid, 0)
    return None


def wait_until_raw(run):
    """Waits until the program has its terminal in raw mode for a pause."""
    try:
        slave = os.readlink(f"/proc/{run.pid}/fd/2")  # standard error is always the terminal
    except OSError:
        return
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        try:
            fd = os.open(slave, os.O_RDONLY | os.O_NOCTTY)
        except OSError:
            return
        try:
            if not termios.tcgetattr(fd)[3] & termios.ICANON:
                return
        finally:
            os.close(fd)
        time.sleep(0.01)


if __name__ == "__main__" and len(sys.argv) > 1 and sys.argv[1] == "--launch":
    launch(sys.argv[2:])
