#!/usr/bin/python3
"""The browser edition's three figures, in Debian's headless Chromium:
    bench/web/web_bench.py [BUILD_DIR]      (after web/build.sh; default build)
- the single file's size (goal: at most 500 KB);
- the first curve on screen after navigation (goal: at most 1 s): the page
  is opened, "zum Programm" pressed as soon as the module is ready, and the
  time from navigation start to the first curve's put is read in the page;
- one slider change in the page (goal: at most 1 ms): 2000 key presses sent
  as events inside the page, each composing and putting the curve, timed
  together; at ratio 1 and 2.
A benchmark, not a test: it prints, and fails nothing. On a busy machine run
it a few times and take the best.
"""
import json
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", "tests"))
import page_check  # noqa: E402

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402

build = sys.argv[1] if len(sys.argv) > 1 else "build"
single = os.path.join(build, "web", "gravitationswellen.html")
site = os.path.join(build, "web", "site")
results = {"single_file_bytes": os.path.getsize(single)}

profile = tempfile.mkdtemp(prefix="gw-bench-")
options = webdriver.ChromeOptions()
options.binary_location = "/usr/bin/chromium"
for flag in ("--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile,
             "--window-size=1100,760"):
    options.add_argument(flag)
if os.geteuid() == 0:
    options.add_argument("--no-sandbox")
driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
server = page_check.Server(site)
try:
    firsts = []
    for url in (server.url, "file://" + os.path.abspath(single)):
        best = None
        for _ in range(5):
            driver.get("about:blank")
            driver.get(url)
            # Press the button the moment the module is ready, inside the page.
            first = driver.execute_async_script("""
                const done = arguments[arguments.length - 1];
                const go = () => {
                  if (document.documentElement.dataset.ready !== 'true') return setTimeout(go, 1);
                  document.getElementById('Button4').click();
                  requestAnimationFrame(() => done(window.gwTimes.firstCurve));
                };
                go();""")
            best = first if best is None else min(best, first)
        firsts.append(best)
    results["first_curve_ms_folder"] = round(firsts[0], 1)
    results["first_curve_ms_single_file"] = round(firsts[1], 1)

    for ratio in (1, 2):
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": 1100, "height": 760, "deviceScaleFactor": ratio,
                                "mobile": False})
        driver.get(server.url)
        while driver.execute_script("return document.documentElement.dataset.ready") != "true":
            time.sleep(0.01)
        per_change = driver.execute_script("""
            document.getElementById('Button4').click();
            const slider = document.getElementById('ScrollBar1');
            const key = (k) => slider.dispatchEvent(new KeyboardEvent('keydown', {key: k, bubbles: true}));
            key('Home');
            let best = Infinity;
            for (let round = 0; round < 5; ++round) {
              const start = performance.now();
              for (let i = 0; i < 200; ++i) key(round % 2 ? 'ArrowLeft' : 'ArrowRight');
              best = Math.min(best, (performance.now() - start) / 200);
            }
            return best;""")
        results["slider_change_ms_ratio_%d" % ratio] = round(per_change, 3)
finally:
    driver.quit()
    server.stop()
    shutil.rmtree(profile, ignore_errors=True)

print(json.dumps(results, indent=2))
print("goals: single file <= 500000 bytes, first curve <= 1000 ms, slider change <= 1 ms")
