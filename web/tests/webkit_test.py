#!/usr/bin/python3
"""The browser edition in WebKit (the engine of every browser on an iPad),
through Debian's WebKitWebDriver and MiniBrowser under a private Xvfb:
    webkit_test.py SITE_FOLDER SINGLE_FILE WEB_TOOL
At device-pixel ratios 1 and 2 (GDK_SCALE: WebKitGTK scales by whole
numbers only) the screen's device pixels of the chart view equal the
desktop's device picture after "zum Programm", after End, Home and
142 x Page Up, and after a long quick run of keys; the information page
(info_page_check.js); the keys; the value
box, which takes no typing; one view at a time in the focus order; the value
text under German and English (the browser's language follows the
locale); the single file from file://; the main rows of the presets table
(presets_check.js); the view fitted to an 800 x 600
iframe, the chart at the fit's ratio; WCAG text spacing clips no box; the
page in English under an English locale and by ?lang=en under a German
one, in German by ?lang=de under an English one (language_check); every
text the page shows in the page's own faces, under the machine's fonts and
under the URW fonts alone, laid out alike (fonts_check).
"""
import glob
import inspect
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fit_check  # noqa: E402
import fonts_check  # noqa: E402
import language_check  # noqa: E402
import page_aids_check  # noqa: E402
import page_check  # noqa: E402

from selenium import webdriver  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from selenium.webdriver.webkitgtk.options import Options  # noqa: E402
from selenium.webdriver.webkitgtk.service import Service  # noqa: E402

SITE, SINGLE, TOOL = sys.argv[1:4]
reference = page_check.Reference(TOOL)
tally = page_check.Tally()
check = tally.check
browsers = sorted(glob.glob("/usr/lib/*/webkit2gtk-4.*/MiniBrowser"))
DRIVER = "/usr/bin/WebKitWebDriver"
QUICK_KEYS = 1000  # Home, then 24 x Page Up, 40 times over: ends at 1243


# The two locales, made in a folder of the test's own (LOCPATH), so that
# none has to be installed on the machine.
# Each must load from there: in its place the C library, and so the
# browser's number formats, would quietly be those of "C".
locales = tempfile.mkdtemp(prefix="gw-locales-")
for name in ("de_DE", "en_US"):
    subprocess.run(["localedef", "--quiet", "-i", name, "-f", "UTF-8",
                    os.path.join(locales, name + ".UTF-8")], check=False)
    loaded = subprocess.run(["locale", "charmap"], capture_output=True, text=True,
                            env=dict(os.environ, LOCPATH=locales, LC_ALL=name + ".UTF-8"))
    if loaded.stderr or loaded.stdout.strip() != "UTF-8":
        sys.exit(f"FAIL: the locale {name}.UTF-8 made in {locales} cannot be loaded "
                 f"(localedef -i {name} -f UTF-8 needs the Debian package locales): "
                 f"{loaded.stderr.strip()}")
os.environ["LOCPATH"] = locales


def browser(scale, locale):
    os.environ["GDK_SCALE"] = str(scale)
    os.environ["LANG"] = os.environ["LC_ALL"] = locale
    options = Options()
    options.binary_location = browsers[-1]
    options.add_argument("--automation")
    # Debian 12's Selenium (4.8) takes the driver's path, Debian 13's (4.31) a Service.
    if "service" in inspect.signature(webdriver.WebKitGTK.__init__).parameters:
        driver = webdriver.WebKitGTK(service=Service(executable_path=DRIVER), options=options)
    else:
        driver = webdriver.WebKitGTK(executable_path=DRIVER, options=options)
    driver.set_window_size(1100, 760)
    return driver


def press_focused(driver, key, times=1):
    """Keys to the slider through the focus: WebKit's driver finds a zoomed
    element where its box would lie unzoomed, off the frame, and refuses to
    type into it."""
    driver.execute_script("document.getElementById('ScrollBar1').focus()")
    ActionChains(driver).send_keys(key * times).perform()


def fit_window(driver, width, height):
    """Sizes the window so that the page's frame is `width` x `height` CSS
    pixels: the window has its own bars around the page."""
    for _ in range(5):
        frame = driver.execute_script("const r = document.documentElement;"
                                      "return [r.clientWidth, r.clientHeight];")
        if frame == [width, height]:
            return
        size = driver.get_window_size()
        driver.set_window_size(size["width"] + width - frame[0], size["height"] + height - frame[1])
        time.sleep(0.3)
    check(False, "the page's frame is %s, not %d x %d" % (frame, width, height))


def open_page(driver, url):
    page_check.open_page(driver, url, check, 20)


def compare(driver, ratio, position, what):
    page_check.compare_screen(reference, check,
                              lambda: page_check.read_png(driver.get_screenshot_as_png()),
                              ratio, position, what)


def position(driver):
    return page_check.slider_position(driver)


def check_language(driver, url, language):
    language_check.check_language(driver, url, language, TOOL, check,
                                  lambda address: open_page(driver, address))


def press(driver, key, times=1):
    slider = driver.find_element(By.ID, "ScrollBar1")
    for _ in range(times):
        slider.send_keys(key)


if not browsers:
    raise SystemExit("FAIL: WebKit's MiniBrowser is missing (package libwebkit2gtk-4.1-0)")
read_end, write_end = os.pipe()
xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "2400x1800x24",
                         "-nolisten", "tcp"], pass_fds=[write_end])
