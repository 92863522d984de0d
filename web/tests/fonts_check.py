"""Every text the page shows in the faces the page carries, whatever the
machine has installed, as each browser test checks it (fonts_check.js in the
page, and where the engine tells which fonts it drew with, that too):
- in each state a student or a teacher meets: the information page, the
  chart view, the fit display, notes on presets left out (German and
  English), the end screen and a failed start's message;
- once under the machine's fonts and once in a second browser under a font
  configuration of the URW fonts alone (a machine without Liberation):
  every text is laid out the same under both, box for box."""
import os
import shutil
import tempfile
import time

import site_serving

HERE = os.path.dirname(os.path.abspath(__file__))
FAMILIES = ["GW Sans", "GW Serif", "GW Mono"]
GENERICS = ["sans-serif", "serif", "monospace"]
# The names an engine reports for the carried faces: the families in their
# own name tables, which the cut faces keep.
CARRIED = {"Liberation Sans", "Liberation Serif", "Liberation Mono"}

# (what, address query, what is pressed after the start)
STATES = [
    ("the information page", "", []),
    ("the chart view", "", ["Button4"]),
    ("the fit display", "?view=chart&fit=on", []),
    ("notes on presets left out", "?value=zwei&view=big&colour=red", []),
    ("the English chart view and fit display", "?lang=en&view=chart&fit=on", []),
    ("English notes", "?lang=en&value=zwei&view=big", []),
    ("the end screen", "", ["Button4", "Button3"]),
]


class FewFonts:
    """A machine with few fonts and no Liberation, as a tablet or a Windows
    computer has none: the machine's font settings (its conf.d) and only the
    URW fonts of fonts-urw-base35, whose Nimbus Sans has Liberation Sans's
    widths, as Helvetica has Arial's. FONTCONFIG_FILE for a browser's
    environment. (An engine needs a font or two: Chromium with none at all
    loads no web font either.)"""

    FOLDER = "/usr/share/fonts/opentype/urw-base35"

    def __init__(self):
        self.present = os.path.isdir(self.FOLDER)
        self.folder = tempfile.mkdtemp(prefix="gw-few-fonts-")
        self.file = os.path.join(self.folder, "fonts.conf")
        with open(self.file, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n'
                    '<fontconfig>\n'
                    '  <include ignore_missing="yes">/etc/fonts/conf.d</include>\n'
                    '  <dir>%s</dir>\n  <cachedir>%s/cache</cachedir>\n'
                    '</fontconfig>\n' % (self.FOLDER, self.folder))
        self.environment = {"FONTCONFIG_FILE": self.file}

    def remove(self):
        shutil.rmtree(self.folder, ignore_errors=True)


def chromium_fonts(driver):
    """What Chromium drew each marked element's text with
    (CSS.getPlatformFontsForNode), a text field's in its inner box: the
    fonts that are not the carried faces, as 'element: font'."""
    driver.execute_cdp_cmd("DOM.enable", {})
    driver.execute_cdp_cmd("CSS.enable", {})
    root = driver.execute_cdp_cmd("DOM.getDocument", {"depth": -1, "pierce": True})["root"]
    asked, others = [], []

    def has_text(node):
        return any(c.get("nodeType") == 3 and c.get("nodeValue", "").strip()
                   for c in node.get("children", []))

    def walk(node, in_field=False):
        attributes = node.get("attributes", [])
        marked = "data-gw-fonts" in attributes[0::2]
        if (marked or in_field) and has_text(node):
            asked.append(node)
        field = marked and node.get("nodeName") == "INPUT"
        for child in node.get("children", []) + node.get("shadowRoots", []):
            walk(child, in_field or field)

    walk(root)
    for node in asked:
        fonts = driver.execute_cdp_cmd("CSS.getPlatformFontsForNode",
                                       {"nodeId": node["nodeId"]})["fonts"]
        attributes = dict(zip(node.get("attributes", [])[0::2], node.get("attributes", [])[1::2]))
        name = attributes.get("id") or node.get("nodeName", "").lower()
        for font in fonts:
            if not font.get("isCustomFont") or font.get("familyName") not in CARRIED:
                others.append("%s: %s%s" % (name, font.get("familyName"),
                                            "" if font.get("isCustomFont") else " (installed)"))
    return len(asked), others


