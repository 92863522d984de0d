"""What the page adds to the window, checked in a browser session that is
already open (any of the three engines unless a check says otherwise):
- every control's focus ring: at least 2 CSS px, solid, at 3 : 1 against
  what it is drawn on, in both colour profiles;
- the keyboard help: by "?", by F1 and by its button, in the page's
  language, closed by Escape with the focus back;
- the full-screen button: shown where the browser allows full screen, not in
  a frame without allowfullscreen; it enters and leaves full screen;
- the residual view's scale as text under the view, in the page's language;
- (Chromium) on a phone: the chart's source line at 9 CSS px or more, whole
  and on the screen's width; "Neu starten" within its button; a real copy of
  the information page without soft hyphens.
"""
import json
import os
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def catalogue(language):
    with open(os.path.join(HERE, "..", "..", "texts", "catalogues", language + ".json"),
              encoding="utf-8") as f:
        return json.load(f)


# The ring of the focused element as drawn, and the colour it is drawn on:
# a ring inside the element on its own background, one outside it on the
# nearest background behind it. The range input draws its ring on its
# picture, the drawn scroll bar. Colours as WCAG's relative luminance.
_RING = """
const element = arguments[0] === 'ScrollBar1' ? document.getElementById('ScrollBar1Picture')
                                              : document.getElementById(arguments[0]);
const style = getComputedStyle(element);
const rgb = (text) => {
  const m = text.match(/rgba?\\(([^)]+)\\)/);
  if (!m) return null;
  const v = m[1].split(/[ ,\\/]+/).filter(Boolean).map(Number);
  return v.length > 3 && v[3] === 0 ? null : v.slice(0, 3);
};
const luminance = ([r, g, b]) => {
  const c = (x) => { x /= 255; return x <= 0.03928 ? x / 12.92 : ((x + 0.055) / 1.055) ** 2.4; };
  return 0.2126 * c(r) + 0.7152 * c(g) + 0.0722 * c(b);
};
const offset = parseFloat(style.outlineOffset) || 0;
let ground = null;
for (let e = offset < 0 ? element : element.parentElement; e && !ground; e = e.parentElement)
  ground = rgb(getComputedStyle(e).backgroundColor);
if (!ground) ground = [255, 255, 255];
const ring = rgb(style.outlineColor);
const a = ring ? luminance(ring) : 0, b = luminance(ground);
return {style: style.outlineStyle, width: parseFloat(style.outlineWidth) || 0,
        contrast: ring ? (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05) : 0,
        ring: style.outlineColor, ground: String(ground)};
"""


def _focused(driver):
    return driver.execute_script("return document.activeElement && document.activeElement.id")


def _ring_ok(ring):
    return ring["style"] not in ("none", "dotted") and ring["width"] >= 2 and ring["contrast"] >= 3


def check_focus_rings(driver, url, open_page, check, keys, where):
    """Tab through both views, in each profile: every control the focus
    reaches shows its ring; the end screen's button and the keyboard
    help's too."""
    for profile in ("standard", "projector"):
        open_page(driver, url)
        if profile == "projector":
            driver.execute_script("document.documentElement.dataset.profile = 'projector'")
        seen = {}

        def walk(steps):
            for _ in range(steps):
                driver.switch_to.active_element.send_keys(keys.TAB)
                name = _focused(driver)
                if name and name not in seen:
                    seen[name] = driver.execute_script(_RING, name)

        driver.execute_script("document.getElementById('Form1').focus()")
        walk(2)
        driver.execute_script("document.getElementById('Button4').click()")
        walk(6)
        # The end screen's button and the help's, each reached by a key.
        driver.execute_script("document.getElementById('Button3').focus()")
        driver.switch_to.active_element.send_keys(keys.ENTER)
        time.sleep(0.2)
        if _focused(driver) == "restart":
            seen["restart"] = driver.execute_script(_RING, "restart")
        driver.switch_to.active_element.send_keys(keys.ENTER)
        time.sleep(0.1)
        driver.switch_to.active_element.send_keys("?")
        if _focused(driver) == "key-help-close":
            seen["key-help-close"] = driver.execute_script(_RING, "key-help-close")
        driver.switch_to.active_element.send_keys(keys.ESCAPE)
        wanted = {"Button4", "PointsLink", "Button2", "Button3", "ScrollBar1", "Edit1",
                  "help-button", "restart", "key-help-close"}
        bad = {name: ring for name, ring in seen.items() if not _ring_ok(ring)}
        check(wanted <= set(seen) and not bad,
              "%s, %s profile: every control shows a solid ring of 2 px at 3 : 1 (reached %s; "
              "short of it: %s)" % (where, profile, sorted(seen), bad))


