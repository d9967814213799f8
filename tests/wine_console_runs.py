#!/usr/bin/env python3
"""Runs the Windows program under wine in a real console: a tmux pane of a tmux server of
its own, whose terminal wine turns into the program's console. Keys are pressed with tmux
and the screen is read back as tmux draws it.
Usage: wine_console_runs.py WINE-COMMAND... WINDOWS-PROGRAM"""

import contextlib
import os
import pathlib
import re
import shlex
import subprocess
import sys
import tempfile
import unittest

import banner
import texts
from harness import poll
from narrow_screen import assert_broken_at_blanks, reading_of

COMMAND = None
HERE = pathlib.Path(__file__).resolve().parent

TRANSCRIPT = (HERE / "transcripts" / "15-05-1990.txt").read_text()
BANNER_ROWS = [TRANSCRIPT[i:i + banner.WIDTH]
               for i in range(0, banner.ROWS * banner.WIDTH, banner.WIDTH)]
DAY_PROMPT = texts.DAY.decode().rstrip()
# The last line of the reading for 15 May 1990, written just before the last pause.
LAST_LINE = TRANSCRIPT.rstrip("\n").rsplit("\n", 1)[1]
# Only a guard against a hung run; nothing here depends on how fast wine is.
PATIENCE_SECONDS = 60


@contextlib.contextmanager
def on_a_russian_system():
    """The program's command as a Russian system starts it: wine takes the user interface
    language and the code pages from the POSIX locale it runs in, which must exist, so one
    of our own, in a folder that LOCPATH names."""
    with tempfile.TemporaryDirectory(prefix="wine-locale-") as folder:
        subprocess.run(["localedef", "-i", "ru_RU", "-f", "UTF-8",
                        os.path.join(folder, "ru_RU.UTF-8")], check=True, timeout=60)
        yield ["env", f"LOCPATH={folder}", "LC_ALL=ru_RU.UTF-8", *COMMAND]


