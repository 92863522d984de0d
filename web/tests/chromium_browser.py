"""Debian's headless Chromium for the page's tests, as chromedriver starts
it: a fresh profile, the page's language asked for in both of the browser's
ways, sRGB colours and no scroll bars, so that screenshots compare pixel
for pixel."""
import os
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


def browser(language, environment=None, size=(1025, 705)):
    """Chromium in `language` with a fresh profile, its window `size` CSS
    pixels; `environment` adds to its environment (FONTCONFIG_FILE, say).
    Returns the driver and the profile's folder, which the caller removes."""
    profile = tempfile.mkdtemp(prefix="gw-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--force-color-profile=srgb",
                 "--hide-scrollbars", "--user-data-dir=" + profile, "--lang=" + language,
                 "--window-size=%d,%d" % size):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})  # the console, for errors
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver",
                                              env=dict(os.environ, **(environment or {}))),
                              options=options)
    driver.set_script_timeout(30)
    return driver, profile
