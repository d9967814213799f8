#!/usr/bin/env python3
"""Runs the built program in its Cyrillic edition, piped and in tmux: the locale or an
option chooses the edition, the bytes are UTF-8 or the 8-bit Cyrillic set of the locale
(locales made with localedef into a folder that LOCPATH names), and the hint of a pause
is wiped out by its width on the screen.
Usage: cyrillic_runs.py PATH-TO-PROGRAM
"""

import os
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

import texts
from harness import needs, poll
from terminal_driver import PASTE_OFF, PASTE_ON, TerminalRun, TmuxScreen, wait_until_raw

PROGRAM = None
HERE = pathlib.Path(__file__).resolve().parent
LATIN = (HERE / "transcripts" / "15-05-1990.txt").read_bytes()
CYRILLIC = (HERE / "transcripts" / "15-05-1990.cyrillic.txt").read_bytes()
BEFORE_READING = texts.before_reading(texts.CYRILLIC_PROMPTS)
LATIN_BEFORE_READING = texts.before_reading(texts.PROMPTS)
SCOLDING = "Идиот! В этом месяце нет столько дней! Вводи заново!\n"
HINT = texts.CYRILLIC_HINT.decode()


def run(*args, locale=None, stdin_bytes=b"15\n5\n1990\n", extra_env=None):
    """The program with only the given locale variables set (a dict, or one LANG)."""
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANG"}
    if isinstance(locale, str):
        env["LANG"] = locale
    elif locale:
        env.update(locale)
    env.update(extra_env or {})
    # A new session has no controlling terminal, so the pauses return at once.
    return subprocess.run([PROGRAM, *args], input=stdin_bytes, capture_output=True,
                          timeout=20, start_new_session=True, env=env)


class Choosing(unittest.TestCase):
    def test_the_locale_or_the_last_option_chooses(self):
        cases = [
            ((), None, LATIN),
            ((), "C", LATIN),
            ((), "en_US.UTF-8", LATIN),
            ((), "ru_RU.UTF-8", CYRILLIC),
            ((), {"LC_ALL": "C", "LANG": "ru_RU.UTF-8"}, LATIN),
            ((), {"LC_MESSAGES": "ru_RU.UTF-8", "LANG": "C"}, CYRILLIC),
            ((), {"LC_ALL": "", "LANG": "ru_RU.UTF-8"}, CYRILLIC),
            (("--latin",), "ru_RU.UTF-8", LATIN),
            (("--cyrillic",), None, CYRILLIC),
            (("--cyrillic",), "C", CYRILLIC),
            (("--latin", "--cyrillic"), None, CYRILLIC),
            (("--cyrillic", "--latin"), "ru_RU.UTF-8", LATIN),
        ]
        for args, locale, expected in cases:
            with self.subTest(args=args, locale=locale):
                result = run(*args, locale=locale)
                self.assertEqual(result.returncode, 0)
                self.assertEqual(result.stdout, expected)

    def test_the_one_shot_reading(self):
        result = run("--cyrillic", "15.05.1990", stdin_bytes=b"")
        self.assertEqual((result.returncode, result.stdout, result.stderr),
                         (0, CYRILLIC[BEFORE_READING:], b""))
        result = run("15.05.1990", "--latin", locale="ru_RU.UTF-8", stdin_bytes=b"")
        self.assertEqual(result.stdout, LATIN[LATIN_BEFORE_READING:])

    def test_the_help_is_russian_with_the_options_and_statuses_of_the_latin(self):
        latin = run("--help", locale="C").stdout.decode()
        for args, locale in ((("--help",), "ru_RU.UTF-8"), (("--cyrillic", "-h"), "C")):
            with self.subTest(args=args, locale=locale):
                result = run(*args, locale=locale)
                russian = result.stdout.decode()
                self.assertEqual(result.returncode, 0)
                self.assertTrue(russian.startswith("Запуск: fortune-teller "), russian)
                options = r"(?m)^ +(?:-h, )?(--?[a-z]+)"
                self.assertEqual(re.findall(options, russian), re.findall(options, latin))
                # The statuses, in the last paragraph of each.
                self.assertEqual(re.findall(r"\b(\d+) —", russian.split("\n\n")[-1]),
                                 re.findall(r"\b(\d+) [a-z]", latin.split("\n\n")[-1]))

    def test_an_impossible_date_is_scolded_in_the_edition(self):
        result = run("--cyrillic", "31.4.1990", stdin_bytes=b"")
        self.assertEqual((result.returncode, result.stdout, result.stderr),
                         (65, b"", SCOLDING.encode()))

    def test_a_word_at_a_prompt_is_scolded_in_the_edition(self):
        result = run("--cyrillic", stdin_bytes="пятнадцатое\n5\n1990\n".encode())
        after = result.stdout[BEFORE_READING:].decode()
        self.assertTrue(after.startswith("Пошел в жопу! Такого не бывает!\n"), after[:200])


