#!/usr/bin/env python3
"""Plays the page in headless chromium, served from a local server, and checks what the
view shows against the native program's output for the same answers.
Usage: browser_runs.py SITE-FOLDER PATH-TO-NATIVE-PROGRAM"""

import base64
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import textwrap
import time
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import banner
import texts
from browser_page import Browser, Site, SlowSite
from terminal_driver import TmuxScreen

SITE = None
# The page's scripts as they are written, before the build makes them one module of the page.
PAGE_SOURCES = pathlib.Path(__file__).resolve().parent.parent / "page" / "site"
NATIVE = None

# The banner's version, as its next-to-last row shows it.
VERSION = banner.VERSION.decode()

# A row of the view as the page shows it, with no trailing blank.
ENGLISH_DAY = texts.ENGLISH_DAY.decode().rstrip()
DAY = texts.DAY.decode().rstrip()
MONTH = texts.MONTH.decode().rstrip()
YEAR = texts.YEAR.decode().rstrip()


def native_output(answers, *args):
    """What the native program writes for these answers, piped, with no terminal."""
    result = subprocess.run([NATIVE, *args], input=answers.encode(), capture_output=True,
                            timeout=20, start_new_session=True, check=False)
    return result.stdout.decode()


def native_banner():
    text = native_output("")
    return [text[row * banner.WIDTH:(row + 1) * banner.WIDTH].rstrip()
            for row in range(banner.ROWS)]


# How each edition's prompts begin.
PROMPT_WORDS = ("Vvedite", "Введите", "Type in the")


def native_messages(answers, *args):
    """The lines the native program writes after its banner, prompts and blank lines left
    out: scoldings, remarks and the reading, as the terminal shows them."""
    lines = native_output(answers, *args)[banner.LENGTH:].split("\n")
    return [line.rstrip() for line in lines
            if line.strip() and not any(prompt in line for prompt in PROMPT_WORDS)]


def shows_in_order(rows, lines):
    """True when `lines` are consecutive rows of the screen."""
    return any(rows[start:start + len(lines)] == lines for start in range(len(rows)))


def times_answered(rows, prompt, answer):
    """How often the screen shows `prompt` answered with `answer`: beside it, or on the row
    below where a narrow screen leaves too little room after it for a whole date."""
    return sum(row == f"{prompt} {answer}" or row == prompt and below == answer
               for row, below in zip(rows, rows[1:] + [""]))


def wrapped(lines, columns):
    """The rows that lines take on a terminal `columns` wide: each breaks at its last blank
    that fits, never inside a word, and blanks past the edge take no row of their own."""
    wrapper = textwrap.TextWrapper(width=columns, break_on_hyphens=False,
                                   replace_whitespace=False, expand_tabs=False)
    rows = []
    for line in lines:
        rows += [row.rstrip() for row in wrapper.wrap(line)] or [""]
    return rows


# A phone held upright and turned, and a desktop window, in CSS pixels.
PHONE = (390, 844)
PHONE_TURNED = (844, 390)
DESKTOP = (1280, 800)
# The least font size for the text on a phone, and for 80 columns on a desktop.
READABLE = 16
DESKTOP_LEAST = 14
HINT = "Nagmite lubuu klavishu..."


