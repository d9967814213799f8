"""The page's browser in each of three engines, behind the one Browser of browser_page.py:
chromium as it is there; WebKit's MiniBrowser under Xvfb, driven by WebKitWebDriver;
and Firefox ESR, driven over Marionette by the small client below. Each starts with a
profile of its own, removed when it quits, and with nothing of its own on the network.

Marionette is Firefox's own remote protocol: JSON messages over a socket, with the
commands of WebDriver under their own names. The client takes selenium's commands and
sends each on as its Marionette command, so that the same selenium WebDriver drives all
three engines and every helper of browser_page.Browser works in each."""

import atexit
import itertools
import json
import os
import re
import shutil
import socket
import subprocess
import tempfile
import threading
import time

from selenium.webdriver.remote.webdriver import WebDriver as RemoteWebDriver
from selenium.webdriver.webkitgtk.options import Options as WebKitOptions
from selenium.webdriver.webkitgtk.service import Service as WebKitService

from browser_page import Browser

ENGINES = ("chromium", "webkit", "firefox")

MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
FIREFOX = "firefox-esr"
# How long a browser may take to start and answer, in seconds.
START_LIMIT = 60


def start(engine, width=1024, height=768, language=None, wait_for_load=True):
    """A fresh browser of the engine named, its page width by height CSS pixels. Without
    `wait_for_load`, a visit returns as soon as the navigation has begun."""
    kinds = {"chromium": ChromiumBrowser, "webkit": WebKitBrowser, "firefox": FirefoxBrowser}
    if engine not in kinds:
        raise ValueError(f"no engine {engine!r}: one of {', '.join(ENGINES)}")
    return kinds[engine](width, height, language, wait_for_load)


class EngineBrowser(Browser):
    """A browser_page.Browser over a driver of another engine than chromium. What needs
    chromium's own protocol is done here the way each engine allows, or not at all."""

    # What the browser writes beside its page, from which its console's warnings and
    # errors are read.
    log_path = None
    console_pattern = None

    def __init__(self):
        # The profile and the driver come from the subclass.
        self.profile = tempfile.mkdtemp(prefix=f"fortune-{self.name}-")
        self.log_seen = 0

    def set_page_size(self, width, height):
        """Makes the page width by height CSS pixels: the window is that much bigger than
        the page as the browser's own bars take."""
        driver = self.driver
        for _ in range(3):
            inner = driver.execute_script("return [window.innerWidth, window.innerHeight];")
            if inner == [width, height]:
                return
            outer = driver.get_window_rect()
            driver.set_window_rect(width=outer["width"] + width - inner[0],
                                   height=outer["height"] + height - inner[1])
            self.wait_for(lambda: driver.get_window_rect() != outer, "the window's new size",
                          limit=5)
        inner = driver.execute_script("return [window.innerWidth, window.innerHeight];")
        if inner != [width, height]:
            raise AssertionError(f"{self.name} gives a page of {inner}, not {width} by {height}")

    def emulate_phone(self, width, height):
        """A page of a phone's size; the engine has no touch to emulate."""
        self.set_page_size(width, height)

    def emulate_desktop(self):
        pass

    def console_problems(self):
        """The console's warnings and errors since the last call, as the browser wrote them
        to its log; none from an engine that writes no log of them (MiniBrowser does not
        under automation)."""
        if not self.console_pattern or not self.log_path or not os.path.exists(self.log_path):
            return []
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            log.seek(self.log_seen)
            text = log.read()
            self.log_seen = log.tell()
        return [line for line in text.splitlines() if self.console_pattern.search(line)]

    def quit(self):
        try:
            self.driver.quit()
        finally:
            self.stop()
            shutil.rmtree(self.profile, ignore_errors=True)

    def stop(self):
        """Ends whatever the subclass started beside the driver."""


class ChromiumBrowser(Browser):
    """browser_page.Browser with a page of any size: chromium's own window is no narrower
    than 500 px, and holds its bars besides, so the page's size is emulated."""

    name = "chromium"

    def __init__(self, width, height, language, wait_for_load):
        # No edition chosen beforehand: the page's own for the browser's language, as in
        # the other engines.
        super().__init__(language=language, wait_for_load=wait_for_load, edition=None)
        self.size = (width, height)
        self.emulate_desktop()

    def set_page_size(self, width, height):
        self.size = (width, height)
        self.emulate_desktop()

    def emulate_desktop(self):
        width, height = self.size
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})


# ---- WebKit ----------------------------------------------------------------------------

