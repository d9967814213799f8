#!/usr/bin/env python3
"""Runs the built program with options and dates on its command line, and checks what goes
to standard output and to standard error, and the exit status.
Usage: command_line_runs.py PATH-TO-PROGRAM VERSION MANUAL-PAGE"""

import os
import pathlib
import pty
import re
import subprocess
import sys
import tempfile
import unittest

import texts
from terminal_driver import read_to_end, wait_for_end

PROGRAM = None
VERSION = None
MANUAL_PAGE = None
HERE = pathlib.Path(__file__).resolve().parent

BEFORE_READING = texts.before_reading(texts.PROMPTS)
TRY_HELP = texts.TRY_HELP


def run(*args, stdin_bytes=b""):
    # A new session has no controlling terminal, so a pause would return at once.
    return subprocess.run([PROGRAM, *args], input=stdin_bytes, capture_output=True,
                          timeout=20, start_new_session=True)


def reading_of_dialogue(answers):
    result = run(stdin_bytes=answers)
    return result.returncode, result.stdout[BEFORE_READING:]


class Options(unittest.TestCase):
    def test_help_goes_to_standard_output(self):
        for option in ("-h", "--help"):
            with self.subTest(option=option):
                result = run(option)
                self.assertEqual(result.returncode, 0)
                self.assertTrue(result.stdout.startswith(b"Usage: fortune-teller "))
                self.assertTrue(result.stdout.endswith(b".\n"))
                self.assertEqual(result.stderr, b"")

    def test_version(self):
        result = run("--version")
        self.assertEqual((result.returncode, result.stdout, result.stderr),
                         (0, f"fortune-teller {VERSION}\n".encode(), b""))

    def test_help_lists_the_options_of_the_manual_page(self):
        page = pathlib.Path(MANUAL_PAGE).read_text()
        options_section = page.split('.SH OPTIONS\n', 1)[1].split("\n.SH ", 1)[0]
        # Each option heads a .TP paragraph, as in `.BR \-h ", " \-\-help`.
        heads = re.findall(r"^\.TP\n(.*)$", options_section, re.MULTILINE)
        listed = set()
        for head in heads:
            listed.update(re.findall(r"-?-[a-z]+", head.replace("\\-", "-")))
        self.assertEqual(listed,
                         {"--cyrillic", "--latin", "--english", "-h", "--help", "--version"})
        usage = run("--help").stdout.decode()
        for option in listed:
            self.assertRegex(usage, rf"(?m)^ +(-h, )?{option}\b")

    def test_usage_names_what_the_synopsis_names(self):
        page = pathlib.Path(MANUAL_PAGE).read_text()
        synopsis = page.split(".SH SYNOPSIS\n", 1)[1].split("\n.SH ", 1)[0].replace("\\-", "-")
        usage_lines = run("--help").stdout.decode().split("\n")[:2]
        self.assertEqual([line[:len("Usage: fortune-teller ")] for line in usage_lines],
                         ["Usage: fortune-teller ", "   or: fortune-teller "])
        words = {"options": r"-?-[a-z]+", "operands": r"\b[A-Z]{3,}\b"}
        for kind, pattern in words.items():
            with self.subTest(kind=kind):
                self.assertEqual(set(re.findall(pattern, " ".join(usage_lines))),
                                 set(re.findall(pattern, synopsis)))

    def test_help_names_the_statuses_the_program_gives(self):
        usage = run("--help").stdout.decode()
        named = usage.split("Exit status: ", 1)[1].replace("\n", " ")
        statuses = [int(number) for number in re.findall(r"\b(\d+) [a-z]", named)]
        with open("/dev/full", "wb") as full:
            write_error = subprocess.run([PROGRAM, "15.05.1990"], stdout=full,
                                         stderr=subprocess.DEVNULL, timeout=20).returncode
        given = [run("15.05.1990").returncode, run("23.04.1990").returncode,
                 run().returncode, run("--bogus").returncode, run("32.5.1990").returncode,
                 write_error]
        self.assertEqual(statuses, given)

    def test_help_names_the_years_the_program_takes(self):
        usage = run("--help").stdout.decode().replace("\n", " ")
        sentence = re.search(r"The year is (\d+) to (\d+), or two digits: (\d+) to (\d+) for "
                             r"(\d+) to (\d+), (\d+) to (\d+) for (\d+) to (\d+)\.", usage)
        self.assertIsNotNone(sentence, usage)
        numbers = [int(number) for number in sentence.groups()]
        ranges = [range(first, last + 1) for first, last in zip(numbers[::2], numbers[1::2])]
        # Each end of each range, and the year just beyond it, which only another range
        # may take.
        for year in sorted({end + step for r in ranges for end, step in
                            ((r[0], 0), (r[-1], 0), (r[0], -1), (r[-1], 1)) if end + step >= 0}):
            with self.subTest(year=year):
                taken = any(year in r for r in ranges)
                self.assertEqual(run(f"15.05.{year}").returncode, 0 if taken else 65)

    def test_usage_errors(self):
        cases = [
            (["--bogus"], b"unknown option '--bogus'"),
            (["-x", "15.05.1990"], b"unknown option '-x'"),
            (["tomorrow"], b"'tomorrow' is not a date such as 15.05.1990 or 1990-05-15"),
            (["15.05-1990"], b"'15.05-1990' is not a date such as 15.05.1990 or 1990-05-15"),
            (["15", "May", "1990"], b"the month 'May' is not a number"),
            (["15.05.1990", "please"], b"unexpected argument 'please'"),
            # Shown escaped: neither the terminal's title nor its screen is touched.
            (["\x1b]2;PWNED\a\x1b[2J"],
             b"'\\033]2;PWNED\\007\\033[2J' is not a date such as 15.05.1990 or 1990-05-15"),
        ]
        for args, problem in cases:
            with self.subTest(args=args):
                result = run(*args)
                self.assertEqual(result.returncode, 64)
                self.assertEqual(result.stdout, b"")
                self.assertEqual(result.stderr, b"fortune-teller: " + problem + b"\n" + TRY_HELP)