def check_key_help(driver, url, open_page, check, keys, language, where):
    """The help opens by "?", by F1 and by its button, from either view,
    says its keys in the page's language and closes by Escape, handing the
    focus back."""
    texts = catalogue(language)
    open_page(driver, url)
    heading = texts["page.help.heading"]
    for how in ("?", "F1", "button"):
        for view in ("information page", "chart view"):
            driver.execute_script(
                "document.getElementById(arguments[0]).click();",
                "Button2" if view == "information page" else "Button4")
            if view == "information page":
                driver.execute_script("document.getElementById('Button4').focus()")
            before = _focused(driver)
            if how == "button":
                if view == "information page":
                    continue
                driver.execute_script("document.getElementById('help-button').focus()")
                before = "help-button"
                driver.switch_to.active_element.send_keys(keys.ENTER)
            else:
                driver.switch_to.active_element.send_keys(how if how == "?" else keys.F1)
            state = driver.execute_script("""
                const help = document.getElementById('key-help');
                return [help.open, help.querySelector('h2').textContent,
                        [...help.querySelectorAll('dt, dd')].map((e) => e.textContent),
                        document.activeElement.id,
                        help.getBoundingClientRect().width > 0];""")
            opened, said, lines, focus, shown = state
            wanted = [texts[k] for k in ("page.help.tab_keys", "page.help.tab",
                                         "page.help.step_keys", "page.help.step")]
            check(opened and shown and said == heading and lines[:4] == wanted and
                  focus == "key-help-close",
                  "%s, %s: %s opens the keyboard help in %s (%s)"
                  % (where, view, how, language, state[:2] + [focus]))
            driver.switch_to.active_element.send_keys(keys.ESCAPE)
            time.sleep(0.1)
            closed = driver.execute_script("return !document.getElementById('key-help').open")
            check(closed and _focused(driver) == before,
                  "%s, %s: Escape closes the help and the focus is back on %s (%s)"
                  % (where, view, before, _focused(driver)))
    announced = driver.execute_script(
        "const b = document.getElementById('help-button');"
        "return [b.getAttribute('aria-keyshortcuts'), b.getAttribute('aria-label')]")
    check(announced == ["? F1", texts["page.help.button"]],
          "%s: the help's button names its keys and its purpose (%s)" % (where, announced))


