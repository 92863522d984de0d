"""A finger on the page, in Chromium (touch events through the DevTools
protocol), on a phone, a narrow phone, an iframe and a laptop:
- every button of the window, and the slider's arrows and thumb, take a touch
  anywhere within 24 x 24 CSS px around their middle, in both views;
- "zum Programm" is on the first screen of the information page, without
  scrolling, in German and in English;
- a tap 10 px beside an arrow's middle, on each side, moves the slider one
  step; a drag of the thumb, taken 10 px beside its middle, moves it on;
- with the answer hidden, "Prüfen" takes a touch beside its middle, and its
  result lies within the frame's width, clear of the panel and of the
  chart's source line.
On its own:
    touch_check.py SITE_FOLDER
serves the folder and runs the checks in a Chromium of its own (ctest's
web_touch); main(checks) runs other checks so (zoom_check.py).
"""
import os
import sys
import time

# Width, height, device scale factor, mobile.
FRAMES = [
    ("phone 390 x 844", 390, 844, 3, True),
    ("narrow phone 320 x 700", 320, 700, 2, True),
    ("phone on its side 844 x 390", 844, 390, 3, True),
    ("iframe 800 x 600", 800, 600, 1, False),
    ("laptop 1366 x 768", 1366, 768, 1, False),
]
# Points of the 24 x 24 square around a target's middle, as offsets.
SQUARE = [(dx, dy) for dx in (-11.5, 0, 11.5) for dy in (-11.5, 0, 11.5)]
BESIDE = [(-10, 0), (10, 0), (0, -10), (0, 10)]


def middle(driver, selector):
    """The middle of what is drawn for `selector`, in CSS px of the frame."""
    box = driver.execute_script(
        "const b = document.querySelector(arguments[0]).getBoundingClientRect();"
        "return [b.left + b.width / 2, b.top + b.height / 2, b.width, b.height];", selector)
    return box


def misses(driver, selector, x, y):
    """The points of the square around (x, y) where a touch does not reach
    `selector`."""
    return driver.execute_script("""
        const [selector, x, y, square] = arguments;
        // A point beyond the screen's edge is no place for a finger.
        return square.filter(([dx, dy]) => {
          if (x + dx < 0 || y + dy < 0 || x + dx >= innerWidth || y + dy >= innerHeight)
            return false;
          const hit = document.elementFromPoint(x + dx, y + dy);
          return !hit || !hit.closest(selector);
        });""", selector, x, y, SQUARE)


