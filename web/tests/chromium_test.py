#!/usr/bin/python3
"""The browser edition in Debian's Chromium, through chromedriver:
    chromium_test.py SITE_FOLDER SINGLE_FILE WEB_TOOL [DESKTOP_PROGRAM]
- the view fitted to frames from an 800 x 600 iframe to a phone and a
  projector: the chart's device pixels at the screen's ratio times the fit,
  against the desktop's device picture and, on the phone, against the
  desktop program's own screen at that ratio; WCAG text spacing clips no box;
- at device-pixel ratios 1, 1.5 and 2, the screen's device pixels of the
  chart view equal the desktop's device picture after "zum Programm", after
  End, Home and 142 x Page Down; the canvas follows a change of ratio;
- the slider's keys, one redraw per change and none without one;
- the value text under German and English;
- the accessibility tree: the slider, its value and description, the
  information page's text, the focus order;
- "Ende", and the single file from file://;
- an offline reload through the service worker.
"""
import base64
import json
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fit_check  # noqa: E402
import page_check  # noqa: E402

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

SITE, SINGLE, TOOL = sys.argv[1:4]
PROGRAM = sys.argv[4] if len(sys.argv) > 4 else None
reference = page_check.Reference(TOOL)
failures = []


def check(ok, message):
    print(("ok   " if ok else "FAIL ") + message, flush=True)
    if not ok:
        failures.append(message)


def browser(language):
    profile = tempfile.mkdtemp(prefix="gw-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--force-color-profile=srgb",
                 "--hide-scrollbars", "--user-data-dir=" + profile, "--lang=" + language,
                 "--window-size=1025,705"):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_script_timeout(30)
    return driver, profile


def set_ratio(driver, ratio):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 1025, "height": 705, "deviceScaleFactor": ratio,
                            "mobile": False})


def open_page(driver, url):
    page_check.open_page(driver, url, check, 6)


def screen(driver):
    shot = driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
    return page_check.read_png(base64.b64decode(shot["data"]))


def compare(driver, ratio, position, what):
    page_check.compare_screen(reference, check, lambda: screen(driver), ratio, position, what)


def position(driver):
    return int(driver.find_element(By.ID, "ScrollBar1").get_attribute("aria-valuenow"))


def redraws(driver):
    return driver.execute_script("return window.gwTimes.redraws || 0")


def press(driver, key, times=1):
    slider = driver.find_element(By.ID, "ScrollBar1")
    for _ in range(times):
        slider.send_keys(key)


def go_to(driver, target):
    """Home or End, then single steps: the slider at `target` near an end."""
    if target - 1003 <= 4003 - target:
        press(driver, Keys.HOME)
        press(driver, Keys.ARROW_RIGHT, target - 1003)
    else:
        press(driver, Keys.END)
        press(driver, Keys.ARROW_LEFT, 4003 - target)


def chart_view(driver):
    driver.find_element(By.ID, "Button4").click()


