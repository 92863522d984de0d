"""The browser's zoom at 400 %, in Chromium: windows of 1280 x 800 and
1280 x 1024 screen pixels, emulated as the browser zooms them (a CSS
viewport of 320 px wide at a device pixel ratio of 4). Both views are one
column: nothing reaches past the frame's width, the chart view's panel
lies below the chart, and the panel's texts stay at their own size at
least (less the fit's rounding to a hundredth).
    zoom_check.py SITE_FOLDER
serves the folder and runs the checks in a Chromium of its own (ctest's
web_zoom).
"""
import time

import touch_check

FRAMES = [(1280, 800), (1280, 1024)]
ZOOM = 4
GEOMETRY = """
  const box = (id) => {
    const b = document.getElementById(id).getBoundingClientRect();
    return [b.left, b.top + scrollY, b.right, b.bottom + scrollY];
  };
  const root = document.documentElement, panel = document.getElementById('Panel1');
  return {width: root.clientWidth, scroll: root.scrollWidth, canvas: box('Image1'),
          panel: box('Panel1'), panelZoom: parseFloat(getComputedStyle(panel).zoom) || 1};"""


def run(driver, url, set_frame, open_page, check):
    for width, height in FRAMES:
        frame = "%d x %d at %d %%" % (width, height, ZOOM * 100)
        set_frame(width // ZOOM, height // ZOOM, ZOOM, False)
        for query, name in (("", "information page"), ("?view=chart", "chart view")):
            open_page(driver, url + query)
            time.sleep(0.2)
            place = driver.execute_script(GEOMETRY)
            if name == "chart view":
                below = place["panel"][1] >= place["canvas"][3] - 1
                check(below and place["panelZoom"] >= 0.99,
                      "%s, %s: the panel below the chart, at its own size %s"
                      % (frame, name, place))
            check(place["scroll"] <= place["width"],
                  "%s, %s: nothing reaches past the frame's width %s" % (frame, name, place))


if __name__ == "__main__":
    touch_check.main(run)