class Display:
    """One Xvfb for the whole run, on the first free display, ended at exit."""

    number = None
    process = None

    @classmethod
    def name(cls):
        if cls.process is None:
            read, write = os.pipe()
            cls.process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write), "-screen", "0", "1920x1200x24",
                 "-nolisten", "tcp"],
                pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.close(write)
            with os.fdopen(read) as display:
                cls.number = display.readline().strip()
            if not cls.number:
                raise RuntimeError("Xvfb did not start")
            atexit.register(cls.end)
        return f":{cls.number}"

    @classmethod
    def end(cls):
        cls.process.terminate()
        cls.process.wait()


# MiniBrowser's window is no narrower than its toolbar, which GTK's own style makes wider
# than a small phone: this style shrinks the toolbar's buttons and field to next to nothing.
# It styles GTK's widgets only, never the page.
NARROW_TOOLBAR = """
* { font-size: 1px; min-width: 0; min-height: 0; margin: 0; padding: 0; border-width: 0; }
"""


class WebKitBrowser(EngineBrowser):
    name = "webkit"

    def __init__(self, width, height, language, wait_for_load):
        super().__init__()
        # The whole profile, the GTK style included, in a home of its own.
        config = os.path.join(self.profile, "config")
        os.makedirs(os.path.join(config, "gtk-3.0"))
        with open(os.path.join(config, "gtk-3.0", "gtk.css"), "w", encoding="utf-8") as css:
            css.write(NARROW_TOOLBAR)
        env = dict(os.environ, DISPLAY=Display.name(), HOME=self.profile,
                   XDG_CONFIG_HOME=config,
                   XDG_CACHE_HOME=os.path.join(self.profile, "cache"),
                   XDG_DATA_HOME=os.path.join(self.profile, "data"),
                   # No accessibility bus to look for on a display with no session.
                   NO_AT_BRIDGE="1", GTK_A11Y="none")
        if language:
            env["LANGUAGE"] = language
            env["LANG"] = f"{language}_RU.UTF-8" if language == "ru" else "C.UTF-8"
        self.log_path = os.path.join(self.profile, "browser.log")
        options = WebKitOptions()
        options.binary_location = MINIBROWSER
        if not wait_for_load:
            options.page_load_strategy = "none"
        for flag in ("--automation", "--enable-dns-prefetching=false"):
            options.add_argument(flag)
        self.service = WebKitService("WebKitWebDriver", env=env, log_path=self.log_path)
        self.service.start()
        try:
            self.driver = RemoteWebDriver(command_executor=self.service.service_url,
                                          options=options)
            self.set_page_size(width, height)
        except BaseException:
            self.service.stop()
            raise

    def stop(self):
        self.service.stop()


# ---- Firefox over Marionette -----------------------------------------------------------

# A profile's preferences: nothing fetched or updated in the background, no first-run
# pages, and the pages' console written to the browser's output.
FIREFOX_PREFERENCES = {
    "marionette.port": 0,  # any free port, written to MarionetteActivePort
    "app.update.auto": False,
    "app.update.disabledForTesting": True,
    "browser.aboutwelcome.enabled": False,
    "browser.newtabpage.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "browser.safebrowsing.downloads.enabled": False,
    "browser.safebrowsing.blockedURIs.enabled": False,
    "browser.search.update": False,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage": "about:blank",
    "browser.startup.page": 0,
    "browser.tabs.warnOnClose": False,
    "captivedetect.canonicalURL": "",
    "datareporting.healthreport.uploadEnabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "devtools.console.stdout.chrome": False,
    "devtools.console.stdout.content": True,
    "app.normandy.enabled": False,
    "app.shield.optoutstudies.enabled": False,
    "nimbus.rollouts.enabled": False,
    "extensions.update.enabled": False,
    "extensions.getAddons.cache.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "network.dns.disablePrefetch": True,
    "network.http.speculative-parallel-limit": 0,
    "network.prefetch-next": False,
    "services.settings.server": "data:,",
    "toolkit.telemetry.enabled": False,
    "toolkit.telemetry.server": "data:,",
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    # The window's own style below.
    "toolkit.legacyUserProfileCustomizations.stylesheets": True,
}

# Firefox's window is no narrower than 450 px or so, for its toolbars: the profile's own
# style of the window (never of a page) lets it be as narrow as a phone, and leaves the
# toolbars out, which a phone's browser would show apart from the page.
NARROW_WINDOW = """
:root { min-width: 0 !important; min-height: 0 !important; }
#navigator-toolbox { visibility: collapse !important; }
"""

