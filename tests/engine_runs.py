#!/usr/bin/env python3
"""Plays the page in one engine (chromium, webkit or firefox; see browser_engines.py):
a whole game, a shared link, the edition switched, keys typed before the program is
there, offline play; and the edges of the page's scripts that a player meets: keys in
one burst, a window narrowed, two windows, the first paint at other scales.
Usage: engine_runs.py SITE-FOLDER PATH-TO-NATIVE-PROGRAM ENGINE [TEST...]"""

import contextlib
import shutil
import sys
import tempfile
import threading
import unittest

from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import banner
import browser_engines
import browser_runs
import texts
from browser_page import Site, SlowSite
from browser_runs import native_messages, shows_in_order, wrapped
from harness import poll

SITE = None
ENGINE = None

# A browser whose first language is not Russian opens the page in the English edition.
DAY = texts.ENGLISH_DAY.decode().rstrip()
MONTH = texts.ENGLISH_MONTH.decode().rstrip()
YEAR = texts.ENGLISH_YEAR.decode().rstrip()
HINT = texts.ENGLISH_HINT.decode()
LATIN_HINT = texts.HINT.decode()
CYRILLIC_HINT = texts.CYRILLIC_HINT.decode()
CYRILLIC_DAY = texts.CYRILLIC_DAY.decode().rstrip()
READING = "15\n5\n1990\n"


class EngineTest(unittest.TestCase):
    """Tests that any of the three engines runs, each class with a browser of its own."""

    size = (1024, 768)
    wait_for_load = True

    @classmethod
    def setUpClass(cls):
        cls.site = Site(SITE).__enter__()
        cls.browser = browser_engines.start(ENGINE, *cls.size, wait_for_load=cls.wait_for_load)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.site.__exit__(None, None, None)

    def setUp(self):
        self.browser.console_problems()  # only this test's messages count

    def tearDown(self):
        self.assertEqual(self.browser.console_problems(), [])

    # ---- What a player does and sees ---------------------------------------------------

    def open(self, fragment="", site=None):
        self.browser.load((site or self.site).url(fragment))

    def wait_for_row_start(self, text, what=None):
        self.browser.wait_for(lambda: any(row.startswith(text) for row in self.browser.rows()),
                              what or f"a row {text!r}")

    def last_row(self):
        rows = [row for row in self.browser.rows() if row]
        return rows[-1] if rows else ""

    def wait_for_prompt(self, prompt):
        self.browser.wait_for(lambda: self.last_row().startswith(prompt), f"the prompt {prompt}")

    def wait_for_reading(self, answers=READING, edition="--english"):
        """The reading of `answers` in an edition, as the view shows it at its width, once
        it has one."""
        lines = native_messages(answers, edition)

        def shown():
            columns = self.browser.driver.execute_script(
                "return document.getElementById('view')?.dataset.columns;")
            return columns and shows_in_order(self.browser.rows(), wrapped(lines, int(columns)))

        self.browser.wait_for(shown, f"the reading {lines[0]}")

    def page_text(self):
        """The text the page shows, whichever document is there; none while a navigation
        cuts the question short."""
        try:
            return self.browser.driver.execute_script(
                "return document.body ? document.body.innerText : '';") or ""
        except WebDriverException:
            return ""

    def fragment(self):
        return self.browser.driver.execute_script("return location.hash;")


