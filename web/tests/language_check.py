"""The page in a language, checked from any engine's session:
    check_language(driver, url, language, tool, check, open_page, ...)
`driver` needs only get/execute_script/execute_async_script (a Selenium
driver or one like it); `open_page(url)` loads a page and waits for its start.
The reference is the catalogue file itself (texts/catalogues/LANGUAGE.json) and
web_reference's plain text of the information page, not the tables the build put
into the page:
- the root's lang;
- every element that names a catalogue key shows that key's text (its text,
  title or aria-label; a number put in for %1 ...), and the window's own
  texts are there: no element, no title, no accessible name of the page is
  left with a German text the language has its own word for;
- the numbers take the browser's number format, whatever the language: the
  literature value's label and the value box show the decimal mark of the
  browser's first language (MARKS), also after the browser's languages
  change;
- the information page's heading and paragraphs (info_page_check.js, with
  web_reference info-json LANGUAGE), the chart's description in the catalogue's
  words, the slider's words from the module;
- with `ax_names` (Chromium's accessibility tree), the names a screen reader
  is given, in both views;
- with `end_screen`, "Ende"'s end screen and its button;
- the web-app manifest the page names is the language's (site only);
- the measured points' link leads to the language's CSV file (by the
  catalogue's points.file, a data: address in the single file) and saves it
  under that name; the file's column header and first row are written with
  the catalogue's separator and decimal mark;
- check_failed_start: the message of a start that fails (the folder's
  index.html opened from file://), in the language;
- check_language_change: a change of the browser's languages while the page
  is open (the languagechange event) brings the page into the new language
  and back.
"""
import json
import os
import re

import page_check

HERE = os.path.dirname(os.path.abspath(__file__))


def catalogue(language):
    with open(os.path.join(HERE, "..", "..", "texts", "catalogues", language + ".json"),
              encoding="utf-8") as f:
        return json.load(f)


def plain(text):
    return " ".join(str(text).replace("\u00ad", "").split())


# Every element's own texts as a reader meets them: the text of the
# element itself (without its children's), its title, its accessible name.
_PAGE_TEXTS = """
const out = {lang: document.documentElement.lang, title: document.title, keyed: [], own: []};
for (const e of document.querySelectorAll('[data-text], [data-title], [data-label]')) {
  out.keyed.push({id: e.id || e.tagName, text: e.dataset.text || null,
                  shown: e.textContent, title: e.dataset.title || null, titleShown: e.title,
                  label: e.dataset.label || null, labelShown: e.getAttribute('aria-label')});
}
for (const e of document.querySelectorAll('body *')) {
  let own = '';
  for (const n of e.childNodes) if (n.nodeType === Node.TEXT_NODE) own += n.data;
  for (const value of [own, e.getAttribute('title'), e.getAttribute('aria-label'),
                       e.getAttribute('alttext')])
    if (value && value.trim()) out.own.push([e.id || e.tagName, value]);
}
out.chart = document.getElementById('chart-description').textContent;
out.valuetext = document.getElementById('ScrollBar1').getAttribute('aria-valuetext');
out.slider = document.getElementById('slider-description').textContent;
return out;
"""


def _pattern(text):
    """A catalogue text with %1, %2 ... as a regular expression."""
    return "^" + re.sub(r"%[1-9]", ".+?", re.escape(text).replace(r"\%", "%")) + "$"


def _shows(text, shown):
    """Whether `shown` is the catalogue's `text`, with words put in for its
    %1, %2 ... where it has them."""
    if re.search(r"%[1-9]", text):
        return re.match(_pattern(plain(text)), plain(shown)) is not None
    return plain(shown) == plain(text)


# The decimal mark of a language's number format, by its primary language
# (CLDR's): the reference for the numbers the page writes.
MARKS = {"de": ",", "en": "."}


def browser_mark(driver):
    """The decimal mark of the browser's first language that is a language
    tag (WebKit may pass on a locale such as "C" first); None where that
    language is not in MARKS."""
    for tag in driver.execute_script("return navigator.languages || [navigator.language]"):
        if re.match(r"^[A-Za-z]{2,3}([-_]|$)", str(tag)):
            return MARKS.get(re.split(r"[-_]", str(tag))[0].lower())
    return None


