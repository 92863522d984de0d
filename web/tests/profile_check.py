"""The colour profiles on the page, in a running Chromium session: the
projector's palette and curve from <html data-profile="projector"> (set here
by script, as the page's presets set it), at ratios 1, 1.1, 1.3 and 2, and
back; the same palette live under prefers-contrast: more; under forced
colours, system colours on the controls, the chart picture as it is and the
curve on it."""
import json

PROJECTOR_RATIOS = (1, 1.1, 1.3, 2)


def palettes(tool):
    """The palettes as the page's style sheet has them, by web_tool."""
    import subprocess
    css = subprocess.run([tool, "palette-css"], check=True, capture_output=True,
                         text=True).stdout
    found = {}
    for line in css.splitlines():
        if "--colour-profile:" not in line:
            continue
        body = line[line.index("--colour-profile:"):line.rindex(";") + 1]
        values = dict(part.strip().split(": ") for part in body.split(";") if part.strip())
        found[values["--colour-profile"]] = values
    return found


def css_rgb(hex_colour):
    value = int(hex_colour.lstrip("#"), 16)
    return "rgb(%d, %d, %d)" % (value >> 16, (value >> 8) & 255, value & 255)


COLOURS = """
    const style = (id, property) => getComputedStyle(document.getElementById(id))[property];
    return {window: getComputedStyle(document.body).backgroundColor,
            panel: style('Panel1', 'backgroundColor'), band: style('Label3', 'backgroundColor'),
            text: style('Label1', 'color'), edit: style('Edit1', 'backgroundColor'),
            button: style('Button2', 'backgroundColor'), buttonText: style('Button2', 'color')};"""


def check_palette(driver, check, palette, what):
    colours = driver.execute_script(COLOURS)
    wanted = {"window": palette["--colour-window"], "panel": palette["--colour-panel"],
              "band": palette["--colour-credit-band"], "text": palette["--colour-text"],
              "edit": palette["--colour-edit-ground"]}
    wrong = {k: (colours[k], css_rgb(v)) for k, v in wanted.items() if colours[k] != css_rgb(v)}
    check(not wrong, "%s: the page's colours are the %s palette's (wrong: %s)"
          % (what, palette["--colour-profile"], json.dumps(wrong)))


def luminance(rgb):
    """WCAG's relative luminance of an sRGB colour."""
    def channel(value):
        value /= 255
        return value / 12.92 if value <= 0.03928 else ((value + 0.055) / 1.055) ** 2.4
    red, green, blue = rgb
    return 0.2126 * channel(red) + 0.7152 * channel(green) + 0.0722 * channel(blue)


def contrast(a, b):
    light, dark = sorted((luminance(a), luminance(b)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


SLIDER_PARTS = """
    const box = (selector) => {
      const r = document.querySelector(selector).getBoundingClientRect();
      return [r.left, r.top, r.width, r.height];
    };
    return {ratio: window.devicePixelRatio, thumb: box('#ScrollBar1Picture .thumb'),
            arrow: box('#ScrollBar1Picture .left'), bar: box('#ScrollBar1Picture')};"""


def slider_on_screen(driver):
    """The drawn slider's thumb, arrow face and trough as the screen shows
    them: one pixel each, read from a screenshot."""
    import io
    from PIL import Image
    parts = driver.execute_script(SLIDER_PARTS)
    shot = Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert("RGB")
    ratio = parts["ratio"]
    def pixel(x, y):
        return shot.getpixel((int(x * ratio), int(y * ratio)))
    thumb, arrow, bar = parts["thumb"], parts["arrow"], parts["bar"]
    # The thumb's face a few pixels inside its edge, the arrow's beside its
    # triangle, the trough between the thumb and the right arrow.
    return (pixel(thumb[0] + thumb[2] / 2, thumb[1] + 3), pixel(arrow[0] + 2, arrow[1] + 2),
            pixel(bar[0] + bar[2] - arrow[2] - 4, bar[1] + bar[3] / 2))


def run(driver, url, tool, open_page, set_ratio, compare, chart_view, press, position, screen,
        check, keys):
    found = palettes(tool)
    check(set(found) == {"standard", "projector"}, "web_tool writes both palettes (%s)"
          % sorted(found))
    if set(found) != {"standard", "projector"}:
        return
    standard, projector = found["standard"], found["projector"]
    set_ratio(driver, 1)
    open_page(driver, url)
    check_palette(driver, check, standard, "no profile given")
    driver.execute_script("document.documentElement.dataset.profile = 'projector'")
    check_palette(driver, check, projector, "data-profile=projector")
    chart_view(driver)
    press(driver, keys.HOME)
    press(driver, keys.PAGE_UP, 142)
    check(position(driver) == 2423, "projector: Home and 142 x Page Up reach 2423")
    # From the back of a room the slider stands out by its whole face.
    thumb, arrow, trough = slider_on_screen(driver)
    for part, colour in (("thumb", thumb), ("arrow", arrow)):
        check(contrast(colour, trough) >= 3,
              "projector: the slider's %s on the screen, %s on the trough's %s, %.2f : 1 "
              "(at least 3)" % (part, colour, trough, contrast(colour, trough)))
    for ratio in PROJECTOR_RATIOS:
        set_ratio(driver, ratio)
        compare(driver, ratio, 2423, "projector profile", "projector")
    # Steps after the switch draw the projector's curve too, and a switch
    # back in the chart view brings the window's own look.
    press(driver, keys.RIGHT, 3)
    compare(driver, 2, 2426, "projector profile after three steps", "projector")
    driver.execute_script("delete document.documentElement.dataset.profile")
    check_palette(driver, check, standard, "data-profile removed")
    compare(driver, 2, 2426, "back in the standard profile", "standard")

    set_ratio(driver, 1)
    for feature, value in (("prefers-contrast", "more"), ("forced-colors", "active")):
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                               {"features": [{"name": feature, "value": value}]})
        try:
            what = "%s: %s" % (feature, value)
            if feature == "prefers-contrast":
                check_palette(driver, check, projector, what)
            else:
                # The system's colours on the controls: as an element that
                # asks for them itself.
                colours = driver.execute_script(COLOURS)
                system = driver.execute_script("""
                    const probe = document.createElement('div');
                    document.body.appendChild(probe);
                    const read = (property, value) => {
                      probe.style[property] = value;
                      return getComputedStyle(probe)[property];
                    };
                    const out = {canvas: read('backgroundColor', 'Canvas'),
                                 canvasText: read('color', 'CanvasText'),
                                 buttonFace: read('backgroundColor', 'ButtonFace'),
                                 buttonText: read('color', 'ButtonText')};
                    probe.remove();
                    return out;""")
                wanted = {"panel": system["canvas"], "text": system["canvasText"],
                          "button": system["buttonFace"], "buttonText": system["buttonText"]}
                wrong = {k: (colours[k], v) for k, v in wanted.items() if colours[k] != v}
                check(not wrong, "%s: the controls take the system's colours (wrong: %s)"
                      % (what, json.dumps(wrong)))
            # The chart picture as it is, with the projector's curve on it.
            compare(driver, 1, 2426, what, "projector")
        finally:
            driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
    check_palette(driver, check, standard, "no media feature emulated any more")
    compare(driver, 1, 2426, "no media feature emulated any more", "standard")