class BrowserRuns(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = Site(SITE).__enter__()
        cls.browser = Browser()
        cls.banner = native_banner()

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.site.__exit__(None, None, None)

    def setUp(self):
        self.browser.console_problems()  # only this test's messages count
        self.site.requests.clear()
        self.site.encodings.clear()

    def tearDown(self):
        self.assertEqual(self.browser.console_problems(), [])
        # Whatever the page loaded on the way is a file of its folder, in its brotli form,
        # which the browser accepts.
        self.assertEqual([(path, code) for path, code in self.site.requests
                          if code not in (200, 304)
                          or not os.path.isfile(os.path.join(SITE, path.lstrip("/")))], [])
        self.assertEqual(set(self.site.encodings.values()) - {"br"}, set())

    # ---- Helpers -----------------------------------------------------------------------

    def open(self, fragment=""):
        self.browser.load(self.site.url(fragment))

    def wait_for_banner(self):
        self.browser.wait_for(lambda: self.browser.rows()[:banner.ROWS] == self.banner,
                              "the banner")

    def start_game(self, fragment=""):
        """Opens the page, waits for the banner, and ends its pause with a key."""
        self.open(fragment)
        self.wait_for_banner()
        self.browser.type("x")
        self.wait_for_prompt(DAY)

    def wait_for_prompt(self, prompt):
        self.browser.wait_for(lambda: self.last_row().startswith(prompt), f"the prompt {prompt}")

    def last_row(self):
        rows = [row for row in self.browser.rows() if row]
        return rows[-1] if rows else ""

    def answer(self, *values, first=DAY):
        """Types each value at its prompt, from `first` on, each ended with Enter."""
        prompts = (DAY, MONTH, YEAR)
        for prompt, value in zip(prompts[prompts.index(first):], values):
            self.wait_for_prompt(prompt)
            self.browser.type(value, Keys.ENTER)

    def wait_for_lines(self, lines, what):
        self.browser.wait_for(lambda: shows_in_order(self.browser.rows(), lines), what)

    def fragment(self):
        return self.browser.driver.execute_script("return location.hash;")

    def wait_for_play_button(self):
        return self.browser.wait_for(self.browser.play_button, "the offer to play again")

    def wait_for_wrapped(self, lines, what):
        """Waits for `lines` as the terminal shows them at its present width."""
        self.browser.wait_for(lambda: shows_in_order(
            self.browser.rows(), wrapped(lines, self.browser.grid()[0])), what)

    def on_screen(self, width, height):
        """Emulates a phone of that size, or a desktop window for DESKTOP; undone after
        the test."""
        if (width, height) == DESKTOP:
            self.browser.driver.set_window_size(width, height)
            self.addCleanup(self.browser.driver.set_window_size, 1024, 768)
        else:
            self.browser.emulate_phone(width, height)
            self.addCleanup(self.browser.emulate_desktop)

    def expect_readable_text(self, where):
        columns, _ = self.browser.grid()
        self.assertGreaterEqual(self.browser.font_size(), READABLE, where)
        self.assertLess(columns, 80, where)
        self.assert_fits(where)

    def assert_fits(self, where):
        left, _, width, _ = self.browser.terminal_box()
        page_width = self.browser.driver.execute_script(
            "return document.documentElement.clientWidth;")
        self.assertLessEqual(left + width, page_width, where)

    # ---- A whole game ------------------------------------------------------------------

    def test_whole_game_with_a_typo_mended_then_its_link(self):
        self.start_game()
        self.answer("15", "5")
        self.wait_for_prompt(YEAR)
        self.browser.type("199o")
        self.browser.wait_for_row(f"{YEAR} 199o")
        self.browser.type(Keys.BACKSPACE, "0")
        self.browser.wait_for_row(f"{YEAR} 1990")
        self.browser.type(Keys.ENTER)
        self.wait_for_lines(native_messages("15\n5\n1990\n"), "the reading of 15.05.1990")
        self.assertEqual(self.fragment(), "#latin/15.05.1990")
        self.assertIsNone(self.browser.play_button(), "the last pause waits for a key first")
        self.browser.type(" ")
        self.assertEqual(self.wait_for_play_button().text, "Esche raz")

    def test_a_tap_ends_a_pause_and_takes_the_keyboard(self):
        self.open()
        self.wait_for_banner()
        self.browser.driver.find_element(By.ID, "terminal").click()
        self.wait_for_prompt(DAY)
        self.assertTrue(self.browser.driver.execute_script(
            "return document.activeElement.id === 'keys';"))

    def test_an_impossible_date_is_scolded_and_asked_again(self):
        self.start_game()
        self.answer("31", "4", "1990")
        scolding = native_messages("31\n4\n1990\n")[0]
        self.browser.wait_for(lambda: self.browser.rows().count(scolding) == 1
                              and self.last_row().startswith(DAY), "the scolding, then a prompt")
        self.answer("15", "5", "1990")
        self.wait_for_lines(native_messages("15\n5\n1990\n"), "the reading after a scolding")

    def test_flattering_date_from_the_dialogue_and_from_its_link(self):
        flattering = native_messages("23\n4\n1990\n")
        self.start_game()
        self.answer("23", "4", "1990")
        self.wait_for_lines(flattering, "the flattering reading")
        self.assertEqual(self.fragment(), "#latin/23.04.1990")
        self.open("23.04.1990")
        self.wait_for_lines(flattering, "the flattering reading from its link")
        self.wait_for_play_button()

    def test_ctrl_d_ends_the_input_and_play_again_starts_afresh(self):
        self.start_game()
        self.browser.ctrl("d")
        self.assertEqual(self.wait_for_play_button().text, "Esche raz")
        self.assertTrue(self.last_row().startswith(DAY))
        self.browser.play_button().click()
        self.wait_for_banner()
        self.assertIsNone(self.browser.play_button())
        self.browser.type("x")
        self.answer("15", "5", "1990")
        self.wait_for_lines(native_messages("15\n5\n1990\n"), "the reading of the second game")

    # ---- The shareable link ------------------------------------------------------------

    def test_link_shows_its_reading_at_once_in_any_spelling(self):
        reading = native_messages("15\n5\n1990\n")
        for fragment in ("15.05.1990", "15%205%201990", "1990-05-15", "15/5/1990"):
            with self.subTest(fragment=fragment):
                self.open(fragment)
                self.assertEqual(self.wait_for_play_button().text, "Igrat'")
                rows = self.browser.rows()
                self.assertTrue(shows_in_order(rows, reading), rows)
                self.assertNotIn(self.banner[0], rows)
                self.assertEqual(self.fragment(), "#latin/15.05.1990")
                # Beside the program's output, the date the reading is for.
                self.assertEqual(self.browser.shown("status"),
                                 "Predskazanie dlya dati rogdenia 15.05.1990.")
        self.browser.play_button().click()
        self.wait_for_banner()
        self.assertEqual(self.fragment(), "")

    def test_link_typed_into_the_open_page_and_an_impossible_one(self):
        self.open("15.05.1990")
        self.wait_for_play_button()
        self.browser.driver.execute_script("location.hash = '31.02.1990';")
        self.browser.wait_for_row(native_messages("31\n2\n1990\n")[0], "the scolding")
        self.wait_for_play_button()

    # ---- Bad input ---------------------------------------------------------------------

    def test_long_paste_at_a_prompt(self):
        self.start_game()
        self.browser.paste("7" * 5000 + "\n5\n1990\n")
        scolding = native_messages("7" * 5000 + "\n5\n1990\n")[0]
        self.browser.wait_for(lambda: scolding in self.browser.rows()
                              and self.last_row().startswith(DAY), "the scolding after a paste")
        self.browser.paste("15\n5\n1990\n")
        self.wait_for_lines(native_messages("15\n5\n1990\n"), "the reading of a pasted date")

    def test_letters_outside_ascii_make_a_word(self):
        self.start_game()
        self.browser.type("éпривет")
        self.browser.wait_for_row(f"{DAY} éпривет")
        self.browser.type(Keys.BACKSPACE, Keys.BACKSPACE)
        self.browser.wait_for_row(f"{DAY} éприв")
        self.browser.type(Keys.ENTER)
        self.answer("5", "1990", first=MONTH)
        answers = "éприв\n5\n1990\n"
        scolding = native_messages(answers)[0]
        self.browser.wait_for(lambda: scolding in self.browser.rows()
                              and self.last_row().startswith(DAY), "the scolding of a word")
        self.answer("15", "5", "1990")
        self.wait_for_lines(native_messages("15\n5\n1990\n"), "the reading after the word")

    def test_resize_keeps_eighty_columns_and_the_screen(self):
        driver = self.browser.driver
        self.open()
        self.wait_for_banner()
        sizes = {}
        try:
            for width, height in ((360, 740), (1600, 900), (800, 600)):
                driver.set_window_size(width, height)
                self.browser.wait_for(lambda: driver.execute_script(
                    "const view = document.getElementById('view');"
                    "return view.getBoundingClientRect().right"
                    " <= document.documentElement.clientWidth;"), f"80 columns in {width} px")
                self.assertEqual(self.browser.rows()[:banner.ROWS], self.banner)
                sizes[width] = self.browser.font_size()
        finally:
            driver.set_window_size(1024, 768)
        self.assertEqual(len(set(sizes.values())), 3, sizes)
        self.browser.type("x")
        self.wait_for_prompt(DAY)

    def test_two_tabs_play_apart(self):
        driver = self.browser.driver
        self.start_game()
        first = driver.current_window_handle
        driver.switch_to.new_window("tab")
        try:
            self.start_game()
            self.answer("23", "4", "1990")
            self.wait_for_lines(native_messages("23\n4\n1990\n"), "the second tab's reading")
            driver.switch_to.window(first)
            self.answer("15", "5", "1990")
            self.wait_for_lines(native_messages("15\n5\n1990\n"), "the first tab's reading")
            self.assertEqual(self.fragment(), "#latin/15.05.1990")
        finally:
            for handle in driver.window_handles:
                if handle != first:
                    driver.switch_to.window(handle)
                    self.assertEqual(self.fragment(), "#latin/23.04.1990")
                    driver.close()
            driver.switch_to.window(first)

    def test_reload_in_the_middle_of_a_run_and_after_it(self):
        self.start_game()
        self.answer("15", "5")
        self.wait_for_prompt(YEAR)
        self.browser.driver.refresh()
        self.wait_for_banner()
        self.browser.type("x")
        self.answer("15", "5", "1990")
        reading = native_messages("15\n5\n1990\n")
        self.wait_for_lines(reading, "the reading after a reload")
        # The address is now the reading's link: a reload keeps the reading.
        self.browser.driver.refresh()
        self.wait_for_lines(reading, "the reading after the second reload")
        self.wait_for_play_button()

    # ---- On a phone and on a desktop ---------------------------------------------------

    def test_phone_shows_the_banner_whole_then_text_readable_turned_or_not(self):
        self.on_screen(*PHONE)
        self.open()
        self.wait_for_banner()
        self.assertEqual(self.browser.grid()[0], 80)
        self.assert_fits("the banner")
        self.browser.type("x")
        self.wait_for_prompt(DAY)
        self.expect_readable_text("the first prompt")
        self.assertNotIn(self.banner[0], self.browser.rows(), "the banner goes with the scroll")
        # Nor is it left above, wrapped at the new width: scrolled back, no row of it shows.
        scrolled = self.browser.rows_scrolled_back()
        self.assertFalse([row for row in scrolled if "*****" in row], scrolled)
        self.answer("15", "5")
        self.wait_for_prompt(YEAR)
        # Turned in the middle of a run: 80 columns fit across, in a font as readable.
        self.browser.emulate_phone(*PHONE_TURNED)
        self.browser.wait_for(lambda: self.browser.grid()[0] == 80, "80 columns turned")
        self.assertGreaterEqual(self.browser.font_size(), READABLE)
        self.assert_fits("turned")
        self.assertTrue(self.last_row().startswith(YEAR))
        self.browser.emulate_phone(*PHONE)
        self.browser.wait_for(lambda: self.browser.grid()[0] < 80, "upright again")
        self.browser.type("1990", Keys.ENTER)
        self.wait_for_wrapped(native_messages("15\n5\n1990\n"), "the reading, wrapped")
        self.expect_readable_text("the reading")
        # The last pause's hint fits the width the program was told.
        self.browser.wait_for(lambda: self.last_row() == HINT, "the hint under the reading")

    def test_phone_narrowed_at_the_last_pause_keeps_the_reading(self):
        # Narrowed below the hint's width while it stands under the reading, the terminal
        # rewraps the reading but not the hint's line: the key takes the hint and nothing
        # of the verdict above it.
        self.on_screen(*PHONE)
        self.start_game()
        self.answer("15", "5", "1990")
        self.browser.wait_for(lambda: self.last_row() == HINT, "the hint under the reading")
        self.browser.emulate_phone(220, PHONE[1])
        self.browser.wait_for(lambda: self.browser.grid()[0] < len(HINT), "a narrower screen")
        self.browser.type(" ")
        self.wait_for_play_button()
        # The rows as rewrapped cut words anywhere: compared without the blanks.
        shown = "".join(self.browser.rows()).replace(" ", "")
        self.assertIn(texts.LAST_VERDICT.decode().replace(" ", ""), shown)
        self.assertNotIn("klavishu", shown)

    def test_phone_keyboard_keeps_the_prompt_in_view(self):
        self.on_screen(*PHONE)
        self.start_game()
        _, rows = self.browser.grid()
        # The on-screen keyboard takes the lower half of the screen.
        self.browser.emulate_phone(PHONE[0], PHONE[1] // 2)
        self.browser.wait_for(lambda: self.browser.grid()[1] < rows, "fewer rows")
        self.assertTrue(self.last_row().startswith(DAY))
        self.expect_readable_text("with the keyboard up")
        self.answer("15", "5", "1990")
        self.wait_for_wrapped(native_messages("15\n5\n1990\n"), "the reading")

    def test_phone_link_reading_is_readable_at_once(self):
        self.on_screen(*PHONE)
        self.open("23.04.1990")
        self.wait_for_play_button()
        self.wait_for_wrapped(native_messages("23\n4\n1990\n"), "the special reading")
        self.expect_readable_text("the link's reading")

    def test_narrowest_phone_is_told_its_width_and_leaves_out_the_hint(self):
        # 16 px letters leave fewer columns than the hint needs: the program, told the
        # width, shows none rather than one it could not wipe out.
        self.on_screen(220, 600)
        self.open("15.05.1990")
        self.wait_for_play_button()
        self.assertLessEqual(self.browser.grid()[0], len(HINT))
        self.browser.play_button().click()
        self.wait_for_banner()
        self.browser.type("x")
        self.browser.paste("15\n5\n1990\n")
        # The whole reading is taller than this screen: its end is in view.
        self.wait_for_wrapped(native_messages("15\n5\n1990\n")[-3:], "the reading's end")
        self.assertNotIn(HINT, "".join(self.browser.rows()))
        self.assertIsNone(self.browser.play_button(), "the last pause waits all the same")

    def test_desktop_keeps_eighty_by_twenty_five(self):
        self.on_screen(*DESKTOP)
        self.start_game()
        self.assertEqual(self.browser.grid(), (80, 25))
        self.assertGreaterEqual(self.browser.font_size(), DESKTOP_LEAST)
        self.answer("15", "5", "1990")
        self.wait_for_lines(native_messages("15\n5\n1990\n"), "the reading")
        self.assertEqual(self.browser.grid(), (80, 25))
        self.assertGreaterEqual(self.browser.font_size(), DESKTOP_LEAST)

    def outside_the_window(self):
        """Every control and the status line that stands outside the window, or over the
        view."""
        return self.browser.driver.execute_script("""
            const width = document.documentElement.clientWidth;
            const height = window.innerHeight;
            const view = document.getElementById('view').getBoundingClientRect();
            return [...document.querySelectorAll('#controls button, #status')]
              .filter((element) => element.offsetParent !== null
                      && (element.id !== 'status' || element.textContent))
              .map((element) => [element.id || element.textContent,
                                 element.getBoundingClientRect()])
              .filter(([, box]) => box.left < 0 || box.right > width + 0.5
                      || box.bottom > height + 0.5 || box.top < view.bottom - 0.5)
              .map(([name]) => name);""")

    def test_the_bar_stays_in_the_window(self):
        # During a game, after a run and on a shared link, in each edition: the view
        # makes room for the bar whatever height it takes.
        for screen in ((320, 640), PHONE, DESKTOP):
            for edition in ("Latinica", "Кириллица"):
                with self.subTest(screen=screen, edition=edition):
                    self.on_screen(*screen)
                    self.open()
                    self.browser.edition_button(edition).click()
                    self.wait_for_banner()
                    self.browser.type("x")
                    self.browser.wait_for(lambda: any(
                        word in " ".join(self.browser.rows()) for word in PROMPT_WORDS),
                        "the prompt")
                    self.assertEqual(self.outside_the_window(), [], "a game")
                    self.browser.ctrl("d")
                    self.wait_for_play_button()
                    self.browser.wait_for(lambda: not self.outside_the_window(),
                                          f"the bar in the window after a run: "
                                          f"{self.outside_the_window()}", limit=3)
                    self.open("15.05.1990")
                    self.wait_for_play_button()
                    self.browser.wait_for(lambda: not self.outside_the_window(),
                                          f"the bar in the window on a link: "
                                          f"{self.outside_the_window()}", limit=3)
                    self.doCleanups()
                    self.browser.edition_button("Latinica").click()

    # ---- Announced, shared and noted ---------------------------------------------------

    def test_banner_is_one_description_then_the_text_is_read_out(self):
        self.open()
        self.wait_for_banner()
        note = self.browser.driver.execute_script(
            "return document.getElementById('picture-note').textContent;")
        self.assertIn("Zastavka", note)
        self.assertIn(VERSION.split()[-1], note)  # the banner's number
        tree = "return document.getElementById('spoken').textContent;"
        self.assertEqual(self.browser.driver.execute_script(tree), "", "no rows of asterisks")
        self.browser.type("x")
        self.wait_for_prompt(DAY)
        self.browser.wait_for(lambda: DAY in (self.browser.driver.execute_script(tree) or ""),
                              "the prompt in the screen reader's rows")
        # The note went with the banner, and later output does not bring it back.
        self.browser.type("15", Keys.ENTER)
        self.wait_for_prompt(MONTH)
        self.assertEqual(self.browser.driver.execute_script(
            "return document.getElementById('picture-note').textContent;"), "")

    def test_the_scripts_put_one_interface_on_window(self):
        # The names on window beside a fresh frame's, and beside those the driver's own
        # scripts leave, as on a blank page.
        names = """
            const blank = document.createElement('iframe');
            document.body.append(blank);
            const names = Object.keys(window)
              .filter((name) => !/^[0-9]+$/.test(name) && !(name in blank.contentWindow));
            blank.remove();
            return names;"""
        self.browser.driver.get("about:blank")
        self.browser.shown("nothing")
        self.browser.driver.find_element(By.TAG_NAME, "body").is_displayed()
        drivers = self.browser.driver.execute_script(names)
        self.start_game()
        own = self.browser.driver.execute_script(names)
        self.assertEqual(sorted(set(own) - set(drivers)), ["fortunePage"], drivers)
        # Sealed: a member it does not declare cannot be added.
        self.assertFalse(self.browser.driver.execute_script(
            "return Object.isExtensible(window.fortunePage);"))

    def test_text_selected_is_copied_not_typed(self):
        driver = self.browser.driver
        driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.site.url().rsplit("/", 1)[0],
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.start_game()
        self.answer("15", "5")
        self.wait_for_prompt(YEAR)
        driver.execute_script("""
            const row = [...document.querySelectorAll('#view > div')]
              .find((candidate) => candidate.textContent.startsWith(arguments[0]));
            const range = document.createRange();
            range.selectNodeContents(row);
            getSelection().removeAllRanges();
            getSelection().addRange(range);""", f"{DAY} 15")
        self.browser.ctrl("c")
        self.assertEqual(driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], () => arguments[0](null));"),
            f"{DAY} 15")
        # The game goes on: Ctrl+C copied, and was no key.
        self.browser.type("1990", Keys.ENTER)
        self.wait_for_lines(native_messages("15\n5\n1990\n"), "the reading")

    def test_share_copies_the_link_or_opens_the_share_sheet(self):
        driver = self.browser.driver
        driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.site.url().rsplit("/", 1)[0],
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.open("15.05.1990")
        self.wait_for_play_button()
        link = driver.execute_script("return location.href;")
        driver.find_element(By.ID, "share").click()
        self.browser.wait_for(lambda: self.browser.shown("status") == "Ssilka skopirovana.",
                              "the note")
        copied = driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], () => arguments[0](null));")
        self.assertEqual(copied, link)
        # Where the system has a share sheet, the link goes there, with its date.
        driver.execute_script("navigator.share = (data) => { window.shared = data;"
                              " return Promise.resolve(); };")
        driver.find_element(By.ID, "share").click()
        shared = self.browser.wait_for(lambda: driver.execute_script("return window.shared;"),
                                       "the share sheet")
        self.assertEqual(shared["url"], link)
        self.assertIn("15.05.1990", shared["text"])
        # A sheet that refuses the link: it is copied instead, and the page says so.
        driver.execute_script("navigator.clipboard.writeText('');"
                              "navigator.share = () => Promise.reject("
                              "new DOMException('not now', 'NotAllowedError'));")
        driver.find_element(By.ID, "share").click()
        self.browser.wait_for(lambda: self.browser.shown("status")
                              == "Podelit'sya ssilkoi ne vishlo, poetomu ona skopirovana.",
                              "the note")
        self.assertEqual(driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0]);"), link)
        # Closing the sheet is the reader's choice: nothing is copied then.
        driver.execute_script("navigator.clipboard.writeText('');"
                              "navigator.share = () => Promise.reject("
                              "new DOMException('closed', 'AbortError'));")
        driver.find_element(By.ID, "share").click()
        self.assertEqual(driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0]);"), "")
        # With no sheet and a clipboard that fails, the link is shown to copy by hand.
        driver.execute_script("delete navigator.share; navigator.share = undefined;"
                              "navigator.clipboard.writeText = () => Promise.reject("
                              "new DOMException('no', 'NotAllowedError'));")
        driver.find_element(By.ID, "share").click()
        self.browser.wait_for(lambda: self.browser.shown("status") == f"Skopiruite ssilku: {link}",
                              "the link to copy by hand")

    def test_no_share_without_a_reading(self):
        self.start_game()
        self.browser.ctrl("d")
        self.wait_for_play_button()
        self.assertIsNone(self.browser.shown("share"))

    def test_link_without_a_date_says_so_then_plays(self):
        self.open("foo")
        self.wait_for_banner()
        self.assertEqual(self.browser.shown("status"), "V ssilke net dati: vot igra.")
        self.browser.type("x")
        self.answer("15", "5", "1990")
        self.wait_for_lines(native_messages("15\n5\n1990\n"), "the reading")

    def test_text_with_no_key_event_at_every_prompt_and_pause(self):
        # As phone keyboards and IMEs send it: an input event alone, with the screen reader
        # mode on from the first prompt.
        self.open()
        self.wait_for_banner()
        self.browser.insert_text("x")
        self.wait_for_prompt(DAY)
        self.browser.compose("1", "15")
        self.browser.wait_for_row(f"{DAY} 15")
        self.browser.type(Keys.ENTER)
        self.wait_for_prompt(MONTH)
        self.browser.insert_text("5")
        self.browser.wait_for_row(f"{MONTH} 5")
        self.browser.type(Keys.ENTER)
        self.wait_for_prompt(YEAR)
        self.browser.compose("1", "19", "199", "1990")
        self.browser.wait_for_row(f"{YEAR} 1990")
        self.browser.type(Keys.ENTER)
        self.wait_for_lines(native_messages("15\n5\n1990\n"), "the reading")
        self.browser.insert_text(" ")
        self.wait_for_play_button()

    def test_keys_after_the_run_are_dropped(self):
        driver = self.browser.driver
        self.open("15.05.1990")
        self.wait_for_play_button()

        def heap():
            driver.execute_cdp_cmd("HeapProfiler.collectGarbage", {})
            return driver.execute_cdp_cmd("Runtime.getHeapUsage", {})["usedSize"]

        before = heap()
        for _ in range(10):
            self.browser.paste("7" * 1_000_000)
        self.assertLess(heap() - before, 8_000_000)
        self.browser.play_button().click()
        self.wait_for_banner()
        self.assertIsNone(self.browser.play_button())


