#!/usr/bin/env python3
"""Each Cyrillic line of the transcript of every row, spelt back into Latin letters by one
plain letter table, has the words of its Latin line, each within a few edits: a row moved,
swapped or reworded in one edition shows up here, while the Latin edition's loose
spellings (g for zh, z for ts, i for y, a soft sign left out) cost an edit each.

    cyrillic_spelling.py TRANSCRIPT
"""

import re
import sys

import texts

# One Latin spelling per Cyrillic letter, the one the Latin texts use most.
LETTERS = {
    "а": "a", "б": "b", "в": "v", "г": "g", "д": "d", "е": "e", "ё": "e", "ж": "g",
    "з": "z", "и": "i", "й": "i", "к": "k", "л": "l", "м": "m", "н": "n", "о": "o",
    "п": "p", "р": "r", "с": "s", "т": "t", "у": "u", "ф": "f", "х": "h", "ц": "z",
    "ч": "ch", "ш": "sh", "щ": "sh", "ъ": "'", "ы": "i", "ь": "'", "э": "e", "ю": "u",
    "я": "ya",
}


def to_latin(text):
    out = []
    for c in text:
        low = c.lower()
        if low not in LETTERS:
            out.append(c)
        elif c == low:
            out.append(LETTERS[low])
        else:
            out.append(LETTERS[low].capitalize())
    return "".join(out)


def edits(a, b):
    """Levenshtein distance: insertions, deletions and substitutions of one character."""
    row = list(range(len(b) + 1))
    for i, ca in enumerate(a, 1):
        previous, row[0] = row[0], i
        for j, cb in enumerate(b, 1):
            previous, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, previous + (ca != cb))
    return row[-1]


# Abbreviations the Latin edition writes in Latin letters of their own.
ABBREVIATIONS = {"USA": "SShA", "CCCP": "SSSR"}

# Words the Latin edition writes in English or too loosely for a few edits, and the Russian
# word the Cyrillic edition writes for them.
OWN_SPELLINGS = {"Halloween": "Hellouin", "Salagan": "Sagaalgan", "sex": "seks"}

# Rows the Cyrillic edition words otherwise on purpose, where the Latin's Russian is
# wrong: each Latin line and the one Cyrillic line it is spelt as, so a row moved onto
# one of them still fails.
MENDED = {
    "Ti prazdnuesh den' rogdenia cherez 4 goda?          ":
        "Ты празднуешь день рождения раз в четыре года?      ",
    "Ti rodilsya v Vsemirnii den' porodnennih chelovek!":
        "Ты родился во Всемирный день породненных городов!",
    "Ti rodilsya v den' drugbi, edineniya slavyan!":
        "Ты родился в День дружбы и единения славян!",
    "Ti rodilsya v den' primereniya i soglasiya!":
        "Ты родился в День согласия и примирения!",
}

# A word: letters, digits and the apostrophe that stands for the soft sign. Blanks, hyphens
# and punctuation only part words, so that a dash or a comma set right in one edition
# changes no word.
WORD = re.compile(r"[A-Za-z0-9']+")


def allowed(word):
    """A few edits: one, and one more for every four letters."""
    return 1 + len(word) // 4


def digits(word):
    return "".join(c for c in word if c.isdigit())


def mismatch(latin, cyrillic):
    """Why the Cyrillic line is not the Latin one spelt otherwise, or None."""
    if latin in MENDED:
        return None if MENDED[latin] == cyrillic else f"the mended row is '{MENDED[latin]}'"
    spelt = to_latin(cyrillic)
    latin_words, spelt_words = WORD.findall(latin), WORD.findall(spelt)
    if len(latin_words) != len(spelt_words):
        # A blank more or less inside a word ("hilyak e"): the whole line, nearly alike.
        distance = edits(latin.strip(), spelt.strip())
        return None if distance <= 2 else f"spells '{spelt}', other words"
    for latin_word, spelt_word in zip(latin_words, spelt_words):
        for abbreviation, spelling in ABBREVIATIONS.items():
            latin_word = latin_word.replace(abbreviation, spelling)
        latin_word = OWN_SPELLINGS.get(latin_word, latin_word)
        if digits(latin_word) != digits(spelt_word):
            return f"'{spelt_word}' has other digits than '{latin_word}'"
        # The soft sign is the one the Latin edition leaves out most; it costs nothing.
        distance = edits(latin_word.replace("'", ""), spelt_word.replace("'", ""))
        if distance > allowed(latin_word):
            return (f"'{spelt_word}' is {distance} edits from '{latin_word}' "
                    f"(at most {allowed(latin_word)})")
    return None


def halves(path):
    return texts.transcript_part(path, "Latin"), texts.transcript_part(path, "Cyrillic")


def main():
    latin, cyrillic = halves(sys.argv[1])
    failures = []
    if len(latin) != len(cyrillic):
        failures.append(f"{len(latin)} Latin lines but {len(cyrillic)} Cyrillic ones")
    for number, (lat, cyr) in enumerate(zip(latin, cyrillic), 1):
        if lat.startswith(("==", "--")):
            if lat != cyr:
                failures.append(f"line {number}: heading '{lat}' is '{cyr}' in Cyrillic")
            continue
        if cyr.isascii() and cyr.strip():
            failures.append(f"line {number}: no Cyrillic in '{cyr}'")
        problem = mismatch(lat, cyr)
        if problem:
            failures.append(f"line {number}: '{cyr}' for '{lat}': {problem}")
    for failure in failures:
        print(failure)
    print(f"{len(latin)} lines, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
