#!/usr/bin/env python3
"""Checks that a Windows executable imports no DLL beyond those every Windows ships, so it
runs with nothing else installed. Usage: windows_imports.py OBJDUMP PROGRAM.exe"""

import subprocess
import sys
import unittest

OBJDUMP = None
PROGRAM = None

# Part of Windows itself: the kernel, the old C runtime that every Windows carries,
# and the universal C runtime with its api-ms-win-crt sets, part of Windows since 10.
SYSTEM_DLLS = {"kernel32.dll", "msvcrt.dll", "ucrtbase.dll", "user32.dll", "advapi32.dll"}
SYSTEM_PREFIXES = ("api-ms-win-",)


def imported_dlls():
    dump = subprocess.run([OBJDUMP, "-p", PROGRAM], check=True, capture_output=True,
                          text=True).stdout
    return [line.split(":", 1)[1].strip() for line in dump.splitlines()
            if line.strip().startswith("DLL Name:")]


class WindowsImports(unittest.TestCase):
    def test_only_dlls_that_windows_ships(self):
        dlls = imported_dlls()
        print("imports:", ", ".join(dlls))
        self.assertIn("kernel32.dll", [d.lower() for d in dlls])  # the listing was read
        foreign = [d for d in dlls
                   if d.lower() not in SYSTEM_DLLS and not d.lower().startswith(SYSTEM_PREFIXES)]
        self.assertEqual(foreign, [], "link these statically")


if __name__ == "__main__":
    OBJDUMP, PROGRAM = sys.argv[1:3]
    del sys.argv[1:]
    unittest.main(verbosity=2)
