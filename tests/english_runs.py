#!/usr/bin/env python3
"""Runs the built program in its English edition, piped and in tmux: only --english
chooses it, the last edition option winning, whatever the locale; its bytes are plain
ASCII in every character set; and a narrow screen breaks its words at blanks.
Usage: english_runs.py PATH-TO-PROGRAM
"""

import os
import pathlib
import sys
import unittest

import texts
from cyrillic_runs import make_locales, run
from harness import needs
from terminal_driver import TmuxScreen

HERE = pathlib.Path(__file__).resolve().parent
LATIN = (HERE / "transcripts" / "15-05-1990.txt").read_bytes()
CYRILLIC = (HERE / "transcripts" / "15-05-1990.cyrillic.txt").read_bytes()
ENGLISH = (HERE / "transcripts" / "15-05-1990.english.txt").read_bytes()
BEFORE_READING = texts.before_reading(texts.ENGLISH_PROMPTS)


class Choosing(unittest.TestCase):
    def test_only_the_option_chooses_english(self):
        cases = [
            (("--english",), None, ENGLISH),
            (("--english",), "ru_RU.UTF-8", ENGLISH),
            ((), "en_US.UTF-8", LATIN),
            ((), "en_GB.UTF-8", LATIN),
            (("--cyrillic", "--english"), None, ENGLISH),
            (("--english", "--latin"), "C", LATIN),
            (("--english", "--cyrillic"), "en_US.UTF-8", CYRILLIC),
        ]
        for args, locale, expected in cases:
            with self.subTest(args=args, locale=locale):
                result = run(*args, locale=locale)
                self.assertEqual((result.returncode, result.stdout), (0, expected))

    def test_one_shot_reading_scolding_and_help(self):
        result = run("15.05.1990", "--english", stdin_bytes=b"")
        self.assertEqual((result.returncode, result.stdout, result.stderr),
                         (0, ENGLISH[BEFORE_READING:], b""))
        flattering = run("--english", "23.4.1990", stdin_bytes=b"")
        self.assertEqual(flattering.returncode, 1)
        self.assertTrue(flattering.stdout.startswith(b"You think you're the modest type\n"))
        scolded = run("--english", "31.4.1990", stdin_bytes=b"")
        self.assertEqual((scolded.returncode, scolded.stdout, scolded.stderr),
                         (65, b"", b"Idiot! This month hasn't got that many days! Try again!\n"))
        latin_help = run("--help").stdout
        self.assertEqual(run("--english", "--help", locale="ru_RU.UTF-8").stdout, latin_help)
        self.assertIn(b"--english", latin_help)

    def test_a_word_at_a_prompt_is_scolded_in_english(self):
        result = run("--english", stdin_bytes=b"fifteenth\n5\n1990\n")
        self.assertTrue(result.stdout[BEFORE_READING:].startswith(
            b"Up your ass! There's no such day!\n"))


@needs("localedef")
class CharacterSets(unittest.TestCase):
    def test_the_same_ascii_in_every_cyrillic_set(self):
        folder, made = make_locales()
        self.addCleanup(folder.cleanup)
        self.assertIn("ru_RU.KOI8-R", made, "localedef made no KOI8-R locale")
        for name in made:
            with self.subTest(locale=name):
                result = run("--english", locale=name, extra_env={"LOCPATH": folder.name})
                self.assertEqual((result.stdout, result.stderr), (ENGLISH, b""))


@needs("tmux")
class NarrowScreen(TmuxScreen, unittest.TestCase):
    """A game in English on 38 columns: each line broken at blanks, never in a word."""

    def setUp(self):
        self.socket = f"english-runs-{os.getpid()}"
        self.tmux("new-session", "-d", "-x", "38", "-y", "40", "env", "LC_ALL=C.UTF-8",
                  PROGRAM, "--english")
        self.kill_server_at_cleanup()
        self.tmux("set-option", "-t", ":0", "remain-on-exit", "on")

    def test_a_game_breaks_at_blanks(self):
        self.wait_for(texts.ENGLISH_HINT.decode())
        self.tmux("send-keys", "-t", ":0", "Space")
        self.wait_for(texts.ENGLISH_DAY.decode().strip())
        self.tmux("send-keys", "-t", ":0", "-l", "15 5 1990\r")
        lines = self.wait_for(texts.ENGLISH_LAST_VERDICT.decode())
        shown = " ".join(line.strip() for line in lines if line.strip())
        for line in ENGLISH[BEFORE_READING:].decode().split("\n"):
            words = " ".join(line.split())
            if words and len(line) > 38:
                self.assertIn(words, shown)
        # Every row holds whole words: each ends at a blank or the line's end.
        reading = lines[next(i for i, line in enumerate(lines)
                             if line.startswith("You were born")):]
        words = set(ENGLISH.decode().split()) | set(texts.ENGLISH_HINT.decode().split())
        for row in filter(None, (line.strip() for line in reading)):
            self.assertTrue(set(row.split()) <= words, row)


PROGRAM = None

if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    sys.modules["cyrillic_runs"].PROGRAM = PROGRAM
    unittest.main(verbosity=2)