def check_numbers(driver, language, check, where, chart):
    """The literature value's label, and in the chart view the value box at
    its start, in the browser's decimal mark under `language`'s words."""
    texts = catalogue(language)
    mark = browser_mark(driver)
    label, value = driver.execute_script(
        "return [document.getElementById('Label2').textContent,"
        " document.getElementById('Edit1').value]")
    wanted = texts["Label2.caption"].replace("%1", "2%s423E-12" % mark)
    check(mark is not None and label == wanted and (not chart or value == "1%s003E-12" % mark),
          "%s: the numbers in the browser's mark %r: the label %r, the value box %r"
          % (where, mark, label, value))


def check_texts(driver, language, check, where):
    """The page's texts in `language`, against its catalogue."""
    texts = catalogue(language)
    german = catalogue("de")
    got = driver.execute_script(_PAGE_TEXTS)
    check(got["lang"] == language, "%s: <html lang=%r>" % (where, got["lang"]))
    check(got["title"] == texts["Form1.caption"], "%s: the title %r" % (where, got["title"]))
    wrong = []
    for element in got["keyed"]:
        for kind, shown in (("text", "shown"), ("title", "titleShown"), ("label", "labelShown")):
            key = element[kind]
            if key and not _shows(texts.get(key, "(no key %s)" % key), element[shown]):
                wrong.append("%s %s %s: %r" % (element["id"], kind, key, element[shown][:40]))
    check(len(got["keyed"]) >= 20 and not wrong,
          "%s: %d elements show their keys' texts (wrong: %s)"
          % (where, len(got["keyed"]), wrong))
    # No German text left where the language has a text of its own. The
    # information page's words are checked by info_page_check.js.
    own = {key: plain(text) for key, text in german.items()
           if not key.startswith("info.") and plain(text) != plain(texts.get(key, text))}
    left = sorted({"%s: %s" % (where_, plain(value)[:40]) for where_, value in got["own"]
                   if plain(value) in own.values()})
    if language != "de":
        check(len(own) > 20 and not left,
              "%s: no German text of the window is left (%s)" % (where, left))
    check(re.match(_pattern(texts["chart.description"]), plain(got["chart"])) is not None,
          "%s: the chart's description is the catalogue's: %r" % (where, got["chart"][:60]))
    unit = texts["spoken.value"].replace("%1", "")
    opening = re.split(r"%[1-9]", texts["spoken.deviation"])[0]
    check(str(got["valuetext"]).endswith(unit) and got["slider"].startswith(opening),
          "%s: the slider speaks the language: %r, %r"
          % (where, got["valuetext"], got["slider"][:50]))


def check_names(ax_names, language, check, where, view):
    """The names a screen reader is given in `view`, as `ax_names()` lists
    them (role, name)."""
    texts = catalogue(language)
    names = ax_names()
    by_role = {}
    for role, name in names:
        by_role.setdefault(role, set()).add(plain(name))
    if view == "info":
        wanted = [("button", texts["Button4.caption"]), ("heading", texts["info.heading"]),
                  ("link", texts["page.points_link"])]
    else:
        wanted = [("button", texts["Button2.caption"]), ("button", texts["Button3.caption"]),
                  ("heading", texts["Image1.name"]), ("slider", texts["ScrollBar1.name"]),
                  ("textbox", texts["Edit1.name"]), ("image", texts["Image1.name"])]
    missing = [(role, plain(name)) for role, name in wanted
               if plain(name).replace("|", "") not in by_role.get(role, set())]
    check(len(names) > 5 and not missing,
          "%s, %s: the accessible names are the catalogue's (missing %s)" % (where, view, missing))


