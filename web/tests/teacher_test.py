#!/usr/bin/python3
"""The teacher's page in Debian's Chromium, through chromedriver:
    teacher_test.py SITE_FOLDER SCORM_PACKAGE_PY [SHOTS_FOLDER]
- the link builder, for every row of teacher_links.json: the link is the
  folder's address with the row's query; opened, the program starts in the
  row's view, at its position, profile, fit display and language, and says
  what the builder said it would (the same notes, line for line);
- the QR code of a row's link, taken from the screen and read back by
  zbarimg (Debian's zbar-tools), is the link;
- the SCORM package the page makes: its manifest and page are those
  scorm_package.py --presets makes from the same single file; under
  scorm-again as the platform it starts with its presets and reports its
  status; one without presets passes the build's package's first-attempt
  walk;
- the page in German and in English, every keyed text the catalogue's;
  axe-core finds nothing in either;
- printing: the teacher's page and the program's chart view black on white,
  without buttons, the link and its QR code printed.
With SHOTS_FOLDER, screenshots and the printed PDFs go there, to look at.
"""
import base64
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from chromium_browser import browser  # noqa: E402
import page_check  # noqa: E402
import scorm_check  # noqa: E402
import site_serving  # noqa: E402

from selenium.webdriver.common.keys import Keys  # noqa: E402

SITE, PACKAGE_TOOL = sys.argv[1:3]
SHOTS = sys.argv[3] if len(sys.argv) > 3 else None
scorm_check.PACKAGE_TOOL = PACKAGE_TOOL
tally = page_check.Tally()
check = tally.check
CATALOGUES = os.path.join(HERE, "..", "..", "texts", "catalogues")

with open(os.path.join(HERE, "teacher_links.json"), encoding="utf-8") as f:
    ROWS = json.load(f)["rows"]


def catalogue(language):
    with open(os.path.join(CATALOGUES, language + ".json"), encoding="utf-8") as f:
        return json.load(f)


def open_teacher(driver, url):
    """The teacher's page at `url`, once it has tried to load the module."""
    driver.get(url)
    deadline = time.monotonic() + 8
    while driver.execute_script("return document.documentElement.dataset.ready") != "true":
        if time.monotonic() > deadline:
            check(False, "the teacher's page is ready (%s)" % url)
            raise SystemExit("the teacher's page did not start")
        time.sleep(0.05)


def choose(driver, choices):
    """The form's fields set to `choices`, every other one to its default,
    as a teacher sets them: each change announced as the browser does."""
    driver.execute_script("""
        const choices = arguments[0];
        for (const name of ['view', 'value', 'lang', 'profile', 'fit', 'answer']) {
          const field = document.getElementById(name);
          field.value = choices[name] || '';
          field.dispatchEvent(new Event(field.tagName === 'SELECT' ? 'change' : 'input',
                                        {bubbles: true}));
        }""", choices)
    return driver.execute_script("return window.gwTeacher.state()")


def shown_link(driver):
    return driver.execute_script(
        "const a = document.getElementById('link'); return [a.href, a.textContent];")


# The program's state once started from a link.
PROGRAM_STATE = """
  const $ = (id) => document.getElementById(id);
  const root = document.documentElement;
  return {view: $('Form1').classList.contains('chart-view') ? 'chart' : 'info',
          position: Number($('ScrollBar1').value), profile: root.getAttribute('data-profile'),
          fit: root.getAttribute('data-fit'), lang: root.lang,
          notes: [...$('preset-notes').children].map((line) => line.textContent)};"""


def read_qr(driver, folder, name):
    """What zbarimg reads from the QR code as the screen shows it."""
    png = os.path.join(folder, name + ".png")
    box = driver.execute_script(
        "const b = document.getElementById('qr').getBoundingClientRect();"
        "return [b.left + scrollX, b.top + scrollY, b.width, b.height];")
    shot = driver.execute_cdp_cmd("Page.captureScreenshot", {
        "format": "png", "captureBeyondViewport": True,
        "clip": {"x": box[0], "y": box[1], "width": box[2], "height": box[3], "scale": 1}})
    with open(png, "wb") as f:
        f.write(base64.b64decode(shot["data"]))
    done = subprocess.run(["zbarimg", "--quiet", "--raw", png], capture_output=True, text=True)
    return done.returncode, done.stdout.rstrip("\n"), done.stderr.strip()


