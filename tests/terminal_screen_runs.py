#!/usr/bin/env python3
"""Runs the built program in pseudo-terminals and in tmux, and checks what the screen shows:
the hint at each pause and its wiping out, the banner's rows on every width and after a
resize, no pause when standard output is no screen, and a terminal left non-blocking.
Usage: terminal_screen_runs.py PATH-TO-PROGRAM
"""

import fcntl
import os
import pathlib
import pty
import select
import subprocess
import sys
import tempfile
import unittest

import banner
import texts
from harness import needs
from terminal_driver import (TerminalRun, TmuxScreen, read_until, require_pexpect, wait_for_end,
                             wait_for_poll, wait_until_raw)

PROGRAM = None
HERE = pathlib.Path(__file__).resolve().parent

FIRST_ROW = banner.FIRST_ROW
LAST_ROW = banner.LAST_ROW
HINT = texts.HINT
WIPE = texts.WIPE
DAY = texts.DAY
LAST_VERDICT = texts.LAST_VERDICT
SCROLL = b"\r\n" * texts.SCROLL_LINES


class ScreenRuns(unittest.TestCase):
    def run_in_terminal(self, **kwargs):
        run = TerminalRun(PROGRAM, **kwargs)
        self.addCleanup(run.close)
        return run

    def banner_and_what_follows(self, run, width=banner.WIDTH):
        """The banner's rows as shown, and that nothing but the hint follows them."""
        shown = run.expect(HINT)
        shown = shown[shown.index(FIRST_ROW[:width]):]
        self.assertTrue(shown.endswith(LAST_ROW[:width] + b"\r\n"), shown[-200:])
        return shown[:-2].split(b"\r\n")

    def test_banner_rows_end_their_lines_at_every_width(self):
        # The width is the screen's that standard output shows on, whatever the input is.
        for columns, options in ((80, ()), (100, ()), (60, ()), (40, ()),
                                 (40, ("--stdin", "/dev/null"))):
            with self.subTest(columns=columns, options=options):
                run = self.run_in_terminal(columns=columns, options=options)
                # One line end after each row, and no more: no blank line before the hint.
                # Narrower than the banner, each row is cut to the width, its left part kept.
                width = min(columns, banner.WIDTH)
                rows = self.banner_and_what_follows(run, width)
                self.assertEqual(len(rows), banner.ROWS, rows)
                self.assertTrue(all(len(row) == width for row in rows), rows)
                self.assertEqual(rows[17], b"***********-******************************"
                                 b"****************000*******Korvaldes***"[:width])
                self.assertEqual(rows[-1], LAST_ROW[:width])

    def test_hint_stands_during_each_pause_and_is_wiped_out(self):
        run = self.run_in_terminal()
        self.banner_and_what_follows(run)
        run.assert_waiting_for_key(DAY)
        run.send(b" ")
        # A carriage return, blanks over the hint and a carriage return: the cursor is back
        # at the start of the line under the banner, where the scroll begins.
        self.assertEqual(run.expect(DAY), texts.AFTER_HINT + WIPE + SCROLL)
        run.send(b"15 5 1990\r")
        run.expect(LAST_VERDICT + b"\r\n")
        self.assertEqual(run.expect(HINT), b"")
        run.assert_waiting_for_key(b"launcher: exit")
        run.send(b" ")
        self.assertEqual(run.expect(b"launcher: exit=0"),
                         texts.AFTER_HINT + WIPE + b"\r\r\n")  # the launcher's line

    def test_no_hint_on_a_screen_too_narrow_for_it(self):
        for columns, shown in ((25, False), (26, True)):
            with self.subTest(columns=columns):
                run = self.run_in_terminal(columns=columns)
                run.expect(LAST_ROW[:columns] + b"\r\n")
                wait_until_raw(run)
                run.send(b" ")
                # So narrow a screen has the prompt broken at a blank.
                run.expect(DAY.replace(b"vashego ", b"vashego\r\n"))
                self.assertEqual(HINT in run.seen.getvalue(), shown)

    def test_no_pause_when_standard_output_is_no_screen(self):
        transcript = (HERE / "transcripts" / "15-05-1990.txt").read_bytes()
        for answers_from in ("file", "terminal"):
            with self.subTest(answers_from=answers_from), \
                    tempfile.TemporaryFile() as reading, tempfile.TemporaryFile() as answers:
                answers.write(b"15 5 1990\n")
                answers.seek(0)
                pid, master = pty.fork()
                if pid == 0:
                    os.dup2(reading.fileno(), 1)
                    if answers_from == "file":
                        os.dup2(answers.fileno(), 0)
                    os.execv(PROGRAM, [PROGRAM])
                try:
                    if answers_from == "terminal":
                        os.write(master, b"15 5 1990\r")
                    # No key is ever pressed.
                    status = wait_for_end(pid)
                finally:
                    os.close(master)
                self.assertIsNotNone(status, "a pause waited with standard output in a file")
                self.assertEqual(os.waitstatus_to_exitcode(status), 0)
                reading.seek(0)
                self.assertEqual(reading.read(), transcript)

    def test_terminal_left_non_blocking(self):
        pid, master = pty.fork()
        if pid == 0:
            # As some parents leave a terminal: reads that would wait fail with EAGAIN.
            fcntl.fcntl(0, fcntl.F_SETFL, fcntl.fcntl(0, fcntl.F_GETFL) | os.O_NONBLOCK)
            os.execv(PROGRAM, [PROGRAM])
        try:
            read_until(master, HINT)
            os.write(master, b" ")
            read_until(master, DAY)
            # The prompt waits for its answer, not taking it for the end, and it sleeps
            # meanwhile rather than spinning: until the terminal has a line for it.
            terminal = os.readlink(f"/proc/{pid}/fd/0")
            wait_for_poll(pid, (terminal,), select.POLLIN)
            # Ctrl+S holds the output back: the writes that would wait are waited for,
            # asleep until the terminal takes output again.
            os.write(master, b"\x13")
            os.write(master, b"15 5 1990\r")
            wait_for_poll(pid, (terminal,), select.POLLOUT)
            os.write(master, b"\x11")
            read_until(master, LAST_VERDICT)
            os.write(master, b" ")
            read_until(master, WIPE)
            status = wait_for_end(pid)
        finally:
            os.close(master)
        self.assertIsNotNone(status)
        self.assertEqual(os.waitstatus_to_exitcode(status), 0)