def check_fullscreen(driver, url, site, open_page, check, where, can_enter=True, frames=True):
    """The button where the browser allows full screen; none in a frame
    without allowfullscreen, one in a frame with it (where `frames`).
    Pressed, it enters full screen and says so (aria-pressed); pressed
    again, it leaves."""
    open_page(driver, url)
    allowed = driver.execute_script(
        "return !!(document.fullscreenEnabled || document.webkitFullscreenEnabled)")
    shown = driver.execute_script(
        "return !document.getElementById('fullscreen-button').hidden")
    check(allowed and shown, "%s: full screen is allowed and its button shown (%s, %s)"
          % (where, allowed, shown))
    if shown and can_enter:
        driver.execute_script("document.getElementById('Button4').click()")
        driver.find_element("id", "fullscreen-button").click()
        time.sleep(0.5)
        entered = driver.execute_script(
            "return [!!document.fullscreenElement, "
            "document.getElementById('fullscreen-button').getAttribute('aria-pressed')]")
        driver.find_element("id", "fullscreen-button").click()
        time.sleep(0.5)
        left = driver.execute_script(
            "return [!!document.fullscreenElement, "
            "document.getElementById('fullscreen-button').getAttribute('aria-pressed')]")
        check(entered == [True, "true"] and left == [False, "false"],
              "%s: the button enters full screen and leaves it (%s, %s)" % (where, entered, left))
    if not frames:
        return
    # Frames of a course page on a server of their own, like a platform's.
    import site_serving
    files = site_serving.under("/", site_serving.read_folder(site))
    for allow in (False, True):
        server = site_serving.SiteServer(files)
        # The platform's page on another origin than the course's (a frame
        # of its own origin may go full screen without being allowed to).
        platform = server.origin.replace("127.0.0.1", "localhost")
        server.files["/frame.html"] = (
            ('<!DOCTYPE html><html lang="de"><title>Kurs</title><iframe src="%s/index.html" %s '
             'width="1050" height="720"></iframe></html>'
             % (server.origin, "allowfullscreen" if allow else "")).encode(), time.time())
        try:
            driver.get(platform + "/frame.html")
            driver.switch_to.frame(0)
            deadline = time.monotonic() + 10
            state = None
            while not state and time.monotonic() < deadline:
                state = driver.execute_script("return document.documentElement.dataset.ready")
                time.sleep(0.05)
            hidden = driver.execute_script(
                "const b = document.getElementById('fullscreen-button'); return b && b.hidden")
        finally:
            driver.switch_to.default_content()
            server.stop()
        check(state == "true" and hidden == (not allow),
              "%s: in a frame %s allowfullscreen the button is %s (%s, hidden %s)"
              % (where, "with" if allow else "without", "shown" if allow else "hidden", state,
                 hidden))


def check_fit_scale(driver, url, open_page, check, language, where):
    """With the fit display, the residual view's scale stands under the view
    as text in the page's language, left-aligned with it, at the size of text
    of the view's caption, within the frame."""
    texts = catalogue(language)
    open_page(driver, url)
    driver.execute_script("document.documentElement.dataset.fit = 'on'; window.gwFitDisplay();")
    driver.execute_script("document.getElementById('Button4').click()")
    driver.execute_script("window.scrollTo(0, document.documentElement.scrollHeight)")
    time.sleep(0.2)
    got = driver.execute_script("""
        const zoomOf = (e) => { let z = 1; for (; e; e = e.parentElement)
                                  z *= parseFloat(getComputedStyle(e).zoom) || 1; return z; };
        const box = (e) => { const b = e.getBoundingClientRect();
                             return [b.left, b.top, b.right, b.bottom]; };
        const scale = document.getElementById('fit-scale'), view = document.getElementById('Image3');
        const caption = document.getElementById('Label7');
        return {text: scale.textContent, scale: box(scale), view: box(view),
                size: parseFloat(getComputedStyle(scale).fontSize) * zoomOf(scale),
                caption: parseFloat(getComputedStyle(caption).fontSize) * zoomOf(caption),
                frame: document.documentElement.clientWidth};""")
    scale, view = got["scale"], got["view"]
    check(got["text"] == texts["page.fit.scale"] and abs(scale[0] - view[0]) < 1 and
          view[3] <= scale[1] < view[3] + 8 and scale[2] <= got["frame"] + 0.5 and
          abs(got["size"] - got["caption"]) < 0.5 and got["size"] >= 9,
          "%s: the residual view's scale under the view in %s (%s)" % (where, language, got))
    driver.execute_script("delete document.documentElement.dataset.fit; window.gwFitDisplay();")
    driver.execute_script("window.scrollTo(0, 0)")