class PhonePage(unittest.TestCase):
    """The page on a touch screen with no keyboard, and with the site's storage blocked:
    in English, the edition of a browser whose first language is not Russian."""

    def setUp(self):
        self.site = Site(SITE).__enter__()
        self.addCleanup(self.site.__exit__, None, None, None)
        self.browser = Browser(storage=False)
        self.addCleanup(self.browser.quit)
        self.browser.emulate_phone(*PHONE)

    def open(self):
        self.browser.load(self.site.url())

    def test_told_to_tap_then_digits_first_and_an_enter_button(self):
        self.open()
        self.browser.wait_for_row(texts.ENGLISH_HINT.decode(), "the banner")
        self.assertEqual(self.browser.shown("status"),
                         "A tap on the picture starts the game and brings up the keyboard.")
        self.browser.driver.find_element(By.ID, "terminal").click()
        self.browser.wait_for(lambda: any(row.startswith(ENGLISH_DAY)
                                          for row in self.browser.rows()), "the prompt")
        self.assertEqual(self.browser.driver.find_element(By.ID, "status").text, "")
        area = self.browser.textarea()
        self.assertEqual((area.get_attribute("inputmode"), area.get_attribute("enterkeyhint")),
                         ("numeric", "enter"))
        enter = self.browser.driver.find_element(By.ID, "enter")
        for value in ("15", "5", "1990"):
            self.browser.insert_text(value)
            enter.click()
        self.browser.wait_for(lambda: shows_in_order(
            self.browser.rows(), wrapped(native_messages("15\n5\n1990\n", "--english")[-2:],
                                         self.browser.grid()[0])), "the reading")

    def test_the_edition_holds_for_the_visit_with_storage_blocked(self):
        driver = self.browser.driver
        self.open()
        self.browser.wait_for_row(texts.ENGLISH_HINT.decode(), "the English hint")
        with self.assertRaises(Exception):
            driver.execute_script("return localStorage.length;")
        driver.find_element(By.XPATH, "//*[@id='edition']/button[.='Кириллица']").click()
        self.browser.wait_for_row(texts.CYRILLIC_HINT.decode(), "the Cyrillic hint")
        self.assertEqual(self.browser.shown("status"),
                         "Коснитесь картинки: игра начнется, и появится клавиатура.")
        driver.refresh()
        self.browser.wait_for_row(texts.CYRILLIC_HINT.decode(), "the Cyrillic hint, reloaded")
        self.assertEqual(self.browser.edition_button("Кириллица").get_attribute("aria-pressed"),
                         "true")


