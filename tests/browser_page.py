"""The page in headless chromium, for the browser tests and the benchmark: a local server
for the site folder, a fresh browser, and the view's rows as a player sees them."""

import functools
import http.server
import os
import shutil
import tempfile
import threading
import time
import urllib.parse

from selenium import webdriver
from selenium.common.exceptions import StaleElementReferenceException, WebDriverException
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from harness import poll

# The view's rows, from the first paint on, the earlier ones scrolled back included.
ROWS = "#view > div"
ROWS_SCRIPT = f"""
return [...document.querySelectorAll('{ROWS}')].map((row) => row.textContent);
"""

# The rows of the view's grid, the last ones, as they stand in the window.
GRID_ROWS_SCRIPT = f"""
const view = document.getElementById('view');
if (!view) return [];
const box = view.getBoundingClientRect();
return [...document.querySelectorAll('{ROWS}')].filter((row) => {{
  const place = row.getBoundingClientRect();
  return place.bottom > box.top + 0.5 && place.top < box.bottom - 0.5;
}}).map((row) => row.textContent);
"""

# Each row of the view where a player sees it: its text, its top and height, and the left
# and right edge of each of its characters that are not blank, in CSS pixels.
ROW_BOXES_SCRIPT = """
const rows = document.querySelectorAll(arguments[0]);
return [...rows].map((row) => {
  const box = row.getBoundingClientRect();
  const letters = [];
  const walker = document.createTreeWalker(row, NodeFilter.SHOW_TEXT);
  const range = document.createRange();
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    for (let i = 0; i < node.data.length; i++) {
      if (node.data[i] === ' ' || node.data[i] === '\u00a0') continue;
      range.setStart(node, i);
      range.setEnd(node, i + 1);
      const letter = range.getBoundingClientRect();
      letters.push([letter.left, letter.right]);
    }
  }
  return {text: row.textContent.replace(/\u00a0/g, ' ').trimEnd(), top: box.top,
          height: box.height, letters};
});
"""

# The layout shifts the page has had since it began.
LAYOUT_SHIFTS_SCRIPT = """
const done = arguments[arguments.length - 1];
new PerformanceObserver((list) => done(list.getEntries().map((entry) => entry.value)))
    .observe({type: 'layout-shift', buffered: true});
setTimeout(() => done([]), 500);
"""

# A paste as a player's browser delivers it: a paste event where the focus is.
PASTE_SCRIPT = """
const data = new DataTransfer();
data.setData('text/plain', arguments[0]);
(document.activeElement || document.body).dispatchEvent(
    new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true}));
"""

# The field the page's keys go to once a tap or the run has made it.
KEYS_FIELD = "#keys"


# The compressed forms the build writes beside each file, best first, by the name a
# browser gives each in Accept-Encoding.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


class Site:
    """Serves one folder on 127.0.0.1 on a free port, as a static host does: a file's
    compressed form beside it to a browser that accepts it. Notes every path asked for,
    and the encoding each was sent in."""

    def __init__(self, folder):
        self.folder = os.path.abspath(folder)
        self.requests = []
        self.encodings = {}
        self.server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(self.handler(), directory=self.folder))
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)

    def handler(self):
        """The request handler's class: the folder's files as they are."""
        site = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pass

            def log_request(self, code="-", size="-"):
                site.requests.append((urllib.parse.urlsplit(self.path).path, int(code)))

            def send_head(self):
                path = self.translate_path(self.path)
                forms = [(name, path + suffix) for name, suffix in ENCODINGS
                         if os.path.isfile(path + suffix)]
                self.vary = bool(forms)
                accepted = {part.split(";")[0].strip()
                            for part in self.headers.get("Accept-Encoding", "").split(",")}
                form = next(((name, file) for name, file in forms if name in accepted), None)
                if form is None:
                    site.encodings[urllib.parse.urlsplit(self.path).path] = None
                    return super().send_head()
                name, file = form
                site.encodings[urllib.parse.urlsplit(self.path).path] = name
                body = open(file, "rb")  # closed by do_GET once it is sent
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(path))
                self.send_header("Content-Encoding", name)
                self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
                self.send_header("Last-Modified",
                                 self.date_time_string(int(os.path.getmtime(path))))
                self.end_headers()
                return body

            def end_headers(self):
                # A cache keeps each form apart.
                if getattr(self, "vary", False):
                    self.send_header("Vary", "Accept-Encoding")
                super().end_headers()

        return Handler

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.server.shutdown()
        self.server.server_close()
        self.thread.join()

    def url(self, fragment="", page="index.html"):
        host, port = self.server.server_address
        return f"http://{host}:{port}/{page}" + (f"#{fragment}" if fragment else "")


