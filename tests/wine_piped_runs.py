#!/usr/bin/env python3
"""Runs the Windows program under wine with piped input and no console, and checks that it
writes exactly the bytes of the POSIX program, once its CR LF line ends are read as LF, and
ends with the same exit status.
Usage: wine_piped_runs.py POSIX-PROGRAM WINE-COMMAND... WINDOWS-PROGRAM"""

import os
import subprocess
import sys
import tempfile
import unittest

from harness import needs

POSIX = None
WINDOWS = None

CASES = [
    # Ordinary dates, typed in different ways.
    b"15 5 1990\n",
    b"15\n5\n1990\n",
    b"  15\t05\r\n1990\r\n",
    b"15 5 1990",
    b"31 12 2006\n",
    b"31 12 06\n",
    b"29 2 1921\n",
    b"1 1 0\n",
    # Each rule broken once, then a possible date.
    b"32 5 1990\n2 1 1950\n",
    b"15 13 1990\n2 1 1950\n",
    b"15 5 2007\n2 1 1950\n",
    b"15 5 150\n2 1 1950\n",
    b"31 4 1990\n2 1 1950\n",
    b"30 2 1990\n2 1 1950\n",
    b"15 May 1990\n2 1 1950\n",
    b"-4 +7 99999999999\n2 1 1950\n",
    # The flattering date, and a near miss.
    b"23 4 1990\n",
    b"23 4 90\n",
    b"23 4 1991\n",
    # The input ends before a whole date.
    b"",
    b"15 5\n",
    b"32 5 1990\n",
]

# Command lines: the options, one-shot readings, an impossible date and usage errors.
ARGUMENTS = [
    ["--help"],
    ["--version"],
    ["15.05.1990"],
    ["1990-05-15"],
    ["23", "4", "90"],
    ["31/4/1990"],
    ["--bogus"],
    ["15", "May", "1990"],
]


def run(command, stdin_bytes, env=None):
    # A new session has no terminal, so wine gives the program no console: the pauses
    # must return at once and the banner must keep its 80-column form.
    return subprocess.run(command, input=stdin_bytes, capture_output=True, timeout=60,
                          start_new_session=True, env=env)


class WinePipedRuns(unittest.TestCase):
    def test_same_bytes_and_status_as_the_posix_program(self):
        for answers in CASES:
            with self.subTest(answers=answers):
                posix = run(POSIX, answers)
                windows = run(WINDOWS, answers)
                self.assertEqual(windows.returncode, posix.returncode)
                self.assertEqual(windows.stderr, b"")
                # Standard output is in text mode: every line end is CR LF, none bare.
                self.assertEqual(windows.stdout.count(b"\n"), windows.stdout.count(b"\r\n"))
                self.assertEqual(windows.stdout.replace(b"\r\n", b"\n"), posix.stdout)

    def test_same_command_line_answers_as_the_posix_program(self):
        for args in ARGUMENTS:
            with self.subTest(args=args):
                posix = run(POSIX + args, b"")
                windows = run(WINDOWS + args, b"")
                self.assertEqual(windows.returncode, posix.returncode)
                self.assertEqual(windows.stdout.replace(b"\r\n", b"\n"), posix.stdout)
                self.assertEqual(windows.stderr.replace(b"\r\n", b"\n"), posix.stderr)

    def test_no_standard_input_at_all(self):
        result = subprocess.run(WINDOWS, stdin=subprocess.DEVNULL, capture_output=True,
                                timeout=60, start_new_session=True)
        self.assertEqual(result.returncode, 2)


class CyrillicPipedRuns(unittest.TestCase):
    """Redirected, the Windows program writes the Cyrillic edition as UTF-8, as the POSIX
    program does in a UTF-8 or an ASCII locale."""

    def assert_same(self, windows, posix):
        self.assertEqual(windows.returncode, posix.returncode)
        self.assertEqual(windows.stdout.replace(b"\r\n", b"\n"), posix.stdout)
        self.assertEqual(windows.stderr.replace(b"\r\n", b"\n"), posix.stderr)

    def test_same_utf8_as_the_posix_program(self):
        for args, answers in ((["--cyrillic"], b"15 5 1990\n"),
                              (["--cyrillic"], b"31 4 1990\n15 May 1990\n23 4 90\n"),
                              (["--cyrillic", "15.05.1990"], b""),
                              (["--cyrillic", "31.4.1990"], b""),
                              (["--cyrillic", "--latin", "15.05.1990"], b""),
                              (["--english"], b"31 4 1990\n15 5 1990\n"),
                              (["--cyrillic", "--english", "23.4.1990"], b"")):
            with self.subTest(args=args, answers=answers):
                self.assert_same(run(WINDOWS + args, answers), run(POSIX + args, answers))

    @needs("localedef")
    def test_a_russian_user_interface_language_chooses_cyrillic(self):
        # Wine takes the interface language from the POSIX locale it runs in, which must
        # exist: one of our own, in a folder that LOCPATH names.
        with tempfile.TemporaryDirectory(prefix="wine-locale-") as folder:
            subprocess.run(["localedef", "-i", "ru_RU", "-f", "UTF-8",
                            os.path.join(folder, "ru_RU.UTF-8")], check=True, timeout=60)
            russian = dict(os.environ, LOCPATH=folder, LC_ALL="ru_RU.UTF-8")
            for args, edition in (([], "--cyrillic"), (["--latin"], "--latin"),
                                  (["--english"], "--english")):
                with self.subTest(args=args):
                    windows = run(WINDOWS + args + ["15.05.1990"], b"", env=russian)
                    self.assert_same(windows, run(POSIX + [edition, "15.05.1990"], b""))
            # The arguments are read as Unicode, not in the system's code page: quoted in a
            # message as the POSIX program quotes them, a C1 control escaped.
            for args in (["15", "мая", "1990"], ["15", "5", "\u009b2J"]):
                with self.subTest(args=args):
                    windows = run(WINDOWS + ["--latin", *args], b"", env=russian)
                    self.assert_same(windows, run(POSIX + ["--latin", *args], b""))


if __name__ == "__main__":
    POSIX = [sys.argv.pop(1)]
    WINDOWS = sys.argv[1:]
    del sys.argv[1:]
    unittest.main(verbosity=2)