class Game(EngineTest):
    """A game, a link and the edition, as a player on a desktop meets them."""

    def tearDown(self):
        super().tearDown()
        self.browser.driver.execute_script("localStorage.clear();")

    def test_a_whole_game_then_play_again(self):
        self.open()
        self.browser.wait_for_row(HINT, "the banner")
        self.assertEqual(self.browser.rows()[:banner.ROWS], browser_runs.native_banner())
        self.browser.type("x")
        self.wait_for_prompt(DAY)
        self.browser.type("15", Keys.ENTER, "5", Keys.ENTER, "199o")
        self.browser.wait_for_row(f"{YEAR} 199o")
        self.browser.type(Keys.BACKSPACE, "0", Keys.ENTER)
        self.wait_for_reading()
        self.assertTrue(self.fragment().endswith("15.05.1990"), self.fragment())
        self.assertIsNone(self.browser.play_button(), "the last pause waits for a key")
        self.browser.type(" ")
        self.browser.wait_for(self.browser.play_button, "the offer to play again").click()
        self.browser.wait_for_row(HINT, "the banner again")
        self.browser.type("x")
        self.wait_for_prompt(DAY)
        self.browser.type("31", Keys.ENTER, "4", Keys.ENTER, "1990", Keys.ENTER)
        self.browser.wait_for_row(native_messages("31\n4\n1990\n", "--english")[0],
                                  "the scolding")
        self.wait_for_prompt(DAY)

    def test_a_shared_link_shows_its_reading_then_plays(self):
        self.open("15.05.1990")
        self.wait_for_reading()
        self.assertEqual(self.browser.wait_for(self.browser.play_button, "the offer").text,
                         "Play")
        self.assertIn("15.05.1990", self.browser.shown("status"))
        self.assertIsNotNone(self.browser.shown("share"))
        self.browser.play_button().click()
        self.browser.wait_for_row(HINT, "the banner")
        self.assertEqual(self.fragment(), "")
        # A link that names its edition reads in it.
        self.open("cyrillic/15.05.1990")
        self.wait_for_reading(READING, "--cyrillic")

    def test_the_edition_switched_at_the_banner_and_at_a_reading(self):
        self.open()
        self.browser.wait_for_row(HINT, "the English banner")
        self.browser.edition_button("Кириллица").click()
        self.browser.wait_for_row(CYRILLIC_HINT, "the Cyrillic banner")
        self.assertEqual(self.browser.driver.execute_script(
            "return document.documentElement.lang;"), "ru")
        self.browser.type("x")
        self.wait_for_row_start(CYRILLIC_DAY, "the Cyrillic prompt")
        self.browser.type("15 5 1990", Keys.ENTER)
        self.wait_for_reading(READING, "--cyrillic")
        self.browser.edition_button("Latinica").click()
        self.wait_for_reading(READING, "--latin")
        # Remembered for the next visit.
        self.browser.edition_button("Кириллица").click()
        self.wait_for_reading(READING, "--cyrillic")
        self.open()
        self.browser.wait_for_row(CYRILLIC_HINT, "the Cyrillic banner on the next visit")


class HeldSite(SlowSite):
    """The site with one file, or the page's tail, held back until `release()`, as a slow
    line may deliver it long after the page's first paint."""

    cache_control = "no-store"

    def __init__(self, folder, held):
        self.gate = threading.Event()
        super().__init__(folder, held)

    def hold(self):
        self.gate.wait()

    def release(self):
        self.gate.set()


