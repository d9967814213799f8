#!/usr/bin/env python3
"""Every Cyrillic line of the transcript of every row, and what the program writes in
Cyrillic for every day of a year and for the years with remarks of their own, against a
small table of the rules of Russian spelling and punctuation that a text table can break
without any word being misspelt.

    cyrillic_rules.py TRANSCRIPT PROGRAM
"""

import os
import re
import subprocess
import sys

import texts

VOWEL = "аиоуыэАИОУЫЭ"
CONSONANT = "бвгджзйклмнпрстфхцчшщБВГДЖЗЙКЛМНПРСТФХЦЧШЩ"

# A pattern that must not match, and what Russian writes instead.
RULES = [
    (rf"(?<![\w-])[оО] [{VOWEL}]", "'об' before a vowel"),
    (rf"(?<![\w-])[вВ] [вфВФ][{CONSONANT}]", "'во' before в or ф and a consonant"),
    (rf"(?<![\w-])[сС] [сзшжСЗШЖ][{CONSONANT}]", "'со' before с, з, ш or ж and a consonant"),
    (rf"(?<![\w-])[кК] [кгКГ][{CONSONANT}]", "'ко' before к or г and a consonant"),
    (r" [!?,;)]", "no blank before a mark"),
    (r",(?! )(?!$)", "a blank after a comma"),
    (r"\w\(", "a blank before a bracket"),
    (r"\S  +\S", "one blank between words"),
    (r"[.!?] [а-яё]", "a capital after a full stop, '!' or '?'"),
    (r"[A-Za-z]", "no Latin letter"),
    (r" - ", "a dash between words, not a hyphen"),
    (r"\S—|—\S", "a blank on each side of a dash"),
    (r"[ёЁ]", "е for ё, as the game writes it"),
    (r"\([^()]*\(", "no bracket inside a bracket"),
    (r"\w[:;]-?[()<>]", "a blank before a smiley"),
    (r"\d%(?!\.)", "a full stop after the luck's per cent"),
    # Slips of wording that no rule above sees.
    (r"породненных человек", "the day of twinned towns, 'породненных городов'"),
    (r"дружбы, единения", "'дружбы и единения'"),
    (r"через 4 года", "once in four years, 'раз в четыре года'"),
    (r"примирения и согласия", "'День согласия и примирения'"),
    (r"День пионеров", "'День пионерии'"),
]

# The sections of the transcript whose every line is a sentence, closed by its mark.
CLOSED_SECTIONS = ("== Remarks",)
CLOSING = re.compile(r"[.!?)]$")

# The prompts' inner blanks line up the ends of the three prompts, one under another.
PROMPT = "Введите"


def breaches(line):
    if line.startswith(PROMPT):
        line = re.sub(r"  +", " ", line)
    return [why for pattern, why in RULES if re.search(pattern, line)]


def transcript_lines(path):
    """The Cyrillic lines of the transcript, each with whether its section closes every
    line with a mark."""
    closed = False
    for line in texts.transcript_part(path, "Cyrillic"):
        if line.startswith("=="):
            closed = line.startswith(CLOSED_SECTIONS)
        elif not line.startswith("--"):
            yield line, closed


def dates():
    """Every day of a plain year, the years with remarks of their own, the flattering date."""
    days = [31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
    yield from (f"{day}.{month}.1977" for month, last in enumerate(days, 1)
                for day in range(1, last + 1))
    yield from (f"2.1.{year}" for year in (1941, 1942, 1943, 1944, 1945, 1991, 2000, 0))
    yield "23.4.1990"


def readings(program, option="--cyrillic"):
    """Each date of dates() and the lines of its reading in the edition `option` chooses."""
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANG"}
    for date in dates():
        result = subprocess.run([program, option, date], capture_output=True,
                                timeout=20, env=env, check=False)
        if result.returncode not in (0, 1):
            raise RuntimeError(f"{date}: status {result.returncode}, {result.stderr!r}")
        yield date, result.stdout.decode("utf-8").split("\n")


def main():
    transcript, program = sys.argv[1], sys.argv[2]
    failures = []
    rows = list(transcript_lines(transcript))
    for line, closed in rows:
        if closed and line and not CLOSING.search(line.rstrip()):
            failures.append(f"every row: '{line}': a closing mark")
    sources = [("every row", [line for line, _ in rows]), *readings(program)]
    for source, lines in sources:
        for line in lines:
            for why in breaches(line):
                failures.append(f"{source}: '{line}': {why}")
    for failure in sorted(set(failures)):
        print(failure)
    print(f"{len(sources)} texts, {len(set(failures))} breaches")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
