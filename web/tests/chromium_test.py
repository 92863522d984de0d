#!/usr/bin/python3
"""The browser edition in Debian's Chromium, through chromedriver:
    chromium_test.py SITE_FOLDER SINGLE_FILE WEB_TOOL SCORM_PACKAGE [DESKTOP_PROGRAM]
- the view fitted to frames from an 800 x 600 iframe to a phone and a
  projector: the chart's device pixels at the screen's ratio times the fit,
  against the desktop's device picture and, on the phone, against the
  desktop program's own screen at that ratio; WCAG text spacing clips no box;
- at device-pixel ratios 1, 1.5 and 2, the screen's device pixels of the
  chart view equal the desktop's device picture after "zum Programm", after
  End, Home and 142 x Page Up; the canvas follows a change of ratio;
- the teacher's presets in the address (presets_table.json, presets_check.js),
  also offline and in the single file;
- the slider's keys, one redraw per change and none without one;
- the value text under German and English;
- the page in every language (language_check): English under an English
  browser and by ?lang=en under a German one, German by ?lang=de under an
  English one: texts, accessible names, the information page, the end screen;
  a change of the browser's languages while the page is open; a failed
  start's message in English;
- the information page: its text and formulas in the page, its flow at
  320 CSS px, nothing over its first formula; in the accessibility tree, its
  text;
- the accessibility tree: the slider (a native range input), its value and
  description from the start, the chart's description; one view at a
  time in the tree and in the focus order, with a main landmark and a
  heading; the value box takes no typing; a screen reader's step; the
  slider's track under forced colours;
- "Ende", and "Neu starten" in the same document back at the start (the
  information page, or the view and value of the presets);
- the single file from file://;
- an offline reload through the service worker;
- the fit display (fit=on) off and on at ratios 1, 1.1, 1.3 and 2: its
  residual view against the desktop's device pixels, its number, the tree
  (fit_display_check);
- the answer hidden, checked and hidden again (answer_check);
- the SCORM package under scorm-again as the learning platform (scorm_check).
- what the page adds to the window (page_aids_check): focus rings in both
  profiles, the keyboard help, full screen, the residual view's scale, the
  source line and "Neu starten" on a phone, a copy without soft hyphens;
- updates under three cache settings, the notice of a new version and its
  button, a second copy under another path, the
  single file over http, a failed start's message, axe-core on both views
  (site_serving.py);
- every text the page shows in the page's own faces, as Chromium says it
  drew them (CSS.getPlatformFontsForNode), under the machine's fonts and
  under the URW fonts alone, laid out alike (fonts_check).
"""
import base64
import html
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fit_check  # noqa: E402
import answer_check  # noqa: E402
import fit_display_check  # noqa: E402
import fonts_check  # noqa: E402
import language_check  # noqa: E402
import page_aids_check  # noqa: E402
from chromium_browser import browser  # noqa: E402
import page_check  # noqa: E402
import profile_check  # noqa: E402
import scorm_check  # noqa: E402
import site_serving  # noqa: E402

from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

SITE, SINGLE, TOOL = sys.argv[1:4]
PACKAGE = sys.argv[4]
PROGRAM = sys.argv[5] if len(sys.argv) > 5 else None
reference = page_check.Reference(TOOL)
tally = page_check.Tally()
check = tally.check


def set_ratio(driver, ratio):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 1025, "height": 705, "deviceScaleFactor": ratio,
                            "mobile": False})


def open_page(driver, url):
    page_check.open_page(driver, url, check, 6)


def screen(driver):
    shot = driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
    return page_check.read_png(base64.b64decode(shot["data"]))


def compare(driver, ratio, position, what, profile="standard"):
    page_check.compare_screen(reference, check, lambda: screen(driver), ratio, position, what,
                              profile)


def position(driver):
    return page_check.slider_position(driver)


def redraws(driver):
    return driver.execute_script("return window.gwTimes.redraws || 0")


