#!/usr/bin/env python3
"""Every English word of the transcript of every row is one that hunspell's American
dictionary knows, or one on the short list of names and slang beside this test.

    english_dictionary.py TRANSCRIPT WORD_LIST

Without hunspell or its English dictionary the test says so and exits 77 (skipped).
"""

import re
import sys

import texts
from cyrillic_dictionary import SKIPPED, listed, unknown_to_hunspell

# A word: letters, with an apostrophe inside (don't) but not a possessive's, which
# hunspell is given without its ending.
WORD = re.compile(r"[A-Za-z]+(?:'[a-rt-z][A-Za-z]*)*")


def main():
    transcript, list_path = sys.argv[1], sys.argv[2]
    lines = [line for line in texts.transcript_part(transcript, "English")
             if not line.startswith(("==", "--"))]
    words = set(WORD.findall("\n".join(lines)))
    short_list = listed(list_path)
    # A word in capitals for emphasis is the word, as its list entry is.
    to_check = sorted(word for word in words
                      if word not in short_list and word.capitalize() not in short_list)
    unknown = unknown_to_hunspell(to_check, "en_US")
    if unknown is None:
        print("hunspell with its English dictionary (Debian: hunspell hunspell-en-us) is not "
              "installed: the English words are not checked")
        return SKIPPED

    failures = [f"'{word}' is neither in the English dictionary nor on {list_path}"
                for word in sorted(unknown)]
    used = words | {word.capitalize() for word in words}
    failures += [f"'{word}' on {list_path} is in no table" for word in sorted(short_list - used)]
    known = unknown_to_hunspell(sorted(short_list), "en_US")
    failures += [f"'{word}' on {list_path} is in the dictionary: take it off the list"
                 for word in sorted(short_list) if word not in known]
    for failure in failures:
        print(failure)
    print(f"{len(words)} English words, {len(short_list)} of them on the list, "
          f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
