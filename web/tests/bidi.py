"""Debian's Firefox ESR driven over WebDriver BiDi, with the few of
selenium's WebDriver calls the shared browser checks make (execute_script,
execute_async_script, get, find_element by id, click, send_keys, switch_to,
get_screenshot_as_png, set_window_size), so that they run on Firefox as they
run on Chromium and WebKit; set_viewport and set_locale for the ratio and the
language. Keys are selenium's (the same code points as
WebDriver BiDi's key actions). A test tool: only what the checks use."""
import base64
import itertools
import json
import math
import os
import re
import shutil
import subprocess
import tempfile
import threading

try:
    import websocket
except ImportError:
    raise SystemExit("FAIL: python3-websocket is missing (./test.sh installs it)")

# Debian's Firefox ESR; GW_FIREFOX names another build of it (an older ESR
# unpacked from its package, say, as a fresh Debian root without the
# security archive has it).
FIREFOX = os.environ.get("GW_FIREFOX") or "/usr/bin/firefox-esr"

# A quiet profile: nothing fetched, nothing offered, no first-run pages;
# the page's language from `intl.*`. The remote agent adds its own
# recommended settings on top.
PREFERENCES = {
    "app.normandy.enabled": False,
    "app.update.disabledForTesting": True,
    "browser.newtabpage.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.startup.page": 0,
    "browser.translations.automaticallyPopup": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "extensions.update.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "remote.active-protocols": 1,
    # One content process for every frame: pointer actions reach frames.
    "fission.webContentIsolationStrategy": 0,
}


class BidiError(Exception):
    """An error the browser answered a command with, or a script threw."""


def _local(value):
    """A Python value as a BiDi LocalValue (an argument of a script)."""
    if isinstance(value, Element):
        return {"sharedId": value.shared_id}
    if value is None:
        return {"type": "null"}
    if isinstance(value, bool):
        return {"type": "boolean", "value": value}
    if isinstance(value, (int, float)):
        if isinstance(value, float) and not math.isfinite(value):
            return {"type": "number", "value": "NaN" if math.isnan(value) else
                    ("Infinity" if value > 0 else "-Infinity")}
        return {"type": "number", "value": value}
    if isinstance(value, str):
        return {"type": "string", "value": value}
    if isinstance(value, (list, tuple)):
        return {"type": "array", "value": [_local(v) for v in value]}
    if isinstance(value, dict):
        return {"type": "object", "value": [[str(k), _local(v)] for k, v in value.items()]}
    raise TypeError("cannot pass %r to a script" % (value,))


_SPECIAL_NUMBERS = {"NaN": math.nan, "-0": -0.0, "Infinity": math.inf, "-Infinity": -math.inf}


def _python(driver, remote):
    """A BiDi RemoteValue (a script's result) as selenium would give it."""
    kind, value = remote.get("type"), remote.get("value")
    if kind in ("undefined", "null"):
        return None
    if kind == "number":
        return _SPECIAL_NUMBERS.get(value, value) if isinstance(value, str) else value
    if kind == "bigint":
        return int(value)
    if kind in ("array", "set", "nodelist", "htmlcollection"):
        return [_python(driver, v) for v in value or []]
    if kind in ("object", "map"):
        return {(k if isinstance(k, str) else _python(driver, k)): _python(driver, v)
                for k, v in value or []}
    if kind == "node":
        return Element(driver, remote["sharedId"])
    return value