class InItsLanguage:
    """A browser of the class's first LANGUAGE, with no edition chosen before: the page's
    own choice for it, and the player's from then on, forgotten after each test."""

    LANGUAGE = None

    @classmethod
    def setUpClass(cls):
        cls.site = Site(SITE).__enter__()
        cls.browser = Browser(language=cls.LANGUAGE, edition=None)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.site.__exit__(None, None, None)

    def tearDown(self):
        self.assertEqual(self.browser.console_problems(), [])
        self.browser.driver.execute_script("localStorage.clear();")

    def open(self, fragment=""):
        self.browser.load(self.site.url(fragment))


class CyrillicPage(InItsLanguage, unittest.TestCase):
    """A browser whose first language is Russian, and the switch of the edition."""

    LANGUAGE = "ru"
    DAY = texts.CYRILLIC_DAY.decode().rstrip()
    HINT = texts.CYRILLIC_HINT.decode()

    def pressed(self, label):
        return self.browser.edition_button(label).get_attribute("aria-pressed") == "true"

    def wait_for_row_start(self, text, what):
        self.browser.wait_for(lambda: any(row.startswith(text) for row in self.browser.rows()),
                              what)

    def test_russian_first_gives_cyrillic_and_the_page_speaks_russian(self):
        self.open()
        self.browser.wait_for_row(self.HINT, "the Cyrillic hint")
        self.assertTrue(self.pressed("Кириллица"))
        driver = self.browser.driver
        self.assertEqual(driver.execute_script("return document.documentElement.lang;"), "ru")
        self.assertIn("Заставка", driver.execute_script(
            "return document.getElementById('picture-note').textContent;"))
        self.browser.type("x")
        self.wait_for_row_start(self.DAY, "the Cyrillic prompt")
        self.browser.type("15 5 1990", Keys.ENTER)
        reading = native_messages("15\n5\n1990\n", "--cyrillic")
        self.browser.wait_for(lambda: shows_in_order(self.browser.rows(), reading),
                              "the Cyrillic reading")
        self.assertEqual(self.browser.shown("status"),
                         "Предсказание для даты рождения 15.05.1990.")
        self.browser.type(" ")
        self.assertEqual(self.browser.wait_for(self.browser.play_button, "the offer").text,
                         "Еще раз")
        self.assertEqual(driver.find_element(By.ID, "share").text, "Поделиться")

    def test_the_edition_switched_at_the_banner_a_prompt_and_a_reading(self):
        self.open()
        self.browser.wait_for_row(self.HINT, "the Cyrillic hint")
        # At the banner: the run starts again in Latin letters, and the page's own words
        # are Russian in Latin letters too.
        self.browser.edition_button("Latinica").click()
        self.browser.wait_for_row(HINT, "the Latin hint")
        self.assertTrue(self.pressed("Latinica"))
        self.assertFalse(self.pressed("Кириллица"))
        self.assertEqual(self.browser.driver.execute_script(
            "return document.documentElement.lang;"), "ru-Latn")
        # At a prompt: the run starts again from its banner.
        self.browser.type("x")
        self.wait_for_row_start(DAY, "the Latin prompt")
        self.browser.type("15")
        self.browser.edition_button("Кириллица").click()
        self.browser.wait_for_row(self.HINT, "the Cyrillic banner again")
        self.assertNotIn(f"{DAY} 15", self.browser.rows())
        self.browser.type("x")
        self.wait_for_row_start(self.DAY, "the Cyrillic prompt")
        self.browser.type("15 5 1990", Keys.ENTER)
        self.browser.wait_for(lambda: shows_in_order(
            self.browser.rows(), native_messages("15\n5\n1990\n", "--cyrillic")),
            "the Cyrillic reading")
        # At a reading: the same reading again, in the other letters.
        self.browser.edition_button("Latinica").click()
        self.browser.wait_for(lambda: shows_in_order(
            self.browser.rows(), native_messages("15\n5\n1990\n")), "the Latin reading")
        self.assertEqual(self.browser.shown("status"),
                         "Predskazanie dlya dati rogdenia 15.05.1990.")
        # The choice is remembered for the next visit.
        self.open()
        self.browser.wait_for_row(HINT, "the Latin hint on the next visit")

    def test_the_link_to_a_reading_in_both_editions(self):
        for label, args in (("Latinica", ()), ("Кириллица", ("--cyrillic",))):
            with self.subTest(edition=label):
                self.open()
                self.browser.edition_button(label).click()
                self.open("15.05.1990")
                reading = [line.rstrip() for line
                           in native_output("", *args, "15.05.1990").split("\n") if line]
                self.browser.wait_for(lambda: shows_in_order(self.browser.rows(), reading),
                                      f"the reading of the link in {label}")