def run_check(driver, check, what, platform_fonts):
    """fonts_check.js on the page as it is now; the texts' boxes."""
    with open(os.path.join(HERE, "fonts_check.js"), encoding="utf-8") as f:
        source = f.read()
    answer = driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "(" + source + ")(arguments[0]).then(done, (e) => done({results: [[false, String(e)]],"
        " boxes: {}}));",
        {"families": FAMILIES, "generics": GENERICS, "mark": bool(platform_fonts)})
    for ok, message in answer["results"]:
        check(ok, "%s: %s" % (what, message))
    if platform_fonts:
        count, others = platform_fonts(driver)
        check(count > 0 and not others,
              "%s: the engine drew the texts of %d elements with the carried faces only%s"
              % (what, count, (": not " + "; ".join(others[:6])) if others else ""))
        driver.execute_script(
            "for (const e of document.querySelectorAll('[data-gw-fonts]')) delete e.dataset.gwFonts;")
    return answer["boxes"]


def press(driver, ids):
    for name in ids:
        driver.execute_script("document.getElementById(arguments[0]).click()", name)
        time.sleep(0.2)


# Whether the browser finds an installed Liberation Sans: a text set in it
# where it is there, and in the monospace where it is not.
LIBERATION = """
  const span = document.createElement('span');
  span.style.cssText = 'position: absolute; visibility: hidden; white-space: pre; font-size: 40px';
  span.textContent = 'Indirekter Nachweis 0123';
  document.body.appendChild(span);
  const width = (family) => { span.style.fontFamily = family; return span.getBoundingClientRect().width; };
  const found = Math.abs(width('"Liberation Sans", monospace') - width('monospace')) > 1;
  span.remove();
  return found;"""


def check_fonts(driver, url, site, check, engine, open_page, platform_fonts=None,
                liberation=True):
    """Every state of STATES at `url`, and a failed start from a copy of the
    folder `site` without its module; returns the texts' boxes by state.
    `liberation`: whether the browser is to find an installed Liberation
    Sans (the machine's fonts) or not (the URW fonts alone), which tells
    that its font configuration is the one meant."""
    boxes = {}
    open_page(driver, url)
    found = driver.execute_script(LIBERATION)
    check(found == liberation, "%s: the browser finds %s installed Liberation Sans"
          % (engine, "an" if found else "no"))
    for what, query, pressed in STATES:
        open_page(driver, url + query)
        press(driver, pressed)
        boxes[what] = run_check(driver, check, "%s, %s" % (engine, what), platform_fonts)
    files = site_serving.under("/", site_serving.read_folder(site))
    del files["/gravitationswellen.wasm"]
    server = site_serving.SiteServer(files)
    try:
        state = site_serving.visit(driver, server.origin + "/")
        check(state == "failed" and site_serving.message(driver) is not None,
              "%s: without its module the page fails to start and says so (%s)" % (engine, state))
        boxes["a failed start"] = run_check(driver, check, "%s, a failed start" % engine,
                                            platform_fonts)
    finally:
        server.stop()
    return boxes


def compare_layouts(machine, few, check, engine, formulas_follow_the_machine=False):
    """The texts' boxes under the machine's fonts and under few: the same
    in every state. `formulas_follow_the_machine`: the engine lays out a
    formula by the metrics of an installed face of its own choosing
    (Firefox takes a fraction's and a script's shifts from DejaVu Serif or
    Sans, or a math face, where one is installed, though the formula is set
    in the page's serif), so the information page's running text, which
    flows around its formulas, is left out there."""
    for what in machine:
        got, wanted = few.get(what, {}), machine[what]
        if formulas_follow_the_machine:
            got = {k: v for k, v in got.items() if not k.startswith("columns ")}
            wanted = {k: v for k, v in wanted.items() if not k.startswith("columns ")}
        moved = ["%s %s, not %s" % (key, got.get(key), box) for key, box in wanted.items()
                 if got.get(key) != box]
        check(wanted and set(got) == set(wanted) and not moved,
              "%s, %s: with only the URW fonts installed the %d texts%s lie as with the "
              "machine's%s" % (engine, what, len(wanted),
                               " outside the running text" if formulas_follow_the_machine else "",
                               (": " + "; ".join(moved[:4])) if moved else ""))
