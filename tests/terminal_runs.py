#!/usr/bin/env python3
"""Runs the built program in a pseudo-terminal of its own, as a person at a terminal would,
and checks the pauses, the keys and that the terminal is left as it was, however the run
ends. Usage: terminal_runs.py PATH-TO-PROGRAM
"""

import os
import pty
import select
import signal
import subprocess
import sys
import tempfile
import termios
import unittest

import banner
import texts
from harness import poll
from terminal_driver import (PASTE_OFF, PASTE_ON, TerminalRun, read_until, require_pexpect,
                             wait_for_end, wait_for_poll, wait_until_raw, wait_until_waiting)

PROGRAM = None

LAST_ROW_START = banner.LAST_ROW_START
LAST_ROW = banner.LAST_ROW
BANNER_END = LAST_ROW_START + b"\r\n" + LAST_ROW  # on a terminal, 80 columns wide or not
DAY = texts.DAY
MONTH = texts.MONTH
YEAR = texts.YEAR
LAST_VERDICT = texts.LAST_VERDICT
UP = b"\x1b[A"
HINT = texts.HINT
WIPE = texts.WIPE
ESC = b"\x1b"
CTRL_C, CTRL_BACKSLASH, CTRL_Z = b"\x03", b"\x1c", b"\x1a"

# Every signal whose default action ends the program (those a sanitizer catches itself,
# such as SIGSEGV, aside), each to be met at a pause.
ENDING_SIGNALS = (signal.SIGTERM, signal.SIGHUP, signal.SIGINT, signal.SIGQUIT,
                  signal.SIGUSR1, signal.SIGUSR2, signal.SIGALRM, signal.SIGXCPU,
                  signal.SIGXFSZ, signal.SIGVTALRM, signal.SIGPROF, signal.SIGPIPE,
                  signal.SIGABRT, signal.SIGSYS, signal.SIGRTMIN + 1, signal.SIGPWR,
                  signal.SIGRTMAX)


def wait_until_gone(pid):
    """Whether the process (not ours to wait for) has ended, waited for a while."""
    def gone():
        try:
            with open(f"/proc/{pid}/stat") as stat:
                return stat.read().rsplit(")", 1)[1].split()[0] in ("Z", "X")
        except OSError:
            return True
    return bool(poll(gone))


