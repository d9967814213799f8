#!/usr/bin/env python3
"""Runs the built program with piped input and no terminal, and checks its exact bytes and
exit status. Usage: piped_runs.py PATH-TO-PROGRAM"""

import os
import pathlib
import platform
import select
import socket
import struct
import subprocess
import sys
import tempfile
import unittest

import banner
import texts
from harness import poll
from terminal_driver import wait_for_poll

PROGRAM = None
HERE = pathlib.Path(__file__).resolve().parent

SCROLL = b"\n" * texts.SCROLL_LINES
DAY = texts.DAY
PROMPTS = texts.PROMPTS
# The system call number of read, where this machine is known.
READ_CALL = {"x86_64": "0", "aarch64": "63"}.get(platform.machine())


def run(stdin_bytes, **kwargs):
    # A new session has no controlling terminal, so the pauses must return at once.
    return subprocess.run([PROGRAM], input=stdin_bytes, capture_output=True, timeout=20,
                          start_new_session=True, **kwargs)


def wait_until_reading(pid):
    """Waits until the process sleeps in a read of its standard input."""
    def reading():
        with open(f"/proc/{pid}/syscall") as call:
            fields = call.read().split()
        return fields[0] == READ_CALL and int(fields[1], 16) == 0
    if not poll(reading):
        raise AssertionError("the program never waited for more input")


def after_banner(output):
    return output[banner.LENGTH:]