class TypedAhead(EngineTest):
    """Keys typed at the first paint, before the rest of the page has come: the first ends
    the banner's pause, the rest is the first answer."""

    wait_for_load = False

    @contextlib.contextmanager
    def held(self):
        """The site with what the page needs before it runs the program held back, for one
        visit: the page's own tail after its first paint, which holds the program and the
        page's module (no other file is needed before the run: a test that there is none is
        in browser_runs). The page is left before the site goes, so that nothing of it is
        still being fetched then."""
        with HeldSite(SITE, "index.html") as site:
            try:
                yield site
            finally:
                site.release()
                # The page registers its service worker once it has drawn: leaving it
                # while that is still being fetched is an error of the test's making.
                poll(self.worker_active)
                self.browser.driver.get("about:blank")

    def worker_active(self):
        """Whether the page's service worker is installed and active (asked each time, the
        answer read on the next call)."""
        return self.browser.driver.execute_script(
            "navigator.serviceWorker?.getRegistration().then("
            "(found) => { window.workerActive = Boolean(found?.active); });"
            "return window.workerActive === true;")

    def type_ahead(self, site, *steps):
        """Visits the page with its tail held back, types the keys of each step (a string
        or a key, or ("ctrl", a letter) for the letter with Ctrl held), and lets the rest
        of the page come."""
        self.open(site=site)
        self.browser.wait_for(lambda: HINT in self.page_text(), "the first paint")
        for step in steps:
            if isinstance(step, tuple):
                self.browser.ctrl(step[1])
            else:
                self.browser.keys_to_the_page(step)
        site.release()

    def test_keys_typed_before_the_page_is_whole_are_the_first_answer(self):
        with self.held() as site:
            self.type_ahead(site, "x", "1é", Keys.BACKSPACE, "5", Keys.ENTER)
            self.wait_for_prompt(MONTH)
            self.assertEqual(self.browser.rows().count(f"{DAY} 15"), 1)
            self.browser.type("5", Keys.ENTER, "1990", Keys.ENTER)
            self.wait_for_reading()

    def test_ctrl_u_typed_before_the_page_is_whole_wipes_the_answer(self):
        # Ctrl with a letter is its control code: Ctrl+U takes back what was typed.
        with self.held() as site:
            self.type_ahead(site, "x", "99", ("ctrl", "u"), "7", Keys.ENTER)
            self.wait_for_prompt(MONTH)
            self.assertIn(f"{DAY} 7", self.browser.rows())


class Edges(EngineTest):
    """What the page's scripts must get right where a player meets an edge."""

    def test_escape_and_a_key_in_one_burst_at_the_banner(self):
        # The Escape waits a moment for the rest of a sequence; the key that follows in the
        # same burst ends that wait, and the day's prompt then takes keys as ever.
        self.open()
        self.browser.wait_for_row(HINT, "the banner")
        self.browser.type(Keys.ESCAPE, "1")
        self.wait_for_prompt(DAY)
        self.browser.type("15", Keys.ENTER, "5", Keys.ENTER, "1990", Keys.ENTER)
        self.wait_for_reading()

    def test_a_window_narrowed_at_the_banner_keeps_the_terminal_inside(self):
        self.open()
        self.browser.wait_for_row(HINT, "the banner")
        self.addCleanup(self.browser.set_page_size, *self.size)
        self.browser.set_page_size(700, self.size[1])
        self.browser.wait_for(lambda: self.terminal_right() <= self.page_width(),
                              "the terminal inside 700 px")
        self.assertEqual(self.browser.rows()[:banner.ROWS], browser_runs.native_banner())

    def terminal_right(self):
        left, _, width, _ = self.browser.terminal_box()
        return left + width

    def page_width(self):
        return self.browser.driver.execute_script("return document.documentElement.clientWidth;")

    def test_each_window_keeps_its_own_edition_when_reloaded(self):
        # The last choice is the next visit's; a window's own choice holds for its reloads.
        # (Windows rather than tabs: MiniBrowser draws no page in a tab behind another.)
        driver = self.browser.driver
        self.addCleanup(driver.execute_script, "localStorage.clear();")
        self.open()
        first = driver.current_window_handle
        self.browser.edition_button("Кириллица").click()
        self.browser.wait_for_row(CYRILLIC_HINT, "the Cyrillic banner")
        driver.switch_to.new_window("window")
        self.addCleanup(self.close_other_windows, first)
        self.open()
        self.browser.wait_for_row(CYRILLIC_HINT, "the last choice in a new window")
        self.browser.edition_button("Latinica").click()
        self.browser.wait_for_row(LATIN_HINT, "the Latin banner in the second window")
        driver.switch_to.window(first)
        driver.refresh()
        self.browser.wait_for_row(CYRILLIC_HINT, "the first window's choice, reloaded")

    def close_other_windows(self, first):
        driver = self.browser.driver
        for handle in driver.window_handles:
            if handle != first:
                driver.switch_to.window(handle)
                driver.close()
        driver.switch_to.window(first)


