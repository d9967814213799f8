#!/usr/bin/env python3
"""Runs the built program in tmux on screens of other sizes than 80 by 25: on a narrow one
the reading breaks at blanks, never inside a word, and no row is left empty by a line's
padding; on a tall one the scroll moves the banner out of sight.
Usage: screen_size_runs.py PATH-TO-PROGRAM
"""

import os
import sys
import unittest

import banner
import texts
from harness import needs, poll
from narrow_screen import assert_broken_at_blanks, reading_of
from terminal_driver import TmuxScreen

PROGRAM = None

# Each edition's prompts, the transcript of a piped run with 15 5 1990, and its hint.
EDITIONS = {
    "latin": ([], texts.PROMPTS, "15-05-1990.txt", texts.HINT.decode()),
    "cyrillic": (["--cyrillic"], texts.CYRILLIC_PROMPTS, "15-05-1990.cyrillic.txt",
                 texts.CYRILLIC_HINT.decode()),
}


@needs("tmux")
class ScreenSizeRuns(TmuxScreen, unittest.TestCase):
    tmux_options = ("-u",)

    def start(self, columns, rows, options=()):
        """The program in a tmux server of its own, on a screen of that size."""
        self.socket = (f"screen-size-runs-{os.getpid()}-{self._testMethodName}-"
                       f"{columns}x{rows}{''.join(options)}")
        self.tmux("new-session", "-d", "-x", str(columns), "-y", str(rows),
                  "env", "LC_ALL=C.UTF-8", PROGRAM, *options)
        self.kill_server_at_cleanup()
        self.tmux("set-option", "-t", ":0", "remain-on-exit", "on")

    def keys(self, *keys):
        self.tmux("send-keys", "-t", ":0", *keys)

    def test_a_narrow_screen_breaks_the_reading_at_blanks(self):
        for edition, (options, prompts, transcript, hint) in EDITIONS.items():
            with self.subTest(edition=edition):
                self.start(38, 30, options)
                self.wait_for(hint)
                self.keys("Space")
                self.wait_for(prompts.decode().split()[0])
                self.keys("-l", "15 5 1990\r")
                assert_broken_at_blanks(self, self.reading_shown(hint),
                                        reading_of(transcript, prompts), 38)

    def test_a_date_typed_on_one_line_starts_below_its_prompt(self):
        # 38 columns leave 5 after the day's prompt: the date would wrap inside itself.
        for edition, (options, prompts, _, hint) in EDITIONS.items():
            with self.subTest(edition=edition):
                self.start(38, 30, options)
                self.wait_for(hint)
                self.keys("Space")
                day = {"latin": texts.DAY, "cyrillic": texts.CYRILLIC_DAY}[edition]
                day = day.decode().rstrip()
                self.wait_for(day)
                self.keys("-l", "15.05.1990\r")
                lines = self.wait_for(hint)
                asked = next(i for i, line in enumerate(lines) if line.startswith(day))
                self.assertEqual(lines[asked:asked + 2], [day, "15.05.1990"])

    def test_a_tall_screen_is_cleared_as_one_of_25_rows(self):
        reading = reading_of("15-05-1990.txt", texts.PROMPTS)
        for rows in (25, 50):
            with self.subTest(rows=rows):
                self.start(80, rows)
                self.wait_for(texts.HINT.decode())
                self.keys("Space")
                self.wait_for(texts.DAY.decode().rstrip())
                # The same view on either height: the banner's last row, a bare rule of
                # asterisks, at the very top, nothing of its picture, the prompt at the
                # bottom.
                view = self.visible()
                self.assertEqual(len(view), rows)
                self.assertEqual(view[0], banner.LAST_ROW.decode(), view)
                self.assertEqual(view[1:-1], [""] * (rows - 2), view)
                self.assertEqual(view[-1], texts.DAY.decode().rstrip())
                # After the answers, nothing but the reading and the hint under it.
                self.keys("-l", "15 5 1990\r")
                self.wait_for(texts.LAST_VERDICT.decode())
                self.wait_for_view_ending(texts.HINT.decode())
                view = self.visible()
                self.assertEqual([row for row in view if row], reading + [texts.HINT.decode()])

    def visible(self):
        """The rows the screen shows now, without the history above them."""
        return self.tmux("capture-pane", "-p").decode().split("\n")[:-1]

    def wait_for_view_ending(self, text):
        if not poll(lambda: [row for row in self.visible() if row][-1:] == [text]):
            self.fail(f"{text!r} never ended the view: {self.visible()}")

    def reading_shown(self, hint):
        """The screen's rows between the year's answer and the last pause's hint, the
        scroll's empty rows before them left out."""
        def answered_then_hint():
            lines = self.screen_lines()
            answered = [i for i, line in enumerate(lines) if line.endswith("1990")]
            hints = [i for i, line in enumerate(lines) if line == hint]
            if answered and hints and hints[-1] > answered[-1]:
                return [lines[answered[-1] + 1:hints[-1]]]
            return None
        found = poll(answered_then_hint)
        if not found:
            self.fail(f"no hint under the answer: {self.screen_lines()}")
        shown = found[0]
        while shown and not shown[0]:
            shown.pop(0)
        return shown


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
