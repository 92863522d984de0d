"""The browser's zoom, in Chromium, which zooms as a smaller CSS viewport
at a higher device pixel ratio: windows of 1280 x 800 (a Chromebook),
1366 x 768 (a laptop) and 1920 x 1080 (a projector) screen pixels at
100 %, 200 % and 400 %.
- Every text of both views renders at the zoom times its size at 100 %,
  in device pixels: a text's size is the height of the box of its first
  word (the font's ascent and descent, whatever the line's height), so
  that wrapping and a new layout do not enter into it. The chart is a
  picture and is left out.
- At 400 % (320 CSS px wide and less) both views are one column: nothing
  reaches past the frame's width, its scroll bar left aside, and the chart
  view's panel lies below the chart.
- At 200 % neither view reaches past the frame's width either.
    zoom_check.py SITE_FOLDER
serves the folder and runs the checks in a Chromium of its own (ctest's
web_zoom).
"""
import time

import touch_check

FRAMES = [(1280, 800), (1366, 768), (1920, 1080)]
ZOOMS = [2, 4]
# Each shown text of the view, by its element's id or its path in the
# window: the height of its first word's box in device pixels.
TEXTS = """
  const sizes = {};
  const path = (e) => {
    const steps = [];
    for (; e && e.id !== 'Form1'; e = e.parentElement) {
      if (e.id) { steps.unshift('#' + e.id); break; }
      steps.unshift(e.tagName.toLowerCase() + ':' + [...e.parentElement.children].indexOf(e));
    }
    return steps.join(' > ');
  };
  for (const element of document.querySelectorAll('#Form1 *')) {
    if (element.closest('.spoken, #Image1, #Image3') || !element.getClientRects().length) continue;
    if (getComputedStyle(element).visibility !== 'visible') continue;
    const node = [...element.childNodes].find((n) => n.nodeType === 3 && n.data.trim());
    if (!node) continue;
    const start = node.data.search(/\\S/);
    const end = node.data.slice(start).search(/\\s|$/) + start;
    const range = document.createRange();
    range.setStart(node, start);
    range.setEnd(node, end);
    const box = range.getBoundingClientRect();
    if (box.height > 0) sizes[path(element)] = box.height * devicePixelRatio;
  }
  return sizes;"""
GEOMETRY = """
  const box = (id) => {
    const b = document.getElementById(id).getBoundingClientRect();
    return [b.left, b.top + scrollY, b.right, b.bottom + scrollY];
  };
  const root = document.documentElement;
  return {width: root.clientWidth, scroll: root.scrollWidth, canvas: box('Image1'),
          panel: box('Panel1')};"""
VIEWS = (("", "information page"), ("?view=chart", "chart view"),
         ("?view=chart&fit=on&answer=hidden", "chart view with the fit display and the check"))


def texts(driver, url, set_frame, open_page, width, height, zoom):
    """The texts' sizes of both views in the frame at the zoom."""
    set_frame(width // zoom, height // zoom, zoom, False)
    sizes = {}
    for query, name in VIEWS:
        open_page(driver, url + query)
        time.sleep(0.2)
        sizes[name] = driver.execute_script(TEXTS)
    return sizes


def run(driver, url, set_frame, open_page, check):
    for width, height in FRAMES:
        base = texts(driver, url, set_frame, open_page, width, height, 1)
        for zoom in ZOOMS:
            frame = "%d x %d at %d %%" % (width, height, zoom * 100)
            zoomed = texts(driver, url, set_frame, open_page, width, height, zoom)
            for _, name in VIEWS:
                common = set(base[name]) & set(zoomed[name])
                # The same texts are shown: the layout may change, the
                # texts do not come or go.
                check(len(base[name]) > 5 and len(common) >= 0.9 * len(base[name]),
                      "%s, %s: the texts of 100 %% are shown (%d of %d)"
                      % (frame, name, len(common), len(base[name])))
                off = {key: (round(base[name][key], 2), round(zoomed[name][key], 2))
                       for key in sorted(common)
                       if abs(zoomed[name][key] / base[name][key] - zoom) > 0.03 * zoom}
                check(common and not off,
                      "%s, %s: each of %d texts renders %d times as large as at 100 %% %s"
                      % (frame, name, len(common), zoom, list(off.items())[:4]))
            for query, name in VIEWS:
                open_page(driver, url + query)
                time.sleep(0.2)
                place = driver.execute_script(GEOMETRY)
                if zoom == 4 and name.startswith("chart view"):
                    check(place["panel"][1] >= place["canvas"][3] - 1,
                          "%s, %s: the panel below the chart %s" % (frame, name, place))
                check(place["scroll"] <= place["width"],
                      "%s, %s: nothing reaches past the frame's width %s" % (frame, name, place))


if __name__ == "__main__":
    # With the classic scroll bars of a desktop's Chromium: a view taller
    # than the frame must leave them their width.
    touch_check.main(run, scroll_bars=True)
