"""The view fitted to its frame, as the browser tests check it in the
sessions they already have open:
- the table of frames: at each, the view fits the frame's width (nothing
  scrolls sideways, "zum Programm" and, in the chart view, ScrollBar1 and
  the value box lie inside the frame), and the chart shows, device pixel for
  device pixel, the desktop's picture at the screen's ratio times the fit;
  a portrait phone has ScrollBar1's panel below the chart, both on the
  screen together;
- WCAG's text-spacing settings leave every text box unclipped."""
import json
import os
import subprocess
import tempfile

import page_check

# The frames, with the chart's ratio and the panel's place the fit must
# give there (fit_frames.json, which the Firefox test reads too).
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "fit_frames.json")) as f:
    TABLE = json.load(f)
FRAMES = TABLE["frames"]
# The frames whose chart the desktop program's screen checks too.
DESKTOP = [frame for frame in FRAMES if frame[0] in TABLE["desktop"]]


# The zoom the engine lays out for each value: a box `value` times 6400 CSS
# pixels wide (a whole number in hundredths and in 64ths alike), measured
# by where the box after it starts.
ZOOMS = """
  const row = document.createElement('div');
  row.style.cssText = 'position: absolute; left: 0; top: 0; visibility: hidden; white-space: nowrap';
  document.body.appendChild(row);
  const zooms = arguments[0].map((value) => {
    row.innerHTML = '<div style="display: inline-block; width: 6400px; height: 1px; zoom: ' +
                    value + '"></div><span></span>';
    return row.lastChild.offsetLeft / 6400;
  });
  row.remove();
  return zooms;"""


def engine_fit(driver, value, frame, least):
    """The fit the page must take where the engine's zoom is not the value
    given (Firefox ESR 140 keeps it in 64ths): the table's fit `value` as
    the engine lays it out, a hundredth less while that is wider than the
    frame's own fit `frame`, down to `least`."""
    while True:
        applied = driver.execute_script(ZOOMS, [value])[0]
        if applied <= frame + 1e-9 or value - 0.01 < least - 1e-9:
            return applied
        value = round(value - 0.01, 2)


# The settings of WCAG 1.4.12, as the usual bookmarklet sets them.
TEXT_SPACING = """
  const style = document.createElement('style');
  style.textContent = '* { line-height: 1.5 !important; letter-spacing: 0.12em !important;' +
    ' word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }';
  document.head.appendChild(style);"""

# Every box in the window that clips its content and whose content is
# larger than the box, and the value box when its text is wider than it.
CLIPPED = """
  const clipped = [];
  for (const element of document.querySelectorAll('#Form1 *')) {
    if (element.closest('.spoken') || element.getClientRects().length === 0) continue;
    // Boxes of text only: a picture may be cut by its frame on purpose.
    const text = [...element.childNodes].some((n) => n.nodeType === 3 && n.data.trim());
    // The range input under the drawn slider holds no text.
    if (!text && (element.tagName !== 'INPUT' || element.type === 'range')) continue;
    const style = getComputedStyle(element);
    const clips = style.overflowX !== 'visible' || style.overflowY !== 'visible' ||
                  element.tagName === 'INPUT' || element.tagName === 'BUTTON';
    if (clips && (element.scrollWidth > element.clientWidth + 0 ||
                  element.scrollHeight > element.clientHeight + 0))
      clipped.push(`${element.id || element.tagName} ${element.scrollWidth}x${element.scrollHeight}` +
                   ` in ${element.clientWidth}x${element.clientHeight}`);
  }
  return clipped;"""

# Where the view's parts lie in the frame, in CSS pixels.
GEOMETRY = """
  // WebKit gives a zoomed element's box in the element's own pixels, the
  // others in the frame's: in the frame's pixels here.
  const box = (id) => {
    const element = document.getElementById(id), b = element.getBoundingClientRect();
    let zoom = 1;
    for (let e = element; e; e = e.parentElement) zoom *= parseFloat(getComputedStyle(e).zoom) || 1;
    const k = zoom !== 1 && Math.abs(b.width - element.offsetWidth) < 0.5 ? zoom : 1;
    return [b.left * k, b.top * k, b.right * k, b.bottom * k];
  };
  const root = document.documentElement;
  return { frame: [root.clientWidth, root.clientHeight], scroll: [root.scrollWidth, root.scrollHeight],
           canvas: box('Image1'), panel: box('Panel1'), slider: box('ScrollBar1'),
           edit: box('Edit1'), button4: box('Button4'),
           panelZoom: parseFloat(getComputedStyle(document.getElementById('Panel1')).zoom) || 1 };"""


def inside(rect, frame):
    return rect[0] >= 0 and rect[1] >= 0 and rect[2] <= frame[0] + 0.5 and rect[3] <= frame[1] + 0.5


