"""The program's own texts that the end-to-end tests look for, as the Latin edition writes
them, and a few as the Cyrillic edition does (in UTF-8), and where a piped game's reading
begins."""

import banner

# The three prompts, each 33 characters with its closing blank; the answer follows on the
# same line.
DAY = b"Vvedite  den'  vashego rogdenia. "
MONTH = b"Vvedite mesyaz vashego rogdenia. "
YEAR = b"Vvedite  god  vashego  rogdenia. "
PROMPTS = DAY + MONTH + YEAR

# The line ends that scroll the screen after the banner's pause and after the answers.
SCROLL_LINES = 23


def before_reading(prompts):
    """How many bytes a piped game writes before its reading: the banner, the scroll, the
    three `prompts` (PROMPTS or CYRILLIC_PROMPTS), the scroll."""
    return banner.LENGTH + 2 * SCROLL_LINES + len(prompts)


# The hint a pause shows on a terminal, the carriage return that puts the cursor back at
# its start for the wait, and how the key wipes it out again.
HINT = b"Nagmite lubuu klavishu..."
AFTER_HINT = b"\r"
WIPE = b"\r" + b" " * len(HINT) + b"\r"

# The last line of every ordinary reading.
LAST_VERDICT = b"U vas est' belie i chernie polosi v gizni!"

# The line that follows every usage error on standard error.
TRY_HELP = b"Try 'fortune-teller --help'.\n"

# The Cyrillic edition: its prompts line up at 31 columns, the hint is 24 wide.
CYRILLIC_DAY = "Введите  день вашего рождения. ".encode()
CYRILLIC_MONTH = "Введите месяц вашего рождения. ".encode()
CYRILLIC_YEAR = "Введите  год  вашего рождения. ".encode()
CYRILLIC_PROMPTS = CYRILLIC_DAY + CYRILLIC_MONTH + CYRILLIC_YEAR
CYRILLIC_HINT = "Нажмите любую клавишу...".encode()
CYRILLIC_LAST_VERDICT = "У вас есть белые и черные полосы в жизни!".encode()

# The English edition: its prompts are as wide as the Latin ones.
ENGLISH_DAY = b"Type in the  day  of your birth. "
ENGLISH_MONTH = b"Type in the month of your birth. "
ENGLISH_YEAR = b"Type in the  year of your birth. "
ENGLISH_PROMPTS = ENGLISH_DAY + ENGLISH_MONTH + ENGLISH_YEAR
ENGLISH_HINT = b"Press any key..."
ENGLISH_LAST_VERDICT = b"Your life has its ups and downs!"

# The editions in the order the transcript of every row holds them, under a heading each.
TRANSCRIPT_EDITIONS = ("Latin", "Cyrillic", "English")


def transcript_part(path, edition):
    """The lines of one edition's part of the transcript of every row (`edition` one of
    TRANSCRIPT_EDITIONS), headings and all."""
    with open(path, encoding="utf-8") as f:
        text = f.read().removesuffix("\n")
    parts = {}
    for part in text.split("#### ")[1:]:
        name, _, body = part.partition("\n")
        parts[name] = body.removesuffix("\n").split("\n")
    return parts[edition]