def check_manifest(driver, language, check, where):
    """The web-app manifest the page names is the language's: its name,
    description and lang. The single file (served from file://) has none."""
    read = driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        const link = document.querySelector('link[rel="manifest"]');
        if (!link) { done(window.gwInline ? 'single' : 'none'); return; }
        fetch(link.href).then((r) => r.json()).then(done, (e) => done(String(e)));""")
    if read == "single":
        return
    texts = catalogue(language)
    check(isinstance(read, dict) and read.get("lang") == language and
          read.get("name") == texts["Form1.caption"] and
          read.get("description") == texts["page.manifest.description"],
          "%s: the page names the manifest of its language (%r)" % (
              where, read if not isinstance(read, dict) else (read.get("lang"), read.get("name"))))


# The chart's first measured point, 1974.77 and 0.16 s, as worked out from
# the chart's point table (tests/assets/points_table_test.cpp); the marks
# come from the catalogue.
FIRST_POINT = (("1974", "77"), ("0", "16"))


def check_points_link(driver, language, check, where):
    """The measured points' link: the language's file, by its name."""
    texts = catalogue(language)
    name = texts["points.file"]
    read = driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        const link = document.getElementById('PointsLink');
        fetch(link.href).then((r) => r.text()).then(
          (text) => done([link.getAttribute('href'), link.download, text]),
          (e) => done([link.getAttribute('href'), link.download, 'failed: ' + e]));""")
    href, download, text = read
    lines = text.lstrip("\ufeff").split("\r\n")
    separator, mark = texts["points.separator"], texts["points.decimal_mark"]
    header = texts["points.year_column"] + separator + texts["points.shift_column"]
    first = separator.join(mark.join(parts) for parts in FIRST_POINT)
    check((href == name or href.startswith("data:text/csv")) and download == name and
          len(lines) == 5 + 29 + 1 and lines[4] == header and lines[5] == first,
          "%s: the measured points' link leads to %r, saved as %r, header %r, first row %r"
          % (where, href[:40], download, lines[4:5], lines[5:6]))


def check_language(driver, url, language, tool, check, open_page, ax_names=None,
                   end_screen=False, where=None):
    """Opens `url` and checks that the page speaks `language` in both views."""
    where = where or "%s at %s" % (language, url.rsplit("/", 1)[-1][:50])
    open_page(url)
    check_texts(driver, language, check, where)
    check_manifest(driver, language, check, where)
    check_points_link(driver, language, check, where)
    page_check.check_info_page(driver, tool, check, language)
    if ax_names:
        check_names(ax_names, language, check, where, "info")
    driver.execute_script("document.getElementById('Button4').click()")
    check_numbers(driver, language, check, where, chart=True)
    if ax_names:
        check_names(ax_names, language, check, where, "chart")
    if end_screen:
        texts = catalogue(language)
        driver.execute_script("document.getElementById('Button3').click()")
        shown = driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            setTimeout(() => {
              const end = document.getElementById('end-screen');
              done([end.hidden, end.innerText, end.getAttribute('aria-label')]);
            }, 200);""")
        check(not shown[0] and plain(texts["page.end.text"]) in plain(shown[1]) and
              plain(texts["page.end.restart"]) in plain(shown[1]) and
              shown[2] == texts["page.end.name"],
              "%s: the end screen says %r (%r)" % (where, plain(shown[1]), shown[2]))


def check_language_change(driver, url, tool, check, open_page):
    """Under a German browser without a preset: the browser's languages become
    English, then German again, while the page is open."""
    open_page(url)
    for languages, language in ((["en-GB", "de"], "en"), (["de-DE"], "de")):
        driver.execute_script(
            "Object.defineProperty(navigator, 'languages', {get: () => arguments[0],"
            " configurable: true});"
            "window.dispatchEvent(new Event('languagechange'));", languages)
        where = "after a change of the browser's languages to %s" % languages
        check_texts(driver, language, check, where)
        check_points_link(driver, language, check, where)
        check_numbers(driver, language, check, where, chart=False)
        page_check.check_info_page(driver, tool, check, language)


def check_failed_start(driver, url, language, check):
    """`url` is the folder's index.html from file://, which a browser does not
    let load its files: the page says why and what to do in `language`."""
    texts = catalogue(language)
    driver.get(url)
    said = driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        const started = Date.now();
        (function wait() {
          const state = document.documentElement.dataset.ready;
          if (state || Date.now() - started > 10000) {
            const box = document.getElementById('start-error');
            done([state, box.hidden, box.querySelector('h2').textContent,
                  document.getElementById('start-error-cause').textContent,
                  document.getElementById('start-error-help').textContent,
                  document.getElementById('start-error-detail').textContent]);
          } else {
            setTimeout(wait, 20);
          }
        })();""")
    state, hidden, heading, cause, help_text, detail = said
    detail_opening = re.split(r"%[1-9]", texts["page.start_error.detail"])[0]
    check(state == "failed" and not hidden and heading == texts["page.start_error.heading"] and
          cause == texts["page.start_error.file_cause"] and
          help_text == texts["page.start_error.file_help"] and
          detail.startswith(detail_opening) and len(detail) > len(detail_opening),
          "%s: a failed start from file:// says %r %r %r %r" % (language, heading, cause[:40],
                                                                 help_text[:40], detail[:40]))
