#!/usr/bin/python3
"""Measures the browser page: its weight, raw, gzip -9, zopfli and brotli; and, from
navigation, the frame that shows the banner, the first key the page takes, the frame where
the program draws the view, and the prompt after a key pressed at the banner's first
frame; each the median of first visits in headless chromium, beside a page before
(another build's folder) and a floor page that holds only the banner's text, their
visits taking turns so that all see the same machine.
A server of its own on 127.0.0.1 sends each file's brotli form. Two profiles: loopback as
it is, and a phone (a 390 by 844 screen, 1.6 Mbps down, 150 ms round trip and the CPU four
times slower, through the DevTools protocol). Beside each profile's figures, the
machine's pace: the time of a fixed piece of work before and after. Asserts nothing.
Usage: web_bench.py [SITE-FOLDER] [LOADS] [BEFORE-FOLDER] [PROFILE...]
       (default build/web/site, 10 loads, no page before, both profiles: loopback phone)"""

import gzip
import html
import os
import pathlib
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tests"))

from browser_page import Browser, Site  # noqa: E402

# On the page's own clock (milliseconds since navigation began): each animation frame
# looks for the banner and the first prompt on the screen, and the frame that first
# shows one is its time. Every key pressed is noted, and the first one the page takes:
# its keeper has it from the first paint (an older page's terminal, once its text area
# had the focus).
TIMING_SCRIPT = r"""
window.__keys = [];
document.addEventListener('keydown', (event) => {
  const now = performance.now();
  window.__keys.push(now);
  const taken = window.fortunePage
    || event.target.classList?.contains('xterm-helper-textarea');
  if (taken && window.__takenAt === undefined) window.__takenAt = now;
}, true);
// Every load is a first visit: no service worker is left behind to serve the next one.
if (navigator.serviceWorker) navigator.serviceWorker.register = () => Promise.resolve();
function look(now) {
  const text = document.body ? document.body.innerText : '';
  if (window.__bannerAt === undefined && text.includes('v 2.3')) window.__bannerAt = now;
  if (window.__promptAt === undefined && text.includes('Vvedite')) window.__promptAt = now;
  // The view ready: the program draws it (its cursor is there), or an older page's
  // terminal has opened.
  if (window.__readyAt === undefined
      && document.querySelector('#view .cursor, .xterm-helper-textarea')) {
    window.__readyAt = now;
  }
  if (window.__promptAt === undefined) requestAnimationFrame(look);
}
requestAnimationFrame(look);
"""

# In an older site's folder for its readers; the page never loaded it.
NOT_LOADED = "xterm-LICENSE.txt"
PACKED = (".br", ".gz")


def loaded_files(folder):
    return sorted(name for name in os.listdir(folder)
                  if name != NOT_LOADED and not name.endswith(PACKED))


def weights(folder):
    print(f"{'file':<24} {'bytes':>9} {'gzip -9':>9} {'zopfli':>9} {'brotli':>9}")
    totals = [0, 0, 0, 0]
    for name in loaded_files(folder):
        path = os.path.join(folder, name)
        with open(path, "rb") as file:
            raw = file.read()
        sizes = [len(raw), len(gzip.compress(raw, compresslevel=9, mtime=0)),
                 os.path.getsize(path + ".gz"), os.path.getsize(path + ".br")]
        totals = [a + b for a, b in zip(totals, sizes)]
        print(f"{name:<24} " + " ".join(f"{size:>9}" for size in sizes))
    print(f"{'total':<24} " + " ".join(f"{size:>9}" for size in totals))


def packed_copy(folder, into):
    """The folder as the site's build leaves it, with each file's compressed forms; a
    folder without them (an older build) is copied and packed."""
    if all(os.path.exists(os.path.join(folder, name + ".br")) for name in loaded_files(folder)):
        return folder
    shutil.copytree(folder, into, ignore=shutil.ignore_patterns(*(f"*{p}" for p in PACKED)))
    subprocess.run(["cmake", f"-DSITE={into}", f"-DBROTLI={shutil.which('brotli')}",
                    f"-DZOPFLI={shutil.which('zopfli')}", "-P",
                    str(ROOT / "page" / "site" / "compress.cmake")], check=True)
    return into


def floor_page(site, into):
    """A page that holds only the banner's text, in the page's look: the least a first
    paint of the banner can cost."""
    with open(os.path.join(site, "index.html"), encoding="utf-8") as page:
        rows = re.findall(r"<div>([^<]*)</div>",
                          re.search(r'<div id="view"[^>]*>(.*?)<div id="first-hint"',
                                    page.read(), re.S).group(1))
    os.makedirs(into)
    text = "\n".join(html.unescape(row) for row in rows)
    with open(os.path.join(into, "index.html"), "w", encoding="utf-8") as page:
        page.write('<!doctype html><meta charset="utf-8">'
                   '<meta name="viewport" content="width=device-width, initial-scale=1">'
                   '<title>Fortune-teller</title>'
                   '<style>html, body { margin: 0; background: #000; color: #fff; }</style>'
                   f'<pre style="font: 8px monospace">{html.escape(text)}</pre>\n')
    packed_copy(into, into + "-packed")
    return into + "-packed"