os.environ["DISPLAY"] = ":" + os.read(read_end, 16).decode().strip()
server = page_check.Server(SITE)
try:
    for scale in (1, 2):
        driver = browser(scale, "de_DE.UTF-8")
        try:
            open_page(driver, server.url)
            fit_window(driver, 1025, 705)  # the window's own size: a fit of 1
            # The dot of Ṫ just above its letter, at each of WebKit's ratios.
            page_aids_check.check_dot_over_letter(
                driver, server.url, open_page,
                lambda: page_check.read_png(driver.get_screenshot_as_png()), scale, check,
                "WebKit at %d" % scale)
            open_page(driver, server.url)
            if scale == 1:
                page_check.check_info_page(driver, TOOL, check)
            driver.find_element(By.ID, "Button4").click()
            page_check.walk_the_slider(driver, scale, compare, press, position, check, Keys)
            if scale == 1:
                # A long quick run of keys, as a student holding Page Up
                # and pressing Home makes: every key redraws, and the page
                # (WebKit's web process) lives through it.
                slider = driver.find_element(By.ID, "ScrollBar1")
                before = driver.execute_script("return window.gwTimes.redraws")
                for i in range(QUICK_KEYS):
                    slider.send_keys(Keys.HOME if i % 25 == 0 else Keys.PAGE_UP)
                after = driver.execute_script("return window.gwTimes.redraws")
                check(position(driver) == 1243 and after - before == QUICK_KEYS,
                      "%d quick keys end at %d with %d redraws"
                      % (QUICK_KEYS, position(driver), after - before))
                compare(driver, 1, 1243, "after %d quick keys" % QUICK_KEYS)
                page_check.check_keys(driver, press, check, Keys)
                press(driver, Keys.HOME)
                value = driver.find_element(By.ID, "Edit1").get_attribute("value")
                check(value == "1,003E-12", "de: the value box shows %r" % value)
                page_check.check_value_box(driver, press, check, Keys)
                open_page(driver, server.url)
                page_check.check_views_and_focus(driver, check, Keys)
                # The keyboard help, the residual view's scale, full screen
                # (shown here, entered in the other engines: WebKit's driver
                # does not press a zoomed button). The focus rings are
                # Chromium's and Firefox's to check: under Xvfb without a
                # window manager the browser's window is not always the
                # active one (document.hasFocus() is false in this first
                # one), and WebKit matches no :focus in an inactive window.
                page_aids_check.check_key_help(driver, server.url, open_page, check, Keys, "de",
                                               "WebKit")
                page_aids_check.check_fit_scale(driver, server.url, open_page, check, "de",
                                                "WebKit")
                # The frames of another origin are Chromium's and Firefox's
                # to show: WebKitGTK's web process now and then crashes on
                # entering such a frame (seen on a fresh Debian 12 root),
                # which would end the whole session's checks.
                page_aids_check.check_fullscreen(driver, server.url, SITE, open_page, check,
                                                 "WebKit", can_enter=False, frames=False)
                page_check.check_presets(driver, server.url, open_page, compare, check,
                                         everywhere_only=True)
                check_language(driver, server.url + "?lang=en", "en")
                open_page(driver, "file://" + os.path.abspath(SINGLE))
                driver.find_element(By.ID, "Button4").click()
                compare(driver, 1, 1003, "single file from file://")
        finally:
            driver.quit()
    driver = browser(1, "en_US.UTF-8")
    try:
        open_page(driver, "file://" + os.path.abspath(SINGLE))
        driver.find_element(By.ID, "Button4").click()
        value = driver.find_element(By.ID, "Edit1").get_attribute("value")
        check(value == "1.003E-12", "en: the value box shows %r" % value)
        check_language(driver, "file://" + os.path.abspath(SINGLE), "en")
        check_language(driver, "file://" + os.path.abspath(SINGLE) + "?lang=de", "de")
        # The view fitted to an 800 x 600 iframe and to a laptop (the panel
        # beside the chart, wider than the window's), and WCAG text spacing
        # (the other frames are Chromium's and Firefox's: WebKit's keys are
        # slow).
        fit_check.check_frames(
            driver, server.url, lambda w, h, _ratio, _mobile: fit_window(driver, w, h),
            lambda: page_check.read_png(driver.get_screenshot_as_png()), reference, check,
            lambda key, times: press_focused(driver, key, times), Keys, steps=100,
            frames=[f for f in fit_check.FRAMES if f[1:3] in ([800, 600], [1366, 768])])
        fit_window(driver, 1025, 705)
        open_page(driver, server.url)
        fit_check.check_text_spacing(driver, check, "WebKit")
    finally:
        driver.quit()

    # Every text in the page's own faces, under the machine's fonts and under
    # the URW fonts alone (the browser's processes take FONTCONFIG_FILE from
    # the driver), laid out alike.
    few = fonts_check.FewFonts()
    check(few.present, "the URW fonts (fonts-urw-base35) are there for a machine without Liberation")
    layouts = {}
    try:
        for name, environment in (("the machine's fonts", {}), ("the URW fonts", few.environment)):
            machine = os.environ.get("FONTCONFIG_FILE")
            os.environ.update(environment)
            try:
                driver = browser(1, "de_DE.UTF-8")
            finally:
                if machine is None:
                    os.environ.pop("FONTCONFIG_FILE", None)
                else:
                    os.environ["FONTCONFIG_FILE"] = machine
            try:
                open_page(driver, server.url)
                fit_window(driver, 1025, 705)
                layouts[name] = fonts_check.check_fonts(
                    driver, server.url, SITE, check, "WebKit under %s" % name, open_page,
                    liberation=not environment)
            finally:
                driver.quit()
        fonts_check.compare_layouts(*layouts.values(), check, "WebKit")
    finally:
        few.remove()
finally:
    server.stop()
    xvfb.terminate()
    xvfb.wait()
    shutil.rmtree(locales, ignore_errors=True)

tally.finish()