class TerminalRuns(unittest.TestCase):
    def run_in_terminal(self, **kwargs):
        run = TerminalRun(PROGRAM, **kwargs)
        self.addCleanup(run.close)
        return run

    def reach_pause(self, pause, **kwargs):
        """A run at its first or last pause, in raw mode."""
        run = self.run_in_terminal(**kwargs)
        run.expect(BANNER_END)
        if pause == "last":
            wait_until_raw(run)
            run.send(b" ")
            run.expect(DAY)
            run.send(b"15 5 1990\r")
            run.expect(LAST_VERDICT)
        wait_until_raw(run)
        return run

    def finish_run(self, run):
        """Ends a run that waits at its first pause."""
        run.send(b" ")
        run.expect(DAY)
        run.send(b"15 5 1990\r")
        run.expect(LAST_VERDICT)
        run.send(b" ")
        self.assertEqual(run.ending(), ("exit=0", "kept"))

    def test_space_and_arrow_end_the_pauses_without_echo(self):
        run = self.run_in_terminal()
        run.expect(BANNER_END + b"\r\n")
        wait_until_raw(run)  # or the terminal would still echo the key
        run.send(b" ")
        # Only the wiped-out hint and the scroll stand between the banner and the first
        # prompt: no echoed key. Pastes were bracketed for the length of the pause.
        self.assertEqual(run.expect(DAY), HINT + texts.AFTER_HINT + WIPE + b"\r\n" * 23)
        self.assertIn(HINT + texts.AFTER_HINT + PASTE_ON + PASTE_OFF + WIPE, run.seen.getvalue())
        run.send(b"15 5 1990\r")
        run.expect(LAST_VERDICT + b"\r\n")
        run.send(UP)
        self.assertEqual(run.ending(), ("exit=0", "kept"))
        # Not one byte of the arrow key was left for the shell.
        self.assertEqual(run.next_reader_gets(b"ok"), b"ok")

    def test_pastes_are_bracketed_only_for_a_known_terminal_type(self):
        for term in (None, "", "dumb"):
            with self.subTest(TERM=term):
                run = self.reach_pause("first", term=term)
                self.finish_run(run)
                self.assertFalse(b"\x1b[?2004" in run.seen.getvalue(), "pastes were bracketed")

    def test_each_prompt_stands_on_its_own_line(self):
        with self.subTest(typed="whole date at the first prompt"):
            run = self.reach_pause("first")
            run.send(b" ")
            run.expect(DAY)
            run.send(b"15.05.1990\r")
            # The terminal echoes the line typed; the answers taken from it later show too.
            self.assertEqual(run.expect(b"\r\n" * 23),
                             b"15.05.1990\r\n" + MONTH + b"05\r\n" + YEAR + b"1990")
            run.send(b" ")
            self.assertEqual(run.ending(), ("exit=0", "kept"))
        with self.subTest(typed="the year at its own prompt"):
            run = self.reach_pause("first")
            run.send(b" ")
            run.expect(DAY)
            run.send(b"15 5\r")
            run.expect(YEAR)
            run.send(b"1990\r")
            run.expect(LAST_VERDICT)
            # The year shows once, as the terminal echoed it.
            self.assertIn(DAY + b"15 5\r\n" + MONTH + b"5\r\n" + YEAR + b"1990" + b"\r\n" * 24
                          + b"Ti", run.seen.getvalue())
        with tempfile.NamedTemporaryFile("wb") as answers:
            answers.write(b"15 5 1990\n")
            answers.flush()
            with self.subTest(typed="none, the date from a file"):
                run = self.reach_pause("first", options=("--stdin", answers.name))
                run.send(b" ")
                run.expect(DAY)
                self.assertEqual(run.expect(b"\r\n" * 23),
                                 b"15\r\n" + MONTH + b"5\r\n" + YEAR + b"1990")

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

    def assert_hint_wiped(self, run):
        """Checks that the hint of the last pause was wiped out before the shell's turn."""
        seen = run.seen.getvalue()
        after = seen[seen.rindex(HINT) + len(HINT):].replace(PASTE_ON, b"").replace(PASTE_OFF, b"")
        self.assertTrue(after.startswith(texts.AFTER_HINT + WIPE), after[:80])

    def test_ctrl_c_and_ctrl_backslash_at_a_pause_end_the_program(self):
        for key, sig in ((CTRL_C, signal.SIGINT), (CTRL_BACKSLASH, signal.SIGQUIT)):
            for pause in ("first", "last"):
                with self.subTest(signal=sig.name, pause=pause):
                    run = self.reach_pause(pause)
                    run.send(key)
                    self.assertEqual(run.ending(), (f"signal={int(sig)}", "kept"))
                    self.assert_hint_wiped(run)

    def test_a_burst_at_a_pause_is_discarded_after_its_first_key(self):
        # Space, then an impossible date typed on at once; or the date pasted in a terminal
        # that brackets pastes, which sends it whole: one key, and nothing of it reaches the
        # prompt.
        for burst, sent in (("typed", b" 0 0 0\r"), ("paste", b"\x1b[200~0 0 0\r\x1b[201~")):
            with self.subTest(pause="first", burst=burst):
                run = self.reach_pause("first")
                run.send(sent)
                run.expect(DAY)
                run.send(b"15 5 1990\r")
                # Only the date typed at the prompt was read: no scolding, no second prompt.
                self.assertNotIn(DAY, run.expect(LAST_VERDICT))
                run.send(b" ")
                self.assertEqual(run.ending(), ("exit=0", "kept"))
        with self.subTest(pause="last"):
            run = self.reach_pause("last")
            run.send(b"echo LEAKED\r")  # pasted at the last pause
            self.assertEqual(run.ending(), ("exit=0", "kept"))
            self.assertEqual(run.next_reader_gets(b"ok"), b"ok")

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

    def test_key_typed_before_the_pause_ends_it(self):
        with tempfile.NamedTemporaryFile("wb") as answers:
            answers.write(b"15 5 1990\n")
            answers.flush()
            run = self.run_in_terminal(options=("--stdin", answers.name, "--hold"))
            run.send(b"k")  # typed before the program even starts
            run.foreground()  # now let it start
            run.expect(LAST_VERDICT)
            run.send(b"k")
            self.assertEqual(run.ending(), ("exit=0", "kept"))

    def test_banner_rows_get_line_ends_on_a_wide_terminal(self):
        # 80 columns too: a terminal of the xterm kind adds no blank line after a full row.
        for columns in (100, 80):
            with self.subTest(columns=columns):
                run = self.run_in_terminal(columns=columns)
                start = run.expect(LAST_ROW_START)
                between = run.expect(LAST_ROW + b"\r\n")
                shown = start[start.index(b"*"):] + LAST_ROW_START + between + LAST_ROW
                rows = shown.split(b"\r\n")
                self.assertEqual(len(rows), banner.ROWS)
                self.assertTrue(all(len(row) == banner.WIDTH for row in rows), rows)

    def test_signals_during_a_pause_restore_the_terminal(self):
        for number, sig in enumerate(ENDING_SIGNALS):
            # The four a terminal sends or a shell uses at both pauses, the rest at one.
            for pause in ("first", "last") if number < 4 else (("first", "last")[number % 2],):
                with self.subTest(signal=getattr(sig, "name", sig), pause=pause):
                    run = self.reach_pause(pause)
                    os.kill(run.pid, sig)
                    self.assertEqual(run.ending(), (f"signal={int(sig)}", "kept"))
                    self.assert_hint_wiped(run)
        with self.subTest(signal="SIGTERM", ignored_by_the_parent=True):
            run = self.reach_pause("first", options=("--ignore", "SIGTERM"))
            os.kill(run.pid, signal.SIGTERM)
            self.finish_run(run)

    def stall(self, run):
        """Fills the run's output queue while nothing reads the screen any more, as behind
        a frozen terminal emulator or a stuck link; returns the terminal."""
        stalled = run.terminal()
        self.addCleanup(os.close, stalled)
        os.set_blocking(stalled, False)
        try:
            while True:
                os.write(stalled, b"x" * 4096)
        except BlockingIOError:
            pass
        return stalled

    def test_an_ending_signal_does_not_wait_for_a_stalled_terminal(self):
        with self.subTest(after="a stop"):
            # Without job control the launcher leaves the terminal to the program's group.
            run = self.reach_pause("first", options=("--job", "none"))
            stalled = self.stall(run)
            os.kill(run.pid, signal.SIGSTOP)
            wait_until_waiting(run.pid)
            mode = termios.tcgetattr(stalled)
            mode[3] |= termios.ICANON | termios.ECHO  # as a shell puts its own mode back
            termios.tcsetattr(stalled, termios.TCSANOW, mode)
            # Going on, the pause puts raw mode back and writes what the screen takes.
            os.kill(run.pid, signal.SIGCONT)
            wait_until_waiting(run.pid)  # at the pause again, or stuck on the screen
            os.kill(run.pid, signal.SIGTERM)
            self.assertTrue(wait_until_gone(run.pid), "the pause waited for the screen")
        for sig in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(signal=sig.name):
                run = self.reach_pause("first")
                stalled = self.stall(run)
                os.kill(run.pid, sig)
                self.assertTrue(wait_until_gone(run.pid), "the signal waited for the screen")
                self.assertTrue(termios.tcgetattr(stalled)[3] & termios.ICANON)
                # The launcher's own report comes once the screen is read again; what the
                # program could not write at once (the paste end) it left out.
                run.child.expect(rb"launcher: signal=(\d+) mode=(\w+)", timeout=30)
                self.assertEqual(run.child.match.groups(), (str(int(sig)).encode(), b"kept"))

    def test_stop_and_continue_during_a_pause(self):
        for stop in ("Ctrl-Z", "SIGTSTP", "SIGSTOP"):
            for resume in ("fg", "bg", "kill"):
                with self.subTest(stop=stop, resume=resume):
                    run = self.reach_pause("first")
                    if stop == "Ctrl-Z":
                        run.send(CTRL_Z)
                    else:
                        os.kill(run.pid, signal.Signals[stop])
                    mode = run.stopped()
                    if stop != "SIGSTOP":  # a stop the program cannot see leaves it raw
                        self.assertEqual(mode, "kept")
                    if resume == "fg":
                        # After the shell has put its own mode back, the pause goes on raw.
                        run.foreground()
                        run.expect(b"launcher: continued mode=changed")
                        self.finish_run(run)
                        # The shell had the screen meanwhile: the hint came back with the pause.
                        seen = run.seen.getvalue()
                        resumed = seen[seen.index(b"launcher: stopped"):seen.index(DAY)]
                        self.assertEqual(resumed.count(HINT), 1, resumed)
                    elif resume == "kill":
                        # As a shell's `kill %1` does: the signal, then SIGCONT to deliver it.
                        os.kill(run.pid, signal.SIGTERM)
                        run.background()
                        self.assertEqual(run.ending(), (f"signal={int(signal.SIGTERM)}", "kept"))
                    else:
                        # Continued in the background, it leaves the terminal alone and
                        # can still be ended.
                        run.background()
                        run.expect(b"launcher: continued mode=kept")
                        wait_until_waiting(run.pid)
                        os.kill(run.pid, signal.SIGTERM)
                        self.assertEqual(run.ending(), (f"signal={int(signal.SIGTERM)}", "kept"))

    def test_a_stray_sigcont_at_a_prompt_asks_nothing_again(self):
        # Ctrl+Z and `fg` at a prompt, which do ask again, are run by a real shell in
        # job_control_runs.
        run = self.reach_pause("first")
        run.send(b" ")
        run.expect(DAY)
        self.wait_for_the_answer(run)
        os.kill(run.pid, signal.SIGCONT)
        run.send(b"15 5 1990\r")
        self.assertNotIn(DAY, run.expect(LAST_VERDICT))
        run.send(b" ")
        self.assertEqual(run.ending(), ("exit=0", "kept"))

    def wait_for_the_answer(self, run):
        """Waits until the program sleeps until its terminal's standard input has a line."""
        wait_for_poll(run.pid, (os.readlink(f"/proc/{run.child.pid}/fd/1"),), select.POLLIN)

    def test_a_background_job_leaves_the_shells_mode_alone(self):
        run = self.reach_pause("first")
        os.kill(run.pid, signal.SIGSTOP)  # a stop the program cannot see: it stays raw
        run.stopped()
        # The shell, with the terminal again, has a mode of its own.
        terminal = run.terminal()
        self.addCleanup(os.close, terminal)
        mode = termios.tcgetattr(terminal)
        mode[6][termios.VINTR] = b"\x07"
        termios.tcsetattr(terminal, termios.TCSANOW, mode)
        run.background()
        run.expect(b"launcher: continued")
        wait_until_waiting(run.pid)
        os.kill(run.pid, signal.SIGTERM)
        run.ending()
        self.assertEqual(termios.tcgetattr(terminal), mode)

    def test_ctrl_z_in_an_orphaned_process_group_does_not_stop(self):
        # Without job control the program shares the launcher's group, whose parent is in
        # another session: nobody could bring it back, so a stop is not taken.
        run = self.run_in_terminal(options=("--job", "none"))
        run.expect(BANNER_END)
        wait_until_raw(run)
        run.send(CTRL_Z)
        # The pause took the stop, found it refused and went on waiting: the hint it wiped
        # out for the shell stands again. Ctrl-Z taken for a key would bring the prompt.
        run.expect(WIPE)
        run.expect(HINT)
        run.assert_waiting_for_key(b"launcher: stopped")
        self.finish_run(run)

    def test_signal_bursts_as_a_pause_ends_leave_the_prompt_cooked(self):
        for attempt in range(10):
            with self.subTest(attempt=attempt):
                run = self.reach_pause("first")
                burst = subprocess.Popen(
                    [sys.executable, "-c", "import os, signal, sys\n"
                     "pid = int(sys.argv[1])\n"
                     "os.kill(pid, signal.SIGCONT)\n"
                     "print(flush=True)\n"
                     "while True: os.kill(pid, signal.SIGCONT)", str(run.pid)],
                    stdout=subprocess.PIPE)
                try:
                    burst.stdout.readline()  # the burst has begun
                    run.send(b" ")
                    run.expect(DAY)
                finally:
                    burst.kill()
                    burst.wait()
                terminal = run.terminal()
                self.addCleanup(os.close, terminal)
                self.assertTrue(termios.tcgetattr(terminal)[3] & termios.ICANON,
                                "the prompt met a raw terminal")
                run.send(b"15 5 1990\r")
                run.expect(LAST_VERDICT)
                run.send(b" ")
                self.assertEqual(run.ending(), ("exit=0", "kept"))

    def test_a_pause_in_a_background_job(self):
        for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP, None):
            with self.subTest(signal=sig.name if sig else "none, then fg"):
                run = self.run_in_terminal(options=("--job", "bg", "--stdin", "/dev/null"))
                run.expect(BANNER_END)
                wait_until_waiting(run.pid)
                if sig:
                    os.kill(run.pid, sig)
                    self.assertEqual(run.ending(), (f"signal={int(sig)}", "kept"))
                else:
                    run.foreground()
                    run.expect(b"launcher: continued mode=changed")
                    run.send(b" ")
                    self.assertEqual(run.ending(), ("exit=2", "kept"))

    def test_a_time_limit_ends_a_pause_in_the_background(self):
        # timeout runs the program in a process group of its own, in the background.
        run = self.run_in_terminal(options=("--job", "none", "--stdin", "/dev/null"),
                                   command=("timeout", "1", PROGRAM))
        run.expect(BANNER_END)
        self.assertEqual(run.ending(), ("exit=124", "kept"))

    def test_each_pause_restores_the_mode_it_found(self):
        run = self.reach_pause("first")
        run.send(b" ")
        run.expect(DAY)
        # Between the pauses, the mode changes, as `stty intr ^G` from elsewhere would do.
        terminal = run.terminal()
        self.addCleanup(os.close, terminal)
        mode = termios.tcgetattr(terminal)
        mode[6][termios.VINTR] = b"\x07"
        termios.tcsetattr(terminal, termios.TCSANOW, mode)
        run.send(b"15 5 1990\r")
        run.expect(LAST_VERDICT)
        wait_until_raw(run)
        run.send(b" ")
        run.ending()
        self.assertEqual(termios.tcgetattr(terminal), mode)

    def test_signals_do_not_stretch_the_escape_gap(self):
        run = self.reach_pause("first")
        run.send(ESC)  # a lone Esc is a key once a short silence follows it
        program = run.pid
        # Signals keep coming, closer together than the gap; the pause ends all the same.
        for _ in range(1000):
            os.kill(program, signal.SIGCONT)
            try:
                run.child.expect_exact(DAY, timeout=0.01)
                break
            except run.pexpect.TIMEOUT:
                pass
        else:
            self.fail("the Esc key never ended the pause while signals came")
        run.send(b"15 5 1990\r")
        run.expect(LAST_VERDICT)
        run.send(b" ")
        self.assertEqual(run.ending(), ("exit=0", "kept"))

    def test_closed_standard_streams(self):
        with self.subTest(closed="stdin"):
            # The terminal must not take the place of standard input as descriptor 0,
            # where the date would then be read from: the read fails instead.
            run = self.run_in_terminal(options=("--stdin", "closed"))
            run.expect(BANNER_END)
            wait_until_raw(run)
            run.send(b" ")
            run.expect(b"fortune-teller: read error: Bad file descriptor")
            self.assertEqual(run.ending(), ("exit=74", "kept"))
        with self.subTest(closed="stdout"):
            run = self.run_in_terminal(options=("--stdout", "closed", "--stdin", "/dev/null"))
            # No pause waits with nothing to show it on, and the failed output outweighs
            # the ended input.
            self.assertEqual(run.ending(), ("exit=74", "kept"))

    def test_broken_pipe_during_the_run(self):
        run = self.run_in_terminal(options=("--stdout", "broken-pipe"))
        run.expect(b"launcher: pipe-closed")
        # Into a pipe nothing pauses; the prompts went into the pipe or met it broken, and
        # if the program is still there the reading of the answer meets it broken.
        run.send(b"15 5 1990\r")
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
                read_until(master, BANNER_END)
                os.close(master)  # hang up the terminal during the first pause
                status = wait_for_end(pid)
                self.assertIsNotNone(status, "the program kept running after the hang-up")
                if ignore_hangup:
                    # The pause gives up, and writing to the hung-up terminal fails.
                    self.assertEqual(os.waitstatus_to_exitcode(status), 74)
                else:
                    self.assertEqual(os.waitstatus_to_exitcode(status), -signal.SIGHUP)


if __name__ == "__main__":
    require_pexpect("terminal_runs")
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
