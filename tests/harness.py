"""What every end-to-end test shares beyond the program's texts: the one way to wait for
something to happen, and the tools a test class needs.

CTest gives every Python test the same environment (tests/CMakeLists.txt): LC_ALL=C.UTF-8,
so that a Russian locale of the developer's cannot choose the Cyrillic edition, and
FORTUNE_REQUIRE_TESTS=1 in the presets that require every test."""

import os
import shutil
import time
import unittest

# How long a wait goes on before it gives up: far beyond what any sound run takes, even on
# a loaded machine, so that only a fault meets it. No test asserts a time.
LIMIT = 10
# How long a wait sleeps between two looks.
INTERVAL = 0.01


def poll(condition, limit=LIMIT):
    """Calls `condition` until it returns something true, and returns that; returns None
    once `limit` seconds have gone by without."""
    deadline = time.monotonic() + limit
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            return None
        time.sleep(INTERVAL)


def required():
    """Whether every test must run: in the presets that require every test, a test that
    lacks a tool fails instead of being skipped."""
    return os.environ.get("FORTUNE_REQUIRE_TESTS") == "1"


def needs(*commands, modules=()):
    """A decorator for a test class or method that needs `commands` on PATH and Python
    `modules`: without them it is skipped, or fails where every test must run."""
    import importlib.util
    missing = [name for name in commands if shutil.which(name) is None]
    missing += [name for name in modules if importlib.util.find_spec(name) is None]
    if not missing:
        return lambda test: test
    why = f"{', '.join(missing)} not installed (tools/install-deps.sh names the packages)"
    if not required():
        return unittest.skip(why)

    def failing(test):
        if isinstance(test, type):
            def set_up_class(cls):
                raise AssertionError(f"every test must run, but {why}")
            test.setUpClass = classmethod(set_up_class)
            return test

        def fail(self, *args, **kwargs):
            self.fail(f"every test must run, but {why}")
        return fail
    return failing