# The phone: its screen, and its network and processor as the DevTools protocol slows them.
PHONE_SCREEN = {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True}
PHONE_NETWORK = {"offline": False, "latency": 150, "downloadThroughput": 1_600_000 / 8,
                 "uploadThroughput": 750_000 / 8}
PHONE_CPU_SLOWDOWN = 4


def slow_down_as_a_phone(driver):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", PHONE_SCREEN)
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", PHONE_NETWORK)
    driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": PHONE_CPU_SLOWDOWN})


def value(driver, name):
    return driver.execute_script(f"return window.{name};")


def wait_for(driver, name, limit=30):
    end = time.monotonic() + limit
    while (found := value(driver, name)) is None:
        if time.monotonic() > end:
            raise AssertionError(f"{name} did not come")
        time.sleep(0.005)
    return found


def press(driver, key="x"):
    for kind in ("keyDown", "keyUp"):
        driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
            "type": kind, "key": key, "text": key if kind == "keyDown" else "",
            "code": f"Key{key.upper()}", "windowsVirtualKeyCode": ord(key.upper())})


def visit(driver, url, game):
    """One first visit: the banner's frame; for a game, a key pressed at once and again
    every 50 ms until the page takes one, then the prompt's frame."""
    driver.get("about:blank")
    driver.get(url)
    banner = wait_for(driver, "__bannerAt")
    if not game:
        return {"banner": banner}
    while value(driver, "__takenAt") is None:
        press(driver)
        time.sleep(0.05)
    prompt = wait_for(driver, "__promptAt")
    keys = value(driver, "__keys")
    taken = value(driver, "__takenAt")
    return {"banner": banner, "taken": taken, "ready": wait_for(driver, "__readyAt"),
            "prompt": prompt,
            "lost": sum(1 for key in keys if key < taken)}


def timings(pages, loads, profile):
    """pages: (name, folder, whether it plays) each; the visits take turns."""
    results = {name: [] for name, _, _ in pages}
    sites = [(name, Site(folder).__enter__(), game) for name, folder, game in pages]
    browser = Browser(wait_for_load=False)
    try:
        driver = browser.driver
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                               {"source": TIMING_SCRIPT})
        if profile == "phone":
            slow_down_as_a_phone(driver)
        for _ in range(loads):
            for name, site, game in sites:
                results[name].append(visit(driver, site.url(), game))
    finally:
        browser.quit()
        for _, site, _ in sites:
            site.__exit__(None, None, None)
    return results


def report(profile, results, loads):
    medians = {name: {what: statistics.median(visit[what] for visit in visits)
                      for what in visits[0]} for name, visits in results.items()}
    now = medians["this page"]
    print(f"{profile}: medians of {loads} visits each, taking turns")
    for what, label in (("banner", "the banner's frame"), ("taken", "the first key taken"),
                        ("ready", "the view ready, the program drawing it"),
                        ("prompt", "the prompt after a key at the banner")):
        line = f"  {label:<38} this page {now[what]:7.0f} ms"
        before = medians.get("page before", {}).get(what)
        if before:
            line += f", page before {before:7.0f} ms ({now[what] / before:.2f} of it)"
        floor = medians["floor page"].get(what)
        if floor:
            line += f", floor page {floor:5.0f} ms ({now[what] / floor:.2f} times it)"
        print(line)
    for name, visits in results.items():
        if "lost" in visits[0]:
            print(f"  keys lost before the first taken, {name}: "
                  f"{sum(visit['lost'] for visit in visits)} in {loads} visits")


def pace():
    """The time of a fixed piece of work on one core. A shared machine's pace changes by
    more than half within the hour, and every time above with it: figures compare only at
    like paces, which is why the pages' visits take turns."""
    start = time.perf_counter()
    sum(i * i for i in range(10**7))
    return time.perf_counter() - start


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "build/web/site"
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    before = sys.argv[3] if len(sys.argv) > 3 and sys.argv[3] != "-" else None
    profiles = sys.argv[4:] or ["loopback", "phone"]
    weights(folder)
    work = tempfile.mkdtemp(prefix="fortune-bench-")
    try:
        pages = [("this page", folder, True)]
        if before:
            pages.append(("page before", packed_copy(before, os.path.join(work, "before")),
                          True))
        pages.append(("floor page", floor_page(folder, os.path.join(work, "floor")), False))
        for profile in profiles:
            start = pace()
            report(profile, timings(pages, loads, profile), loads)
            print(f"{profile}: the machine's pace, a fixed piece of work: {start:.2f} s before, "
                  f"{pace():.2f} s after")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