ELEMENT = "element-6066-11e4-a52e-4f735466cecf"

# Selenium's commands, by its names, as Marionette's; where selenium names an element
# "id", Marionette takes it as "id" too, but a search within one takes it as "element".
MARIONETTE_COMMANDS = {
    "newSession": "WebDriver:NewSession",
    "get": "WebDriver:Navigate",
    "getCurrentUrl": "WebDriver:GetCurrentURL",
    "getTitle": "WebDriver:GetTitle",
    "goBack": "WebDriver:Back",
    "goForward": "WebDriver:Forward",
    "refresh": "WebDriver:Refresh",
    "w3cExecuteScript": "WebDriver:ExecuteScript",
    "w3cExecuteScriptAsync": "WebDriver:ExecuteAsyncScript",
    "findElement": "WebDriver:FindElement",
    "findElements": "WebDriver:FindElements",
    "findChildElement": "WebDriver:FindElement",
    "findChildElements": "WebDriver:FindElements",
    "w3cGetActiveElement": "WebDriver:GetActiveElement",
    "clickElement": "WebDriver:ElementClick",
    "clearElement": "WebDriver:ElementClear",
    "sendKeysToElement": "WebDriver:ElementSendKeys",
    "getElementText": "WebDriver:GetElementText",
    "getElementTagName": "WebDriver:GetElementTagName",
    "getElementAttribute": "WebDriver:GetElementAttribute",
    "getElementProperty": "WebDriver:GetElementProperty",
    "getElementValueOfCssProperty": "WebDriver:GetElementCSSValue",
    "getElementRect": "WebDriver:GetElementRect",
    "isElementEnabled": "WebDriver:IsElementEnabled",
    "isElementSelected": "WebDriver:IsElementSelected",
    "actions": "WebDriver:PerformActions",
    "clearActionState": "WebDriver:ReleaseActions",
    "getWindowRect": "WebDriver:GetWindowRect",
    "setWindowRect": "WebDriver:SetWindowRect",
    "w3cGetCurrentWindowHandle": "WebDriver:GetWindowHandle",
    "w3cGetWindowHandles": "WebDriver:GetWindowHandles",
    "switchToWindow": "WebDriver:SwitchToWindow",
    "newWindow": "WebDriver:NewWindow",
    "close": "WebDriver:CloseWindow",
    "screenshot": "WebDriver:TakeScreenshot",
    "setTimeouts": "WebDriver:SetTimeouts",
    "getTimeouts": "WebDriver:GetTimeouts",
    "getPageSource": "WebDriver:GetPageSource",
}


class MarionetteError(Exception):
    pass


class Marionette:
    """One connection to a Firefox's Marionette: each message is its length in decimal,
    a colon and that many bytes of JSON; a command is [0, id, name, parameters] and its
    answer [1, id, error, result]. One command at a time."""

    def __init__(self, port):
        self.socket = socket.create_connection(("127.0.0.1", port), timeout=START_LIMIT)
        self.buffer = b""
        self.ids = itertools.count(1)
        self.lock = threading.Lock()
        hello = self.receive()
        if hello.get("marionetteProtocol") != 3:
            raise MarionetteError(f"not Marionette's protocol 3: {hello}")
        # A script may wait as long as it likes; the tests bound their own waits.
        self.socket.settimeout(None)

    def receive(self):
        while b":" not in self.buffer:
            self.fill()
        length, _, self.buffer = self.buffer.partition(b":")
        while len(self.buffer) < int(length):
            self.fill()
        message, self.buffer = self.buffer[:int(length)], self.buffer[int(length):]
        return json.loads(message)

    def fill(self):
        data = self.socket.recv(65536)
        if not data:
            raise MarionetteError("Firefox closed the connection")
        self.buffer += data

    def command(self, name, parameters=None):
        """Sends one command; its result, or (None, the error) when it failed."""
        with self.lock:
            number = next(self.ids)
            message = json.dumps([0, number, name, parameters or {}]).encode()
            self.socket.sendall(str(len(message)).encode() + b":" + message)
            while True:
                kind, answered, error, result = self.receive()
                if kind == 1 and answered == number:
                    return result, error

    def close(self):
        self.socket.close()


