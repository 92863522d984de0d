#!/usr/bin/python3
"""The browser edition in Debian's Firefox ESR, over WebDriver BiDi (bidi.py):
    firefox_test.py SITE_FOLDER SINGLE_FILE WEB_TOOL
- at device-pixel ratios 1, 1.5 and 2, the screen's device pixels of the
  chart view equal the desktop's device picture after "zum Programm", after
  End, Home and 142 x Page Up;
- the view fitted to frames from an iframe to a phone and a projector, the
  chart at the screen's ratio times the fit; WCAG text spacing clips no box;
- the information page (info_page_check.js); the keys (page_keys.json); the
  value box, which takes no typing; one view at a time in the focus order;
  the value text under German and English; the page in English under an
  English browser and by ?lang=en, in German by ?lang=de (language_check);
- the main rows of the presets table (presets_check.js);
- axe-core on both views; the message of a failed start (site_serving.py);
- the single file from file://;
- every text the page shows in the page's own faces, under the machine's
  fonts and under the URW fonts alone, laid out alike (fonts_check).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bidi  # noqa: E402
import fit_check  # noqa: E402
import fonts_check  # noqa: E402
import language_check  # noqa: E402
import page_aids_check  # noqa: E402
import page_check  # noqa: E402
import site_serving  # noqa: E402

# The frame of the fonts' checks (below).
FONTS_FRAME = (1025, 1000)

from selenium.webdriver.common.keys import Keys  # noqa: E402

SITE, SINGLE, TOOL = sys.argv[1:4]
reference = page_check.Reference(TOOL)
tally = page_check.Tally()
check = tally.check


def open_page(driver, url):
    page_check.open_page(driver, url, check, 20)


def screen(driver):
    return page_check.read_png(driver.get_screenshot_as_png())


def compare(driver, ratio, position, what):
    page_check.compare_screen(reference, check, lambda: screen(driver), ratio, position, what)


def position(driver):
    return page_check.slider_position(driver)


def press(driver, key, times=1):
    """`times` presses of `key` to the slider, in one action sequence."""
    driver.find_element("id", "ScrollBar1").send_keys(key * times)


def in_language(driver, tag):
    """The browser for pages in `tag` from their next load on: this one with
    its locale overridden, or, where Firefox has no such command (ESR 140),
    a fresh one in that language."""
    try:
        driver.set_locale(tag)
        return driver
    except bidi.BidiError as error:
        if "unknown command" not in str(error):
            raise
        driver.quit()
        return bidi.Firefox(tag)


def chart_view(driver):
    driver.find_element("id", "Button4").click()


SINGLE_URL = "file://" + os.path.abspath(SINGLE)
server = page_check.Server(SITE)
driver = bidi.Firefox("de-DE")
try:
    for ratio in (1, 1.5, 2):
        driver.set_viewport(1025, 705, ratio)
        if ratio != 1.5:
            page_aids_check.check_dot_over_letter(driver, server.url, open_page,
                                                  lambda: screen(driver), ratio, check,
                                                  "Firefox at %s" % ratio)
        open_page(driver, server.url)
        chart_view(driver)
        page_check.walk_the_slider(driver, ratio, compare, press, position, check, Keys)

    # The view fitted to frames from an iframe to a projector.
    # BiDi's setViewport gives the ratio asked for (1.3 too, not 60ths).
    fit_check.check_frames(
        driver, server.url, lambda width, height, ratio, _mobile:
        driver.set_viewport(width, height, ratio), lambda: screen(driver), reference, check,
        lambda key, times: press(driver, key, times), Keys)
    driver.set_viewport(1025, 705, 1)
    open_page(driver, server.url)
    fit_check.check_text_spacing(driver, check, "Firefox")

    # The information page, then the keys and the value box in the chart.
    open_page(driver, server.url)
    page_check.check_info_page(driver, TOOL, check)
    chart_view(driver)
    page_check.check_keys(driver, press, check, Keys)
    press(driver, Keys.HOME)
    value = driver.find_element("id", "Edit1").get_attribute("value")
    check(value == "1,003E-12", "de: the value box shows %r" % value)
    page_check.check_value_box(driver, press, check, Keys)
    open_page(driver, server.url)
    page_check.check_views_and_focus(driver, check, Keys)
    page_check.check_presets(driver, server.url, open_page, compare, check, everywhere_only=True)

    # English under a German browser, by the address.
    language_check.check_language(driver, server.url + "?lang=en", "en", TOOL, check,
                                  lambda address: open_page(driver, address))

    site_serving.check_axe(driver, SITE, check)
    site_serving.check_failed_starts(driver, SITE, check)

    # What the page adds to the window (page_aids_check).
    page_aids_check.check_focus_rings(driver, server.url, open_page, check, Keys, "Firefox")
    page_aids_check.check_key_help(driver, server.url, open_page, check, Keys, "de", "Firefox")
    page_aids_check.check_fit_scale(driver, server.url, open_page, check, "de", "Firefox")
    page_aids_check.check_fullscreen(driver, server.url, SITE, open_page, check, "Firefox")

    open_page(driver, SINGLE_URL)
    chart_view(driver)
    compare(driver, 1, 1003, "single file from file://")

    # English, in the same browser with its language overridden for the
    # page (no second start, where Firefox has the command): the full stop.
    driver = in_language(driver, "en-US")
    open_page(driver, SINGLE_URL)
    languages = driver.execute_script("return navigator.languages")
    chart_view(driver)
    value = driver.find_element("id", "Edit1").get_attribute("value")
    check(value == "1.003E-12", "en (%s): the value box shows %r" % (languages, value))
    # The whole page in English under an English browser, and German by the address.
    language_check.check_language(driver, SINGLE_URL, "en", TOOL, check,
                                  lambda address: open_page(driver, address))
    language_check.check_language(driver, SINGLE_URL + "?lang=de", "de", TOOL, check,
                                  lambda address: open_page(driver, address))
    # Every text in the page's own faces, here under the machine's fonts.
    driver = in_language(driver, "de-DE")
    # A frame that holds the window with the notes or a failed start's
    # message above it: the information page stays the window's, and its
    # texts outside the running text stay where the window puts them (in a
    # flowing page they would follow the running text, whose formulas
    # Firefox sets by the machine's math metrics).
    driver.set_viewport(*FONTS_FRAME, 1)
    layouts = {"machine": fonts_check.check_fonts(driver, server.url, SITE, check,
                                                  "Firefox under the machine's fonts", open_page)}
finally:
    driver.quit()

# And under the URW fonts alone, laid out alike.
few = fonts_check.FewFonts()
check(few.present, "the URW fonts (fonts-urw-base35) are there for a machine without Liberation")
try:
    driver = bidi.Firefox("de-DE", environment=few.environment)
    try:
        driver.set_viewport(*FONTS_FRAME, 1)
        layouts["few"] = fonts_check.check_fonts(driver, server.url, SITE, check,
                                                 "Firefox under the URW fonts", open_page,
                                                 liberation=False)
    finally:
        driver.quit()
    fonts_check.compare_layouts(layouts["machine"], layouts["few"], check, "Firefox",
                                formulas_follow_the_machine=True)
finally:
    server.stop()
    few.remove()

tally.finish()
