#!/usr/bin/python3
"""Measures the browser page: its weight, raw and gzipped; the time from navigation to the
banner on screen; and the time from Enter on the year to the reading on screen, each the
median of several first visits in headless chromium, from a server of its own on 127.0.0.1
that sends the files gzipped. Two profiles: loopback as it is, and a phone (a 390 by 844
screen, 1.6 Mbps down, 150 ms round trip and the CPU four times slower, through the
DevTools protocol). Beside each profile's figures, the machine's pace: the time of a fixed
piece of work before and after. Asserts nothing.
Usage: web_bench.py [SITE-FOLDER] [LOADS] [PROFILE...]
       (default build/web/site, 10 loads, both profiles: loopback phone)"""

import gzip
import http.server
import os
import pathlib
import statistics
import subprocess
import sys
import time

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
// Every load is a first visit: no service worker is left behind to serve the next one.
if (navigator.serviceWorker) navigator.serviceWorker.register = () => Promise.resolve();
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


# In the site's folder for its readers; the page never loads it.
NOT_LOADED = "xterm-LICENSE.txt"


def weights(folder):
    print(f"{'file':<24} {'bytes':>9} {'gzip -9':>9}")
    raw_total = gzip_total = 0
    for name in sorted(os.listdir(folder)):
        if name == NOT_LOADED:
            continue
        path = os.path.join(folder, name)
        raw, packed = os.path.getsize(path), gzipped_size(path)
        raw_total += raw
        gzip_total += packed
        print(f"{name:<24} {raw:>9} {packed:>9}")
    print(f"{'total':<24} {raw_total:>9} {gzip_total:>9}")


# The phone: its screen, and its network and processor as the DevTools protocol slows them.
PHONE_SCREEN = {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True}
PHONE_NETWORK = {"offline": False, "latency": 150, "downloadThroughput": 1_600_000 / 8,
                 "uploadThroughput": 750_000 / 8}
PHONE_CPU_SLOWDOWN = 4


class GzipSite(Site):
    """Serves one folder on 127.0.0.1 as a web server would: each file gzipped once, at
    start, and sent so to a browser that accepts it, with its length and content type."""

    def handler(self):
        files = {}
        for name in os.listdir(self.folder):
            with open(os.path.join(self.folder, name), "rb") as file:
                files["/" + name] = gzip.compress(file.read(), compresslevel=9, mtime=0)

        class Handler(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pass

            def do_GET(self):
                body = files.get(self.path.split("?")[0])
                if body is None:
                    self.send_error(404)
                    return
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(self.path))
                self.send_header("Content-Encoding", "gzip")
                self.send_header("Content-Length", str(len(body)))
                self.send_header("Cache-Control", "no-cache")
                self.end_headers()
                self.wfile.write(body)

        return Handler


def slow_down_as_a_phone(driver):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", PHONE_SCREEN)
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", PHONE_NETWORK)
    driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": PHONE_CPU_SLOWDOWN})


def wait_for(browser, expression):
    return browser.wait_for(lambda: browser.driver.execute_script(f"return {expression};"),
                            expression, limit=30)


def timings(folder, loads, profile):
    banner, reading = [], []
    with GzipSite(folder) as site:
        browser = Browser()
        try:
            driver = browser.driver
            driver.execute_cdp_cmd("Network.enable", {})
            driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
            driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                   {"source": TIMING_SCRIPT})
            if profile == "phone":
                slow_down_as_a_phone(driver)
            for _ in range(loads):
                driver.get("about:blank")
                driver.get(site.url())
                banner.append(wait_for(browser, "window.__bannerAt"))
                browser.type("x")
                browser.wait_for(lambda: "Vvedite  den'" in "".join(browser.rows()), "prompt")
                browser.type("15", Keys.ENTER, "5", Keys.ENTER, "1990", Keys.ENTER)
                done = wait_for(browser, "window.__readingAt")
                reading.append(done - driver.execute_script(
                    "return window.__enterAt[window.__enterAt.length - 1];"))
        finally:
            browser.quit()
    print(f"{profile}: navigation to banner: median {statistics.median(banner):.0f} ms "
          f"over {loads} first visits (range {min(banner):.0f} to {max(banner):.0f})")
    print(f"{profile}: Enter on the year to the reading: median "
          f"{statistics.median(reading):.1f} ms (range {min(reading):.1f} to {max(reading):.1f})")


def pace():
    """The time of a fixed piece of work on one core. A shared machine's pace changes by
    more than half within the hour, and every time above with it: figures compare only at
    like paces."""
    start = time.perf_counter()
    sum(i * i for i in range(10**7))
    return time.perf_counter() - start


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "build/web/site"
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    profiles = sys.argv[3:] or ["loopback", "phone"]
    weights(folder)
    for profile in profiles:
        before = pace()
        timings(folder, loads, profile)
        print(f"{profile}: the machine's pace, a fixed piece of work: {before:.2f} s before, "
              f"{pace():.2f} s after")


if __name__ == "__main__":
    main()
