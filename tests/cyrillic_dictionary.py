#!/usr/bin/env python3
"""Every Cyrillic word of the transcript of every row is one that hunspell's Russian
dictionary knows, or one on the short list of slang words and names beside this test.

    cyrillic_dictionary.py TRANSCRIPT SLANG_LIST

Without hunspell or its Russian dictionary the test says so and exits 77 (skipped).
"""

import re
import shutil
import subprocess
import sys

import texts

SKIPPED = 77
# A word starts after no letter, digit or hyphen: the ending of a number written out
# ("45-м") is no word of its own.
WORD = re.compile(r"(?<![\w-])[а-яёА-ЯЁ]+(?:-[а-яёА-ЯЁ]+)*")


def listed(path):
    with open(path, encoding="utf-8") as f:
        return {line.strip() for line in f if line.strip() and not line.startswith("#")}


def unknown_to_hunspell(words, dictionary="ru_RU"):
    """The words the dictionary does not know; None when there is no dictionary."""
    if shutil.which("hunspell") is None:
        return None
    result = subprocess.run(["hunspell", "-d", dictionary, "-i", "UTF-8", "-l"],
                            input="\n".join(words).encode(), capture_output=True, timeout=60)
    if result.returncode != 0 or b"Can't open" in result.stderr:
        return None
    return set(result.stdout.decode().split())


def main():
    transcript, slang_path = sys.argv[1], sys.argv[2]
    cyrillic = "\n".join(texts.transcript_part(transcript, "Cyrillic"))
    words = set(WORD.findall(cyrillic))
    slang = listed(slang_path)

    # hunspell takes a hyphenated word apart; a listed one is taken whole, and so is each
    # listed part.
    parts = {part for word in words - slang for part in word.split("-")}
    to_check = sorted(parts - slang)
    unknown = unknown_to_hunspell(to_check)
    if unknown is None:
        print("hunspell with its Russian dictionary (Debian: hunspell hunspell-ru) is not "
              "installed: the Cyrillic words are not checked")
        return SKIPPED

    failures = [f"'{word}' is neither in the Russian dictionary nor on {slang_path}"
                for word in sorted(unknown)]
    known = unknown_to_hunspell(sorted(slang))
    failures += [f"'{word}' on {slang_path} is in no table"
                 for word in sorted(slang - words - parts)]
    failures += [f"'{word}' on {slang_path} is in the dictionary: take it off the list"
                 for word in sorted(slang) if known is not None and word not in known
                 and "-" not in word]
    for failure in failures:
        print(failure)
    print(f"{len(words)} Cyrillic words, {len(slang)} of them on the list, "
          f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