class ChromiumTest(EngineTest):
    """Tests that need chromium's own protocol: a screen's scale and a phone emulated,
    and a script that runs before the page's own."""

    @classmethod
    def setUpClass(cls):
        if ENGINE != "chromium":
            raise unittest.SkipTest("needs chromium's own protocol")
        super().setUpClass()


# From the first frame on, the place of every letter of the page's text (the bar under it
# left out) in CSS pixels: kept for each frame whose letters stand otherwise than in the
# frame before, until `window.stillFrames.stop` is set.
RECORD_FRAMES = r"""
window.stillFrames = {states: [], stop: false};
const outside = '#controls, #failure, .unseen, textarea';
function letters() {
  const found = [];
  if (!document.body) return found;
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  const range = document.createRange();
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const parent = node.parentElement;
    if (!parent || parent.closest(outside) || parent.closest('script, style, template')) continue;
    if (getComputedStyle(parent).visibility !== 'visible') continue;
    for (let i = 0; i < node.data.length; i++) {
      if (/\s/.test(node.data[i])) continue;
      range.setStart(node, i);
      range.setEnd(node, i + 1);
      const box = range.getBoundingClientRect();
      if (box.width === 0 || box.right <= 0 || box.bottom <= 0
          || box.left >= innerWidth || box.top >= innerHeight) continue;
      found.push([node.data[i], box.left, box.top, box.right, box.bottom].join(' '));
    }
  }
  return found.sort();
}
function record() {
  const frames = window.stillFrames;
  const now = letters();
  const last = frames.states[frames.states.length - 1];
  if (now.length > 0 && (!last || last.join('|') !== now.join('|'))) frames.states.push(now);
  if (!frames.stop) requestAnimationFrame(record);
}
requestAnimationFrame(record);
"""


class StillAfterTheFirstPaint(ChromiumTest):
    """The banner's letters from the page's first frame to the program's banner stand
    where they stood, on a screen that scales the page by 125% and on a phone."""

    def test_no_letter_moves_after_the_first_paint(self):
        driver = self.browser.driver
        script = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                        {"source": RECORD_FRAMES})["identifier"]
        self.addCleanup(driver.execute_cdp_cmd, "Page.removeScriptToEvaluateOnNewDocument",
                        {"identifier": script})
        screens = {
            "125%": lambda: driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": 1280, "height": 800, "deviceScaleFactor": 1.25, "mobile": False}),
            "phone": lambda: self.browser.emulate_phone(390, 844),
        }
        for screen, emulate in screens.items():
            # A site of its own each time: another origin, whose service worker is not
            # registered yet.
            with self.subTest(screen=screen), Site(SITE) as site:
                emulate()
                self.open(site=site)
                # Until the program's banner is on the page and the page is idle enough to
                # have its service worker registered, then two frames more.
                self.browser.wait_for_row(HINT, "the program's banner")
                self.browser.wait_for(lambda: ("/sw.js", 200) in site.requests,
                                      "the page settled")
                states = [still_letters(state) for state in driver.execute_async_script("""
                    const done = arguments[0];
                    requestAnimationFrame(() => requestAnimationFrame(() => {
                      window.stillFrames.stop = true;
                      done(window.stillFrames.states);
                    }));""")]
                final = states[-1]
                self.assertIn("v", [letter for letter, *_ in final])
                for number, state in enumerate(states[:-1]):
                    self.assert_same_places(state, final, f"frame {number} of {len(states)}")
        self.browser.emulate_desktop()

    def assert_same_places(self, state, final, where):
        """The same letters in the same places, within a tenth of a CSS pixel: less than
        one of a phone's device pixels."""
        self.assertEqual(len(state), len(final), where)
        for was, now in zip(state, final):
            self.assertEqual(was[0], now[0], where)
            self.assertLess(max(abs(a - b) for a, b in zip(was[1:], now[1:])), 0.1,
                            f"{where}: {was} and then {now}")