def check_links(driver, base, folder):
    open_teacher(driver, base + "teacher.html")
    check(driver.execute_script("return window.gwTeacher.state().notes") is not None,
          "the teacher's page loaded the program's module to check the presets")
    qr_rows = 0
    for row in ROWS:
        where = "link %s" % row["name"]
        state = choose(driver, row["choices"])
        expected = base + ("?" + row["query"] if row["query"] else "")
        href, text = shown_link(driver)
        check(state["link"] == expected and href == expected and text == expected,
              "%s: the page shows %s (%s, %s)" % (where, expected, state["link"], text))
        notes = state["notes"] or []
        if "notes" in row:
            check(len(notes) > 0, "%s: the builder says what the program leaves out (%s)"
                  % (where, notes))
        if row.get("qr"):
            code, read, errors = read_qr(driver, folder, "qr-" + row["name"])
            check(code == 0 and read == expected,
                  "%s: the QR code reads back as the link (%d, %r %s)" % (where, code, read, errors))
            qr_rows += 1
        page_check.open_page(driver, state["link"], check, 8)
        program = driver.execute_script(PROGRAM_STATE)
        wanted = {"view": row["view"], "position": row["position"],
                  "profile": row.get("profile"), "fit": row.get("fit"),
                  "lang": row.get("lang", "de")}
        got = {key: program[key] for key in wanted}
        check(got == wanted, "%s: the program opens as %s (%s)" % (where, wanted, got))
        if "lang" not in row["choices"]:
            check(program["notes"] == notes,
                  "%s: the program's notes are the builder's: %s (builder %s)"
                  % (where, program["notes"], notes))
        open_teacher(driver, base + "teacher.html")
    check(qr_rows >= 3, "the QR code was read for %d links" % qr_rows)


def page_package(driver, choices, folder, name):
    """The package the page makes for `choices`, saved in `folder`."""
    choose(driver, choices)
    data = driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "window.gwTeacher.packageBase64().then(done, (e) => done('failed: ' + e));")
    check(not data.startswith("failed"), "the page makes a package for %s (%s)"
          % (choices, data[:80]))
    path = os.path.join(folder, name)
    with open(path, "wb") as f:
        f.write(base64.b64decode(data))
    return path


def entries(path):
    with zipfile.ZipFile(path) as archive:
        return {info.filename: (archive.read(info), info.date_time, info.compress_type,
                                info.external_attr >> 16) for info in archive.infolist()}


def check_package(driver, base, folder):
    open_teacher(driver, base + "teacher.html")
    single = os.path.join(SITE, "gravitationswellen.html")
    for name, choices, presets in (
            ("plain", {}, None),
            ("presets", {"view": "chart", "value": "2,0E-12", "fit": "on"},
             "view=chart&value=2,0E-12&fit=on")):
        made = page_package(driver, choices, folder, "page-%s.zip" % name)
        got = entries(made)
        manifest = got.get("imsmanifest.xml", (b"",))[0].decode("utf-8")
        version = re.search(r'<manifest identifier="gravitationswellen" version="([^"]*)"', manifest)
        check(version is not None, "%s: the page's manifest has a version" % name)
        if version is None:
            continue
        tool = os.path.join(folder, "tool-%s.zip" % name)
        done = subprocess.run([sys.executable, PACKAGE_TOOL, "--single", single, "--version",
                               version.group(1), "--out", tool] +
                              (["--presets", presets] if presets else []),
                              capture_output=True, text=True)
        code, messages = done.returncode, done.stderr
        check(code == 0, "%s: scorm_package.py makes its package %s" % (name, messages))
        if code != 0:
            continue
        expected = entries(tool)
        check(list(got) == list(expected) and got == expected,
              "%s: the page's package holds what scorm_package.py's does, entry by entry, with "
              "the same dates, compression and modes (%s against %s)"
              % (name, [(n, len(e[0]), e[1:]) for n, e in got.items()],
                 [(n, len(e[0]), e[1:]) for n, e in expected.items()]))
        launch = scorm_check.manifest_launch(made, check)
        if not launch:
            continue
        platform = scorm_check.Platform(driver, check, made, page_check.Server)
        try:
            if presets is None:
                scorm_check.first_attempt_with_restart(platform, launch, check)
            else:
                check_presets_package(platform, launch)
        finally:
            platform.close()
        open_teacher(driver, base + "teacher.html")