# Where the page's first paint ends: what follows, the program and the page's module, is
# what a slow line delivers last.
FIRST_PAINT_END = b'<span id="first-paint" hidden></span>'


class SlowSite(Site):
    """The site with one file held back a while before it is sent, as a slow line or a
    busy server may deliver it last; for index.html, only what follows its first paint,
    the program and the page's module, which the page holds."""

    # Asked for again on every visit, and so held back each time.
    cache_control = "no-cache"

    def __init__(self, folder, slow_file, delay=0.8):
        self.slow_path = "/" + slow_file
        self.delay = delay
        super().__init__(folder)

    def hold(self):
        """What the server does before it sends the slow file."""
        time.sleep(self.delay)

    def handler(self):
        site = self
        base = super().handler()

        class Handler(base):
            def do_GET(self):
                path = urllib.parse.urlsplit(self.path).path
                try:
                    if path == site.slow_path and path.endswith("/index.html"):
                        self.send_the_page_in_two()
                        return
                    if path == site.slow_path:
                        site.hold()
                    super().do_GET()
                except (BrokenPipeError, ConnectionResetError):
                    pass  # the browser left the page meanwhile

            def send_the_page_in_two(self):
                """The page as it is (not compressed, to be cut), up to the end of its first
                paint; the rest once the hold is over."""
                with open(self.translate_path(self.path), "rb") as page:
                    body = page.read()
                cut = body.index(FIRST_PAINT_END) + len(FIRST_PAINT_END)
                site.encodings[self.path] = None
                self.send_response(200)
                self.send_header("Content-Type", "text/html; charset=utf-8")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body[:cut])
                self.wfile.flush()
                site.hold()
                self.wfile.write(body[cut:])

            def end_headers(self):
                self.send_header("Cache-Control", site.cache_control)
                super().end_headers()

        return Handler