server = page_check.Server(SITE)
driver, profile = browser("de-DE")
try:
    # Device pixels at three ratios, with one change of ratio on the way.
    for ratio in (1, 1.5, 2):
        set_ratio(driver, ratio)
        open_page(driver, server.url)
        chart_view(driver)
        page_check.walk_the_slider(driver, ratio, compare, press, position, check, Keys)
        if ratio == 1:
            set_ratio(driver, 1.25)
            time.sleep(0.3)
            compare(driver, 1.25, 2423, "after the ratio changed to 1.25 without a reload")

    # The view fitted to its frame, at frames from an iframe to a projector.
    def set_frame(width, height, ratio, mobile):
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": height, "deviceScaleFactor": ratio,
                                "mobile": mobile})

    fit_check.check_frames(driver, server.url, set_frame, lambda: screen(driver), reference, check,
                           lambda key, times: press(driver, key, times), Keys)
    if PROGRAM:
        fit_check.desktop_check(driver, server.url, set_frame, lambda: screen(driver), reference,
                                check, PROGRAM, lambda key, times: press(driver, key, times), Keys)
    else:
        check(False, "no desktop program given: the fitted chart is not compared with its screen")
    set_ratio(driver, 1)
    open_page(driver, server.url)
    fit_check.check_text_spacing(driver, check, "Chromium")

    # The keys: each row starts from a position and expects one redraw per
    # real change, none otherwise.
    set_ratio(driver, 1)
    open_page(driver, server.url)
    chart_view(driver)
    cases = [(1003, Keys.HOME, 1003), (1003, Keys.ARROW_LEFT, 1003), (1003, Keys.ARROW_RIGHT, 1004),
             (1004, Keys.ARROW_DOWN, 1005), (1005, Keys.ARROW_UP, 1004), (1004, Keys.ARROW_LEFT, 1003),
             (1005, Keys.PAGE_UP, 1003), (1003, Keys.PAGE_DOWN, 1013), (4000, Keys.PAGE_DOWN, 4003),
             (4003, Keys.END, 4003), (4003, Keys.ARROW_RIGHT, 4003), (3990, Keys.END, 4003),
             (3990, Keys.HOME, 1003), (3990, Keys.PAGE_UP, 3980)]
    for start, key, expected in cases:
        driver.execute_script("""
            const s = document.getElementById('ScrollBar1');
            s.focus();""")
        go_to(driver, start)
        check(position(driver) == start, "set up at %d" % start)
        before = redraws(driver)
        press(driver, key)
        after = redraws(driver)
        name = [n for n in dir(Keys) if getattr(Keys, n) == key][0]
        check(position(driver) == expected and after - before == (1 if expected != start else 0),
              "%s at %d gives %d with %d redraw(s)" % (name, start, position(driver), after - before))

    # The mouse on the slider: the arrows step by one, the track by ten
    # towards the press, the thumb follows a drag; a finger taps like a click.
    slider = driver.find_element(By.ID, "ScrollBar1")
    press(driver, Keys.HOME)
    box = driver.execute_script("const b = arguments[0].getBoundingClientRect();"
                                "return [b.left, b.top, b.width, b.height];", slider)
    left, top, width, height = box
    mid = top + height / 2

    def mouse(kind, x):
        driver.execute_cdp_cmd("Input.dispatchMouseEvent",
                               {"type": kind, "x": x, "y": mid, "button": "left",
                                "buttons": 1 if kind != "mouseReleased" else 0, "clickCount": 1})

    def click(x):
        mouse("mousePressed", x)
        mouse("mouseReleased", x)

    def thumb_centre():
        return driver.execute_script("const b = arguments[0].querySelector('.thumb')"
                                     ".getBoundingClientRect(); return b.left + b.width / 2;", slider)

    for x, expected, what in ((left + width - 40, 1013, "a click in the track right of the thumb"),
                              (left + width - 6, 1014, "a click on the right arrow"),
                              (left + 6, 1013, "a click on the left arrow")):
        click(x)
        check(position(driver) == expected, "%s gives %d (%d)" % (what, expected, position(driver)))
    before = redraws(driver)
    start = thumb_centre()
    mouse("mousePressed", start)
    for step in range(1, 21):
        mouse("mouseMoved", start + step * (width - 24) / 20)
    mouse("mouseReleased", start + width)
    dragged = redraws(driver) - before
    check(position(driver) == 4003 and 10 <= dragged <= 21,
          "dragging the thumb to the right end gives 4003 (%d) with one redraw per move (%d)"
          % (position(driver), dragged))
    click(left + width / 2)
    check(position(driver) == 3993, "a click in the track left of the thumb gives 3993 (%d)"
          % position(driver))
    driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                           {"type": "touchStart", "touchPoints": [{"x": left + 6, "y": mid}]})
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
    check(position(driver) == 3992, "a finger on the left arrow steps back one (%d)" % position(driver))

    # The wheel over the slider moves nothing.
    before = position(driver)
    driver.execute_script("""
        const s = document.getElementById('ScrollBar1');
        s.dispatchEvent(new WheelEvent('wheel', {deltaY: 120, bubbles: true, cancelable: true}));""")
    check(position(driver) == before, "the wheel leaves the slider where it was")

    # Value text, German.
    press(driver, Keys.HOME)
    value = driver.find_element(By.ID, "Edit1").get_attribute("value")
    check(value == "1,003E-12", "de: the value box shows %r" % value)

    # The accessibility tree.
    press(driver, Keys.END)
    press(driver, Keys.HOME)
    press(driver, Keys.PAGE_DOWN, 142)
    tree = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]

    def prop(node, key):
        return (node.get(key) or {}).get("value")

    sliders = [n for n in tree if prop(n, "role") == "slider" and not n.get("ignored")]
    check(len(sliders) == 1, "one slider in the accessibility tree (%d)" % len(sliders))
    if sliders:
        s = sliders[0]
        check(prop(s, "name") == "Periastron Delay dP/dt", "slider name %r" % prop(s, "name"))
        # Chromium's tree gives an ARIA slider's position as its value and
        # leaves "valuetext" empty even for a slider written into a static
        # page, so the value text with its unit is read from the element.
        check(prop(s, "value") == 2423, "slider value %r" % prop(s, "value"))
        valuetext = driver.find_element(By.ID, "ScrollBar1").get_attribute("aria-valuetext")
        check(valuetext == "2,423 mal 10 hoch minus 12 Sekunden pro Sekunde",
              "slider value text %r" % valuetext)
        description = prop(s, "description") or ""
        check(description.startswith("Die blaue Kurve weicht im quadratischen Mittel ") and
              description.endswith(" von den 29 Messpunkten ab und liegt überwiegend über ihnen."),
              "slider description %r" % description)
    texts = " ".join(str(prop(n, "name") or "") for n in tree)
    check("Indirekter Nachweis von Gravitationswellen" in texts and "Messpunkte" in texts,
          "the information page's text and the chart's description are in the tree")

    # The focus order, from the information page: the desktop's tab order.
    open_page(driver, server.url)
    order = []
    driver.execute_script("document.getElementById('Form1').focus()")
    for _ in range(5):
        driver.switch_to.active_element.send_keys(Keys.TAB)
        order.append(driver.execute_script("return document.activeElement.id"))
    check(order == ["Button2", "Button3", "ScrollBar1", "Edit1", "Button4"], "tab order %s" % order)

    # "Ende": a tab the user opened stays; the end screen says so.
    chart_view(driver)
    driver.find_element(By.ID, "Button3").click()
    time.sleep(0.2)
    end_shown = driver.execute_script(
        "return !document.getElementById('end-screen').hidden && document.getElementById('Form1').hidden")
    check(end_shown, "Ende shows the end screen where the tab cannot be closed")
    driver.find_element(By.ID, "restart").click()
    time.sleep(0.5)
    check(driver.execute_script("return document.documentElement.dataset.ready") == "true",
          "Neu starten starts the program again")

    # Offline: the service worker keeps the files.
    open_page(driver, server.url)
    controlled = driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        navigator.serviceWorker.ready.then(() => {
          if (navigator.serviceWorker.controller) done(true);
          else navigator.serviceWorker.addEventListener('controllerchange', () => done(true));
        });
        setTimeout(() => done(!!navigator.serviceWorker.controller), 10000);""")
    check(controlled, "the service worker controls the page")
    server.stop()
    server = None
    driver.refresh()
    open_page(driver, driver.current_url)
    chart_view(driver)
    compare(driver, 1, 1003, "offline reload, server gone")

    # The single file from file://.
    open_page(driver, "file://" + os.path.abspath(SINGLE))
    chart_view(driver)
    compare(driver, 1, 1003, "single file from file://")
finally:
    driver.quit()
    shutil.rmtree(profile, ignore_errors=True)
    if server:
        server.stop()

# English: the full stop.
driver, profile = browser("en-US")
try:
    open_page(driver, "file://" + os.path.abspath(SINGLE))
    chart_view(driver)
    value = driver.find_element(By.ID, "Edit1").get_attribute("value")
    check(value == "1.003E-12", "en: the value box shows %r" % value)
finally:
    driver.quit()
    shutil.rmtree(profile, ignore_errors=True)

print("%d failures" % len(failures))
sys.exit(1 if failures else 0)
