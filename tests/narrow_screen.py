"""What a narrow screen must show of a reading, for the end-to-end tests: each line of it
broken at blanks into rows of whole words, and no row left empty by a line's padding."""

import pathlib

import texts

HERE = pathlib.Path(__file__).resolve().parent


def reading_of(transcript, prompts):
    """The reading's lines in a piped run, trailing blanks left out: what follows the
    banner, the prompts and the two scrolls in the transcript."""
    whole = (HERE / "transcripts" / transcript).read_bytes()
    reading = whole[texts.before_reading(prompts):]
    return [line.rstrip() for line in reading.decode().splitlines()]


def assert_broken_at_blanks(test, rows, lines, columns):
    """Checks that `rows` (as the screen shows them, trailing blanks left out) are `lines`,
    each broken into rows of whole words no wider than `columns`: a word cut at the edge
    would be two words here, and an empty row none."""
    test.assertTrue(all(len(row) <= columns for row in rows), rows)
    shown_rows = iter(rows)
    for line in lines:
        shown = []
        while len(shown) < len(line.split()):
            row = next(shown_rows, None)
            test.assertTrue(row, f"{line!r} ends in {shown}: {rows}")
            shown += row.split()
        test.assertEqual(shown, line.split(), rows)
    test.assertIsNone(next(shown_rows, None), rows)
    # Some of these lines are wider than the screen: the screen must break some.
    test.assertGreater(len(rows), len(lines))