def check_frames(driver, url, set_frame, shoot, reference, check, press, keys, steps=300,
                 frames=None):
    """Each frame of the table (or of `frames`) in one session:
    `set_frame(width, height, ratio, mobile)` sets it up, `shoot()` takes
    the screen as (width, height, RGBA), `press(key, times)` sends keys to
    the slider."""
    for name, width, height, screen, mobile, chart_ratio, stacked in frames or FRAMES:
        set_frame(width, height, screen, mobile)
        page_check.open_page(driver, url, check, 20)
        # The chart at the fit the engine lays the controls out at.
        fit = round(chart_ratio / screen, 2)
        if stacked == "side":
            applied = engine_fit(driver, fit, min(height / 705, (width - 321) / 704), 0.45)
        else:
            applied = engine_fit(driver, fit, width / 707, 0.4)
        if applied != fit:
            print("note %s: the engine lays out a zoom of %s as %s" % (name, fit, applied))
            chart_ratio = round(screen * applied, 6)
        info = driver.execute_script(GEOMETRY)
        # In a frame smaller than the window the page flows down at its own
        # size: zum Programm lies further down, within the frame's width.
        flows = width < 1025 or height < 705
        reach = [info["frame"][0], info["scroll"][1]] if flows else info["frame"]
        check(info["scroll"][0] <= info["frame"][0] and inside(info["button4"], reach),
              "%s: the information page fits the width, zum Programm inside the frame %s"
              % (name, info))
        driver.execute_script("document.getElementById('Button4').click()")
        chart = driver.execute_script(GEOMETRY)
        fits = chart["scroll"][0] <= chart["frame"][0]
        # The panel at its own size, whatever the frame: texts keep theirs.
        check(abs(chart["panelZoom"] - 1) < 1e-6,
              "%s: the panel at its own size (zoom %s)" % (name, chart["panelZoom"]))
        if stacked == "side":
            # The panel beside the chart's picture (whose right edge is at
            # 699 of the window's pixels; the panel covers its margin from
            # 704 as in the window), reaching to the frame's right margin,
            # all of it on the screen.
            beside = chart["panel"][0] >= chart["canvas"][0] + 699 * applied - 1
            wide = abs(chart["panel"][2] - (chart["frame"][0] - 8)) < 1
            together = inside(chart["panel"], chart["frame"]) and inside(chart["canvas"],
                                                                          chart["frame"])
            check(fits and beside and wide and together,
                  "%s: the chart view fits the frame, the panel beside the chart to the frame's "
                  "margin, chart and panel on the screen together %s" % (name, chart))
        else:
            # The panel below the chart's picture, and the slider on the
            # screen with the whole chart.
            below = chart["panel"][1] >= 686 * chart_ratio / screen - 1
            together = inside(chart["slider"], chart["frame"]) and inside(chart["edit"], chart["frame"])
            check(fits and below and together,
                  "%s: the chart view fits the width, the panel below the chart, chart and slider "
                  "on the screen together %s" % (name, chart))
        page_check.compare_screen(reference, check, shoot, chart_ratio, 1003,
                                  "%s, after zum Programm" % name)
        press(keys.HOME, 1)
        press(keys.ARROW_RIGHT * steps, 1)  # one command: the steps as quick as a held key
        page_check.compare_screen(reference, check, shoot, chart_ratio, 1003 + steps,
                                  "%s, after %d single steps" % (name, steps))


def check_text_spacing(driver, check, engine):
    """Under WCAG's text-spacing settings no text box of either view clips."""
    driver.execute_script(TEXT_SPACING)
    for view in ("information page", "chart view"):
        if view == "chart view":
            driver.execute_script("document.getElementById('Button4').click()")
        clipped = driver.execute_script(CLIPPED)
        check(clipped == [], "%s, %s under WCAG text spacing: no box clips its text %s"
              % (engine, view, clipped))


def desktop_check(driver, url, set_frame, shoot, reference, check, program, press, keys):
    """The fitted chart of a phone, upright and on its side, a laptop and a
    projector against the desktop program's own screen at the same ratio
    (QT_SCALE_FACTOR): the real window's pixels, not the module's
    composition."""
    for frame in DESKTOP:
        desktop_frame(driver, url, set_frame, shoot, reference, check, program, press, keys, frame)


def desktop_frame(driver, url, set_frame, shoot, reference, check, program, press, keys, frame):
    name, width, height, screen, mobile, chart_ratio, _ = frame
    here = os.path.dirname(os.path.abspath(__file__))
    expected_width, expected_height, _ = reference.device(chart_ratio, 1003)
    set_frame(width, height, screen, mobile)
    page_check.open_page(driver, url, check, 20)
    driver.execute_script("document.getElementById('Button4').click()")
    for position in (1003, 4003):
        if position == 4003:
            press(keys.END, 1)
        with tempfile.TemporaryDirectory(prefix="gw-desktop-") as folder:
            out = os.path.join(folder, "desktop.png")
            run = subprocess.run([os.path.join(here, "desktop_screen.sh"), program, str(chart_ratio),
                                  str(position), str(expected_width), str(expected_height), out],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                check(False, "the desktop's screen at %s: %s" % (chart_ratio, run.stderr.strip()))
                continue
            with open(out, "rb") as f:
                desktop = page_check.read_png(f.read())
        check(desktop[:2] == (expected_width, expected_height),
              "the desktop's screen at %s gave %d x %d device pixels" % ((chart_ratio,) + desktop[:2]))
        (shot_width, shot_height), count, first = page_check.settled(
            shoot, desktop[0], desktop[1], desktop[2])
        check(count == 0, "%s at %d: the fitted chart equals the desktop program's screen at "
              "QT_SCALE_FACTOR=%s (%s device pixels differ, first %s)"
              % (name, position, chart_ratio, count, first))