def press(driver, key, times=1):
    slider = driver.find_element(By.ID, "ScrollBar1")
    for _ in range(times):
        slider.send_keys(key)


def chart_view(driver):
    driver.find_element(By.ID, "Button4").click()


def end_and_restart(driver, where, chart=False, at=1003):
    """"Ende", then "Neu starten": the program as it started, in the same
    document: the information page, or with `chart` the chart view, the
    slider at `at`, the focus on the window."""
    driver.execute_script("window.gwMark = 1")
    driver.find_element(By.ID, "Button3").click()
    time.sleep(0.2)
    end_shown = driver.execute_script(
        "return !document.getElementById('end-screen').hidden && document.getElementById('Form1').hidden")
    check(end_shown, "%s: Ende shows the end screen where the tab cannot be closed" % where)
    driver.find_element(By.ID, "restart").click()
    time.sleep(0.2)
    state = driver.execute_script("""
        const $ = (id) => document.getElementById(id);
        return {mark: window.gwMark === 1, end: !$('end-screen').hidden, form: !$('Form1').hidden,
                chart: $('Form1').classList.contains('chart-view'), value: $('Edit1').value,
                focus: document.activeElement.id};""")
    check(state["mark"] and not state["end"] and state["form"] and state["chart"] == chart and
          (state["value"] != "") == chart and state["focus"] == "Form1" and
          position(driver) == at,
          "%s: Neu starten shows the %s at %d in the same document (%s, at %d)"
          % (where, "chart view" if chart else "information page", at, state, position(driver)))


def ax_prop(node, key):
    return (node.get(key) or {}).get("value")


def ax_shown(driver):
    """The accessibility tree's nodes a screen reader is given."""
    return [n for n in driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
            if not n.get("ignored")]


def ax_names(driver):
    """The (role, name) of each node a screen reader is given."""
    return [(ax_prop(n, "role"), str(ax_prop(n, "name") or "")) for n in ax_shown(driver)]


def check_language(driver, url, language):
    language_check.check_language(driver, url, language, TOOL, check,
                                  lambda address: open_page(driver, address),
                                  ax_names=lambda: ax_names(driver), end_screen=True)


def check_slider_texts_from_the_start(driver):
    """Before the first "zum Programm", once the page has started, the slider
    already has its real value text and description."""
    slider = driver.find_element(By.ID, "ScrollBar1")
    valuetext = slider.get_attribute("aria-valuetext")
    description = driver.find_element(By.ID, "slider-description").get_attribute("textContent")
    check(valuetext == "1,003 mal 10 hoch minus 12 Sekunden pro Sekunde" and
          description.startswith("Die blaue Kurve weicht im quadratischen Mittel "),
          "before zum Programm the slider says %r, described %r" % (valuetext, description[:60]))


def check_view_in_tree(driver, view):
    """Only the shown view is in the accessibility tree, inside the main
    landmark, under a heading of its own."""
    nodes = ax_shown(driver)
    roles = [(ax_prop(n, "role"), str(ax_prop(n, "name") or "")) for n in nodes]
    headings = [name for role, name in roles if role == "heading"]
    buttons = {name for role, name in roles if role == "button"}
    sliders = [n for n in nodes if ax_prop(n, "role") == "slider"]
    check(any(role == "main" for role, _ in roles), "%s: a main landmark" % view)
    if view == "information page":
        check(len(headings) == 1 and
              headings[0].startswith("Indirekter Nachweis von Gravitationswellen"),
              "information page: its heading alone (%s)" % headings)
        check(buttons == {"zum Programm"} and not sliders,
              "information page: of the controls only zum Programm (%s, %d sliders)"
              % (sorted(buttons), len(sliders)))
    else:
        check(headings == ["Diagramm"], "chart view: its heading alone (%s)" % headings)
        # The window's two buttons, and the page's own: the keyboard help,
        # full screen (headless Chromium allows it).
        check(buttons == {"Info", "Ende", "Tastaturhilfe (Taste ?)", "Vollbild"} and
              len(sliders) == 1,
              "chart view: Info, Ende, the keyboard help, full screen and the slider (%s, %d "
              "sliders)"
              % (sorted(buttons), len(sliders)))
        if sliders:
            node = driver.execute_cdp_cmd("DOM.describeNode",
                                          {"backendNodeId": sliders[0]["backendDOMNodeId"]})
            attributes = node["node"].get("attributes", [])
            check(node["node"]["nodeName"] == "INPUT" and "range" in attributes,
                  "the slider in the tree is a native range input (%s %s)"
                  % (node["node"]["nodeName"], attributes))


