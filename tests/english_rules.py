#!/usr/bin/env python3
"""Every English line of the transcript of every row, and what the program writes in
English for every day of a year, for the years with remarks of their own and for the
flattering date, against a small table of rules that no dictionary sees: plain ASCII,
no word left of the Latin edition's Russian, the marks and capitals set as English sets
them.

    english_rules.py TRANSCRIPT PROGRAM
"""

import re
import sys

import texts
from cyrillic_rules import readings

# A pattern that must not match, and what English writes instead.
RULES = [
    (r"[^\x20-\x7e]", "plain ASCII"),
    (r" [!?,;)]", "no blank before a mark"),
    (r",(?! )(?!$)", "a blank after a comma"),
    (r"\w\(", "a blank before a bracket"),
    (r"\S  +\S", "one blank between words"),
    (r"[.!?] [a-z]", "a capital after a full stop, '!' or '?'"),
    (r"\b[aA] (?!eu|one)[aeioAEIO]", "'an' before a vowel"),
    (r"\b[aA]n [b-df-hj-np-tv-zB-DF-HJ-NP-TV-Z]", "'a' before a consonant"),
]

# The prompts' inner blanks line up the ends of the three prompts, one under another.
PROMPT = "Type in the "

# Words of the Latin edition that are English words too, or names that both editions write.
SHARED = {"a", "so", "idiot", "lamer", "nudist", "sadist", "vandal", "radio", "sex", "kaput",
          "usa", "halloween", "borodino", "kursk", "korvaldes", "divevudiziv", "zazuvizuzida"}
WORD = re.compile(r"[A-Za-z']+")


def words(line):
    return {word.strip("'").lower() for word in WORD.findall(line)}


def rows(path, edition):
    return [line for line in texts.transcript_part(path, edition)
            if not line.startswith(("==", "--"))]


def breaches(line, russian):
    if line.startswith(PROMPT):
        line = re.sub(r"  +", " ", line)
    found = [why for pattern, why in RULES if re.search(pattern, line)]
    left = sorted(words(line) & russian)
    if left:
        found.append(f"Latin edition's words left: {', '.join(left)}")
    return found


def main():
    transcript, program = sys.argv[1], sys.argv[2]
    russian = {word for line in rows(transcript, "Latin") for word in words(line)} - SHARED
    failures = []
    sources = [("every row", rows(transcript, "English")), *readings(program, "--english")]
    for source, lines in sources:
        for line in lines:
            for why in breaches(line, russian):
                failures.append(f"{source}: '{line}': {why}")
    for failure in sorted(set(failures)):
        print(failure)
    print(f"{len(sources)} texts, {len(set(failures))} breaches")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
