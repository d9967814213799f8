"""The banner's size, for the end-to-end tests: 23 rows of 80 characters."""

ROWS = 23
WIDTH = 80
# Written back to back, as on an 80-column screen or into a pipe, with its closing line end.
LENGTH = ROWS * WIDTH + 1

# The first and the last row, the version, and how the next-to-last row begins (with it).
FIRST_ROW = b"*********************************************** ****       *********************"
LAST_ROW = b"*" * WIDTH
VERSION = b"v 2.3"
LAST_ROW_START = VERSION + b"*****"