DASH = "\N{EM DASH}"


def dash_in(codec):
    """The dash, or the hyphen where the character set has no dash."""
    try:
        DASH.encode(codec)
        return DASH
    except UnicodeEncodeError:
        return "-"


EIGHT_BIT_SETS = (("ru_RU.KOI8-R", "KOI8-R", "koi8_r"), ("ru_UA.KOI8-U", "KOI8-U", "koi8_u"),
                  ("ru_RU.CP1251", "CP1251", "cp1251"), ("ru_RU.IBM866", "IBM866", "cp866"),
                  ("ru_RU.ISO-8859-5", "ISO-8859-5", "iso8859_5"))


def make_locales():
    """A folder for LOCPATH with each 8-bit Cyrillic locale that localedef could make, and
    a dict of their names and Python's codecs."""
    folder = tempfile.TemporaryDirectory(prefix="cyrillic-locales-")
    made = {}
    for name, charmap, codec in EIGHT_BIT_SETS:
        result = subprocess.run(["localedef", "-i", name.split(".")[0], "-f", charmap,
                                 os.path.join(folder.name, name)],
                                capture_output=True, timeout=60)
        if result.returncode == 0:
            made[name] = codec
    return folder, made


class EightBitLocales:
    """For a test case: the locales of make_locales(), made once for the class, in
    `folder` and `made`."""

    @classmethod
    def setUpClass(cls):
        cls.folder, cls.made = make_locales()

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()


def terminal_run(environment, **kwargs):
    """A TerminalRun with these variables set in the program's environment."""
    saved = dict(os.environ)
    os.environ.update(environment)
    try:
        return TerminalRun(PROGRAM, **kwargs)
    finally:
        os.environ.clear()
        os.environ.update(saved)


@needs("localedef")
class CharacterSets(EightBitLocales, unittest.TestCase):
    """The same text in each 8-bit Cyrillic set, through locales of a folder of our own."""

    def run_in(self, name, *args, extra_env=None, **kwargs):
        return run(*args, locale=name, extra_env={"LOCPATH": self.folder.name, **(extra_env or {})},
                   **kwargs)

    def test_each_set_decodes_to_the_utf8_text(self):
        self.assertIn("ru_RU.KOI8-R", self.made, "localedef made no KOI8-R locale")
        for name, codec in self.made.items():
            with self.subTest(locale=name):
                result = self.run_in(name)
                self.assertEqual(result.returncode, 0)
                self.assertNotEqual(result.stdout, CYRILLIC)
                self.assertEqual(result.stdout.decode(codec),
                                 CYRILLIC.decode().replace(DASH, dash_in(codec)))
                scolded = self.run_in(name, "31.4.1990", stdin_bytes=b"")
                self.assertEqual(scolded.stderr.decode(codec), SCOLDING)

    @needs("cc")  # for the iconv stand-in
    def test_a_set_iconv_cannot_open_gets_the_latin_edition(self):
        # A stand-in for the C library's iconv_open that opens nothing, preloaded; it
        # leaves a mark once loaded, which a statically linked program never does.
        shim = os.path.join(self.folder.name, "no_iconv.so")
        source = os.path.join(self.folder.name, "no_iconv.c")
        mark = os.path.join(self.folder.name, "no_iconv.loaded")
        with open(source, "w") as out:
            out.write("#include <errno.h>\n#include <fcntl.h>\n#include <iconv.h>\n"
                      "#include <unistd.h>\n"
                      "iconv_t iconv_open(const char *to, const char *from) {\n"
                      "  (void)to; (void)from; errno = EINVAL; return (iconv_t)-1;\n}\n"
                      "__attribute__((constructor)) static void loaded(void) {\n"
                      f"  close(open(\"{mark}\", O_CREAT | O_WRONLY, 0600));\n}}\n")
        subprocess.run(["cc", "-shared", "-fPIC", "-o", shim, source], check=True, timeout=60)
        # AddressSanitizer wants to come first among the libraries; the stand-in may.
        asan = ":".join(filter(None, (os.environ.get("ASAN_OPTIONS"), "verify_asan_link_order=0")))
        preload = {"LD_PRELOAD": shim, "ASAN_OPTIONS": asan}
        run("--version", extra_env=preload)
        if not os.path.exists(mark):
            self.skipTest("the program is linked statically: nothing preloaded reaches it")
        why = (b"fortune-teller: cannot write Cyrillic letters in KOI8-R (Invalid argument);"
               b" writing Latin ones\n")
        result = self.run_in("ru_RU.KOI8-R", extra_env=preload)
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, LATIN, why))
        scolded = self.run_in("ru_RU.KOI8-R", "--cyrillic", "31.4.1990", stdin_bytes=b"",
                              extra_env=preload)
        self.assertEqual(scolded.stderr,
                         why + b"Idiot! V etom mesyaze net stol'ko dney! Vvody zanovo!\n")
        # Where iconv is not needed, nothing is said.
        result = run(locale="ru_RU.UTF-8", extra_env=preload)
        self.assertEqual((result.stdout, result.stderr), (CYRILLIC, b""))

    def test_the_dash_as_the_set_has_it(self):
        # CP1251 has the dash itself; the other sets write a hyphen, never a question mark.
        expected = {"KOI8-R": b"-", "KOI8-U": b"-", "CP1251": b"\x97", "IBM866": b"-",
                    "ISO-8859-5": b"-"}
        for name in self.made:
            with self.subTest(locale=name):
                result = self.run_in(name, "--cyrillic", "15.05.1990", stdin_bytes=b"")
                luck = "Уровень вашей удачи ".encode(self.made[name])
                line = [line for line in result.stdout.split(b"\n") if line.startswith(luck)]
                self.assertEqual(line, [luck + expected[name.split(".")[1]] + b" 45%. "])
        self.assertIn("удачи — 45%.".encode(), run("--cyrillic", "15.05.1990").stdout)

    def test_a_character_the_set_lacks_is_one_question_mark(self):
        # The euro sign in a quoted argument has no KOI8-R letter; the letter after it has.
        result = self.run_in("ru_RU.KOI8-R", "--cyrillic", "15", "€ж", "1990", stdin_bytes=b"")
        self.assertEqual(result.returncode, 64)
        self.assertIn("'?ж'".encode("koi8_r"), result.stderr)

    def test_latin_stays_ascii_in_a_cyrillic_set(self):
        result = self.run_in("ru_RU.KOI8-R", "--latin")
        self.assertEqual(result.stdout, LATIN)

    def test_a_set_without_cyrillic_letters_gets_utf8(self):
        # A Russian language in a locale that is not there leaves the C locale's ASCII set.
        result = run(locale="ru_RU.NO-SUCH-SET")
        self.assertEqual(result.stdout, CYRILLIC)


