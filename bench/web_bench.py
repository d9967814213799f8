#!/usr/bin/python3
"""Measures the browser page: its weight, raw and gzipped; the time from navigation to the
banner on screen; and the time from Enter on the year to the reading on screen, each the
median of several loads in headless chromium from a server on 127.0.0.1. Asserts nothing.
Usage: web_bench.py [SITE-FOLDER] [LOADS]   (default build/web/site, 10 loads)"""

import os
import pathlib
import statistics
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests"))

from selenium.webdriver.common.keys import Keys  # noqa: E402

from browser_page import Browser, Site  # noqa: E402

# Notes, on the page's own clock (milliseconds since navigation began), when the banner's
# last row and the reading's last line are first in the terminal's rows, and when Enter
# went down. A mutation observer sees the rows as xterm's renderer writes them, before the
# frame is painted.
TIMING_SCRIPT = r"""
window.__enterAt = [];
document.addEventListener('keydown', (event) => {
  if (event.key === 'Enter') window.__enterAt.push(performance.now());
}, true);
new MutationObserver(() => {
  const rows = document.querySelector('.xterm-rows');
  if (!rows) return;
  const text = rows.textContent;
  if (window.__bannerAt === undefined && text.includes('v 2.3')) {
    window.__bannerAt = performance.now();
  }
  if (window.__readingAt === undefined && text.includes('polosi v gizni')) {
    window.__readingAt = performance.now();
  }
}).observe(document, {childList: true, subtree: true, characterData: true});
"""


def gzipped_size(path):
    return len(subprocess.run(["gzip", "-9", "-n", "-c", path], capture_output=True,
                              check=True).stdout)


def weights(folder):
    print(f"{'file':<24} {'bytes':>9} {'gzip -9':>9}")
    raw_total = gzip_total = 0
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        raw, packed = os.path.getsize(path), gzipped_size(path)
        raw_total += raw
        gzip_total += packed
        print(f"{name:<24} {raw:>9} {packed:>9}")
    print(f"{'total':<24} {raw_total:>9} {gzip_total:>9}")


def wait_for(browser, expression):
    return browser.wait_for(lambda: browser.driver.execute_script(f"return {expression};"),
                            expression, limit=30)


def timings(folder, loads):
    banner, reading = [], []
    with Site(folder) as site:
        browser = Browser()
        try:
            browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                           {"source": TIMING_SCRIPT})
            for _ in range(loads):
                browser.driver.get("about:blank")
                browser.driver.get(site.url())
                banner.append(wait_for(browser, "window.__bannerAt"))
                browser.type("x")
                browser.wait_for(lambda: "Vvedite  den'" in "".join(browser.rows()), "prompt")
                browser.type("15", Keys.ENTER, "5", Keys.ENTER, "1990", Keys.ENTER)
                done = wait_for(browser, "window.__readingAt")
                reading.append(done - browser.driver.execute_script(
                    "return window.__enterAt[window.__enterAt.length - 1];"))
        finally:
            browser.quit()
    print(f"navigation to banner: median {statistics.median(banner):.0f} ms over {loads} loads "
          f"(first load {banner[0]:.0f} ms, range {min(banner):.0f} to {max(banner):.0f})")
    print(f"Enter on the year to the reading: median {statistics.median(reading):.1f} ms "
          f"(range {min(reading):.1f} to {max(reading):.1f})")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "build/web/site"
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    weights(folder)
    timings(folder, loads)


if __name__ == "__main__":
    main()
