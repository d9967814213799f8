#!/usr/bin/env python3
"""Runs the built program in a pseudo-terminal of its own, as a person at a terminal would,
and checks the pauses, the keys and that the terminal is left as it was, however the run
ends. Usage: terminal_runs.py PATH-TO-PROGRAM

Every test makes its own pseudo-terminal, so none can hang on a terminal it did not create.
Inside it runs this same file as a small job-control launcher (--launch): it starts the
program as the foreground job, as a shell would, then reports how the program ended and
whether the terminal mode afterwards equals the mode before.
"""

import os
import pty
import signal
import sys
import tempfile
import termios
import time
import unittest

PROGRAM = None

LAST_ROW_START = b"v 2.3*****"
LAST_ROW = b"*" * 80
BANNER_END = LAST_ROW_START + LAST_ROW  # on an 80-column terminal
DAY = b"Vvedite  den'  vashego rogdenia. "
LAST_VERDICT = b"U vas est' belie i chernie polosi v gizni!"
UP = b"\x1b[A"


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
        while taken < 23 * 80 + 1:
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


# ---- The tests --------------------------------------------------------------------------

class TerminalRun:
    """One launcher with the program in a fresh pseudo-terminal."""

    def __init__(self, columns=80, options=()):
        import pexpect
        self.pexpect = pexpect
        self.child = pexpect.spawn(sys.executable, [__file__, "--launch", PROGRAM, *options],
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


class TerminalRuns(unittest.TestCase):
    def run_in_terminal(self, **kwargs):
        run = TerminalRun(**kwargs)
        self.addCleanup(run.close)
        return run

    def test_space_and_arrow_end_the_pauses_without_echo(self):
        run = self.run_in_terminal()
        run.expect(BANNER_END + b"\r\n")
        run.send(b" ")
        # Only the scroll stands between the banner and the first prompt: no echoed key.
        self.assertEqual(run.expect(DAY), b"\r\n" * 23)
        run.send(b"15 5 1990\r")
        run.expect(LAST_VERDICT + b"\r\n")
        run.send(UP)
        self.assertEqual(run.ending(), ("exit=0", "kept"))
        # Not one byte of the arrow key was left for the shell.
        self.assertEqual(run.next_reader_gets(b"ok"), b"ok")

    def test_arrow_at_the_first_pause_leaves_nothing_for_the_date(self):
        run = self.run_in_terminal()
        run.expect(BANNER_END)
        run.send(UP)
        run.expect(DAY)
        run.send(b"15 5 1990\r")
        # A stray "[A" would be a nonsense day and draw a complaint instead.
        run.expect(LAST_VERDICT)
        # No second code of the arrow is held over: the last pause waits for its own key.
        run.assert_waiting_for_key(b"launcher: exit")
        run.send(b"x")
        self.assertEqual(run.ending(), ("exit=0", "kept"))

    def test_ctrl_c_at_a_pause_is_just_a_key(self):
        run = self.run_in_terminal()
        run.expect(BANNER_END)
        run.send(b"\x03")
        run.expect(DAY)
        run.send(b"15 5 1990\r")
        run.expect(LAST_VERDICT)
        run.send(b"\x03")
        self.assertEqual(run.ending(), ("exit=0", "kept"))

    def test_pauses_wait_for_a_key_when_the_date_comes_from_a_file(self):
        with tempfile.NamedTemporaryFile("wb", suffix=".txt") as answers:
            answers.write(b"15 5 1990\n")
            answers.flush()
            run = self.run_in_terminal(options=("--stdin", answers.name))
            run.expect(BANNER_END)
            run.assert_waiting_for_key(DAY)
            run.send(b"k")
            run.expect(LAST_VERDICT)
            run.assert_waiting_for_key(b"launcher: exit")
            run.send(b"k")
            self.assertEqual(run.ending(), ("exit=0", "kept"))

    def test_key_typed_during_the_banner_ends_the_first_pause(self):
        with tempfile.NamedTemporaryFile("wb") as answers:
            answers.write(b"15 5 1990\n")
            answers.flush()
            run = self.run_in_terminal(options=("--stdin", answers.name))
            run.send(b"k")  # at once, while the program is still starting
            run.expect(LAST_VERDICT)
            run.send(b"k")
            self.assertEqual(run.ending(), ("exit=0", "kept"))

    def test_banner_rows_get_line_ends_on_a_wide_terminal(self):
        for columns, breaks in ((100, True), (80, False)):
            with self.subTest(columns=columns):
                run = self.run_in_terminal(columns=columns)
                start = run.expect(LAST_ROW_START)
                between = run.expect(LAST_ROW + b"\r\n")
                banner = start[start.index(b"*"):] + LAST_ROW_START + between + LAST_ROW
                if breaks:
                    rows = banner.split(b"\r\n")
                    self.assertEqual(len(rows), 23)
                    self.assertTrue(all(len(row) == 80 for row in rows), rows)
                else:
                    self.assertEqual(len(banner), 23 * 80)
                    self.assertNotIn(b"\n", banner)

    def test_signals_during_a_pause_restore_the_terminal(self):
        for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT, signal.SIGQUIT):
            for pause in ("first", "last"):
                with self.subTest(signal=sig.name, pause=pause):
                    run = self.run_in_terminal()
                    run.expect(BANNER_END)
                    if pause == "last":
                        run.send(b" ")
                        run.expect(DAY)
                        run.send(b"15 5 1990\r")
                        run.expect(LAST_VERDICT)
                    wait_until_raw(run)
                    os.kill(run.pid, sig)
                    self.assertEqual(run.ending(), (f"signal={int(sig)}", "kept"))

    def test_stop_and_continue_during_a_pause(self):
        run = self.run_in_terminal()
        run.expect(BANNER_END)
        wait_until_raw(run)
        os.kill(run.pid, signal.SIGTSTP)
        run.expect(b"launcher: stopped mode=kept")
        os.kill(run.pid, signal.SIGCONT)
        run.expect(b"launcher: continued mode=changed")  # raw again for the pause
        run.send(b" ")
        run.expect(DAY)
        run.send(b"15 5 1990\r")
        run.expect(LAST_VERDICT)
        run.send(b" ")
        self.assertEqual(run.ending(), ("exit=0", "kept"))

    def test_closed_standard_output(self):
        run = self.run_in_terminal(options=("--stdout", "closed", "--stdin", "/dev/null"))
        run.send(b" ")
        self.assertEqual(run.ending(), ("exit=2", "kept"))

    def test_broken_pipe_during_the_run(self):
        run = self.run_in_terminal(options=("--stdout", "broken-pipe"))
        run.expect(b"launcher: pipe-closed")
        run.send(b" ")  # the scroll after the pause meets the broken pipe
        self.assertEqual(run.ending(), (f"signal={int(signal.SIGPIPE)}", "kept"))

    def test_hang_up_during_a_pause_ends_the_run(self):
        for ignore_hangup in (False, True):
            with self.subTest(ignore_hangup=ignore_hangup):
                pid, master = pty.fork()
                if pid == 0:
                    if ignore_hangup:
                        # Then the program meets the hang-up as a failed read instead.
                        signal.signal(signal.SIGHUP, signal.SIG_IGN)
                    os.execv(PROGRAM, [PROGRAM])
                seen = b""
                while BANNER_END not in seen:
                    seen += os.read(master, 4096)
                os.close(master)  # hang up the terminal during the first pause
                status = wait_for_end(pid)
                self.assertIsNotNone(status, "the program kept running after the hang-up")
                if ignore_hangup:
                    # The pause gives up, and standard input (the same terminal) has ended.
                    self.assertEqual(os.waitstatus_to_exitcode(status), 2)
                else:
                    self.assertEqual(os.waitstatus_to_exitcode(status), -signal.SIGHUP)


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


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "--launch":
        launch(sys.argv[2:])
        sys.exit(0)
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
