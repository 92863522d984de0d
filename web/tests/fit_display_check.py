"""The numbers behind the fit in the page (the preset fit=on, which the page
takes from the root element's data-fit), checked in a browser session that is
already open: off, nothing of it is drawn or in the accessibility tree and the
free column under the panel is the window's grey; on, at each ratio and at
positions 1003, 4003 and 2423, the residual view's device pixels equal the
desktop's picture (web_reference residuals) and the panel's number is the
deviation, printed here from the desktop's own root-mean-square value. On a
phone's portrait frame the view lies under the panel at the panel's fit."""
import subprocess

import page_check

RATIOS = (1, 1.1, 1.3, 2)
FIT_NAMES = ("Mittlere Abweichung der Kurve von den Messpunkten",
             "Abstand der Kurve von jedem Messpunkt")


def residual_reference(tool, ratio, position, place=()):
    out = subprocess.run([tool, "residuals", str(ratio), str(position)] + [str(v) for v in place],
                         check=True,
                         capture_output=True,
                         env={"QT_QPA_PLATFORM": "offscreen", "PATH": "/usr/bin:/bin"}).stdout
    head, pixels = out.split(b"\n", 1)
    left, top, width, height, rms = head.split()
    width, height = int(width), int(height)
    assert len(pixels) == width * height * 4, "bad residual picture"
    return int(left), int(top), width, height, float(rms), pixels


def cut(shot_width, shot, left, top, width, height):
    return b"".join(shot[((top + y) * shot_width + left) * 4:((top + y) * shot_width + left
                                                              + width) * 4]
                    for y in range(height))


def names_in_tree(nodes):
    return [(n.get("name") or {}).get("value") or "" for n in nodes]


def check_phone(driver, url, set_frame, screen, tool, check, chart_view):
    set_frame(390, 844, 3, True)
    page_check.open_page(driver, url, check, 6)
    driver.execute_script("document.documentElement.dataset.fit = 'on';")
    chart_view(driver)
    driver.execute_script("window.scrollTo(0, document.documentElement.scrollHeight)")
    box, panel_fit, scroll = driver.execute_script(
        "const b = document.getElementById('Image3').getBoundingClientRect();"
        "return [[b.left, b.top, b.right, b.bottom], "
        "getComputedStyle(document.getElementById('Form1')).getPropertyValue('--panel-fit'), "
        "window.scrollY]")
    ratio = round(3 * float(panel_fit), 6)
    left, top = round(box[0] * 3), round(box[1] * 3)
    _, _, w, h, rms, expected = residual_reference(tool, ratio, 1003, (0, 0))

    def shoot():
        sw, sh, s = screen()
        return (w, h, cut(sw, s, left, top, w, h)) if sh >= top + h else (0, 0, b"")
    _, count, first = page_check.settled(shoot, w, h, expected)
    check(count == 0, "fit on, phone: the view under the panel at %s equals the desktop's "
          "%d x %d device pixels (%s differ, first %s; box %s, scrolled %s)"
          % (ratio, w, h, count, first, box, scroll))
    driver.execute_script("window.scrollTo(0, 0)")


def check_fit_display(driver, url, set_ratio, screen, tool, check, press, keys, ax_shown,
                      chart_view, set_frame):
    for ratio in RATIOS:
        set_ratio(driver, ratio)
        page_check.open_page(driver, url, check, 6)
        chart_view(driver)
        names = names_in_tree(ax_shown(driver))
        check(not any(name in names for name in FIT_NAMES),
              "fit off at %s: nothing of the fit display in the accessibility tree" % ratio)
        hidden = driver.execute_script(
            "return [...document.querySelectorAll('.fit-display')].map((e) => e.offsetParent === "
            "null && e.getClientRects().length === 0)")
        check(len(hidden) == 6 and all(hidden),
              "fit off at %s: its %d parts are not laid out" % (ratio, len(hidden)))
        width, height, shot = screen()
        # The free column under the panel, device pixels 704.5 to 1016.5 x 212.5 to 690.5.
        left, top = int(705 * ratio), int(213 * ratio)
        w, h = int(1016 * ratio) - left, int(690 * ratio) - top
        column = cut(width, shot, left, top, w, h)
        grey = bytes((85, 85, 85, 255)) * (w * h)
        check(page_check.differences(column, grey, w)[0] == 0,
              "fit off at %s: the column under the panel is the window's grey" % ratio)

        # Switched on by the root element, as the start sets it from ?fit=on.
        driver.execute_script("document.documentElement.dataset.fit = 'on'; "
                              "window.gwFitDisplay();")
        names = names_in_tree(ax_shown(driver))
        check(all(name in names for name in FIT_NAMES),
              "fit on at %s: the number and the view in the accessibility tree" % ratio)
        for key, position in ((None, 1003), (keys.END, 4003), ("2423", 2423)):
            if key == "2423":
                press(driver, keys.HOME)
                press(driver, keys.PAGE_UP, 142)
            elif key:
                press(driver, key)
            left, top, w, h, rms, expected = residual_reference(tool, ratio, position)

            def shoot():
                sw, sh, s = screen()
                return (w, h, cut(sw, s, left, top, w, h)) if sw >= left + w else (0, 0, b"")
            _, count, first = page_check.settled(shoot, w, h, expected)
            check(count == 0, "fit on at %s, %d: the residual view equals the desktop's %d x %d "
                  "device pixels (%s differ, first %s)" % (ratio, position, w, h, count, first))
            number = driver.execute_script("return document.getElementById('Label6').textContent")
            wanted = ("%.2f s" % rms).replace(".", ",")
            check(number == wanted, "fit on at %s, %d: the panel shows %r (%r)"
                  % (ratio, position, number, wanted))
    check_phone(driver, url, set_frame, screen, tool, check, chart_view)
    driver.execute_script("delete document.documentElement.dataset.fit; window.gwFitDisplay();")