@needs("tmux")
class TmuxRuns(TmuxScreen, unittest.TestCase):
    """The program in a real terminal emulator that reflows its lines on a resize."""

    def setUp(self):
        # A server of its own for each test: the last one may still be on its way out.
        self.socket = f"screen-runs-{os.getpid()}-{self._testMethodName}"
        self.tmux("new-session", "-d", "-x", "80", "-y", "30", PROGRAM)
        self.addCleanup(self.tmux, "kill-server")

    def cursor(self):
        return self.tmux("display-message", "-p", "#{cursor_x} #{cursor_y}").decode().split()

    def test_hint_then_nothing_and_the_banner_survives_a_resize(self):
        lines = self.wait_for(HINT.decode())
        hint_row = next(i for i, line in enumerate(lines) if HINT.decode() in line)
        self.assertEqual(lines[hint_row], HINT.decode())
        self.assertEqual(lines[hint_row - 1], LAST_ROW.decode())
        # A wider window rejoins lines that were only wrapped; the banner's rows stay apart.
        self.resize(120, 30)
        banner_lines = [line for line in self.screen_lines() if line.startswith("*")]
        self.assertEqual(len(banner_lines), banner.ROWS, banner_lines)
        self.assertTrue(all(len(line) == banner.WIDTH for line in banner_lines), banner_lines)
        self.tmux("send-keys", "-t", ":0", "Space")
        lines = self.wait_for(DAY.decode().rstrip())
        # The hint's line is blank again, and the first prompt stands where it always did.
        self.assertNotIn(HINT.decode(), "\n".join(lines))
        self.assertEqual(lines[hint_row], "")

    def test_ctrl_z_at_a_prompt_where_nothing_can_stop_it_writes_nothing(self):
        # The window's own process, with no shell to bring it back: the system refuses the
        # stop, and the terminal, having dropped the 1 typed, shows ^Z; nothing more.
        pane = self.tmux("display-message", "-p", "-t", ":0", "#{pane_pid}").decode().strip()
        pid = int(pane)
        self.wait_for(HINT.decode())
        self.tmux("send-keys", "-t", ":0", "Space")
        self.wait_for(DAY.decode().rstrip())
        wait_for_poll(pid, (os.readlink(f"/proc/{pid}/fd/0"),), select.POLLIN)
        self.tmux("send-keys", "-t", ":0", "-l", "1")
        self.tmux("send-keys", "-t", ":0", "C-z")
        self.tmux("send-keys", "-t", ":0", "-l", "5\r")
        lines = self.wait_for(texts.MONTH.decode().rstrip())
        self.assertEqual([line for line in lines if "Vvedite" in line],
                         [DAY.decode() + "1^Z5", texts.MONTH.decode().rstrip()], lines)

    def test_hint_wiped_out_after_a_resize_narrower_than_it(self):
        # The terminal rewraps the hint over two lines or more, even more than the screen
        # has rows; none of it may stay, but for what the terminal itself pushed into its
        # history with the resize.
        hint = HINT.decode()
        first = self.socket
        self.addCleanup(setattr, self, "socket", first)  # for setUp's own server
        for columns, rows in ((20, 30), (10, 2), (24, 1)):
            with self.subTest(columns=columns, rows=rows):
                # A server of its own for each size, as for each test.
                self.socket = f"{first}-{columns}x{rows}"
                self.tmux("new-session", "-d", "-x", "80", "-y", "30", PROGRAM)
                self.addCleanup(subprocess.run, ["tmux", "-L", self.socket, "kill-server"],
                                capture_output=True, timeout=10)
                self.wait_for(hint)
                self.resize(columns, rows)
                pieces = {hint[start:start + columns] for start in range(0, len(hint), columns)}
                history = self.tmux("capture-pane", "-p", "-S", "-", "-E", "-1").decode()
                pushed = [line for line in history.split("\n") if line in pieces]
                self.tmux("send-keys", "-t", ":0", "Space")
                lines = self.wait_for("Vvedite")
                self.assertEqual([line for line in lines if line in pieces], pushed, lines[-30:])


if __name__ == "__main__":
    require_pexpect("terminal_screen_runs")
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