class OneShotReadings(unittest.TestCase):
    def test_same_reading_as_the_dialogue(self):
        cases = [
            (["15.05.1990"], b"15 5 1990\n"),
            (["15/5/90"], b"15 5 90\n"),
            (["1990-05-15"], b"15 5 1990\n"),
            (["31-12-06"], b"31 12 06\n"),
            (["23", "4", "1990"], b"23 4 1990\n"),  # the flattering date: status 1
            (["23.04.90"], b"23 4 90\n"),
            (["1.1.0"], b"1 1 0\n"),
        ]
        for args, answers in cases:
            with self.subTest(args=args):
                status, reading = reading_of_dialogue(answers)
                # Whatever is on standard input is left alone.
                result = run(*args, stdin_bytes=b"32 5 1990\n")
                self.assertEqual(result.returncode, status)
                self.assertEqual(result.stdout, reading)
                self.assertEqual(result.stderr, b"")
        transcript = (HERE / "transcripts" / "15-05-1990.txt").read_bytes()
        self.assertEqual(run("15.05.1990").stdout, transcript[BEFORE_READING:])
        self.assertEqual(run("23.4.90").returncode, 1)

    def test_impossible_date_is_scolded_on_standard_error(self):
        cases = [
            (["32.5.1990"], b"Poshel v gopu! Takogo ne bivaet!\n"),
            (["31", "4", "1990"], b"Idiot! V etom mesyaze net stol'ko dney! Vvody zanovo!\n"),
            (["1990-02-30"], b"Pridurok! V fevrale net stol'ko dney!\n"),
            (["15.5.150"], b"Stol'ko ne givut!\n"),
        ]
        for args, scolding in cases:
            with self.subTest(args=args):
                result = run(*args)
                self.assertEqual((result.returncode, result.stdout, result.stderr),
                                 (65, b"", scolding))

    def test_no_banner_and_no_pause_in_a_terminal(self):
        # The program's own terminal, with nobody pressing a key: it must end by itself.
        pid, master = pty.fork()
        if pid == 0:
            os.execv(PROGRAM, [PROGRAM, "15.05.1990"])
        output = read_to_end(master)
        status = wait_for_end(pid)
        os.close(master)
        self.assertIsNotNone(status, "the one-shot reading waited in a terminal")
        self.assertEqual(os.waitstatus_to_exitcode(status), 0)
        self.assertEqual(output.replace(b"\r\n", b"\n"), run("15.05.1990").stdout)


class StartUpFile(unittest.TestCase):
    def test_the_manual_pages_example_keeps_a_set_e_shell_going(self):
        # Both pages give the same line; `date` is stood in for, so that today is the
        # flattering date (status 1) or an ordinary one.
        english = pathlib.Path(MANUAL_PAGE)
        examples = {next(line for line in page.read_text(encoding="utf-8").split("\n")
                         if "date +" in line).replace("\\-", "-")
                    for page in (english, english.with_suffix(".ru.6"))}
        self.assertEqual(len(examples), 1, examples)
        example = examples.pop()
        with tempfile.TemporaryDirectory(prefix="start-up-") as folder:
            stand_ins = pathlib.Path(folder)
            (stand_ins / "fortune-teller").symlink_to(pathlib.Path(PROGRAM).resolve())
            for today, status in (("23.04", 1), ("15.05", 0)):
                with self.subTest(today=today):
                    date = stand_ins / "date"
                    date.write_text(f"#!/bin/sh\necho {today}\n")
                    date.chmod(0o755)
                    self.assertEqual(run(f"{today}.1990").returncode, status)
                    env = dict(os.environ, PATH=f"{stand_ins}{os.pathsep}{os.environ['PATH']}")
                    result = subprocess.run(["sh", "-e", "-c", example + "\necho went on"],
                                            capture_output=True, timeout=20, env=env,
                                            start_new_session=True)
                    self.assertEqual((result.returncode, result.stdout, result.stderr),
                                     (0, run(f"{today}.1990").stdout + b"went on\n", b""))


if __name__ == "__main__":
    PROGRAM, VERSION, MANUAL_PAGE = sys.argv[1:4]
    del sys.argv[1:4]
    unittest.main(verbosity=2)
