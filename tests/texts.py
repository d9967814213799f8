"""The program's own texts that the end-to-end tests look for, as the Latin edition writes
them."""

# The three prompts, each 33 characters with its closing blank; the answer follows on the
# same line.
DAY = b"Vvedite  den'  vashego rogdenia. "
MONTH = b"Vvedite mesyaz vashego rogdenia. "
YEAR = b"Vvedite  god  vashego  rogdenia. "
PROMPTS = DAY + MONTH + YEAR

# The line ends that scroll the screen after the banner's pause and after the answers.
SCROLL_LINES = 23

# The hint a pause shows on a terminal, and how the key wipes it out again.
HINT = b"Nagmite lubuu klavishu..."
WIPE = b"\r" + b" " * len(HINT) + b"\r"

# The last line of every ordinary reading.
LAST_VERDICT = b"U vas est' belie i chernie polosi v gizni!"

# The line that follows every usage error on standard error.
TRY_HELP = b"Try 'fortune-teller --help'.\n"