class EnglishPage(InItsLanguage, unittest.TestCase):
    """A browser whose first language is not Russian: the English edition, its button,
    the Latin original one tap away, and links that name their edition."""

    LANGUAGE = "de"

    def pressed(self):
        return [button.text for button in self.browser.driver.find_elements(
            By.CSS_SELECTOR, "#edition button[aria-pressed=true]")]

    def test_english_first_then_latin_one_tap_away(self):
        driver = self.browser.driver
        self.open()
        self.browser.wait_for_row(texts.ENGLISH_HINT.decode(), "the English hint")
        self.assertEqual(self.pressed(), ["English"])
        self.assertEqual((driver.execute_script("return document.documentElement.lang;"),
                          driver.title), ("en", "Fortune-teller"))
        self.browser.type("x")
        self.browser.wait_for(lambda: any(row.startswith(ENGLISH_DAY)
                                          for row in self.browser.rows()), "the prompt")
        self.browser.type("15 5 1990", Keys.ENTER)
        self.browser.wait_for(lambda: shows_in_order(
            self.browser.rows(), native_messages("15\n5\n1990\n", "--english")),
            "the English reading")
        self.assertEqual(driver.execute_script("return location.hash;"), "#english/15.05.1990")
        self.browser.edition_button("Latinica").click()
        self.browser.wait_for(lambda: shows_in_order(
            self.browser.rows(), native_messages("15\n5\n1990\n")), "the Latin reading")
        self.assertEqual(driver.execute_script("return location.hash;"), "#latin/15.05.1990")
        self.assertEqual(self.pressed(), ["Latinica"])

    def test_a_link_opens_in_its_edition_and_old_links_in_the_readers(self):
        driver = self.browser.driver
        for fragment, args, title in (("cyrillic/15.05.1990", ("--cyrillic",), "Гадалка"),
                                      ("latin/15.05.1990", (), "Gadalka"),
                                      ("15.05.1990", ("--english",), "Fortune-teller")):
            with self.subTest(link=fragment):
                self.open(fragment)
                self.browser.wait_for(lambda: shows_in_order(
                    self.browser.rows(), native_messages("15\n5\n1990\n", *args)),
                    "the link's reading")
                self.assertEqual(driver.title, title)
        # Typed into the open page's address, a link reads in its edition too.
        driver.execute_script("location.hash = 'cyrillic/23.04.1990';")
        self.browser.wait_for(lambda: shows_in_order(
            self.browser.rows(), native_messages("23\n4\n1990\n", "--cyrillic")),
            "the typed link's reading")
        # A link's edition is not the reader's choice: the game is in English again.
        self.open()
        self.browser.wait_for_row(texts.ENGLISH_HINT.decode(), "the English hint")


# The page's view alone, to play the native program's bytes into: each part of them
# written at its grid, the view resized to the next part's grid first; the view's rows
# handed back, those scrolled back included.
REPLAY_PAGE = """<!doctype html><meta charset="utf-8">
<div id="view"></div><div id="log"></div>
<script type="module">
import {View} from './view.js';
const bytes = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
window.replay = (parts) => {
  const element = document.getElementById('view');
  element.replaceChildren();
  const [[, columns, rows]] = parts;
  const view = new View(element, document.getElementById('log'), columns, rows);
  view.reset();
  for (const [part, partColumns, partRows] of parts) {
    view.resize(partColumns, partRows);
    view.write(bytes(part));
  }
  return [...element.children].map((row) => row.textContent);
};
</script>
"""


def without_blank_end(rows):
    rows = [row.rstrip() for row in rows]
    while rows and not rows[-1]:
        rows.pop()
    return rows