def tap(driver, x, y):
    driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                           {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def drag(driver, x, y, distance, steps=10):
    driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                           {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
    for step in range(1, steps + 1):
        driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                               {"type": "touchMove",
                                "touchPoints": [{"x": x + distance * step / steps, "y": y}]})
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def position(driver):
    return int(driver.execute_script("return Number(document.getElementById('ScrollBar1').value)"))


def check_targets(driver, check, frame, selectors):
    for selector in selectors:
        if not driver.execute_script("const e = document.querySelector(arguments[0]);"
                                     "return !!e && e.getClientRects().length > 0", selector):
            continue
        x, y, width, height = middle(driver, selector)
        missed = misses(driver, selector, x, y)
        check(not missed, "%s: %s (%.1f x %.1f drawn) takes a touch within 24 x 24 px around its "
              "middle (missed at %s)" % (frame, selector, width, height, missed))


def check_frame(driver, url, set_frame, open_page, check, frame, width, height, ratio, mobile):
    set_frame(width, height, ratio, mobile)
    for language in ("de", "en"):
        open_page(driver, url + "?lang=" + language)
        top, bottom, inner = driver.execute_script(
            "const b = document.getElementById('Button4').getBoundingClientRect();"
            "return [b.top, b.bottom, innerHeight];")
        check(top >= 0 and bottom <= inner + 0.5,
              "%s, %s: \"zum Programm\" is on the first screen (%.0f to %.0f of %d px)"
              % (frame, language, top, bottom, inner))
    check_targets(driver, check, frame + ", information page", ["#Button4"])
    x, y, _, _ = middle(driver, "#Button4")
    tap(driver, x + 10, y + 10)
    time.sleep(0.2)
    check(driver.execute_script("return document.getElementById('Form1')"
                                ".classList.contains('chart-view')"),
          "%s: a tap beside the middle of \"zum Programm\" shows the chart" % frame)
    # The slider half way, so that the thumb stands clear of both arrows,
    # and in view.
    driver.execute_script("""
        const s = document.getElementById('ScrollBar1');
        s.focus();
        for (let i = 0; i < 100; ++i)
          s.dispatchEvent(new KeyboardEvent('keydown', {key: 'PageUp', bubbles: true}));
        document.getElementById('ScrollBar1Picture').scrollIntoView({block: 'center'});""")
    check(position(driver) == 2003, "%s: the slider stands half way (%d)" % (frame, position(driver)))
    check_targets(driver, check, frame + ", chart view",
                  ["#ScrollBar1Picture .left", "#ScrollBar1Picture .right",
                   "#ScrollBar1Picture .thumb"])
    driver.execute_script("document.getElementById('Button3').scrollIntoView({block: 'center'})")
    check_targets(driver, check, frame + ", chart view",
                  ["#Button2", "#Button3", "#help-button", "#fullscreen-button"])
    driver.execute_script("document.getElementById('ScrollBar1Picture')"
                          ".scrollIntoView({block: 'center'})")
    for side, step in ((".left", -1), (".right", 1)):
        for dx, dy in BESIDE:
            x, y, _, _ = middle(driver, "#ScrollBar1Picture " + side)
            before = position(driver)
            tap(driver, x + dx, y + dy)
            check(position(driver) == before + step,
                  "%s: a tap %+d, %+d px beside the %s arrow's middle moves one step (%d to %d)"
                  % (frame, dx, dy, side[1:], before, position(driver)))
    for dx, dy in ((0, 10), (10, 0)):
        x, y, _, _ = middle(driver, "#ScrollBar1Picture .thumb")
        before = position(driver)
        drag(driver, x + dx, y + dy, 40)
        check(position(driver) > before + 10,
              "%s: a drag of the thumb taken %+d, %+d px beside its middle moves it on (%d to %d)"
              % (frame, dx, dy, before, position(driver)))


def overlap(a, b):
    return a[0] < b[2] - 0.5 and b[0] < a[2] - 0.5 and a[1] < b[3] - 0.5 and b[1] < a[3] - 0.5


def check_answer(driver, url, open_page, check, frame):
    open_page(driver, url + "?view=chart&answer=hidden")
    driver.execute_script("document.getElementById('Button5').scrollIntoView({block: 'center'})")
    check_targets(driver, check, frame + ", answer hidden", ["#Button5"])
    x, y, _, _ = middle(driver, "#Button5")
    tap(driver, x + 8, y + 8)
    time.sleep(0.3)
    place = driver.execute_script("""
        const box = (id) => {
          const b = document.getElementById(id).getBoundingClientRect();
          return [b.left, b.top + scrollY, b.right, b.bottom + scrollY];
        };
        const root = document.documentElement;
        return {shown: !document.getElementById('Label8').hidden, result: box('Label8'),
                panel: box('Panel1'), source: box('Label3'), width: root.clientWidth,
                scroll: root.scrollWidth};""")
    result = place["result"]
    check(place["shown"] and result[2] > result[0] and result[0] >= 0
          and result[2] <= place["width"] + 0.5 and place["scroll"] <= place["width"]
          and not overlap(result, place["panel"]) and not overlap(result, place["source"]),
          "%s: a tap on \"Prüfen\" shows its result within the frame's width, clear of the "
          "panel and the source line %s" % (frame, place))


def run(driver, url, set_frame, open_page, check):
    for frame in FRAMES:
        check_frame(driver, url, set_frame, open_page, check, *frame)
        check_answer(driver, url, open_page, check, frame[0])


def main(checks=None, scroll_bars=False):
    """Runs `checks` (or this file's) in a headless Chromium, with classic
    scroll bars where `scroll_bars` asks for them (they take their width
    off the frame)."""
    import functools
    import http.server
    import tempfile
    import threading
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

    handler = functools.partial(Quiet, directory=sys.argv[1])
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless", "--disable-gpu", "--no-first-run",
                 "--user-data-dir=" + tempfile.mkdtemp(prefix="gw-touch-")) + \
            (() if scroll_bars else ("--hide-scrollbars",)):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    failures = []

    def check(ok, what):
        print(("ok   " if ok else "FAIL ") + what)
        if not ok:
            failures.append(what)

    def set_frame(width, height, ratio, mobile):
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": height, "deviceScaleFactor": ratio,
                                "mobile": mobile})

    def open_page(driver, address):
        driver.get(address)
        for _ in range(100):
            if driver.execute_script("return document.documentElement.dataset.ready"):
                return
            time.sleep(0.05)

    try:
        (checks or run)(driver, "http://127.0.0.1:%d/index.html" % server.server_address[1],
                        set_frame, open_page, check)
    finally:
        driver.quit()
        server.shutdown()
    print("%d failed" % len(failures))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