def have_pexpect():
    import importlib.util
    return importlib.util.find_spec("pexpect") is not None


@needs("localedef", modules=("pexpect",))
class Koi8Terminal(unittest.TestCase):
    """A KOI8-R terminal: the hint a pause writes again after a stop is in KOI8-R too,
    though a signal handler writes it, and the key wipes it by its width."""

    def test_the_hint_after_a_stop_and_fg(self):
        folder = tempfile.TemporaryDirectory(prefix="cyrillic-locales-")
        self.addCleanup(folder.cleanup)
        subprocess.run(["localedef", "-i", "ru_RU", "-f", "KOI8-R",
                        os.path.join(folder.name, "ru_RU.KOI8-R")], check=True, timeout=60)
        run = terminal_run({"LOCPATH": folder.name, "LC_ALL": "ru_RU.KOI8-R"})
        self.addCleanup(run.close)
        hint = texts.CYRILLIC_HINT.decode().encode("koi8_r")
        run.expect(hint)
        wait_until_raw(run)
        run.send(b"\x1a")  # Ctrl+Z
        run.stopped()
        run.foreground()
        run.expect(b"launcher: continued mode=changed")
        wait_until_raw(run)
        run.send(b" ")
        day = texts.CYRILLIC_DAY.decode().encode("koi8_r")
        run.expect(day)
        run.send(b"15 5 1990\r")
        run.expect(texts.CYRILLIC_LAST_VERDICT.decode().encode("koi8_r"))
        wait_until_raw(run)
        run.send(b" ")
        self.assertEqual(run.ending(), ("exit=0", "kept"))
        seen = run.seen.getvalue()
        # Back with the pause after the stop, and wiped by the key, one blank a letter.
        resumed = seen[seen.index(b"launcher: stopped"):seen.index(day)]
        resumed = resumed.replace(PASTE_ON, b"").replace(PASTE_OFF, b"")
        self.assertIn(hint, resumed)
        self.assertIn(b"\r" + b" " * len(texts.CYRILLIC_HINT.decode()) + b"\r", resumed)
        self.assertNotIn(texts.CYRILLIC_HINT, seen)