def check_step_from_a_screen_reader(driver):
    """A screen reader steps a range input by setting its value, as
    VoiceOver's swipe and TalkBack's volume keys do; the page follows with
    one redraw, and the screen shows the desktop's curve of that position."""
    before = redraws(driver)
    driver.execute_script("""
        const s = document.getElementById('ScrollBar1');
        s.value = '2000';
        s.dispatchEvent(new Event('input', {bubbles: true}));""")
    check(position(driver) == 2000 and redraws(driver) - before == 1,
          "a screen reader's step to 2000 gives %d with %d redraw(s)"
          % (position(driver), redraws(driver) - before))
    compare(driver, 1, 2000, "after a screen reader's step to 2000")


def check_forced_colours(driver):
    """Under forced colours (Windows' high contrast), the slider's track
    keeps a frame and its thumb stands out from it."""
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                           {"features": [{"name": "forced-colors", "value": "active"}]})
    try:
        box = driver.execute_script(
            "const b = document.getElementById('ScrollBar1Picture').getBoundingClientRect();"
            "const t = document.querySelector('#ScrollBar1Picture .thumb').getBoundingClientRect();"
            "return [b.left, b.top, b.right, b.bottom, t.left, t.right];")
        left, top, right, bottom, thumb_left, thumb_right = (round(v) for v in box)
        width, _, pixels = screen(driver)

        def at(x, y):
            return pixels[(y * width + x) * 4:(y * width + x) * 4 + 3]
        track_x = thumb_right + 10 if thumb_right + 20 < right - 12 else thumb_left - 10
        middle = (top + bottom) // 2
        panel = at(track_x, top - 4)
        frame = [at(track_x, top - 1), at(track_x, bottom), at(left - 1, middle), at(right, middle)]
        check(all(edge != panel for edge in frame),
              "forced colours: the track has a frame on all four sides (%s, panel %s)"
              % ([e.hex() for e in frame], panel.hex()))
        check(at((thumb_left + thumb_right) // 2, middle) != at(track_x, middle),
              "forced colours: the thumb stands out from the track")
    finally:
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})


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

    # The colour profiles: data-profile, prefers-contrast, forced colours.
    profile_check.run(driver, server.url, TOOL, open_page, set_ratio, compare, chart_view, press,
                      position, screen, check, Keys)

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
    # The numbers behind the fit, off and on, at four ratios and on a phone.
    fit_display_check.check_fit_display(driver, server.url, set_ratio, lambda: screen(driver),
                                        TOOL, check, press, Keys, ax_shown, chart_view, set_frame)
    # The answer hidden, checked and hidden again, in the folder and the single file.
    answer_check.check_answer(driver, server.url, "file://" + os.path.abspath(SINGLE), TOOL,
                              os.path.join(SITE, "measured-points.csv"), check,
                              lambda address: open_page(driver, address), lambda: screen(driver),
                              lambda ratio, at, what: compare(driver, ratio, at, what),
                              lambda: ax_names(driver), set_ratio)
    set_ratio(driver, 1)
    open_page(driver, server.url)
    fit_check.check_text_spacing(driver, check, "Chromium")

    # The teacher's presets in the address: every row of presets_table.json.
    set_ratio(driver, 1)
    page_check.check_presets(driver, server.url, open_page, compare, check)
    # English by the address under a German browser.
    check_language(driver, server.url + "?lang=en", "en")
    language_check.check_language_change(driver, server.url, TOOL, check,
                                         lambda address: open_page(driver, address))

    # The keys: each row starts from a position and expects one redraw per
    # real change, none otherwise.
    set_ratio(driver, 1)
    open_page(driver, server.url)
    page_check.check_info_page(driver, TOOL, check)
    chart_view(driver)
    page_check.check_keys(driver, press, check, Keys)

    # The mouse on the slider: the arrows step by one, the track by ten
    # towards the press, the thumb follows a drag; a finger taps like a click.
    slider = driver.find_element(By.ID, "ScrollBar1Picture")  # the drawn scroll bar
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
    page_check.check_value_box(driver, press, check, Keys)
    check_step_from_a_screen_reader(driver)
    check_forced_colours(driver)

    # The accessibility tree.
    press(driver, Keys.END)
    press(driver, Keys.HOME)
    press(driver, Keys.PAGE_UP, 142)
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
    def plain(text):
        return " ".join(text.replace("\u00ad", "").split())

    texts = plain(" ".join(str(prop(n, "name") or "") for n in tree))
    description = plain(html.unescape(subprocess.run([TOOL, "chart-html"], check=True,
                                                     capture_output=True, text=True).stdout))
    check(len(description) > 100 and description in texts, "the chart's description is in the tree")
    # The information page's own text: its heading and every piece of every
    # paragraph, read from the tree with the page shown.
    driver.find_element(By.ID, "Button2").click()
    tree = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    texts = plain(" ".join(str(prop(n, "name") or "") for n in tree if not n.get("ignored")))
    info = page_check.info_expected(TOOL)
    pieces = [plain(t) for p in info["paragraphs"] for t in p["texts"] if plain(t)]
    missing = [t for t in [plain(info["heading"])] + pieces if t not in texts]
    check(len(pieces) >= len(info["paragraphs"]) and not missing,
          "the information page's text is in the tree (%d pieces, missing: %s)"
          % (len(pieces), [t[:40] for t in missing]))

    # One view at a time: the tree and the focus order of each, from a
    # fresh start.
    open_page(driver, server.url)
    check_slider_texts_from_the_start(driver)
    check_view_in_tree(driver, "information page")
    page_check.check_views_and_focus(driver, check, Keys)
    chart_view(driver)
    check_view_in_tree(driver, "chart view")

    # "Ende" (in the chart view, the slider moved): a tab the user opened
    # stays; the end screen says so. "Neu starten" starts the program again
    # in the same document, as a fresh start shows it.
    press(driver, Keys.PAGE_UP, 3)
    end_and_restart(driver, "the plain page")
    check_slider_texts_from_the_start(driver)
    check_view_in_tree(driver, "information page")
    page_check.check_views_and_focus(driver, check, Keys)
    chart_view(driver)
    compare(driver, 1, 1003, "zum Programm after Neu starten")
    # With presets, the view and the value they name again.
    open_page(driver, server.url + "?view=chart&value=2.0E-12")
    press(driver, Keys.END)
    end_and_restart(driver, "with presets", chart=True, at=2000)
    compare(driver, 1, 2000, "Neu starten with presets")

    # What the page adds to the window: focus rings, the keyboard help, full
    # screen, the residual view's scale; on a phone the source line and
    # "Neu starten"; a copy of the information page.
    page_aids_check.check_focus_rings(driver, server.url, open_page, check, Keys, "Chromium")
    for language in ("de", "en"):
        page_aids_check.check_key_help(driver, server.url + "?lang=" + language, open_page, check,
                                       Keys, language, "Chromium")
        page_aids_check.check_fit_scale(driver, server.url + "?lang=" + language, open_page,
                                        check, language, "Chromium")
    page_aids_check.check_fullscreen(driver, server.url, SITE, open_page, check, "Chromium")
    page_aids_check.check_phone(driver, server.url, set_frame, open_page, check)
    set_frame(390, 844, 3, True)
    page_aids_check.check_fit_scale(driver, server.url, open_page, check, "de", "Chromium, phone")
    set_ratio(driver, 1)
    page_aids_check.check_copy(driver, server.url, open_page, check, Keys)
    # The dot of Ṫ just above its letter, at ratios 1 and 2 and on the phone.
    for width, height, ratio, mobile in ((1025, 705, 1, False), (1025, 705, 2, False),
                                         (390, 844, 3, True)):
        set_frame(width, height, ratio, mobile)
        page_aids_check.check_dot_over_letter(driver, server.url, open_page,
                                              lambda: screen(driver), ratio, check,
                                              "Chromium at %s x %s, %s" % (width, height, ratio))
    set_ratio(driver, 1)

    # The SCORM package, with a learning platform's runtime around it.
    scorm_check.run(driver, check, PACKAGE, page_check.Server)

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
    open_page(driver, driver.current_url + "?view=chart&value=2.0E-12")
    compare(driver, 1, 2000, "offline, from a link with presets")

    # The single file from file://.
    open_page(driver, "file://" + os.path.abspath(SINGLE))
    chart_view(driver)
    compare(driver, 1, 1003, "single file from file://")
    open_page(driver, "file://" + os.path.abspath(SINGLE) + "?view=chart&value=2%2C423E-12")
    compare(driver, 1, 2423, "single file from file:// with presets")

    # The folder as real servers hand it out, and axe-core on both views.
    site_serving.check_updates(driver, SITE, check)
    site_serving.check_update_notice(driver, SITE, check)
    site_serving.check_second_copy(driver, SITE, check, compare)
    site_serving.check_single_over_http(driver, SINGLE, check)
    site_serving.check_failed_starts(driver, SITE, check)
    site_serving.check_axe(driver, SITE, check)
    site_serving.check_manifest(driver, SITE, check)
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
    # The page in English, and in German by the address.
    check_language(driver, "file://" + os.path.abspath(SINGLE), "en")
    check_language(driver, "file://" + os.path.abspath(SINGLE) + "?lang=de", "de")
    language_check.check_failed_start(
        driver, "file://" + os.path.join(os.path.abspath(SITE), "index.html"), "en", check)
    # A separator beyond the comma and the full stop reaches the box as it
    # is: Arabic's decimal mark, two bytes in UTF-8.
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
        "source": "Object.defineProperty(navigator, 'languages', {get: () => ['ar-EG']});"})
    open_page(driver, "file://" + os.path.abspath(SINGLE))
    chart_view(driver)
    value = driver.find_element(By.ID, "Edit1").get_attribute("value")
    check(value == "1\u066b003E-12", "ar: the value box shows %r" % value)
finally:
    driver.quit()
    shutil.rmtree(profile, ignore_errors=True)

# Every text in the page's own faces, as Chromium says it drew them, under
# the machine's fonts and under the URW fonts alone, laid out alike.
few = fonts_check.FewFonts()
check(few.present, "the URW fonts (fonts-urw-base35) are there for a machine without Liberation")
server = page_check.Server(SITE)
layouts = {}
try:
    for name, environment in (("the machine's fonts", None), ("the URW fonts", few.environment)):
        driver, profile = browser("de-DE", environment)
        try:
            set_ratio(driver, 1)
            layouts[name] = fonts_check.check_fonts(
                driver, server.url, SITE, check, "Chromium under %s" % name, open_page,
                platform_fonts=fonts_check.chromium_fonts, liberation=environment is None)
        finally:
            driver.quit()
            shutil.rmtree(profile, ignore_errors=True)
    fonts_check.compare_layouts(*layouts.values(), check, "Chromium")
finally:
    server.stop()
    few.remove()

tally.finish()