class Browser:
    """Headless chromium with a profile of its own, removed when it quits."""

    def __init__(self, width=1024, height=768, language=None, storage=True, wait_for_load=True,
                 edition="latin"):
        """`edition`: the player's choice of the page's edition, as if made on an earlier
        visit (where the site may keep it); None for none."""
        self.profile = tempfile.mkdtemp(prefix="fortune-chromium-")
        options = Options()
        options.add_argument("--headless=new")
        if os.geteuid() == 0:
            # Chromium's sandbox refuses to run as root.
            options.add_argument("--no-sandbox")
        for flag in ("--disable-gpu", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--no-first-run",
                     "--disable-dev-shm-usage", f"--user-data-dir={self.profile}",
                     f"--window-size={width},{height}"):
            options.add_argument(flag)
        prefs = {}
        if language:
            # The user interface's language and the languages the pages are asked in.
            options.add_argument(f"--lang={language}")
            prefs["intl.accept_languages"] = language
        if not storage:
            # Sites may keep nothing: no cookies, and no storage of their own either.
            prefs["profile.default_content_setting_values.cookies"] = 2
        if prefs:
            options.add_experimental_option("prefs", prefs)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        if not wait_for_load:
            # A visit returns as soon as the navigation has begun.
            options.page_load_strategy = "none"
        self.driver = webdriver.Chrome(options=options)
        if edition:
            self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": (
                "try { if (!localStorage.getItem('fortune-teller-edition'))"
                f" localStorage.setItem('fortune-teller-edition', '{edition}'); }} catch {{}}")})

    def emulate_phone(self, width, height):
        """Makes the page a phone's screen of width by height CSS pixels, held upright or
        turned (the longer side across), with touch; again with other sizes to turn it."""
        orientation = ({"type": "portraitPrimary", "angle": 0} if height >= width
                       else {"type": "landscapePrimary", "angle": 90})
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 3, "mobile": True,
            "screenOrientation": orientation})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True})

    def emulate_desktop(self):
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})

    def quit(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    def load(self, url):
        """Loads the page at `url` afresh: a new address that differs only in its fragment
        would not load the page again."""
        self.driver.get("about:blank")
        self.driver.get(url)

    def rows(self):
        """The view's rows in its window, as a player sees them, without trailing blanks."""
        rows = self.driver.execute_script(GRID_ROWS_SCRIPT)
        return [row.replace("\u00a0", " ").rstrip() for row in rows]

    def all_rows(self):
        """The view's rows, those scrolled back to included, without trailing blanks."""
        rows = self.driver.execute_script(ROWS_SCRIPT)
        return [row.replace("\u00a0", " ").rstrip() for row in rows]

    def rows_scrolled_back(self, pages=6):
        """The rows in the view's window once it is scrolled back `pages` pages, then
        brought back to its foot."""
        self.driver.execute_script(
            "const view = document.getElementById('view');"
            "view.scrollTop -= arguments[0] * view.clientHeight;", pages)
        scrolled = self.rows()
        self.driver.execute_script(
            "const view = document.getElementById('view'); view.scrollTop = view.scrollHeight;")
        return scrolled

    def wait_for(self, condition, what, limit=15):
        """Polls condition() until it holds; fails, showing the screen, after `limit` s."""
        result = poll(condition, limit)
        if not result:
            raise AssertionError(f"{what} did not happen; the screen:\n" +
                                 "\n".join(self.rows()))
        return result

    def wait_for_row(self, text, what=None):
        return self.wait_for(lambda: text in self.rows(), what or f"the row {text!r}")

    def textarea(self):
        """The field that takes the keys, once the run or a tap has made it."""
        return self.driver.find_element(By.CSS_SELECTOR, KEYS_FIELD)

    def type(self, *keys):
        """Keys typed into the keys' field, or to the page where it is not made yet."""
        if self.driver.find_elements(By.CSS_SELECTOR, KEYS_FIELD):
            self.textarea().send_keys(*keys)
        else:
            self.keys_to_the_page(*keys)

    def ctrl(self, letter):
        """Ctrl held down while `letter` is pressed, wherever the focus is."""
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys(letter) \
            .key_up(Keys.CONTROL).perform()

    def paste(self, text):
        self.driver.execute_script(PASTE_SCRIPT, text)

    def row_boxes(self, selector=ROWS):
        """Each row's text and where its characters stand (see ROW_BOXES_SCRIPT)."""
        return self.driver.execute_script(ROW_BOXES_SCRIPT, selector)

    def first_screen(self):
        """The view's rows that hold text, with their places: from the first paint, the
        banner's."""
        return [row for row in self.row_boxes() if row["text"]]

    def layout_shifts(self):
        return self.driver.execute_async_script(LAYOUT_SHIFTS_SCRIPT)

    def keys_to_the_page(self, *keys):
        """Keys pressed with the focus where it is, each let go before the next (see
        ctrl() for a chord)."""
        ActionChains(self.driver).send_keys(*keys).perform()

    def insert_text(self, text):
        """Text that arrives with no key event, as a phone's keyboard or an emoji panel
        sends it."""
        self.driver.execute_cdp_cmd("Input.insertText", {"text": text})

    def compose(self, *steps):
        """An IME's composition: each step shown as it is composed, the last committed."""
        for step in steps[:-1]:
            self.driver.execute_cdp_cmd("Input.imeSetComposition", {
                "text": step, "selectionStart": len(step), "selectionEnd": len(step)})
        self.insert_text(steps[-1])

    def accessible_texts(self):
        """Every text of the page that a screen reader reads: the names of the text nodes
        of its accessibility tree."""
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        return [node["name"]["value"] for node in nodes
                if not node.get("ignored") and node.get("role", {}).get("value") == "StaticText"]

    def console_problems(self):
        """Every warning or error on the browser's console since the last call."""
        return [entry for entry in self.driver.get_log("browser")
                if entry["level"] in ("WARNING", "SEVERE")]

    def edition_button(self, label):
        return self.driver.find_element(By.XPATH, f"//*[@id='edition']/button[.='{label}']")

    def font_size(self):
        """The computed font size of the view's rows, in CSS pixels."""
        return float(self.driver.execute_script(
            "return getComputedStyle(document.getElementById('view')).fontSize;")[:-2])

    def grid(self):
        """The view's columns and rows, as the page last fitted them."""
        box = self.driver.find_element(By.ID, "view")
        return int(box.get_attribute("data-columns")), int(box.get_attribute("data-rows"))

    def terminal_box(self):
        return self.driver.execute_script(
            "const r = document.getElementById('terminal').getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height];")

    def shown(self, element_id):
        """The text of an element of the page while it is shown, else None."""
        try:
            elements = self.driver.find_elements(By.ID, element_id)
            return elements[0].text if elements and elements[0].is_displayed() else None
        except StaleElementReferenceException:
            return None  # the page was loaded again meanwhile
        except WebDriverException as error:
            # The same, caught by chromium between finding the element and asking of it.
            if "does not belong to the document" in str(error):
                return None
            raise

    def play_button(self):
        """The button offered after a run, or None while a run is going on."""
        buttons = self.driver.find_elements(By.CSS_SELECTOR, "#play:not([hidden])")
        return buttons[0] if buttons and buttons[0].is_displayed() else None