@unittest.skipUnless(shutil.which("tmux"), "tmux is not installed")
class ViewReplays(TmuxScreen, unittest.TestCase):
    """The native program's bytes, as a terminal got them, played into the page's view:
    the view shows what the terminal showed, row for row."""

    def setUp(self):
        folder = tempfile.mkdtemp(prefix="fortune-replay-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        self.folder = folder
        shutil.copy(PAGE_SOURCES / "view.js", folder)
        with open(os.path.join(folder, "index.html"), "w", encoding="utf-8") as page:
            page.write(REPLAY_PAGE)
        site = Site(folder).__enter__()
        self.addCleanup(site.__exit__, None, None, None)
        self.browser = Browser()
        self.addCleanup(self.browser.quit)
        self.browser.load(site.url())
        self.browser.wait_for(lambda: self.browser.driver.execute_script(
            "return window.replay !== undefined;"), "the view")

    def replay(self, *parts):
        """The view's rows once each (bytes, columns, rows) is played in turn."""
        return self.browser.driver.execute_script("return window.replay(arguments[0]);", [
            [base64.b64encode(part).decode(), columns, rows] for part, columns, rows in parts])

    def tmux_run(self, columns, rows, keys):
        """The native program in a tmux pane of that size, sent `keys` (tmux's names) one
        at a time once it waits: its bytes as the pane got them, and the pane's rows with
        its history, once the program has ended its reading."""
        self.socket = f"view-replays-{os.getpid()}-{columns}"
        self.kill_server_at_cleanup()
        start = os.path.join(self.folder, f"start-{columns}")
        os.mkfifo(start)
        written = os.path.join(self.folder, f"written-{columns}")
        # The program starts once the pane's bytes are being kept.
        self.tmux("new-session", "-d", "-x", str(columns), "-y", str(rows),
                  f"read go < {start}; exec {NATIVE}")
        self.tmux("pipe-pane", "-o", "-t", ":0", f"cat > {written}")
        with open(start, "w", encoding="utf-8") as fifo:
            fifo.write("go\n")
        for key in keys:
            time.sleep(0.2)
            self.tmux("send-keys", "-t", ":0", key)
        end = texts.LAST_VERDICT.split()[-1]
        deadline = time.monotonic() + 10
        while not (os.path.exists(written) and end in pathlib.Path(written).read_bytes()):
            self.assertLess(time.monotonic(), deadline, "the reading never came")
            time.sleep(0.05)
        time.sleep(0.3)  # the last pause's hint, where it is shown
        lines = self.screen_lines()
        return pathlib.Path(written).read_bytes(), lines

    def test_a_game_shows_as_a_terminal_shows_it(self):
        # A scolding, a word broken at the edge, and the reading, at each width.
        keys = ["x", "3", "1", "Enter", "4", "Enter", "1990", "Enter",
                "15", "Enter", "5", "Enter", "1990", "Enter"]
        for columns in (80, 38, 20):
            with self.subTest(columns=columns):
                written, shown = self.tmux_run(columns, 25, keys)
                self.assertEqual(without_blank_end(self.replay((written, columns, 25))),
                                 without_blank_end(shown))

    def test_controls_show_as_nothing_and_never_as_markup(self):
        rows = self.replay((b"a\x07b\x01c\x1b[31md<i>e</i>\xc2\x85f\x1b]0;t\x07g\x1bch\r\n", 80, 3))
        self.assertEqual(without_blank_end(rows), ["abcd<i>e</i>f0;tgh"])
        self.assertEqual(self.browser.driver.execute_script(
            "return document.querySelectorAll('#view i').length;"), 0)

    def native_bytes(self, columns):
        """What the program writes from its banner to the hint, and from there to the
        first prompt, narrowed to `columns` during the pause."""
        from terminal_driver import TerminalRun, wait_until_raw
        run = TerminalRun(NATIVE, columns=80)
        self.addCleanup(run.close)
        run.expect(texts.HINT)
        wait_until_raw(run)
        run.child.setwinsize(24, columns)
        run.send(b" ")
        run.expect(texts.DAY.split()[-1])  # the prompt, wrapped at the width or not
        seen = run.seen.getvalue()
        # The cursor went back to the hint's start before the pause began.
        hint_end = seen.index(texts.HINT + texts.AFTER_HINT) + len(texts.HINT + texts.AFTER_HINT)
        return seen[seen.index(banner.FIRST_ROW):hint_end], seen[hint_end:]

    def test_narrowed_at_a_pause_only_the_hint_goes(self):
        # The view rewraps its lines, the hint's too, and the cursor stays at the hint's
        # first character: the wipe must take the hint and nothing else.
        for columns in (18, 20, 24):
            with self.subTest(columns=columns):
                before, after = self.native_bytes(columns)
                rows = [row for row in self.replay((before, 80, 24), (after, columns, 24)) if row]
                pictured = "".join(row for row in rows if "*" in row)
                self.assertTrue(pictured.endswith(banner.LAST_ROW.decode()), rows)
                # After the banner nothing but the prompt: no piece of the hint.
                self.assertEqual(" ".join(row for row in rows if "*" not in row).split(),
                                 texts.DAY.decode().split())


def write_worker(folder, output):
    """Writes the service worker for the site in `folder` as the build does, unminified."""
    subprocess.run(["cmake", f"-DSITE={folder}",
                    f"-DWORKER={PAGE_SOURCES / 'service_worker.js'}",
                    f"-DOUTPUT={output}", "-P", str(PAGE_SOURCES / "service_worker.cmake")],
                   check=True)


def site_files():
    """The site's files, without the compressed forms the build writes beside them."""
    return [name for name in os.listdir(SITE) if not name.endswith((".br", ".gz"))]


class CompressedForms(unittest.TestCase):
    def test_each_file_has_its_brotli_and_gzip_forms_and_they_unpack_to_it(self):
        unpack = {".br": ["brotli", "--decompress", "--stdout"],
                  ".gz": ["gzip", "--decompress", "--stdout"]}
        for name in site_files():
            with open(os.path.join(SITE, name), "rb") as file:
                source = file.read()
            for suffix, command in unpack.items():
                with self.subTest(file=name + suffix):
                    packed = os.path.join(SITE, name + suffix)
                    self.assertEqual(subprocess.run([*command, packed], capture_output=True,
                                                    check=True).stdout, source)
                    if len(source) > 1000:
                        self.assertLess(os.path.getsize(packed), len(source) * 0.6)

    def test_everything_the_page_loads_keeps_within_its_budget(self):
        for suffix, budget in ((".br", 40_000), (".gz", 45_000)):
            with self.subTest(form=suffix):
                sizes = {name: os.path.getsize(os.path.join(SITE, name + suffix))
                         for name in site_files()}
                self.assertLessEqual(sum(sizes.values()), budget, sizes)


# Screens to take over on: a phone held upright and turned, a small phone, a desktop.
TAKEOVER_SCREENS = (PHONE, PHONE_TURNED, (320, 640), DESKTOP)


class FirstPaint(unittest.TestCase):
    """The banner in the page's first paint, before the program is there, and the keys
    and taps the page keeps meanwhile; each from a server that holds back what follows the
    first paint, the program and the page's module. A visit returns once the navigation
    has begun, not once page.js is there."""

    def setUp(self):
        self.browser = Browser(wait_for_load=False)
        self.addCleanup(self.browser.quit)
        # Every visit from the server, as a first visit: the service worker's copy of the
        # files would not be held back.
        self.browser.driver.execute_cdp_cmd("Network.enable", {})
        self.browser.driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})

    def serve(self, delay=2):
        site = SlowSite(SITE, "index.html", delay).__enter__()
        self.addCleanup(site.__exit__, None, None, None)
        return site

    def visit(self, site, fragment="", screen=None):
        driver = self.browser.driver
        driver.get("about:blank")
        if screen == DESKTOP:
            driver.set_window_size(*screen)
        elif screen:
            self.browser.emulate_phone(*screen)
        driver.get(site.url(fragment))

    def wait_for_the_program(self):
        """Until the program has written into the view: its cursor is there."""
        self.browser.wait_for(lambda: self.browser.driver.execute_script(
            "return document.querySelector('#view .cursor') !== null;"), "the program's cursor")

    def test_the_program_writes_over_the_first_paint_with_no_change(self):
        site = self.serve()
        expected = native_banner() + [HINT]
        for screen in TAKEOVER_SCREENS:
            with self.subTest(screen=screen):
                self.visit(site, screen=screen)
                self.browser.wait_for(self.browser.first_screen, "the first paint")
                # Once its first frame is up.
                self.browser.driver.execute_async_script(
                    "requestAnimationFrame(() => setTimeout(arguments[0], 50));")
                first = self.browser.first_screen()
                self.assertEqual([row["text"] for row in first], expected)
                self.wait_for_the_program()
                taken = self.browser.first_screen()
                # The same characters in the same places, row by row, within a tenth of a
                # CSS pixel: less than one of the phone's device pixels.
                self.assertEqual([row["text"] for row in taken], expected)
                for row, (was, now) in enumerate(zip(first, taken)):
                    self.assertEqual(len(was["letters"]), len(now["letters"]), row)
                    places = [was["top"], was["height"], *sum(was["letters"], [])]
                    now_places = [now["top"], now["height"], *sum(now["letters"], [])]
                    self.assertLess(max(abs(a - b) for a, b in zip(places, now_places)), 0.1,
                                    f"row {row}")
                self.assertEqual(self.browser.layout_shifts(), [])
                self.assertEqual(self.browser.console_problems(), [])

    def test_keys_before_the_program_are_its_first_answer(self):
        # A key ends the banner's pause, and what follows it is the day: Enter, Backspace,
        # Ctrl with a letter and text beyond ASCII, none lost or doubled. Until the program
        # answers, the page says it is starting.
        site = self.serve()
        self.visit(site)
        self.browser.wait_for(self.browser.first_screen, "the first paint")
        self.browser.keys_to_the_page("x")
        self.assertEqual(self.browser.shown("status"), "Igra nachinaetsya...")
        self.browser.keys_to_the_page("7")
        self.browser.ctrl("u")
        self.browser.keys_to_the_page("1é", Keys.BACKSPACE, "5", Keys.ENTER)
        self.browser.wait_for(lambda: any(row.startswith(MONTH) for row in self.browser.rows()),
                              "the month's prompt after the kept day")
        self.assertEqual(self.browser.rows().count(f"{DAY} 15"), 1, self.browser.rows())
        self.assertEqual(self.browser.driver.find_element(By.ID, "status").text, "")
        self.browser.type("5", Keys.ENTER, "1990", Keys.ENTER)
        rows = native_messages("15\n5\n1990\n")
        self.browser.wait_for(lambda: shows_in_order(self.browser.rows(), rows), "the reading")

    def test_a_tap_or_a_key_with_the_program_held_back(self):
        site = self.serve()
        for start in ("tap", "key"):
            with self.subTest(start=start):
                self.visit(site)
                self.browser.wait_for(self.browser.first_screen, "the first paint")
                if start == "tap":
                    self.browser.driver.find_element(By.ID, "terminal").click()
                else:
                    self.browser.ctrl("c")
                self.browser.wait_for(lambda: any(row.startswith(DAY) for row
                                                  in self.browser.rows()), "the prompt")
                self.assertTrue(self.browser.driver.execute_script(
                    "return document.activeElement.id === 'keys';"))

    def test_a_key_before_the_program_on_a_phone_leaves_no_banner_above_the_text(self):
        site = self.serve()
        self.visit(site, screen=PHONE)
        self.browser.wait_for(self.browser.first_screen, "the first paint")
        self.browser.keys_to_the_page("x")
        self.browser.wait_for(lambda: any(row.startswith(DAY) for row in self.browser.rows()),
                              "the prompt")
        self.assertLess(self.browser.grid()[0], 80)
        shown = self.browser.rows() + self.browser.rows_scrolled_back()
        self.assertFalse([row for row in shown if "*****" in row], shown)

    def test_text_typed_after_a_tap_before_the_program(self):
        # The tap gives the page's own field the focus, and the phone's keyboard types
        # into it as input events alone.
        site = self.serve()
        self.visit(site, screen=PHONE)
        self.browser.wait_for(self.browser.first_screen, "the first paint")
        self.browser.driver.find_element(By.ID, "terminal").click()
        self.assertEqual(self.browser.driver.execute_script(
            "return document.activeElement.getAttribute('inputmode');"), "numeric")
        self.browser.compose("1", "15")
        self.browser.keys_to_the_page(Keys.ENTER)
        self.browser.insert_text("5")
        self.browser.wait_for(lambda: times_answered(self.browser.rows(), MONTH, "5"),
                              "the kept month")
        self.assertEqual(times_answered(self.browser.rows(), DAY, "15"), 1)

    def test_link_reading_shows_no_banner_first(self):
        site = self.serve()
        self.visit(site, "15.05.1990")
        self.assertEqual(self.browser.first_screen(), [])
        self.assertNotIn("Zastavka", " ".join(self.browser.accessible_texts()))
        reading = native_messages("15\n5\n1990\n")
        self.browser.wait_for(lambda: shows_in_order(self.browser.rows(), reading), "the reading")
        self.assertNotIn(native_banner()[0], self.browser.rows())

    def test_one_description_of_the_banner_before_and_after_the_program_starts(self):
        site = self.serve()
        self.visit(site)
        self.browser.wait_for(self.browser.first_screen, "the first paint")
        for moment in ("first paint", "program"):
            with self.subTest(moment=moment):
                names = self.browser.accessible_texts()
                self.assertEqual(len([n for n in names if "Zastavka" in n]), 1, names)
                self.assertFalse([n for n in names if "*****" in n], names)
            self.wait_for_the_program()


