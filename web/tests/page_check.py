"""What the browser tests share: a local web server for the folder, the
desktop's reference pictures, a PNG reader for screenshots, and the checks
that read the page through the browser."""
import functools
import hashlib
import http.server
import io
import json
import os
import subprocess
import sys
import threading
import time

from PIL import Image


class Tally:
    """A browser session's checks: each printed as it is made; finish() ends
    the session, failed where any check failed or none was made."""

    def __init__(self):
        self.failures, self.made = [], 0

    def check(self, ok, message):
        self.made += 1
        print(("ok   " if ok else "FAIL ") + message, flush=True)
        if not ok:
            self.failures.append(message)

    def finish(self):
        print("%d checks, %d failures" % (self.made, len(self.failures)))
        sys.exit(1 if self.failures or not self.made else 0)


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    """The folder's files with the types a browser wants for them, whatever
    the machine's mime.types says, and no line per request in the log."""
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".wasm": "application/wasm",
                             ".webmanifest": "application/manifest+json"})

    def log_message(self, *args):
        pass


class Server:
    """Serves a folder on 127.0.0.1 (a secure origin, so the service worker
    may run) until stop()."""

    def __init__(self, folder):
        handler = functools.partial(_QuietHandler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Reference:
    """The chart view's canvas as the desktop composes it, by web_reference."""

    def __init__(self, tool):
        self.tool = tool
        self.cache = {}

    def device(self, ratio, position, profile="standard"):
        key = (ratio, position, profile)
        if key not in self.cache:
            out = subprocess.run([self.tool, "device", str(ratio), str(position), profile],
                                 check=True,
                                 capture_output=True,
                                 env=dict(os.environ, QT_QPA_PLATFORM="offscreen")).stdout
            head, pixels = out.split(b"\n", 1)
            width, height = (int(v) for v in head.split())
            assert len(pixels) == width * height * 4, "bad reference picture"
            self.cache[key] = (width, height, pixels)
        return self.cache[key]


def read_png(data):
    """(width, height, RGBA bytes) of a PNG, by Debian's Pillow."""
    picture = Image.open(io.BytesIO(data)).convert("RGBA")
    return picture.width, picture.height, picture.tobytes()


def region(width, pixels, w, h):
    """The top-left w x h pixels of a width-wide RGBA picture."""
    return b"".join(pixels[y * width * 4:(y * width + w) * 4] for y in range(h))


def differences(got, expected, width):
    """How many pixels differ, and the first one as (x, y)."""
    if got == expected:
        return 0, None
    count, first = 0, None
    for i in range(0, min(len(got), len(expected)), 4):
        if got[i:i + 3] != expected[i:i + 3]:
            count += 1
            if first is None:
                first = ((i // 4) % width, (i // 4) // width)
    return count + abs(len(got) - len(expected)) // 4, first


def settled(shoot, width, height, expected, seconds=5):
    """Screenshots by `shoot` until their top-left width x height pixels
    equal `expected`, for up to `seconds`: an engine may hand over the frame
    before the one a click asked for (WebKit on Debian 13 does, now and
    then). Returns the last shot's (width, height), how many pixels differ
    (None when the shot is smaller) and the first of them."""
    deadline = time.monotonic() + seconds
    while True:
        shot_width, shot_height, shot = shoot()
        count, first = None, None
        if shot_width >= width and shot_height >= height:
            count, first = differences(region(shot_width, shot, width, height), expected, width)
        if count == 0 or time.monotonic() > deadline:
            return (shot_width, shot_height), count, first
        time.sleep(0.1)


def compare_screen(reference, check, shoot, ratio, position, what, profile="standard"):
    """Checks that the screen, as `shoot` takes it, shows the desktop's
    device picture of `position` at `ratio` in `profile` in its top-left
    corner."""
    width, height, expected = reference.device(ratio, position, profile)
    (shot_width, shot_height), count, first = settled(shoot, width, height, expected)
    if count is None:
        check(False, "%s at %s: screenshot %d x %d smaller than the canvas %d x %d"
              % (what, ratio, shot_width, shot_height, width, height))
        return
    check(count == 0, "%s at ratio %s: screen equals the desktop's %d x %d device picture "
          "(%d pixels differ, first %s)" % (what, ratio, width, height, count, first))


def digest(pixels):
    return hashlib.sha256(pixels).hexdigest()


def walk_the_slider(driver, ratio, compare, press, position, check, keys):
    """The chart view's walk every engine is judged by: the curve of 1003 after
    "zum Programm", then End, then Home and 142 x Page Up to 2423, each
    compared with the desktop's device picture at `ratio`."""
    compare(driver, ratio, 1003, "after zum Programm")
    press(driver, keys.END)
    compare(driver, ratio, 4003, "after End")
    press(driver, keys.HOME)
    press(driver, keys.PAGE_UP, 142)
    check(position(driver) == 2423, "Home and 142 x Page Up reach 2423")
    compare(driver, ratio, 2423, "after Home and 142 x Page Up")


def open_page(driver, url, check, seconds):
    """Loads `url` and waits up to `seconds` for the page to say it started;
    without a started page nothing else can be checked."""
    driver.get(url)
    deadline = time.monotonic() + seconds
    while True:
        state = driver.execute_script("return document.documentElement.dataset.ready")
        if state or time.monotonic() > deadline:
            break
        time.sleep(0.02)
    error = driver.execute_script("return document.documentElement.dataset.error")
    check(state == "true", "the page started (%s): %s %s" % (url[:60], state, error or ""))
    if state != "true":
        raise SystemExit("the page did not start; nothing else can be checked")


# The page's keys and tab order, shared with the Firefox test.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "page_keys.json"),
          encoding="utf-8") as _table:
    PAGE = json.load(_table)


def selenium_key(keys, name):
    """Selenium's key for a DOM key name ("PageUp" -> keys.PAGE_UP)."""
    return getattr(keys, "".join("_" + c if c.isupper() else c.upper() for c in name).lstrip("_"))


def slider_position(driver):
    """The range input's value: where ScrollBar1 stands."""
    return int(driver.find_element("id", "ScrollBar1").get_property("value"))


def go_to(driver, press, keys, target):
    """Home or End, then single steps: the slider at `target` near an end."""
    if target - 1003 <= 4003 - target:
        press(driver, keys.HOME)
        press(driver, keys.ARROW_RIGHT, target - 1003)
    else:
        press(driver, keys.END)
        press(driver, keys.ARROW_LEFT, 4003 - target)


def check_keys(driver, press, check, keys):
    """Every row of the key table, in the chart view: from its position, one
    key, then the expected position with one redraw per real change."""
    for name, start, expected in PAGE["keys"]:
        go_to(driver, press, keys, start)
        check(slider_position(driver) == start, "set up at %d" % start)
        before = driver.execute_script("return window.gwTimes.redraws || 0")
        press(driver, selenium_key(keys, name))
        after = driver.execute_script("return window.gwTimes.redraws || 0")
        now = slider_position(driver)
        check(now == expected and after - before == (1 if expected != start else 0),
              "%s at %d gives %d (expected %d) with %d redraw(s)"
              % (name, start, now, expected, after - before))


def _active(driver):
    return driver.execute_script("return document.activeElement && document.activeElement.id")


def _tab_walk(driver, keys, steps):
    order = []
    for _ in range(steps):
        driver.switch_to.active_element.send_keys(keys.TAB)
        order.append(_active(driver) or "")
    return order


def check_views_and_focus(driver, check, keys):
    """On a freshly started page: Tab from the window reaches only the shown
    view's controls, in the desktop's order; "zum Programm" by Enter leaves
    the focus on the window, "Info" by Enter on "zum Programm"."""
    for view in ("information page", "chart view"):
        expected = PAGE["tab_order"][view]
        if view == "chart view":
            driver.execute_script("document.getElementById('Button4').focus()")
            driver.switch_to.active_element.send_keys(keys.ENTER)
            check(_active(driver) == "Form1",
                  "after zum Programm the window holds the focus (%r)" % _active(driver))
        else:
            driver.execute_script("document.getElementById('Form1').focus()")
        # Tab leaves the page after the last control, which some browsers
        # follow into their own window: the walk stops at the view's last.
        order = _tab_walk(driver, keys, len(expected))
        check(order == expected, "%s: Tab from the window reaches %s, expected %s"
              % (view, order, expected))
    driver.execute_script("document.getElementById('Button2').focus()")
    driver.switch_to.active_element.send_keys(keys.ENTER)
    shown = driver.execute_script(
        "return !document.getElementById('Form1').classList.contains('chart-view')")
    check(shown and _active(driver) == "Button4",
          "after Info the page is shown and zum Programm holds the focus (%r)" % _active(driver))


def check_value_box(driver, press, check, keys):
    """In the chart view at 1003: typing into the value box changes neither
    it nor the slider; the next slider change shows its value text."""
    press(driver, keys.HOME)
    box = driver.find_element("id", "Edit1")
    shown = box.get_property("value")
    box.click()
    box.send_keys(keys.END, "abc", keys.BACKSPACE * 4, "2,423E-12", keys.ENTER)
    box.send_keys(keys.HOME, keys.DELETE)
    check(box.get_property("value") == shown and slider_position(driver) == 1003,
          "typing leaves the value box at %r (%r) and the slider at 1003 (%d)"
          % (shown, box.get_property("value"), slider_position(driver)))
    press(driver, keys.ARROW_RIGHT)
    value = box.get_property("value")
    check(value != shown and value.startswith("1") and value[1] in ",." and value[2:] == "004E-12",
          "after a change the value box shows %r" % value)


def info_expected(tool, language=None):
    """The information page's text as info_text has it, by web_reference (in
    `language`, German without one)."""
    out = subprocess.run([tool, "info-json"] + ([language] if language else []), check=True,
                         capture_output=True, text=True).stdout
    return json.loads(out)


def check_info_page(driver, tool, check, language=None):
    """Runs info_page_check.js in the page (the information page shown) and
    reports each of its checks."""
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "info_page_check.js"),
              encoding="utf-8") as f:
        source = f.read()
    results = driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "(" + source + ")(arguments[0]).then(done, (e) => done([[false, String(e)]]));",
        info_expected(tool, language))
    check(len(results) > 0, "the information page's checks ran (%d)" % len(results))
    for ok, message in results:
        check(ok, message)


