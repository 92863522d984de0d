#!/usr/bin/python3
"""Screenshots of the browser edition in headless Chromium, to look at:
    screenshots.py SITE_FOLDER OUT_FOLDER [--fit] [--lang=TAG]
the information page and the chart view at 2423, at ratios 0.75, 1, 1.1
and 2, on a
phone-sized viewport (390 x 844 CSS pixels at ratio 3), in an 800 x 600
iframe, on a 1366 x 768 laptop and on projectors of 1920 x 1080 and
1024 x 768, there also in the projector profile (chart-projector-*.png); and
started from an address with presets: notes on the information page (also
on the phone) and under the chart view, and the chart at a preset value. With --fit, the page starts
with the numbers behind the fit (data-fit="on", as ?fit=on sets it), and
ratio 1.3 is taken too. With --lang, the browser's language is TAG (en-US,
say) instead of German."""
import base64
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_check  # noqa: E402

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

site, out = sys.argv[1:3]
fit = "--fit" in sys.argv[3:]
language = next((a.split("=", 1)[1] for a in sys.argv[3:] if a.startswith("--lang=")), "de-DE")
os.makedirs(out, exist_ok=True)
profile = tempfile.mkdtemp(prefix="gw-shots-")
options = webdriver.ChromeOptions()
options.binary_location = "/usr/bin/chromium"
for flag in ("--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--force-color-profile=srgb",
             "--user-data-dir=" + profile, "--lang=" + language):
    options.add_argument(flag)
if os.geteuid() == 0:
    options.add_argument("--no-sandbox")
options.add_experimental_option("prefs", {"intl.accept_languages": language})
driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
server = page_check.Server(site)
if fit:
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                           {"source": "new MutationObserver((_, watch) => {"
                                      "  if (!document.documentElement) return;"
                                      "  document.documentElement.dataset.fit = 'on';"
                                      "  watch.disconnect();"
                                      "}).observe(document, {childList: true});"})
try:
    for name, width, height, ratio, mobile in (("ratio0.75", 1100, 760, 0.75, False),
                                               ("ratio1", 1100, 760, 1, False),
                                               ("ratio1.1", 1100, 760, 1.1, False),
                                               ("ratio2", 1100, 760, 2, False),
                                               ("ratio1.3", 1100, 760, 1.3, False),
                                               ("phone", 390, 844, 3, True),
                                               ("iframe", 800, 600, 1, False),
                                               ("laptop", 1366, 768, 1, False),
                                               ("projector", 1920, 1080, 1, False),
                                               ("old-projector", 1024, 768, 1, False)):
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": height, "deviceScaleFactor": ratio,
                                "mobile": mobile})
        driver.get(server.url)
        while driver.execute_script("return document.documentElement.dataset.ready") != "true":
            time.sleep(0.02)
        for view in ("info", "chart"):
            if view == "chart":
                driver.find_element(By.ID, "Button4").click()
                slider = driver.find_element(By.ID, "ScrollBar1")
                slider.send_keys(Keys.HOME)
                for _ in range(142):  # Home and 142 x Page Up: 2423
                    slider.send_keys(Keys.PAGE_UP)
                driver.execute_script("window.scrollTo(0, 0)")
            shot = driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
            with open(os.path.join(out, "%s-%s.png" % (view, name)), "wb") as f:
                f.write(base64.b64decode(shot["data"]))
        if name.endswith("projector"):
            driver.execute_script("document.documentElement.dataset.profile = 'projector'")
            time.sleep(0.2)
            shot = driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
            with open(os.path.join(out, "chart-projector-%s.png" % name), "wb") as f:
                f.write(base64.b64decode(shot["data"]))
    # A start from a teacher's link with presets the page leaves out, and
    # one in the chart at a preset value.
    for name, width, height, ratio, mobile, query in (
            ("notes", 1100, 760, 1, False, "view=big&value=9999&farbe=rot"),
            ("notes-phone", 390, 844, 3, True, "view=big&value=9999&farbe=rot"),
            ("notes-chart", 1100, 760, 1, False, "view=chart&value=9999&farbe=rot&lang=xx"),
            ("preset-chart", 1100, 760, 1, False, "view=chart&value=2.0E-12")):
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": height, "deviceScaleFactor": ratio,
                                "mobile": mobile})
        driver.get(server.url + "?" + query)
        while driver.execute_script("return document.documentElement.dataset.ready") != "true":
            time.sleep(0.02)
        shot = driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
        with open(os.path.join(out, "presets-%s.png" % name), "wb") as f:
            f.write(base64.b64decode(shot["data"]))
finally:
    driver.quit()
    server.stop()
    shutil.rmtree(profile, ignore_errors=True)