def still_letters(state):
    """A frame's letters as the character and its four edges, from the top left, each
    once: where two texts stand one over the other (a view taking over), one is kept."""
    letters = sorted(((letter, *map(float, edges)) for letter, *edges
                      in (entry.split(" ") for entry in state)),
                     key=lambda letter: (letter[2], letter[1]))
    kept = []
    for letter in letters:
        if not any(letter[0] == other[0] and max(abs(a - b) for a, b
                                                 in zip(letter[1:], other[1:])) < 0.1
                   for other in kept[-4:]):
            kept.append(letter)
    return kept


class Offline(EngineTest):
    """The page on a copy of the site, with a browser of its own for each test, whose
    service worker keeps the site after one visit."""

    @classmethod
    def setUpClass(cls):
        pass

    @classmethod
    def tearDownClass(cls):
        pass

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="fortune-site-")
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)
        # Without the compressed forms, which would still hold the files a test changes.
        shutil.copytree(SITE, self.folder, dirs_exist_ok=True,
                        ignore=shutil.ignore_patterns("*.br", "*.gz"))
        self.site = Site(self.folder).__enter__()
        self.addCleanup(self.site.__exit__, None, None, None)
        self.browser = browser_engines.start(ENGINE, *self.size)
        self.addCleanup(self.browser.quit)
        # The first visit, which the service worker keeps.
        self.open()
        self.browser.wait_for_row(HINT, "the banner")
        self.browser.wait_for(lambda: self.browser.driver.execute_script(
            "return navigator.serviceWorker.controller !== null;"), "the service worker")
        super().setUp()

    def go_offline(self):
        self.site.__exit__(None, None, None)

    def test_plays_offline_at_every_address_of_the_page(self):
        self.go_offline()
        base = self.site.url().rsplit("/", 1)[0]
        for address in (self.site.url(), base + "/", base + "/index.html?from=home"):
            with self.subTest(address=address):
                self.browser.load(address)
                self.browser.wait_for_row(HINT, "the banner offline")
        self.browser.type("x")
        self.wait_for_prompt(DAY)
        self.browser.type("15", Keys.ENTER, "5", Keys.ENTER, "1990", Keys.ENTER)
        self.wait_for_reading()
        self.open("23.04.1990")
        self.wait_for_reading("23\n4\n1990\n")
        # Offline, the browser notes each file the worker fetched in vain meanwhile.
        self.browser.console_problems()

    def test_try_again_replaces_a_damaged_program_in_the_workers_copy(self):
        # The worker's copy of the page, which holds the program, goes bad: the program in
        # it is cut to its first bytes. The page says so, and trying again fetches the page
        # from the server, which has it whole.
        driver = self.browser.driver
        driver.execute_async_script("""
            const done = arguments[0];
            const page = new URL('index.html', location.href);
            fetch(page).then((response) => response.text()).then((text) => {
              const damaged = text.replace(/(id="program">)[^]*?(<\\/script>)/, '$1\\\\0asm$2');
              return caches.keys().then((names) => Promise.all(names.map((name) => caches
                .open(name).then((cache) => cache.put(page, new Response(damaged,
                  {headers: {'Content-Type': 'text/html; charset=utf-8'}}))))));
            }).then(() => done());
        """)
        self.open()
        message = self.browser.wait_for(lambda: self.browser.shown("failure-text"), "the message")
        self.assertTrue(message.startswith("The program"), message)
        driver.find_element(By.ID, "retry").click()
        self.browser.wait_for_row(HINT, "the banner after trying again")
        self.assertIsNone(self.browser.shown("failure-text"))


if __name__ == "__main__":
    SITE = sys.argv.pop(1)
    browser_runs.NATIVE = sys.argv.pop(1)
    ENGINE = sys.argv.pop(1)
    unittest.main(verbosity=2)