class MarionetteExecutor:
    """What selenium's WebDriver sends its commands to: each goes to Marionette under its
    own name, and its answer comes back as a WebDriver server's would."""

    def __init__(self, marionette, quit_browser):
        self.marionette = marionette
        self.quit_browser = quit_browser

    def close(self):
        self.marionette.close()

    def execute(self, command, params):
        params = {key: value for key, value in (params or {}).items() if key != "sessionId"}
        if command == "quit":
            self.quit_browser()
            return {"value": None}
        if command == "newSession":
            params = params["capabilities"].get("alwaysMatch", {})
        elif command in ("findChildElement", "findChildElements"):
            params["element"] = params.pop("id")
        elif command == "screenshot":
            params = {"full": False, "hash": False}
        elif command == "setWindowRect":
            params = {key: value for key, value in params.items() if value is not None}
        name = MARIONETTE_COMMANDS.get(command)
        if name is None:
            return self.failure("unsupported operation", f"no Marionette command for {command}")
        result, error = self.marionette.command(name, params)
        if error:
            return self.failure(error.get("error", "unknown error"), error.get("message", ""),
                                error.get("stacktrace", ""))
        if command == "newSession":
            return {"value": result}
        # A plain value comes wrapped as {"value": ...}; objects and lists as they are.
        if isinstance(result, dict) and set(result) == {"value"}:
            result = result["value"]
        return {"value": result}

    @staticmethod
    def failure(error, message, stacktrace=""):
        return {"status": 500, "value": json.dumps(
            {"value": {"error": error, "message": message, "stacktrace": stacktrace}})}


class FirefoxBrowser(EngineBrowser):
    name = "firefox"
    # With devtools.console.stdout.content, the page's console and its uncaught errors
    # come out as "console.error: ..." and "JavaScript error: ...".
    console_pattern = re.compile(r'^(console\.(error|warn): "|JavaScript (error|warning): http)')
    # A page left while one of its scripts runs has that script cut short, and the note
    # says so: the test's doing, not the page's.
    left_page = re.compile(r"Script terminated by timeout at:$")

    def console_problems(self):
        return [line for line in super().console_problems() if not self.left_page.search(line)]

    def __init__(self, width, height, language, wait_for_load):
        super().__init__()
        preferences = dict(FIREFOX_PREFERENCES)
        if language:
            preferences["intl.accept_languages"] = language
            preferences["intl.locale.requested"] = language
        with open(os.path.join(self.profile, "user.js"), "w", encoding="utf-8") as user:
            for name, value in preferences.items():
                user.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        os.makedirs(os.path.join(self.profile, "chrome"))
        with open(os.path.join(self.profile, "chrome", "userChrome.css"), "w",
                  encoding="utf-8") as css:
            css.write(NARROW_WINDOW)
        self.log_path = os.path.join(self.profile, "browser.log")
        self.log = open(self.log_path, "wb")
        env = dict(os.environ, MOZ_HEADLESS_WIDTH=str(width), MOZ_HEADLESS_HEIGHT=str(height),
                   MOZ_CRASHREPORTER_DISABLE="1")
        self.process = subprocess.Popen(
            [FIREFOX, "--headless", "--marionette", "--no-remote", "--new-instance",
             "--profile", self.profile, "about:blank"],
            stdout=self.log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, env=env)
        try:
            self.marionette = Marionette(self.port())
            self.driver = RemoteWebDriver(
                command_executor=MarionetteExecutor(self.marionette, self.end_firefox),
                options=FirefoxCapabilities("normal" if wait_for_load else "none"))
            self.set_page_size(width, height)
        except BaseException:
            self.stop()
            raise

    def port(self):
        """The port Marionette listens on, once it does."""
        active = os.path.join(self.profile, "MarionetteActivePort")
        end = time.monotonic() + START_LIMIT
        while time.monotonic() < end:
            if self.process.poll() is not None:
                raise RuntimeError(f"{FIREFOX} ended with status {self.process.returncode}")
            if os.path.exists(active):
                with open(active, encoding="ascii") as file:
                    text = file.read().strip()
                if text:
                    return int(text)
            time.sleep(0.05)
        raise RuntimeError(f"{FIREFOX} did not open Marionette")

    def end_firefox(self):
        try:
            self.marionette.command("Marionette:Quit", {"flags": ["eForceQuit"]})
        except (OSError, MarionetteError):
            pass  # gone already

    def stop(self):
        if getattr(self, "marionette", None):
            self.marionette.close()
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.log.close()


class FirefoxCapabilities:
    """The session's capabilities as selenium's options hand them over."""

    _ignore_local_proxy = False

    def __init__(self, page_load_strategy):
        self.page_load_strategy = page_load_strategy

    def to_capabilities(self):
        return {"browserName": "firefox", "pageLoadStrategy": self.page_load_strategy}