# The first bytes of a wasm module with nothing in it, valid but not the program, as the
# page's build writes bytes in its program's data block: a character a byte, a NUL as a
# backslash and '0' (see page/site/build_index.js).
EMPTY_MODULE = "\\0asm\x01\\0\\0\\0"
# Where the program's data block begins in the page.
PROGRAM_START = '<script type="application/octet-stream" id="program">'


class SiteCopies(unittest.TestCase):
    """Runs on a copy of the site, each from a server and a browser of its own: a broken
    program, and the page with its server gone."""

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="fortune-site-")
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)
        # Without the compressed forms, which would still hold the files a test changes.
        shutil.copytree(SITE, self.folder, dirs_exist_ok=True,
                        ignore=shutil.ignore_patterns("*.br", "*.gz"))
        self.browser = Browser()
        self.addCleanup(self.browser.quit)

    def serve(self):
        site = Site(self.folder).__enter__()
        self.addCleanup(site.__exit__, None, None, None)
        return site

    def page_path(self):
        return os.path.join(self.folder, "index.html")

    def write_page(self, text):
        with open(self.page_path(), "w", encoding="utf-8") as page:
            page.write(text)

    def visit(self, site, fragment="", page="index.html"):
        self.browser.load(site.url(fragment, page))

    def wait_for_the_service_worker(self):
        self.browser.wait_for(lambda: self.browser.driver.execute_script(
            "return navigator.serviceWorker.controller !== null;"), "the service worker")

    def test_a_broken_program_shows_a_message_and_a_way_to_try_again(self):
        # The program is in the page, a data block of a character a byte (see
        # page/site/build_index.js): broken there, the page says so.
        with open(self.page_path(), encoding="utf-8") as page:
            good = page.read()
        start = good.index(PROGRAM_START) + len(PROGRAM_START)
        end = good.index("</script>", start)
        program = good[start:end]
        breakages = {
            "missing": good[:start - len(PROGRAM_START)] + good[end + len("</script>"):],
            "truncated": good[:start] + program[:len(program) // 2] + good[end:],
            "not wasm": good[:start] + "Not here" + good[end:],
            "not the program": good[:start] + EMPTY_MODULE + good[end:],
        }
        for what, broken in breakages.items():
            with self.subTest(program=what):
                # A server of its own each time: another origin, with no service worker
                # that kept the good page.
                site = self.serve()
                self.write_page(broken)
                self.visit(site)
                message = self.browser.wait_for(lambda: self.browser.shown("failure-text"),
                                                "the message")
                self.assertTrue(message.startswith("Program"), message)
                self.assertIsNotNone(self.browser.shown("retry"))
                self.assertEqual(self.browser.console_problems(), [])
                # Once the page is whole again, trying again plays.
                self.write_page(good)
                self.browser.driver.find_element(By.ID, "retry").click()
                self.browser.wait_for(lambda: VERSION in "".join(self.browser.rows()),
                                      "the banner after trying again")
                self.assertIsNone(self.browser.shown("failure-text"))
                self.assertEqual(self.browser.console_problems(), [])

    def test_a_page_cut_short_shows_a_message_and_a_way_to_try_again(self):
        # Cut after its first paint, in the program, or in the page's module: the page
        # that came is not whole, and says so.
        with open(self.page_path(), encoding="utf-8") as page:
            good = page.read()
        program = good.index(PROGRAM_START) + len(PROGRAM_START)
        module = good.index('<script type="module">') + len('<script type="module">')
        places = {"after the first paint": good.index(PROGRAM_START),
                  "in the program": program + 1000,
                  "in the page's module": module + (good.index("</script>", module) - module) // 2}
        for where, place in places.items():
            with self.subTest(cut=where):
                site = self.serve()
                self.write_page(good[:place])
                self.visit(site)
                message = self.browser.wait_for(lambda: self.browser.shown("failure-text"),
                                                "the message")
                self.assertEqual(message, "Straniza zagruzilas' ne zelikom.")
                self.assertIsNone(self.browser.shown("controls"), "no dead buttons")
                self.assertIsNone(self.browser.shown("terminal"))
                self.write_page(good)
                self.browser.driver.find_element(By.ID, "retry").click()
                # The view is there, the page loaded again whole.
                self.browser.wait_for(lambda: self.browser.shown("terminal") is not None
                                      and VERSION in "".join(self.browser.rows()),
                                      "the banner after trying again")
                self.assertIsNone(self.browser.shown("failure-text"))

    def test_game_and_link_with_the_program_last(self):
        # The run starts as soon as the program and the page's module are there, after the
        # first paint; a link's reading writes nothing before it needs the view's width.
        reading = native_messages("15\n5\n1990\n")[-1]
        expected_banner = native_banner()
        with SlowSite(self.folder, "index.html") as site:
            with self.subTest(run="game"):
                self.visit(site)
                self.browser.wait_for(lambda: self.browser.rows()[:banner.ROWS]
                                      == expected_banner, "the banner")
                self.browser.type("x")
                self.browser.wait_for(lambda: DAY in "".join(self.browser.rows()),
                                      "the prompt")
            with self.subTest(run="link"):
                self.visit(site, "15.05.1990")
                self.browser.wait_for(lambda: reading in self.browser.rows(), "the reading")
            self.assertEqual(self.browser.console_problems(), [])

    def test_plays_offline_after_one_visit(self):
        site = self.serve()
        driver = self.browser.driver
        driver.get(site.url())
        self.wait_for_the_service_worker()
        site.__exit__(None, None, None)
        for fragment in ("", "15.05.1990"):
            self.visit(site, fragment)
            self.browser.wait_for(lambda: "vashei udachi" in "".join(self.browser.rows())
                                  or VERSION in "".join(self.browser.rows()), "the page offline")
        self.browser.type(" ")
        self.browser.wait_for(self.browser.play_button, "the offer to play")
        self.browser.play_button().click()
        self.browser.wait_for(lambda: VERSION in "".join(self.browser.rows()), "the banner")
        self.browser.type("x")
        self.browser.wait_for(lambda: DAY in "".join(self.browser.rows()), "the prompt")
        self.browser.type("15", Keys.ENTER, "5", Keys.ENTER, "1990", Keys.ENTER)
        self.browser.wait_for(lambda: "vashei udachi" in "".join(self.browser.rows()),
                              "the reading offline")
        self.assertEqual(self.browser.console_problems(), [])

    def test_plays_offline_from_the_workers_own_files_at_either_address(self):
        # With the browser's own cache of the files gone, only the worker's copies are
        # left: they must be there still once it has taken over, for the folder's address
        # as well as for index.html.
        site = self.serve()
        driver = self.browser.driver
        driver.get(site.url())
        self.wait_for_the_service_worker()
        driver.execute_cdp_cmd("Network.clearBrowserCache", {})
        site.__exit__(None, None, None)
        for address in (site.url(), site.url().rsplit("/", 1)[0] + "/"):
            with self.subTest(address=address):
                self.browser.load(address)
                self.browser.wait_for(lambda: VERSION in "".join(self.browser.rows()),
                                      "the banner offline")
        self.assertEqual(self.browser.console_problems(), [])

    def test_one_visit_loads_every_file_of_the_folder(self):
        # The page and its service worker ask for the whole folder, and for nothing else;
        # the page itself for no script and no program: they are in it.
        site = self.serve()
        self.visit(site)
        self.wait_for_the_service_worker()
        files = sorted(site_files())
        # The page's own requests: the worker's copies of the files are not in its timeline.
        self.assertEqual(self.browser.driver.execute_script(
            "return performance.getEntriesByType('resource').map((entry) => entry.name)"
            ".filter((name) => /[.](js|mjs|wasm)$/.test(name));"), [])
        self.assertEqual(sorted({path.lstrip("/") for path, _ in site.requests}), files)
        self.assertEqual({code for _, code in site.requests} - {200, 304}, set())

    def test_installable_with_its_manifest(self):
        site = self.serve()
        driver = self.browser.driver
        driver.get(site.url())
        self.wait_for_the_service_worker()
        manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest["errors"], [])
        self.assertEqual(driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
                         ["installabilityErrors"], [])

    def test_cache_name_follows_the_content(self):
        def cache_name(folder):
            output = os.path.join(self.folder, "sw-out.js")
            write_worker(folder, output)
            with open(output, encoding="utf-8") as code:
                return code.readline()

        copy = os.path.join(self.folder, "copy")
        shutil.copytree(SITE, copy)
        first = cache_name(copy)
        self.assertEqual(cache_name(copy), first, "the same files, the same name")
        with open(os.path.join(copy, "index.html"), "a", encoding="utf-8") as page:
            page.write("\n")
        self.assertNotEqual(cache_name(copy), first, "one byte more, another name")

    def page_text(self):
        return self.browser.driver.find_element(By.TAG_NAME, "body").text

    def test_the_worker_keeps_only_the_page_and_its_files(self):
        site = self.serve()
        driver = self.browser.driver
        driver.get(site.url())
        self.wait_for_the_service_worker()
        # The page at each of its addresses, from the worker's copy.
        for page in ("", "index.html?from=home"):
            self.visit(site, page=page)
            self.browser.wait_for(lambda: VERSION in "".join(self.browser.rows()), page)
        # Anything else goes to the server and comes back as the server sends it.
        del site.requests[:]
        with open(os.path.join(self.folder, "notes.txt"), "w", encoding="utf-8") as notes:
            notes.write("Copyright: ours")
        self.visit(site, page="notes.txt")
        self.assertIn("Copyright", self.page_text())
        self.visit(site, page="index.htm")
        self.assertIn("404", self.page_text())
        self.assertLessEqual({("/notes.txt", 200), ("/index.htm", 404)},
                             set(site.requests))
        # With the server gone, only the page and its files are there.
        site.__exit__(None, None, None)
        self.visit(site, page="manifest.webmanifest")
        self.assertIn("fortune", self.page_text().lower())
        self.visit(site, page="nothing/here.html")
        self.assertEqual(self.browser.driver.find_elements(By.ID, "terminal"), [])
        self.visit(site, fragment="15.05.1990")
        self.browser.wait_for(lambda: "vashei udachi" in "".join(self.browser.rows()),
                              "the reading offline")
        self.browser.console_problems()  # the browser's own notes of the failed visit

    def caches(self):
        return self.browser.driver.execute_async_script(
            "caches.keys().then(arguments[0]);")

    def test_builds_in_two_folders_of_a_site_keep_their_own_copies(self):
        for build in ("one", "two"):
            shutil.copytree(SITE, os.path.join(self.folder, build),
                            ignore=shutil.ignore_patterns("*.br", "*.gz"))
        site = self.serve()
        for build in ("one", "two"):
            self.visit(site, page=f"{build}/")
            self.wait_for_the_service_worker()
        self.assertEqual(sorted(name.split("/")[-2] for name in self.caches()), ["one", "two"])
        # A new build in the first folder replaces that folder's copy, and only that one.
        first_name = [name for name in self.caches() if name.endswith("/one/")]
        one = os.path.join(self.folder, "one")
        with open(os.path.join(one, "icon.svg"), "a", encoding="utf-8") as icon:
            icon.write("\n")
        write_worker(one, os.path.join(one, "sw.js"))
        self.visit(site, page="one/")
        self.browser.wait_for(lambda: len(self.caches()) == 2 and first_name[0]
                              not in self.caches(), "the first folder's new copy")
        self.assertEqual(sorted(name.split("/")[-2] for name in self.caches()), ["one", "two"])
        site.__exit__(None, None, None)
        for build in ("one", "two"):
            self.visit(site, page=f"{build}/")
            self.browser.wait_for(lambda: VERSION in "".join(self.browser.rows()),
                                  f"the page in {build}/ offline")


if __name__ == "__main__":
    SITE = sys.argv.pop(1)
    NATIVE = sys.argv.pop(1)
    unittest.main(verbosity=2)