class PipedRuns(unittest.TestCase):
    def test_whole_transcript_of_fifteenth_may_1990(self):
        expected = (HERE / "transcripts" / "15-05-1990.txt").read_bytes()
        for answers in (b"15\n5\n1990\n", b"15 5 1990", b"  15\t05\r\n1990\r\n",
                        b"15.05.1990\n", b"15/5/1990", b"15-05-1990\n"):
            with self.subTest(answers=answers):
                result = run(answers)
                self.assertEqual(result.returncode, 0)
                self.assertEqual(result.stdout, expected)
                self.assertEqual(result.stderr, b"")

    def test_same_date_same_bytes(self):
        first = run(b"31 12 2006\n")
        second = run(b"31 12 06\n")
        self.assertEqual(first.returncode, 0)
        self.assertEqual(first.stdout, run(b"31 12 2006\n").stdout)
        # The two ways of typing a year share the draws but not the year as typed.
        self.assertNotEqual(first.stdout, second.stdout)

    def test_each_rule_scolds_then_asks_again(self):
        cases = [
            (b"32 5 1990", b"Poshel v gopu! Takogo ne bivaet!"),
            (b"15 13 1990", b"Idi na hren! Nakolot' hochesh?"),
            (b"15 5 2007", b"Ti eshe ne rodilsya. Poshel von!"),
            (b"15 5 150", b"Stol'ko ne givut!"),
            (b"31 4 1990", b"Idiot! V etom mesyaze net stol'ko dney! Vvody zanovo!"),
            (b"30 2 1990", b"Pridurok! V fevrale net stol'ko dney!"),
            (b"15 May 1990", b"Idi na hren! Nakolot' hochesh?"),
        ]
        for bad, complaint in cases:
            with self.subTest(bad=bad):
                result = run(bad + b"\n2 1 1950\n")
                self.assertEqual(result.returncode, 0)
                rest = after_banner(result.stdout)
                self.assertTrue(rest.startswith(
                    SCROLL + PROMPTS + SCROLL + complaint + b"\n" + PROMPTS + SCROLL
                    + b"Sami vi scitaete, chto vi "), rest[:400])

    def test_flattering_date(self):
        for answers in (b"23 4 1990\n", b"23 4 90\n"):
            with self.subTest(answers=answers):
                result = run(answers)
                self.assertEqual(result.returncode, 1)
                self.assertTrue(result.stdout.endswith(
                    b"Vasha Kompania - Korvaldes Zazuvizuzida\n"
                    b"Uroven' vashei udachi - 100%\n"
                    b"Vi samii udachlivii!" + b" " * 28 + b"\n"))
        self.assertEqual(run(b"23 4 1991\n").returncode, 0)

    def test_end_of_input_ends_with_status_two(self):
        cases = [
            (b"", SCROLL + DAY + b"\n"),
            (b"15 5\n", SCROLL + PROMPTS + b"\n"),
            (b"32 5 1990\n", SCROLL + PROMPTS + SCROLL
             + b"Poshel v gopu! Takogo ne bivaet!\n" + DAY + b"\n"),
        ]
        for answers, rest in cases:
            with self.subTest(answers=answers):
                result = run(answers)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(after_banner(result.stdout), rest)

    def test_no_standard_input_at_all(self):
        result = subprocess.run([PROGRAM], stdin=subprocess.DEVNULL, capture_output=True,
                                timeout=20, start_new_session=True)
        self.assertEqual(result.returncode, 2)

    def test_failed_writes_and_reads_are_reported(self):
        transcript = (HERE / "transcripts" / "15-05-1990.txt").read_bytes()
        with open("/dev/full", "wb") as full:
            result = subprocess.run([PROGRAM], input=b"15 5 1990\n", stdout=full,
                                    stderr=subprocess.PIPE, timeout=20, start_new_session=True)
        self.assertEqual((result.returncode, result.stderr),
                         (74, b"fortune-teller: write error: No space left on device\n"))
        # With standard output closed, and the date never read: the output comes first.
        result = subprocess.run(["sh", "-c", 'exec "$0" >&-', PROGRAM], input=b"15 5 1990\n",
                                stderr=subprocess.PIPE, timeout=20, start_new_session=True)
        self.assertEqual((result.returncode, result.stderr),
                         (74, b"fortune-teller: write error: Bad file descriptor\n"))
        # Standard input that gives an error is not taken for its end.
        directory = os.open("/", os.O_RDONLY)
        try:
            result = subprocess.run([PROGRAM], stdin=directory, capture_output=True, timeout=20,
                                    start_new_session=True)
        finally:
            os.close(directory)
        self.assertEqual((result.returncode, result.stderr),
                         (74, b"fortune-teller: read error: Is a directory\n"))
        self.assertEqual(result.stdout, transcript[:banner.LENGTH] + SCROLL + DAY + b"\n")

    def test_read_error_after_the_date_still_counts(self):
        # The date comes whole, then the connection is reset while the program looks for
        # what follows it: the reading is told, and the error still decides the status.
        transcript = (HERE / "transcripts" / "15-05-1990.txt").read_bytes()
        with socket.create_server(("127.0.0.1", 0)) as server:
            client = socket.create_connection(server.getsockname())
            connection, _ = server.accept()
            with client, connection:
                program = subprocess.Popen([PROGRAM], stdin=client, stdout=subprocess.PIPE,
                                           stderr=subprocess.PIPE, start_new_session=True)
                client.close()
                connection.sendall(b"15 5 1990")
                wait_until_reading(program.pid)
                connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
                connection.close()  # a reset, not an end
                out, err = program.communicate(timeout=20)
        self.assertEqual((program.returncode, err),
                         (74, b"fortune-teller: read error: Connection reset by peer\n"))
        self.assertEqual(out, transcript)

    def test_an_empty_pipe_left_non_blocking_is_waited_for(self):
        # As some parents leave a pipe: the read that would wait fails with EAGAIN, which is
        # no error; the program sleeps until the date comes.
        transcript = (HERE / "transcripts" / "15-05-1990.txt").read_bytes()
        read_end, write_end = os.pipe()
        os.set_blocking(read_end, False)
        with os.fdopen(write_end, "wb") as answers:
            program = subprocess.Popen([PROGRAM], stdin=read_end, stdout=subprocess.PIPE,
                                       stderr=subprocess.PIPE, start_new_session=True)
            os.close(read_end)
            wait_for_poll(program.pid, (f"pipe:[{os.fstat(write_end).st_ino}]",), select.POLLIN)
            answers.write(b"15 5 1990\n")
        out, err = program.communicate(timeout=20)
        self.assertEqual((program.returncode, err), (0, b""))
        self.assertEqual(out, transcript)

    def test_answers_from_a_file(self):
        with tempfile.TemporaryFile() as answers:
            answers.write(b"15 5 1990\n")
            answers.seek(0)
            result = subprocess.run([PROGRAM], stdin=answers, capture_output=True, timeout=20,
                                    start_new_session=True)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout, (HERE / "transcripts" / "15-05-1990.txt").read_bytes())

    def test_dates_that_never_reach_a_nationality_still_end(self):
        for year in (b"0", b"1", b"2"):
            with self.subTest(year=year):
                result = run(b"1 1 " + year + b"\n")
                self.assertEqual(result.returncode, 0)
                self.assertIn(b"Vasha nazional'nost' - Marsianin  \n", result.stdout)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=2)