class Console:
    """The program (or the given command) running in a tmux pane of the given size."""

    def __init__(self, columns, rows=30, command=None):
        self.dir = tempfile.TemporaryDirectory()
        folder = pathlib.Path(self.dir.name)
        config = folder / "tmux.conf"
        # Keep the pane when the program ends, to read what it showed last.
        config.write_text("set -g remain-on-exit on\nset -g history-limit 1000\n")
        self.tmux = ["tmux", "-S", str(folder / "socket"), "-f", str(config)]
        # The exit status is kept by a shell around the program, not asked of tmux: when
        # wine's console closes the terminal before the program has exited, tmux never
        # learns the status of its dead pane.
        self.status = folder / "status"
        keeper = ['sh', '-c', '"$@"; echo $? >"$0.new" && mv "$0.new" "$0"', str(self.status)]
        subprocess.run(self.tmux + ["new-session", "-d", "-x", str(columns), "-y", str(rows),
                                    shlex.join(keeper + (command or COMMAND))], check=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        subprocess.run(self.tmux + ["kill-server"], capture_output=True)
        self.dir.cleanup()

    def screen(self):
        """The pane's lines, the scrolled-off ones included, without trailing blanks."""
        shown = subprocess.run(self.tmux + ["capture-pane", "-p", "-S", "-"], check=True,
                               capture_output=True, text=True).stdout
        return [line.rstrip() for line in shown.split("\n")]

    def press(self, *keys):
        subprocess.run(self.tmux + ["send-keys"] + list(keys), check=True)

    def type(self, text):
        subprocess.run(self.tmux + ["send-keys", "-l", text], check=True)

    def dead_status(self):
        """The exit status once the program has ended, else None."""
        return int(self.status.read_text()) if self.status.exists() else None

    def wait_until(self, test, what):
        if not poll(test, PATIENCE_SECONDS):
            raise AssertionError(f"never saw {what}; the screen:\n" + "\n".join(self.screen()))

    def wait_for_text(self, text):
        self.wait_until(lambda: any(text in line for line in self.screen()), repr(text))

    def wait_for_end(self):
        self.wait_until(lambda: self.dead_status() is not None, "the program end")
        return self.dead_status()


def in_windows_shell(*before):
    """The program started from a Windows shell, cmd, which stays in the console after the
    program and reads whatever the console's input still holds; `before`, commands the
    shell runs first."""
    program = "Z:" + str(pathlib.Path(COMMAND[-1]).resolve()).replace("/", "\\")
    return COMMAND[:-1] + ["cmd.exe", "/k", " && ".join([*before, program])]


def shell_prompt(line):
    """Whether the line is cmd's prompt, waiting for a command: the folder, then '>'."""
    return re.fullmatch(r"[A-Z]:\\.*>", line) is not None


def shows_banner(screen):
    return any(screen[i:i + len(BANNER_ROWS)] == BANNER_ROWS for i in range(len(screen)))


class WineConsoleRuns(unittest.TestCase):
    def test_space_and_an_arrow_each_end_a_pause(self):
        # Beyond ASCII: a Latin letter and a Cyrillic one, which most code pages lack.
        for first, last in (("Space", "Up"), ("Left", "Space"), ("é", "Ж"), ("Ж", "é")):
            with self.subTest(first=first, last=last), Console(80) as console:
                console.wait_for_text(BANNER_ROWS[-2])
                console.press(first)
                console.wait_for_text(DAY_PROMPT)
                console.type("15 5 1990")
                console.press("Enter")
                console.wait_for_text(LAST_LINE)
                self.assertIsNone(console.dead_status(), "the last pause must wait for a key")
                console.press(last)
                self.assertEqual(console.wait_for_end(), 0)

    def test_a_pause_takes_one_key_and_leaves_the_rest_to_the_prompts(self):
        # Had the pause not taken the 9, the day would read 915 and be scolded. A character
        # beyond U+FFFF is one key too, though the console gives it as two UTF-16 halves.
        for key in ("9", "\N{GRINNING FACE}"):
            with self.subTest(key=key), Console(80) as console:
                console.wait_for_text(BANNER_ROWS[-2])
                console.type(key)
                console.wait_for_text(DAY_PROMPT)
                console.type("15 5 1990")
                console.press("Enter")
                console.wait_for_text(LAST_LINE)
                self.assertFalse(any("Poshel v gopu" in line for line in console.screen()))
                console.press("Down")
                self.assertEqual(console.wait_for_end(), 0)

    def test_nothing_typed_after_the_last_key_reaches_the_shell(self):
        with Console(80, command=in_windows_shell()) as console:
            console.wait_for_text(BANNER_ROWS[-2])
            console.press("Space")
            console.wait_for_text(DAY_PROMPT)
            console.type("15 5 1990")
            console.press("Enter")
            console.wait_for_text(LAST_LINE)
            # One burst: the key for the pause, and a command for the shell after it.
            console.press("x", "echo LEAKED", "Enter")
            console.wait_until(lambda: any(map(shell_prompt, console.screen())),
                               "the shell's prompt")
            console.type("echo DONE")
            console.press("Enter")
            console.wait_until(lambda: "DONE" in console.screen(), "the shell's answer")
            self.assertNotIn("LEAKED", console.screen())

    def test_the_cyrillic_reading_on_screen(self):
        # Through WriteConsoleW, whatever code page the console has; the hint is wiped out
        # whole, one column a letter.
        hint = texts.CYRILLIC_HINT.decode()
        with Console(80, command=COMMAND + ["--cyrillic"]) as console:
            console.wait_for_text(hint)
            self.assertTrue(shows_banner(console.screen()))
            console.press("Space")
            console.wait_for_text(texts.CYRILLIC_DAY.decode().rstrip())
            self.assertNotIn(hint, "\n".join(console.screen()))
            console.type("15 5 1990")
            console.press("Enter")
            console.wait_for_text(texts.CYRILLIC_LAST_VERDICT.decode())
            screen = console.screen()
            for line in ("Ты родился в Международный день семьи!",
                         "Сами вы считаете, что вы умнейший человек в мире",
                         "Ваш любимый человек думает о вас как о размандяе",
                         "Уровень вашей удачи — 45%."):
                self.assertIn(line, screen)
            console.press("Space")
            self.assertEqual(console.wait_for_end(), 0)

    def test_answers_typed_ahead_show_after_their_prompts(self):
        # As a terminal shows them: each prompt on a line of its own, with its answer. On a
        # Russian system the console's code page is 866, and the answer is shown as typed.
        with on_a_russian_system() as russian:
            for command, day, answers, shown in (
                    (COMMAND, texts.DAY, "15 5 1990",
                     [texts.MONTH + b"5", texts.YEAR + b"1990"]),
                    (russian, texts.CYRILLIC_DAY, "15 жа",
                     [texts.CYRILLIC_MONTH + "жа".encode()])):
                with self.subTest(answers=answers), Console(80, command=command) as console:
                    console.wait_until(lambda: shows_banner(console.screen()), "the banner")
                    console.press("Space")
                    console.wait_for_text(day.decode().rstrip())
                    console.type(answers)
                    console.press("Enter")
                    console.wait_for_text(shown[-1].decode())
                    for line in shown:
                        self.assertIn(line.decode(), console.screen())

    def test_a_c1_control_typed_ahead_is_spelled_out_in_an_iso_8859_code_page(self):
        # Code page 28605, ISO-8859-15, keeps the C1 controls at 0x80 to 0x9F: NEL (U+0085),
        # typed ahead, would start a new line.
        with Console(80, command=in_windows_shell("chcp 28605 >nul")) as console:
            console.wait_until(lambda: shows_banner(console.screen()), "the banner")
            console.press("Space")
            console.wait_for_text(DAY_PROMPT)
            console.type("15 \x85x")
            console.press("Enter")
            console.wait_for_text(texts.MONTH.decode())
            self.assertIn(texts.MONTH.decode() + "M-^Ex", console.screen())

    def test_a_message_quotes_an_argument_as_typed(self):
        # On a Russian system, whose ANSI code page (1251) the arguments would arrive in.
        with on_a_russian_system() as command:
            for args, message in (
                    (["15", "мая", "1990"], "fortune-teller: the month 'мая' is not a number"),
                    (["--cyrillic", "31.4.1990"],
                     "Идиот! В этом месяце нет столько дней! Вводи заново!")):
                with self.subTest(args=args), Console(80, command=command + args) as console:
                    self.assertEqual(console.wait_for_end(), 64 if "мая" in args else 65)
                    self.assertIn(message, console.screen())

    def test_each_banner_row_on_a_line_of_its_own(self):
        # 80 columns take the rows as they come; any other width needs a line end after
        # each, or the picture runs on across the lines.
        for columns in (80, 100, 132):
            with self.subTest(columns=columns), Console(columns) as console:
                console.wait_until(lambda: shows_banner(console.screen()),
                                   "the 23 banner rows one below the other")

    def test_a_narrow_console_breaks_the_reading_at_blanks(self):
        # The console moves on at its edge by itself: a row that fills it gets no line end
        # after it, which would leave an empty row.
        for options, prompts, transcript, hint in (
                ([], texts.PROMPTS, "15-05-1990.txt", texts.HINT.decode()),
                (["--cyrillic"], texts.CYRILLIC_PROMPTS, "15-05-1990.cyrillic.txt",
                 texts.CYRILLIC_HINT.decode())):
            with self.subTest(options=options), Console(38, command=COMMAND + options) as console:
                console.wait_for_text(hint)
                console.press("Space")
                # One answer at each prompt, each echoed by the console with its line end.
                # The prompts leave too little room for a whole date: each answer goes on
                # the row below its prompt.
                for answer, prompt in zip(("15", "5", "1990"), prompts.decode().split(". ")):
                    console.wait_until(lambda: console.screen()[-3:] == [prompt + ".", "", ""],
                                       repr(prompt))
                    console.type(answer)
                    console.press("Enter")
                console.wait_until(lambda: console.screen()[-2:] == [hint, ""], "the last hint")
                screen = console.screen()
                answered = max(i for i, row in enumerate(screen) if row.endswith("1990"))
                rows = screen[answered + 1:-2]
                while rows and not rows[0]:
                    rows.pop(0)
                assert_broken_at_blanks(self, rows, reading_of(transcript, prompts), 38)
                console.press("Space")
                self.assertEqual(console.wait_for_end(), 0)


if __name__ == "__main__":
    COMMAND = sys.argv[1:]
    del sys.argv[1:]
    unittest.main(verbosity=2)