@needs("localedef", modules=("pexpect",))
class TypedAhead(EightBitLocales, unittest.TestCase):
    """Answers typed with the first one are shown after their prompts as the terminal
    would have echoed them: in its own character set, its controls spelled out."""

    def test_in_each_character_set(self):
        self.assertIn("ru_RU.KOI8-R", self.made, "localedef made no KOI8-R locale")
        # A word with two letters, ESC, and 0x9B, which is CSI where 0x80 to 0x9F are the
        # C1 controls (ISO-8859-5) and a letter or a sign in the other sets; and U+009B,
        # CSI to a UTF-8 terminal.
        cases = [("C.UTF-8", "utf-8", "жа\x1b\x9b2J", "жа^[M-^[2J")]  # with --cyrillic
        for name, codec in self.made.items():
            controls = codec == "iso8859_5"
            cases.append((name, codec, "жа\x1b" + bytes([0x9b]).decode(codec) + "2J",
                          "жа^[" + ("M-^[" if controls else bytes([0x9b]).decode(codec)) + "2J"))
        # A lone 0xD0, which would start a two-byte character in UTF-8.
        if "ru_RU.KOI8-R" in self.made:
            cases.append(("ru_RU.KOI8-R", "koi8_r", "п", "п"))
        for name, codec, typed, shown in cases:
            with self.subTest(locale=name):
                run = terminal_run({"LOCPATH": self.folder.name, "LC_ALL": name},
                                   command=[PROGRAM, "--cyrillic"])
                self.addCleanup(run.close)
                month = texts.CYRILLIC_MONTH.decode().encode(codec)
                run.expect(texts.CYRILLIC_HINT.decode().encode(codec))
                wait_until_raw(run)
                run.send(b" ")
                run.expect(texts.CYRILLIC_DAY.decode().encode(codec))
                run.send(b"15 " + typed.encode(codec) + b"\r")
                run.expect(month)
                self.assertEqual(run.expect(b"\r\n"), shown.encode(codec))
                # The next prompt starts the next line, with nothing of the answer before it.
                self.assertEqual(run.expect(texts.CYRILLIC_YEAR.decode().encode(codec)), b"")
                run.send(b"\x03")
                self.assertEqual(run.ending(), ("signal=2", "kept"))

    def test_c1_controls_in_a_latin_1_terminal(self):
        # 0x9D would open an operating system command there, 0x85 start a new line.
        name = "en_US.ISO-8859-1"
        made = subprocess.run(["localedef", "-i", "en_US", "-f", "ISO-8859-1",
                               os.path.join(self.folder.name, name)],
                              capture_output=True, timeout=60)
        self.assertEqual(made.returncode, 0, made.stderr)
        run = terminal_run({"LOCPATH": self.folder.name, "LC_ALL": name})
        self.addCleanup(run.close)
        run.expect(texts.HINT)
        wait_until_raw(run)
        run.send(b" ")
        run.expect(texts.DAY)
        run.send(b"15 \x9d0;x\x07\x85\xe9\r")
        run.expect(texts.MONTH)
        self.assertEqual(run.expect(b"\r\n"), b"M-^]0;x^GM-^E\xe9")
        run.send(b"\x03")
        self.assertEqual(run.ending(), ("signal=2", "kept"))


@needs("tmux")
class TmuxRuns(TmuxScreen, unittest.TestCase):
    """The game on a UTF-8 terminal with a Russian locale."""

    tmux_options = ("-u",)

    def setUp(self):
        self.socket = f"cyrillic-runs-{os.getpid()}"
        self.tmux("new-session", "-d", "-x", "80", "-y", "30",
                  "env", "-u", "LC_ALL", "LANG=ru_RU.UTF-8", PROGRAM)
        self.kill_server_at_cleanup()
        # The screen stays to be looked at once the program has ended.
        self.tmux("set-option", "-t", ":0", "remain-on-exit", "on")

    def test_hint_prompts_and_reading_in_cyrillic(self):
        lines = self.wait_for(HINT)
        hint_row = next(i for i, line in enumerate(lines) if HINT in line)
        self.assertEqual(lines[hint_row], HINT)
        self.tmux("send-keys", "-t", ":0", "Space")
        lines = self.wait_for(texts.CYRILLIC_DAY.decode().rstrip())
        # The hint's line is blank again: every letter was wiped, none left over.
        self.assertEqual(lines[hint_row], "")
        self.tmux("send-keys", "-t", ":0", "-l", "15 5 1990\r")
        lines = self.wait_for(texts.CYRILLIC_LAST_VERDICT.decode())
        self.assertIn("Ваш любимый человек думает о вас как о размандяе", lines)
        self.assertEqual([line for line in lines if line][-1], HINT)
        self.tmux("send-keys", "-t", ":0", "Space")
        poll(lambda: HINT not in "\n".join(self.screen_lines()))
        self.assertNotIn(HINT, "\n".join(self.screen_lines()))


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
