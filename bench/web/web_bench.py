#!/usr/bin/python3
"""The browser edition's figures, in Debian's headless Chromium:
    bench/web/web_bench.py [BUILD_DIR] [RUNS]   (after web/build.sh; default build, 7 runs)
- the single file's size (goal: at most 500 KB);
- the first curve on screen after navigation (goal: at most 1 s): the page
  is opened, "zum Programm" pressed as soon as the module is ready, and the
  time from navigation start to the first curve's put is read in the page;
- one slider change in the page (goal: at most 1 ms): 2000 key presses sent
  as events inside the page, each composing and putting the curve, timed
  together; at ratio 1 and 2;
- on a phone (390 x 844 at ratio 3), cold (no HTTP cache, no service
  worker), with the CPU as it is and slowed down four times (DevTools'
  Emulation.setCPUThrottlingRate): the first paint of the information page
  (goal: at most 0.5 s), and the first curve after "zum Programm" (goal: at
  most 100 ms), pressed once the page is ready and pressed the moment the
  information page is painted; the median of RUNS cold loads, with the
  fastest and slowest beside it;
- Lighthouse's mobile scores (goal: performance at least 95, accessibility
  and best practices 100), when bench/web/lighthouse has it (npm ci there):
  its simulated phone, slow 4G and the CPU four times slower, the median of
  three runs.
A benchmark, not a test: it prints, and fails nothing. Other work on the
machine slows every figure; the medians say less about it than single runs.
"""
import json
import os
import statistics
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", "tests"))
import page_check  # noqa: E402

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402

build = sys.argv[1] if len(sys.argv) > 1 else "build"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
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

    # Cold on a phone: the first paint, and the first curve after the press.
    # The press is sent inside the page; the curve is on the screen at the
    # frame after it, which a task after the next animation frame sees.
    FIRST_CURVE = """
        const done = arguments[arguments.length - 1];
        const early = arguments[0];
        const paint = () => (performance.getEntriesByName('first-contentful-paint')[0] || {}).startTime;
        const press = () => {
          const start = performance.now();
          document.getElementById('Button4').click();
          const shown = () => {
            if (window.gwTimes.firstCurve === undefined) return setTimeout(shown, 1);
            requestAnimationFrame(() => setTimeout(() => done([paint(), performance.now() - start])));
          };
          shown();
        };
        const go = () => {
          const ready = document.documentElement.dataset.ready === 'true';
          if (early ? paint() === undefined : !ready) return setTimeout(go, 1);
          press();
        };
        go();"""
    phone = {}
    for slowdown in (1, 4):
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True})
        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": slowdown})
        for early in (False, True):
            paints, curves = [], []
            for _ in range(runs):
                driver.get("about:blank")
                driver.execute_cdp_cmd("Network.clearBrowserCache", {})
                driver.execute_cdp_cmd("Storage.clearDataForOrigin",
                                       {"origin": server.url.rstrip("/"), "storageTypes": "all"})
                driver.get(server.url)
                paint, curve = driver.execute_async_script(FIRST_CURVE, early)
                paints.append(paint)
                curves.append(curve)
            tag = "cpu_x%d" % slowdown
            if not early:
                phone["first paint, cold"] = phone.get("first paint, cold", {})
                phone["first paint, cold"][slowdown] = paints
                results["phone_first_paint_ms_" + tag] = round(statistics.median(paints), 1)
            name = "first curve, %s" % ("pressed at the paint" if early else "pressed when ready")
            phone.setdefault(name, {})[slowdown] = curves
            results["phone_first_curve_ms_%s_%s" % ("pressed_at_paint" if early else "pressed_when_ready",
                                                    tag)] = round(statistics.median(curves), 1)
        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 1})
        driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    # Lighthouse, mobile (its own throttling: slow 4G, CPU four times slower).
    here = os.path.dirname(os.path.abspath(__file__))
    lighthouse = os.path.join(here, "lighthouse", "node_modules", ".bin", "lighthouse")
    if os.path.exists(lighthouse):
        import subprocess
        report = os.path.join(profile, "lighthouse.json")
        flags = "--headless --no-sandbox --disable-gpu" if os.geteuid() == 0 else "--headless"
        scores = {}
        for _ in range(3):
            # Lighthouse's mobile defaults, written out: a simulated slow 4G
            # and the CPU four times slower.
            run = subprocess.run([lighthouse, server.url, "--output=json", "--output-path=" + report,
                                  "--quiet", "--chrome-flags=" + flags, "--form-factor=mobile",
                                  "--throttling-method=simulate",
                                  "--throttling.cpuSlowdownMultiplier=4",
                                  "--only-categories=performance,accessibility,best-practices"],
                                 env=dict(os.environ, CHROME_PATH="/usr/bin/chromium"),
                                 capture_output=True, text=True)
            if run.returncode != 0:
                results["lighthouse"] = "failed: " + run.stderr.strip()[-300:]
                break
            with open(report) as f:
                audit = json.load(f)
            for key, category in audit["categories"].items():
                scores.setdefault("lighthouse_mobile_x4_" + key.replace("-", "_"), []).append(
                    round(category["score"] * 100))
            for key in ("first-contentful-paint", "largest-contentful-paint", "total-blocking-time",
                        "cumulative-layout-shift"):
                scores.setdefault("lighthouse_x4_" + key.replace("-", "_"), []).append(
                    audit["audits"][key]["numericValue"])
        for key, values in scores.items():
            results[key] = round(statistics.median(values), 3 if "shift" in key else None)
    else:
        results["lighthouse"] = "not installed: npm ci in bench/web/lighthouse"
finally:
    driver.quit()
    server.stop()
    shutil.rmtree(profile, ignore_errors=True)

print(json.dumps(results, indent=2))
if phone:
    print("\nOn a phone, cold, in ms: the median of %d runs [fastest, slowest]" % runs)
    print("%-36s %24s %24s" % ("", "CPU as it is", "CPU four times slower"))
    for name, by_rate in phone.items():
        print("%-36s %24s %24s" % (name, *("%.0f [%.0f, %.0f]" % (statistics.median(v), min(v), max(v))
                                         for v in (by_rate[1], by_rate[4]))))
print("\nload average while it ran: %.1f (%d processors)" % (os.getloadavg()[0], os.cpu_count()))
print("goals: single file <= 500000 bytes, first curve <= 1000 ms, slider change <= 1 ms; on a\n"
      "phone, also four times slower: first paint <= 500 ms, first curve after the press <= 100 ms;\n"
      "Lighthouse mobile (CPU four times slower): performance >= 95, accessibility and best\n"
      "practices 100")