def check_source_line(driver, url, open_page, check):
    """The source line under a portrait chart: 9 CSS px or more, whole, on
    the screen's width, over none of the panel, the residual view and its
    scale."""
    open_page(driver, url)
    driver.execute_script("document.getElementById('Button4').click()")
    got = driver.execute_script("""
        const zoomOf = (e) => { let z = 1; for (; e; e = e.parentElement)
                                  z *= parseFloat(getComputedStyle(e).zoom) || 1; return z; };
        const label = document.getElementById('Label3');
        const boxOf = (id) => { const e = document.getElementById(id);
                                if (e.hidden) return null;
                                const r = e.getBoundingClientRect();
                                return [r.left, r.top, r.right, r.bottom]; };
        const b = label.getBoundingClientRect();
        const range = document.createRange();
        range.selectNodeContents(label);
        const t = range.getBoundingClientRect();
        return {size: parseFloat(getComputedStyle(label).fontSize) * zoomOf(label),
                box: [b.left, b.top, b.right, b.bottom], text: [t.left, t.top, t.right, t.bottom],
                others: ['Panel1', 'Image3', 'fit-scale'].map(boxOf).filter(Boolean),
                frame: document.documentElement.clientWidth};""")
    box, text = got["box"], got["text"]
    check(got["size"] >= 9 and text[0] >= box[0] - 0.5 and text[2] <= box[2] + 0.5 and
          text[3] <= box[3] + 0.5 and box[2] <= got["frame"] and
          all(box[1] >= o[3] - 0.5 or box[3] <= o[1] + 0.5 for o in got["others"]),
          "phone%s: the chart's source line at %.1f CSS px, whole, over nothing else (%s)"
          % (url[url.find("?"):] if "?" in url else "", got["size"], got))


def check_phone(driver, url, set_frame, open_page, check):
    """Chromium on a 390 x 844 phone: the chart's source line readable and
    whole, with and without the fit display; "Neu starten" inside its
    button, clear of its frame, in German and English."""
    set_frame(390, 844, 3, True)
    for fit in ("", "?fit=on"):
        check_source_line(driver, url + fit, open_page, check)
    for lang in ("de", "en"):
        open_page(driver, url + "?lang=" + lang)
        driver.execute_script("document.getElementById('Button3').click()")
        time.sleep(0.3)
        fits = driver.execute_script("""
            const button = document.getElementById('restart');
            const range = document.createRange();
            range.selectNodeContents(button);
            const t = range.getBoundingClientRect(), b = button.getBoundingClientRect();
            // Clear of the one-pixel frame by two pixels at least, on each side.
            return [button.textContent, t.left >= b.left + 3, t.right <= b.right - 3,
                    t.top >= b.top + 3, t.bottom <= b.bottom - 3,
                    button.scrollWidth <= button.clientWidth];""")
        check(all(fits[1:]), "phone, %s: %r lies inside its button, clear of its frame (%s)"
              % (lang, fits[0], fits))
    set_frame(1025, 705, 1, False)