class Element:
    """A node of the page, by its shared id."""

    def __init__(self, driver, shared_id):
        self.driver = driver
        self.shared_id = shared_id

    def _call(self, body, *args):
        return self.driver.execute_script(body, self, *args)

    def get_property(self, name):
        return self._call("return arguments[0][arguments[1]]", name)

    def get_attribute(self, name):
        """Selenium's rule in short: a property of that name that is a plain
        value (the live `value` of an input), else the attribute."""
        return self._call("""
            const [e, n] = arguments, p = n.includes('-') ? undefined : e[n];
            if (p === null || ['string', 'number', 'boolean'].includes(typeof p)) {
              return p === null ? null : String(p);
            }
            return e.getAttribute(n);""", name)

    def click(self):
        """A real press of the left button in the middle of the element,
        scrolled into view first, as WebDriver's Element Click does."""
        self._call("arguments[0].scrollIntoView({block: 'nearest', inline: 'nearest'})")
        origin = {"type": "element", "element": {"sharedId": self.shared_id}}
        self.driver.perform([{"type": "pointer", "id": "mouse", "actions": [
            {"type": "pointerMove", "x": 0, "y": 0, "origin": origin},
            {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]}])

    def send_keys(self, *values):
        """The element focused (unless it is), then each character pressed
        and released, in one action sequence."""
        self._call("if (document.activeElement !== arguments[0]) arguments[0].focus()")
        self.driver.type("".join(values))


class _SwitchTo:
    def __init__(self, driver):
        self.driver = driver

    @property
    def active_element(self):
        return self.driver.execute_script("return document.activeElement")

    def frame(self, index):
        tree = self.driver.command("browsingContext.getTree",
                                   {"root": self.driver.context, "maxDepth": 1})
        self.driver.context = tree["contexts"][0]["children"][index]["context"]

    def default_content(self):
        self.driver.context = self.driver.top


class Firefox:
    """A headless Firefox ESR with a fresh profile in `language`, its page
    `width` x `height` CSS pixels at device-pixel ratio 1; `environment`
    adds to its environment (FONTCONFIG_FILE, say)."""

    def __init__(self, language="de-DE", width=1025, height=705, environment=None):
        self.profile = tempfile.mkdtemp(prefix="gw-firefox-")
        preferences = dict(PREFERENCES, **{"intl.accept_languages": language,
                                           "intl.locale.requested": language})
        with open(os.path.join(self.profile, "user.js"), "w", encoding="utf-8") as f:
            for name, value in preferences.items():
                f.write("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value)))
        self.process = subprocess.Popen(
            [FIREFOX, "--headless", "--no-remote", "--profile", self.profile,
             "--remote-debugging-port=0", "about:blank"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
            env=dict(os.environ, MOZ_CRASHREPORTER_DISABLE="1", **(environment or {})))
        address, said = None, []
        for line in self.process.stderr:
            text = line.decode(errors="replace")
            said.append(text)
            found = re.search(r"WebDriver BiDi listening on (ws://\S+)", text)
            if found:
                address = found.group(1)
                break
        if not address:
            self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)
            raise BidiError("Firefox did not start its WebDriver BiDi: " + "".join(said[-5:]))
        # The rest of its output, read so that the pipe never fills.
        threading.Thread(target=lambda: [None for _ in self.process.stderr], daemon=True).start()
        # The remote agent refuses a connection that names an origin.
        self.socket = websocket.create_connection(address + "/session", suppress_origin=True,
                                                  timeout=120)
        self.ids = itertools.count(1)
        self.script_timeout = 30
        self.command("session.new", {"capabilities": {}})
        # The window's first tab never gets the focus in headless Firefox, so
        # a key reaches a button without pressing it: a tab of its own.
        first = self.command("browsingContext.getTree", {"maxDepth": 0})["contexts"][0]["context"]
        self.top = self.context = self.command("browsingContext.create",
                                               {"type": "tab"})["context"]
        self.command("browsingContext.close", {"context": first})
        self.switch_to = _SwitchTo(self)
        self.ratio = 1
        self.set_viewport(width, height, 1)

    def command(self, method, params):
        """Sends one command and waits for its answer; events are not
        subscribed to, so none come between."""
        number = next(self.ids)
        self.socket.send(json.dumps({"id": number, "method": method, "params": params}))
        while True:
            answer = json.loads(self.socket.recv())
            if answer.get("id") == number:
                break
        if answer.get("type") == "error":
            raise BidiError("%s: %s: %s" % (method, answer.get("error"), answer.get("message")))
        return answer["result"]

    def _call(self, declaration, args):
        result = self.command("script.callFunction", {
            "functionDeclaration": declaration, "awaitPromise": True,
            "arguments": [_local(a) for a in args], "target": {"context": self.context},
            "resultOwnership": "none"})
        if result["type"] == "exception":
            details = result["exceptionDetails"]
            raise BidiError("the script threw: %s" % details.get("text"))
        return _python(self, result["result"])

    def execute_script(self, script, *args):
        """`script` as a function's body, `arguments` as given; a promise it
        returns is awaited, as WebDriver does."""
        return self._call("function() {\n%s\n}" % script, args)

    def execute_async_script(self, script, *args):
        """`script` as a function's body whose last argument is the callback
        that ends it; it fails after the script timeout."""
        return self._call("""function(...args) {
          return new Promise((resolve, reject) => {
            setTimeout(() => reject(new Error('script timeout')), %d);
            (function() {\n%s\n}).apply(this, args.concat([resolve]));
          });
        }""" % (self.script_timeout * 1000, script), args)

    def set_script_timeout(self, seconds):
        self.script_timeout = seconds

    def get(self, url):
        self.context = self.top
        self.command("browsingContext.navigate", {"context": self.top, "url": url,
                                                  "wait": "complete"})

    def refresh(self):
        self.context = self.top
        self.command("browsingContext.reload", {"context": self.top, "wait": "complete"})

    @property
    def current_url(self):
        return self.command("browsingContext.getTree",
                            {"root": self.top, "maxDepth": 0})["contexts"][0]["url"]

    def find_element(self, by, value):
        if by != "id":
            raise BidiError("only elements by id are found here, not by %r" % by)
        element = self.execute_script("return document.getElementById(arguments[0])", value)
        if element is None:
            raise BidiError("no element with id %r" % value)
        return element

    def set_viewport(self, width, height, ratio):
        """The page's frame in CSS pixels, and the device-pixel ratio."""
        self.viewport, self.ratio = (width, height), ratio
        self.command("browsingContext.setViewport", {
            "context": self.top, "viewport": {"width": width, "height": height},
            "devicePixelRatio": ratio})

    def set_window_size(self, width, height):
        self.set_viewport(width, height, self.ratio)

    def get_window_size(self):
        return {"width": self.viewport[0], "height": self.viewport[1]}

    def set_locale(self, tag):
        """The language the page sees (navigator.languages, Intl) from its
        next load on, as if the browser were set to `tag`; None for the
        profile's own again."""
        self.command("emulation.setLocaleOverride", {"locale": tag, "contexts": [self.top]})

    def get_screenshot_as_png(self):
        """The page's frame in device pixels."""
        shot = self.command("browsingContext.captureScreenshot", {"context": self.top})
        return base64.b64decode(shot["data"])

    def perform(self, sources):
        self.command("input.performActions", {"context": self.top, "actions": sources})

    def type(self, text):
        """Each character (or selenium key) pressed and released, to the
        focused element."""
        actions = []
        for character in text:
            actions += [{"type": "keyDown", "value": character},
                        {"type": "keyUp", "value": character}]
        self.perform([{"type": "key", "id": "keyboard", "actions": actions}])

    def quit(self):
        try:
            self.command("browser.close", {})
        except (BidiError, websocket.WebSocketException, OSError):
            pass
        try:
            self.socket.close()
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)
