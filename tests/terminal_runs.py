#!/usr/bin/env python3
"""Runs the built program in a pseudo-terminal of its own, as a person at a terminal would,
and checks the pauses, the keys and that the terminal is left as it was, however the run
ends. Usage: terminal_runs.py PATH-TO-PROGRAM
"""

import os
import pty
import signal
import sys
import tempfile
import unittest

import banner
from terminal_driver import TerminalRun, wait_for_end, wait_until_raw

PROGRAM = None

LAST_ROW_START = b"v 2.3*****"
LAST_ROW = b"*" * banner.WIDTH
BANNER_END = LAST_ROW_START + LAST_ROW  # on an 80-column terminal
DAY = b"Vvedite  den'  vashego rogdenia. "
LAST_VERDICT = b"U vas est' belie i chernie polosi v gizni!"
UP = b"\x1b[A"


class TerminalRuns(unittest.TestCase):
    def run_in_terminal(self, **kwargs):
        run = TerminalRun(PROGRAM, **kwargs)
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
                shown = start[start.index(b"*"):] + LAST_ROW_START + between + LAST_ROW
                if breaks:
                    rows = shown.split(b"\r\n")
                    self.assertEqual(len(rows), banner.ROWS)
                    self.assertTrue(all(len(row) == banner.WIDTH for row in rows), rows)
                else:
                    self.assertEqual(len(shown), banner.ROWS * banner.WIDTH)
                    self.assertNotIn(b"\n", shown)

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


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
