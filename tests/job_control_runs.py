#!/usr/bin/env python3
"""Runs the built program as a job of a real shell, bash in tmux: after Ctrl+Z and `fg` at
a prompt, which drop what was typed of the answer, the prompt is written again on a line of
its own, and the answer typed then is the one read.
Usage: job_control_runs.py PATH-TO-PROGRAM
"""

import os
import select
import sys
import unittest

import texts
from harness import needs, poll
from terminal_driver import TmuxScreen, process_state, wait_for_poll

PROGRAM = None
SHELL_PROMPT = "$ "


@needs("tmux", "bash")
class JobControlRuns(TmuxScreen, unittest.TestCase):
    def setUp(self):
        self.socket = f"job-control-runs-{os.getpid()}-{self._testMethodName}"
        self.tmux("new-session", "-d", "-x", "80", "-y", "30",
                  "env", f"PS1={SHELL_PROMPT}", "bash", "--norc", "--noprofile", "-i")
        self.kill_server_at_cleanup()

    def keys(self, *keys):
        self.tmux("send-keys", "-t", ":0", *keys)

    def program_pid(self):
        """The shell's job: its one child."""
        shell = self.tmux("display-message", "-p", "-t", ":0", "#{pane_pid}").decode().strip()

        def children():
            with open(f"/proc/{shell}/task/{shell}/children") as listed:
                return listed.read().split()
        found = poll(children)
        if not found:
            self.fail("the shell started no program")
        return int(found[0])

    def start_at_the_day_prompt(self, command):
        """Starts `command` from the shell, ends the banner's pause, and waits until the
        program sleeps at the day's prompt, until its standard input, the terminal, has a
        line; returns its process id."""
        self.wait_for(SHELL_PROMPT.rstrip())
        self.keys("-l", f"{command}\r")
        pid = self.program_pid()
        self.wait_for(texts.HINT.decode())
        self.keys("Space")
        self.wait_for(texts.DAY.decode().rstrip())
        wait_for_poll(pid, (os.readlink(f"/proc/{pid}/fd/0"),), select.POLLIN)
        return pid

    def test_the_prompt_again_after_ctrl_z_and_fg(self):
        day = texts.DAY.decode().rstrip()
        self.start_at_the_day_prompt(PROGRAM)
        # Ctrl+Z drops the 1 typed so far: 15 is the day, not 115.
        self.keys("-l", "1")
        self.keys("C-z")
        self.wait_for("Stopped")
        self.keys("-l", "fg\r")
        # The first prompt's line holds what was typed (1^Z); after the shell's `fg` and the
        # job's name, the prompt again on a line of its own.
        lines = self.wait_until_shown(lambda rows: day in rows)
        again = lines.index(day)
        self.assertEqual(lines[again - 2:again], [SHELL_PROMPT + "fg", PROGRAM], lines)
        self.keys("-l", "15 5 1990\r")
        self.wait_for(texts.LAST_VERDICT.decode())
        self.keys("Space")
        # The shell's prompt once the program has ended, and no scolding of a day 115.
        lines = self.wait_until_shown(lambda rows: [row for row in rows if row][-1:] == ["$"])
        self.assertFalse([line for line in lines if "Poshel" in line], lines)

    def test_no_hint_left_after_fg_on_a_screen_narrowed_meanwhile(self):
        # The hint written again after `fg` only if it fits the screen as it is now: on
        # 10 columns it would wrap over three rows, the cursor on the last, out of the
        # wipe's reach.
        hint = texts.HINT.decode()
        pid = self.start_at_the_day_prompt(PROGRAM)
        self.keys("-l", "15 5 1990\r")
        self.wait_for(texts.LAST_VERDICT.decode())
        wait_for_poll(pid, ("/dev/tty",), select.POLLIN)  # the last pause
        self.keys("C-z")
        self.wait_for("Stopped")
        self.resize(10, 30)
        self.keys("-l", "fg\r")
        wait_until_running(pid)
        wait_for_poll(pid, ("/dev/tty",), select.POLLIN)
        self.keys("Space")
        lines = self.wait_until_shown(lambda rows: [row for row in rows if row][-1:] == ["$"])
        pieces = {hint[start:start + 10] for start in range(0, len(hint), 10)}
        self.assertFalse([row for row in lines if row in pieces], lines)

    def test_ctrl_z_ignored_by_the_shell_that_started_it_does_nothing(self):
        # SIGTSTP left ignored is not taken over at a prompt: no stop, no prompt again.
        day = texts.DAY.decode().rstrip()
        self.start_at_the_day_prompt(f"sh -c \"trap '' TSTP; exec {PROGRAM}\"")
        self.keys("-l", "1")
        self.keys("C-z")
        self.keys("-l", "5\r")
        lines = self.wait_until_shown(lambda rows: texts.MONTH.decode().rstrip() in rows)
        self.assertEqual([row for row in lines if day in row], [texts.DAY.decode() + "1^Z5"])
        self.assertFalse([row for row in lines if "Stopped" in row], lines)

    def wait_until_shown(self, test):
        """Waits until the screen's rows, trailing blanks left out, pass `test`."""
        def shown():
            lines = [row.rstrip() for row in self.screen_lines()]
            return lines if test(lines) else None
        return poll(shown) or self.fail(f"never shown: {self.screen_lines()}")


def wait_until_running(pid):
    """Waits until a stopped process runs again."""
    if not poll(lambda: process_state(pid)[0] != "T"):
        raise AssertionError("the program stayed stopped")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