def check_copy(driver, url, open_page, check, keys):
    """Chromium: the first paragraphs of the information page selected and
    copied by Ctrl+C: the clipboard and the copy's data hold the words
    without a soft hyphen, as the page shows them."""
    driver.execute_cdp_cmd("Browser.grantPermissions",
                           {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    open_page(driver, url)
    selected = driver.execute_script("""
        const columns = document.querySelector('#info-text .columns');
        const range = document.createRange();
        range.setStart(columns.children[0], 0);
        range.setEnd(columns.children[1], columns.children[1].childNodes.length);
        getSelection().removeAllRanges();
        getSelection().addRange(range);
        window.gwCopied = null;
        window.addEventListener('copy', (e) => {
          window.gwCopied = [e.clipboardData.getData('text/plain'),
                             e.clipboardData.getData('text/html')];
        }, { once: true });
        return getSelection().toString();""")
    from selenium.webdriver.common.action_chains import ActionChains
    ActionChains(driver).key_down(keys.CONTROL).send_keys("c").key_up(keys.CONTROL).perform()
    time.sleep(0.2)
    copied = driver.execute_script("return window.gwCopied")
    board = driver.execute_async_script("""
        const done = arguments[0];
        navigator.clipboard.readText().then(done, (e) => done('unread: ' + e));""")
    shown = selected.replace("\u00ad", "")
    check(selected.count("\u00ad") > 10 and copied is not None and
          copied[0] == shown and len(copied[1]) > len(shown) and "\u00ad" not in copied[1] and
          "&shy;" not in copied[1],
          "a copy's data holds the text without its %d soft hyphens (%r)"
          % (selected.count("\u00ad"), (copied or [""])[0][:60]))
    check(board == shown, "the clipboard holds the copied text without soft hyphens (%r)"
          % board[:80])


def check_dot_over_letter(driver, url, open_page, shoot, ratio, check, where):
    """Each Ṫ of the information page as the engine draws it: its dot's ink
    stands clear above the T's ink, close to it (a gap of at most 3.5 CSS px,
    at the 16 px of the text), and over the letter's middle third. Measured
    in the screen's pixels: the rows and columns of dark ink around each
    dotted letter, split where a blank row lies between dot and letter.
    `shoot` gives the screen as (width, height, RGBA bytes) at `ratio`
    device pixels per CSS pixel."""
    open_page(driver, url)
    # Only the letter measured is drawn (visibility leaves the layout as it
    # is): no other text of the page lies in its rows.
    driver.execute_script("""
        const style = document.createElement('style');
        style.textContent = '#info-text, #info-text * { visibility: hidden !important; } ' +
          '#info-text .gw-measured, #info-text .gw-measured * { visibility: visible !important; }';
        document.head.append(style);""")
    # A dotted letter: one letter Ṫ, or a T under a dot accent.
    dotted = ("[...document.querySelectorAll('#info-text mover, #info-text mi')].filter((e) => "
              "e.localName === 'mover' || (e.textContent === '\u1e6a' && !e.closest('mover')))")
    count = driver.execute_script("return %s.length" % dotted)
    check(count >= 2, "%s: the information page has its dotted letters (%d)" % (where, count))
    for index in range(count):
        box = driver.execute_script("""
            const over = %s[arguments[0]];
            for (const other of document.querySelectorAll('.gw-measured'))
              other.classList.remove('gw-measured');
            over.classList.add('gw-measured');
            over.scrollIntoView({block: 'center'});
            // The page's white ground: with nothing else of the text drawn,
            // its only ink is the letter (WebKit gives a formula's parts
            // boxes of their own, not where it draws them).
            const r = document.getElementById('Image2').getBoundingClientRect();
            return [r.left + 4, r.top + 4, r.right - 4, r.bottom - 4, over.textContent];"""
            % dotted, index)
        time.sleep(0.1)
        width, height, pixels = shoot()
        left, top, right, bottom, letter = box
        x0, x1 = max(0, int(left * ratio + 1)), min(width, int(right * ratio))
        y0, y1 = max(0, int(top * ratio + 1)), min(height, int(bottom * ratio))
        rows = {}
        for y in range(y0, y1):
            for x in range(x0, x1):
                at = (y * width + x) * 4
                if sum(pixels[at:at + 3]) < 3 * 200:  # a fifth of full ink or more
                    rows.setdefault(y, []).append(x)
        runs, last = [], None
        for y in sorted(rows):
            if last is None or y != last + 1:
                runs.append([])
            runs[-1].append(y)
            last = y
        ok, detail = False, "ink in rows %s" % [(r[0], r[-1]) for r in runs]
        if len(runs) >= 2:
            dot_rows, letter_rows = runs[0], runs[1]
            gap = (letter_rows[0] - dot_rows[-1] - 1) / ratio
            dot_x = [x for y in dot_rows for x in rows[y]]
            letter_x = [x for y in letter_rows for x in rows[y]]
            middle = (min(dot_x) + max(dot_x)) / 2
            span = max(letter_x) - min(letter_x)
            ok = (0 < gap <= 3.5 and
                  min(letter_x) + span / 4 <= middle <= max(letter_x) - span / 4)
            detail = "gap %.1f CSS px, dot's middle at %.0f over the letter's %d..%d" % (
                gap, middle, min(letter_x), max(letter_x))
        check(letter in ("\u1e6a", "T\u02d9") and ok,
              "%s: the dot of Ṫ %d lies just above its T (%s)" % (where, index + 1, detail))