def check_presets_package(platform, launch):
    """The page-made package with presets on the platform: its item's
    parameters, the page opening with them, the status at the launch and
    after a slider move."""
    check(launch[1] == "?view=chart&value=2%2C0E-12&fit=on",
          "the package's item carries the presets (%r)" % (launch[1],))
    if not platform.launch(launch):
        return
    state = platform.in_frame(scorm_check.STATE)
    check(state["chart"] and state["fit"] and state["position"] == 2000 and not state["notes"],
          "the package opens in the chart view at 2000 with the fit display and no note: %s"
          % state)
    initialize = [("LMSInitialize", "", "true"),
                  ("LMSGetValue", "cmi.core.lesson_status", "not attempted")]
    check(platform.calls() == initialize + scorm_check.SET_INCOMPLETE,
          "at the launch the package sets incomplete: %s" % platform.calls())
    platform.keys(Keys.PAGE_UP)
    check(platform.calls() == initialize + scorm_check.SET_INCOMPLETE + scorm_check.SET_COMPLETED,
          "a slider move in the chart it opened with completes it: %s" % platform.calls())
    calls = platform.leave()
    check(calls[-1:] == [("LMSFinish", "", "true")] and platform.held() == "completed",
          "leaving ends the session, the platform holding %r" % platform.held())


# Every keyed text of the page against the catalogue of its language.
KEYED = """
  return [...document.querySelectorAll('[data-text]')].map((e) => [e.dataset.text, e.textContent])
    .concat([...document.querySelectorAll('[data-label]')].map(
      (e) => [e.dataset.label, e.getAttribute('aria-label')]));"""


def check_languages(driver, base):
    with open(site_serving.AXE, encoding="utf-8") as f:
        axe = f.read()
    for language, address in (("de", "teacher.html"), ("en", "teacher.html?lang=en")):
        open_teacher(driver, base + address)
        texts = catalogue(language)
        keyed = driver.execute_script(KEYED)
        wrong = [key for key, shown in keyed if texts.get(key) != shown]
        check(len(keyed) > 80 and not wrong and
              driver.execute_script("return document.documentElement.lang") == language,
              "%s: every keyed text of the page is the catalogue's (%d, wrong: %s)"
              % (language, len(keyed), wrong[:5]))
        found = site_serving.axe_violations(lambda script: driver.execute_async_script(script, axe))
        check(found == [], "%s: axe-core finds no violations on the teacher's page %s"
              % (language, found))


# The computed colours and display of what print shows, and what it leaves out.
PRINT_STATE = """
  const style = (e) => getComputedStyle(e);
  const all = (selector) => [...document.querySelectorAll(selector)];
  const visible = (e) => e.getClientRects().length > 0 && style(e).visibility !== 'hidden';
  const texts = all(arguments[0]).filter(visible);
  return {colours: [...new Set(texts.map((e) => style(e).color))],
          grounds: [...new Set(all(arguments[1]).map((e) => style(e).backgroundColor))],
          buttons: all('button').filter(visible).map((e) => e.id || e.textContent),
          shown: arguments[2].map((selector) => all(selector).some(visible)),
          count: texts.length};"""


def print_media(driver, on):
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print" if on else ""})


def save_pdf(driver, folder, name):
    pdf = driver.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True})
    path = os.path.join(folder, name)
    with open(path, "wb") as f:
        f.write(base64.b64decode(pdf["data"]))
    return path