HERE = os.path.dirname(os.path.abspath(__file__))


def preset_rows(everywhere_only):
    """The rows of presets_table.json: all of them, or those every engine
    runs."""
    with open(os.path.join(HERE, "presets_table.json"), encoding="utf-8") as f:
        rows = json.load(f)["rows"]
    return [r for r in rows if not everywhere_only or r.get("engines") == "all"]


def check_presets(driver, url, open_page, compare, check, everywhere_only=False):
    """Opens the page at `url` with each row's query and runs
    presets_check.js in it; where the row starts in the chart, the screen's
    chart equals the desktop's picture at the row's position, at the ratio
    the page fitted it to (1 without notes)."""
    with open(os.path.join(HERE, "presets_check.js"), encoding="utf-8") as f:
        source = f.read()
    with open(os.path.join(HERE, "..", "..", "texts", "catalogues", "de.json"), encoding="utf-8") as f:
        catalogue = json.load(f)
    rows = preset_rows(everywhere_only)
    ran = 0
    for row in rows:
        open_page(driver, url + ("?" + row["query"] if row["query"] else ""))
        results = driver.execute_script("return (" + source + ")(arguments[0], arguments[1]);",
                                        row, catalogue)
        for ok, message in results:
            check(ok, "preset " + message)
        ran += 1 if results else 0
        if row["view"] == "chart":
            # Notes under the window take their height off the frame, so the
            # fit and the chart's ratio shrink a little; without notes the
            # window fills the frame at ratio 1.
            ratio = driver.execute_script("return window.gwTimes.ratio")
            if row.get("notes"):
                check(isinstance(ratio, (int, float)) and 0.6 <= ratio < 1,
                      "preset %s: the chart shrinks for its notes (ratio %s)" % (row["name"], ratio))
            else:
                check(ratio == 1, "preset %s: the chart at ratio 1 (%s)" % (row["name"], ratio))
            compare(driver, ratio if isinstance(ratio, (int, float)) else 1, row["position"],
                    "preset %s (?%s)" % (row["name"], row["query"]))
    check(ran == len(rows) and ran > 0, "the preset checks ran for %d rows of %d" % (ran, len(rows)))