def pdf_pages(path):
    """(pages, width, height in points) of a PDF, by poppler's pdfinfo."""
    done = subprocess.run(["pdfinfo", path], capture_output=True, text=True)
    pages = re.search(r"^Pages:\s+(\d+)", done.stdout, re.M)
    size = re.search(r"^Page size:\s+([\d.]+) x ([\d.]+)", done.stdout, re.M)
    if not pages or not size:
        return None
    return int(pages.group(1)), float(size.group(1)), float(size.group(2))


BLACK, WHITE, CLEAR = "rgb(0, 0, 0)", "rgb(255, 255, 255)", "rgba(0, 0, 0, 0)"


def check_print(driver, base, folder):
    open_teacher(driver, base + "teacher.html")
    choose(driver, {"view": "chart", "fit": "on"})
    print_media(driver, True)
    try:
        state = driver.execute_script(PRINT_STATE, "h1, h2, h3, p, li, th, td, caption, a, strong",
                                      "html, body, section, .sheet, th",
                                      ["#link", "#qr svg", "#presets", "#worksheet li"])
        check(state["count"] > 40 and state["colours"] == [BLACK],
              "print: every text of the teacher's page is black (%s)" % state["colours"])
        check(set(state["grounds"]) <= {WHITE, CLEAR},
              "print: on white (%s)" % state["grounds"])
        check(state["buttons"] == [] and state["shown"] == [True, True, False, True],
              "print: no buttons, no form; the link, the QR code and the tasks (%s, %s)"
              % (state["buttons"], state["shown"]))
        pages = pdf_pages(save_pdf(driver, folder, "teacher.pdf"))
        check(pages is not None and pages[0] >= 3 and abs(pages[1] - 595.3) < 1 and
              abs(pages[2] - 841.9) < 1,
              "print: the page comes out on A4, the worksheets and notes on pages of their own "
              "(%s)" % (pages,))
    finally:
        print_media(driver, False)

    # The program's chart view on paper.
    page_check.open_page(driver, base + "?view=chart&fit=on", check, 8)
    print_media(driver, True)
    try:
        state = driver.execute_script(PRINT_STATE, "#Form1 .label, #Edit1", "html, body, .panel",
                                      ["#Image1", "#Edit1"])
        check(state["count"] >= 4 and state["colours"] == [BLACK],
              "print: the chart view's texts are black (%s)" % state["colours"])
        check(set(state["grounds"]) <= {WHITE, CLEAR},
              "print: the chart view on white (%s)" % state["grounds"])
        check(state["buttons"] == [] and state["shown"] == [True, True],
              "print: the chart view without buttons, the chart and the value printed (%s, %s)"
              % (state["buttons"], state["shown"]))
        save_pdf(driver, folder, "chart-view.pdf")
    finally:
        print_media(driver, False)


def shots(driver, base, folder):
    for language in ("de", "en"):
        open_teacher(driver, base + "teacher.html?lang=" + language)
        choose(driver, {"view": "chart", "value": "2,423E-12", "answer": "hidden"})
        height = driver.execute_script("return document.documentElement.scrollHeight")
        driver.set_window_size(1100, min(height + 100, 6000))
        time.sleep(0.3)
        driver.save_screenshot(os.path.join(folder, "teacher-%s.png" % language))
        driver.set_window_size(1100, 900)
    page_check.open_page(driver, base, check, 8)
    driver.save_screenshot(os.path.join(folder, "info-page.png"))


def main():
    work = tempfile.mkdtemp(prefix="gw-teacher-work-")
    folder = SHOTS or work
    os.makedirs(folder, exist_ok=True)
    server = page_check.Server(SITE)
    driver, profile = browser("de-DE", size=(1100, 900))
    try:
        check_links(driver, server.url, folder)
        check_package(driver, server.url, work)
        check_languages(driver, server.url)
        check_print(driver, server.url, folder)
        if SHOTS:
            shots(driver, server.url, folder)
    finally:
        driver.quit()
        server.stop()
        shutil.rmtree(profile, ignore_errors=True)
        shutil.rmtree(work, ignore_errors=True)
    tally.finish()


if __name__ == "__main__":
    main()
