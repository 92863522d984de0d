#!/usr/bin/env python3
"""Puts the browser edition together from the page's sources, the module and
the controls and texts the page generator writes from the window description
and the catalogues, and the pictures the native reference tool hands over:
  the folder (--site): index.html, texts.js (the page's language),
  app.js (the window's scripts, web/page/app.js and the modules it imports,
  bundled by esbuild into one script), platform.js (the learning platform's status), style.css, the module, the pictures as PNG, the
  measured points as CSV (--points, for a spreadsheet, one file per language,
  which the page links by its catalogue's points.file), the service worker
  and the web-app manifest;
  the single file (--single): the same page with everything inside it, for
  file:// (no service worker there: the file itself is the offline copy);
  the files a link of the page leads to go in as data: addresses by name
  (inline-files), for the page to pick its language's.
The page's faces (Liberation Sans, Serif and Mono, the files the desktop's
pictures are drawn with) go into the page itself, under families of the
page's own, cut down to the letters of every catalogue, the information
page and the numbers: no text of the page is set in a face of the machine.
The page is written in German; the texts of every language, by the keys its
elements and scripts name, go into it as one table (German: the texts alone,
as the page has its information page and chart description already).
"""
import argparse
import base64
import gzip
import hashlib
import html.parser
import io
import json
import os
import re
import shutil
import subprocess

from fontTools import subset

PICTURES = {"chart": "chart.png", "chart-open-patch": "chart-open-patch.png", "icon": "icon.png"}
MODULE = "gravitationswellen.wasm"
APP_ICON = "icon-256.png"
# The name the service worker's file list gives the measured points; the
# list takes every language's file in its place.
WORKER_POINTS = "messpunkte.csv"
# The manifest's other icons, drawn by the asset generator beside APP_ICON.
WEB_ICONS = ["icon-192.png", "icon-512.png", "icon-maskable-512.png"]
# The page's scripts after app.js, each taken as it is: into the folder
# beside it, and inline in the single file.
AFTER_APP = ["aids.js", "updates.js"]

# The page's faces: family, style, weight, file of fonts-liberation (the
# files the desktop's pictures are drawn from, and what its window's texts
# are set in on a Debian 12 system). The families are the page's own, so
# that no installed face of the same name can be taken instead, and every
# text of the page is set in them: the window's captions, panel, notes and
# messages and the information page in the sans, its formulas in the serif,
# a failed start's browser message in the mono.
FACES = [
    ("GW Sans", "normal", 400, "LiberationSans-Regular.ttf"),
    ("GW Sans", "normal", 700, "LiberationSans-Bold.ttf"),
    ("GW Sans", "italic", 400, "LiberationSans-Italic.ttf"),
    ("GW Serif", "normal", 400, "LiberationSerif-Regular.ttf"),
    ("GW Serif", "italic", 400, "LiberationSerif-Italic.ttf"),
    ("GW Mono", "normal", 400, "LiberationMono-Regular.ttf"),
]

# What a number of the page can hold beyond the catalogues' letters: the
# digits, signs and exponent of "2,423E-12", and every decimal separator a
# browser's language can give the value text (Intl's: full stop, comma and
# the Arabic decimal separator).
NUMBER_LETTERS = "0123456789+-E" + ".,\u066b"
# Liberation has no Arabic decimal separator; it is set as the face's comma,
# the Latin mark it stands for, rather than in whatever face a system has.
BORROWED = {"\u066b": ","}
# Letters with a dot above that Liberation lacks, made in the faces from the
# letter and the dot (U+02D9) they already have: Ṫ, the quantity of the
# exercise, set as one letter, so that every engine draws its dot where the
# face puts it (WebKit sets a MathML accent a line above the letter).
DOTTED = {"\u1e6a": "T"}
# The dot's distance above the letter's top, in em.
DOT_GAP = 0.12
# Printable ASCII: a preset the page quotes back as unusable, and a
# browser's error message, may hold any of it.
ASCII = "".join(chr(c) for c in range(0x20, 0x7f))
# The browser's message after a failed start may be in its own language.
LATIN_1 = "".join(chr(c) for c in range(0xa0, 0x100))


class _Text(html.parser.HTMLParser):
    """The characters of an HTML fragment's text, entities resolved: those
    of its prose and those of its formulas (MathML) apart."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.prose, self.math, self.depth = set(), set(), 0

    def handle_starttag(self, tag, attrs):
        self.depth += tag == "math"

    def handle_endtag(self, tag):
        self.depth -= tag == "math"

    def handle_data(self, data):
        (self.math if self.depth else self.prose).update(data.replace("\n", ""))


def catalogue_letters(files):
    """Every character of every text of the catalogues."""
    letters = set()
    for name in files:
        with open(name, encoding="utf-8") as f:
            for text in json.load(f).values():
                letters.update(text)
    return letters - set("\n\t")


def unicode_range(codes):
    """The code points as a CSS unicode-range, in runs."""
    runs, codes = [], sorted(codes)
    for code in codes:
        if runs and code == runs[-1][1] + 1:
            runs[-1][1] = code
        else:
            runs.append([code, code])
    return ", ".join("U+%X" % a if a == b else "U+%X-%X" % (a, b) for a, b in runs)


def add_dotted(font):
    """Each letter of DOTTED the face lacks, as a composite of its letter and
    the face's dot above: the dot centred over the letter's top (the top
    of an italic letter lies to the right of its foot) at DOT_GAP above it.
    Only a TrueType face with both glyphs takes them."""
    from fontTools.ttLib.tables import _g_l_y_f
    cmap = font.getBestCmap()
    if "glyf" not in font or 0x2d9 not in cmap:
        return
    glyf, hmtx = font["glyf"], font["hmtx"]
    dot = glyf[cmap[0x2d9]]
    dot_middle = (dot.xMin + dot.xMax) / 2
    gap = DOT_GAP * font["head"].unitsPerEm
    for code, letter in DOTTED.items():
        if ord(code) in cmap or ord(letter) not in cmap:
            continue
        base = glyf[cmap[ord(letter)]]
        points = base.getCoordinates(glyf)[0]
        top = [x for x, y in points if y >= base.yMax - 0.1 * font["head"].unitsPerEm]
        name = "uni%04X" % ord(code)
        glyph = _g_l_y_f.Glyph()
        glyph.numberOfContours = -1
        glyph.components = []
        for part, dx, dy in ((cmap[ord(letter)], 0, 0),
                             (cmap[0x2d9], round((min(top) + max(top)) / 2 - dot_middle),
                              round(base.yMax + gap - dot.yMin))):
            component = _g_l_y_f.GlyphComponent()
            component.glyphName, component.x, component.y = part, dx, dy
            component.flags = 0x200 if part == cmap[ord(letter)] else 0  # the letter's metrics
            glyph.components.append(component)
        glyf[name] = glyph
        font.setGlyphOrder(font.getGlyphOrder() + [name])
        hmtx[name] = hmtx[cmap[ord(letter)]]
        glyph.recalcBounds(glyf)
        for table in font["cmap"].tables:
            if table.isUnicode():
                table.cmap[ord(code)] = name


def page_fonts(font_dir, info_html, catalogues):
    """@font-face rules with the faces as WOFF2 data, each cut down to the
    characters it sets: the sans to the catalogues' texts, the information
    page's prose (a soft hyphen shows as a hyphen, so the hyphen is kept)
    and the numbers; the serif to the formulas; the mono to a browser's
    message. Each rule's unicode-range names exactly what its face holds,
    so that the browser never asks it for a character it lacks. A letter
    the page shows and its face lacks stops the build."""
    text = _Text()
    text.feed(info_html)
    catalogue = catalogue_letters(catalogues)
    letters = {"GW Sans": text.prose | catalogue | set(NUMBER_LETTERS + ASCII + "-\u00ad"),
               "GW Serif": text.math | set(" "),
               "GW Mono": catalogue | set(ASCII + LATIN_1)}
    rules = []
    for family, style, weight, file in FACES:
        options = subset.Options()
        options.flavor = "woff2"
        options.layout_features = ["kern", "liga"]
        options.hinting = False  # the picture is drawn from the bare outlines too
        options.name_IDs = [0, 1, 2, 13, 14]  # copyright and licence stay with the face
        font = subset.load_font(os.path.join(font_dir, file), options)
        if family == "GW Serif":
            add_dotted(font)
        for table in font["cmap"].tables:
            if table.isUnicode():
                for code, like in BORROWED.items():
                    if ord(like) in table.cmap and ord(code) not in table.cmap:
                        table.cmap[ord(code)] = table.cmap[ord(like)]
        subsetter = subset.Subsetter(options)
        subsetter.populate(text="".join(sorted(letters[family])))
        subsetter.subset(font)
        held = set(font.getBestCmap())
        missing = sorted(c for c in letters[family] if ord(c) not in held)
        if missing:
            raise SystemExit("assemble.py: %s lacks %s, which the page shows"
                             % (file, ", ".join("U+%04X" % ord(c) for c in missing)))
        out = io.BytesIO()
        subset.save_font(font, out, options)
        rules.append('@font-face { font-family: "%s"; font-style: %s; font-weight: %d; '
                     'font-display: swap; unicode-range: %s; '
                     'src: url("data:font/woff2;base64,%s") format("woff2"); }'
                     % (family, style, weight, unicode_range(held),
                        base64.b64encode(out.getvalue()).decode("ascii")))
    return "\n".join(rules)


def page_keys(index, scripts):
    """The catalogue keys the page names: its elements' data-text,
    data-title, data-label and data-href, and the page's own keys its
    scripts name ('page.KEY')."""
    keys = re.findall(r'data-(?:text|title|label|href)="([^"]+)"', index)
    for script in scripts:
        keys += re.findall(r"'(page\.[A-Za-z0-9_.]+)'", script)
    return sorted(set(keys))


MANIFEST_KEY = re.compile(r"\{\{([A-Za-z0-9_.]+)\}\}")


def manifest_name(language, default):
    """The web-app manifest of `language`: the default language's is the
    page's own, each further one sits beside it."""
    return "manifest.webmanifest" if language == default else "manifest.%s.webmanifest" % language


def manifests(template, tables):
    """Each language's manifest, its {{KEY}} marks filled with that
    language's catalogue texts as JSON strings ({{lang}}: the language)."""
    out = {}
    default = next(iter(tables))
    for language, table in tables.items():
        texts = dict(table["texts"], lang=language)
        out[manifest_name(language, default)] = MANIFEST_KEY.sub(
            lambda mark: json.dumps(texts[mark.group(1)], ensure_ascii=False), template)
    return out


LINK_KEY = re.compile(r'data-href="([^"]+)"')


def link_files(index, tables, files):
    """The page with each data-href link leading to its file in the first
    (the page's own) language, saved under that name; stops the build where
    a language names a file that is not among `files`."""
    problems = ["the %s catalogue's %s names %r, which the build did not write (%s)"
                % (language, key, table["texts"][key], ", ".join(files))
                for key in LINK_KEY.findall(index) for language, table in tables.items()
                if table["texts"][key] not in files]
    if problems:
        raise SystemExit("assemble.py: " + "\n  ".join(problems))
    first = next(iter(tables.values()))["texts"]
    return LINK_KEY.sub(lambda mark: 'href="%s" download="%s" %s'
                        % (first[mark.group(1)], first[mark.group(1)], mark.group(0)), index)


def bundle(esbuild, entry):
    """The ES module `entry` and every module it imports as one classic
    script: run where app.js always ran, before the first paint, and with
    no module fetched after the page; the single file inlines it as any
    other script."""
    return subprocess.run(
        [esbuild, os.path.basename(entry), "--bundle", "--format=iife", "--charset=utf8", "--legal-comments=none",
         "--log-level=warning", "--banner:js=// Bundled from web/page/app.js and its modules.\n"
         "'use strict';"],
        cwd=os.path.dirname(entry), check=True, capture_output=True, text=True).stdout


def module_sources(page):
    """The texts of app.js and its modules, as written: the keys they name."""
    names = ["app.js"] + sorted(os.path.join("modules", name)
                                for name in os.listdir(os.path.join(page, "modules")))
    sources = []
    for name in names:
        with open(os.path.join(page, name), encoding="utf-8") as f:
            sources.append(f.read())
    return sources


def run_tool(tool, *command):
    """What the page generator writes for `command`; its failure stops the build."""
    return subprocess.run([tool, *command], check=True, capture_output=True, text=True).stdout


def page_texts(tool, keys):
    """Every catalogue's table for the page, German first; the generator fails on
    a key a catalogue lacks."""
    return {language: json.loads(run_tool(tool, "page-texts", language, *keys))
            for language in run_tool(tool, "languages").split()}


def texts_script(tables):
    """The tables as the page's JSON data block: '<' written as an escape, so
    that no text can end the element."""
    inline = {}
    for index, (language, table) in enumerate(tables.items()):
        inline[language] = {"texts": table["texts"]} if index == 0 else {
            "texts": table["texts"], "info": table["info"], "chart": table["chart"]}
    data = json.dumps(inline, ensure_ascii=False, separators=(",", ":")).replace("<", "\\u003c")
    return '<script type="application/json" id="page-texts">%s</script>' % data


MARK = re.compile(r"<!--(control|end) ([A-Za-z0-9_]+)-->")
FORM = "Form1"


def with_all_marks(template, controls):
    """The template with a mark for each control it leaves out: a control
    with nothing of the template inside it or around it needs none, and
    stands after its sibling before it in creation order (after that one's
    end mark, on a line of its own at the same indent), or first in its
    parent (after the parent's mark, indented a step further)."""
    marked = {name for kind, name in MARK.findall(template) if kind == "control"}
    previous = {}  # parent: its child marked last
    for control in controls:
        name, parent = control["name"], control["parent"]
        if name not in marked:
            sibling = previous.get(parent)
            if sibling is not None:
                anchor, step = "<!--end %s-->" % sibling, ""
                line = "<!--control %s-->" % sibling
            elif parent != FORM:
                anchor = line = "<!--control %s-->" % parent
                step = "  "
            else:
                raise SystemExit("assemble.py: %s, the window's first control, needs its mark"
                                 % name)
            at, start = template.find(anchor), template.find(line)
            if at < 0 or start < 0:
                raise SystemExit("assemble.py: %s's place in the page is unknown: %s has no mark"
                                 % (name, sibling or parent))
            indent = template[template.rfind("\n", 0, start) + 1:start]
            if indent.strip():
                indent = ""
            at += len(anchor)
            template = (template[:at] + "\n" + indent + step +
                        "<!--control %s--><!--end %s-->" % (name, name) + template[at:])
            marked.add(name)
        previous[parent] = name
    return template


def weave_controls(template, controls):
    """The template with each control's element from the window description
    in place of its marks: "<!--control NAME-->" opens it, "<!--end NAME-->"
    closes it, and what stands between goes inside. Stops the build where
    template and description disagree: a control without its marks, a mark
    or a written element for a name the description lacks or gives the
    template to make, a control inside another parent, or out of its
    creation order among its siblings."""
    by_name = {c["name"]: c for c in controls}
    problems, open_marks, seen, out, at = [], [], [], [], 0
    for match in MARK.finditer(template):
        kind, name = match.groups()
        out.append(template[at:match.start()])
        at = match.end()
        control = by_name.get(name)
        if control is None:
            if kind == "control":
                problems.append("the mark %r names no control of the window description" % name)
            continue
        if kind == "control":
            parent = open_marks[-1] if open_marks else FORM
            if control["parent"] != parent:
                problems.append("%s stands in %s, the description puts it in %s"
                                % (name, parent, control["parent"]))
            if name in (n for n, _ in seen):
                problems.append("%s is marked twice" % name)
            seen.append((name, parent))
            open_marks.append(name)
            out.append(control["open"])
        else:
            if not open_marks or open_marks[-1] != name:
                problems.append("the end of %s does not close its control mark" % name)
            else:
                open_marks.pop()
            out.append(control["close"])
    out.append(template[at:])
    problems += ["%s has no end mark" % name for name in open_marks]
    problems += ["the window description's %s has no place in the page" % c["name"]
                 for c in controls if c["name"] not in (n for n, _ in seen)]
    for parent in sorted({c["parent"] for c in controls}):
        wanted = [c["name"] for c in controls if c["parent"] == parent]
        placed = [n for n, there in seen if there == parent]
        if placed != wanted and set(placed) == set(wanted):
            problems.append("%s's controls stand as %s, not in creation order %s"
                            % (parent, placed, wanted))
    # A control's element is the description's to make, never the template's.
    for name in re.findall(r'\bid="([^"]+)"', MARK.sub("", template)):
        if name in by_name or name.endswith("Picture") and name[:-len("Picture")] in by_name:
            problems.append("the template writes the element of %s itself" % name)
    if problems:
        raise SystemExit("assemble.py: the page's template and the window description disagree:\n  "
                         + "\n  ".join(problems))
    return "".join(out)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--page", required=True)
    ap.add_argument("--tool", required=True, help="the page generator")
    ap.add_argument("--picture-tool", required=True,
                    help="the reference tool, which writes the program's pictures as PNG")
    ap.add_argument("--wasm", required=True)
    ap.add_argument("--esbuild", default="esbuild", help="the bundler of app.js's modules")
    ap.add_argument("--site", required=True)
    ap.add_argument("--single", required=True)
    ap.add_argument("--app-icon", required=True, help="the icon at 256 x 256, for the manifest")
    ap.add_argument("--fonts", required=True, help="the folder of fonts-liberation's files")
    ap.add_argument("--catalogues", required=True, nargs="+",
                    help="every catalogue (texts/catalogues/*.json), whose letters the faces keep")
    ap.add_argument("--points", required=True, nargs="+",
                    help="the measured points as CSV, for download: one file per language")
    args = ap.parse_args()

    os.makedirs(args.site, exist_ok=True)
    for name, file in PICTURES.items():
        subprocess.run([args.picture_tool, "png", name, os.path.join(args.site, file)], check=True,
                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    shutil.copyfile(args.wasm, os.path.join(args.site, MODULE))
    shutil.copyfile(args.app_icon, os.path.join(args.site, APP_ICON))
    for name in WEB_ICONS:
        shutil.copyfile(os.path.join(os.path.dirname(args.app_icon), name),
                        os.path.join(args.site, name))
    points = [os.path.basename(path) for path in args.points]
    for path in args.points:
        shutil.copyfile(path, os.path.join(args.site, os.path.basename(path)))

    def page(name):
        with open(os.path.join(args.page, name), encoding="utf-8") as f:
            return f.read()

    def tool(*command):
        return run_tool(args.tool, *command)

    # The controls, their places and the window's sizes come from the window
    # description, not from a copy in the page.
    controls = json.loads(tool("page-controls"))
    index = weave_controls(with_all_marks(page("index.html"), controls), controls)
    for name, text, mark in (("index.html", index, "<!--WINDOW_DATA-->"),
                             ("style.css", page("style.css"), "/*CONTROL_GEOMETRY*/")):
        if text.count(mark) != 1:
            raise SystemExit("assemble.py: %s needs %s once, where the window description goes"
                             % (name, mark))
    index = index.replace("<!--WINDOW_DATA-->", '<script type="application/json" id="gw-window">'
                          '%s</script>' % tool("page-window-json").strip())
    script = bundle(args.esbuild, os.path.join(args.page, "app.js"))
    platform, style = page("platform.js"), page("style.css")
    texts = page("texts.js")
    after_app = {name: page(name) for name in AFTER_APP}
    manifest = page("manifest.webmanifest")
    tables = page_texts(args.tool, sorted(set(
        page_keys(index, [*module_sources(args.page), texts, *after_app.values()]) + [key for key in MANIFEST_KEY.findall(manifest)
                                             if key != "lang"])))
    # The page is written in German, the first language: its table has the
    # information page and the chart's description in German too.
    german = next(iter(tables.values()))
    index = index.replace("<!--INFO_TEXT-->", german["info"])
    index = index.replace("<!--PAGE_FONTS-->", "<style>\n%s\n</style>" % page_fonts(
        args.fonts, "".join(t["info"] for t in tables.values()), args.catalogues))
    index = index.replace("<!--CHART_DESCRIPTION-->", german["chart"])
    index = link_files(index, tables, points)
    index = index.replace("<!--PAGE_TEXTS-->", texts_script(tables))
    # The colours come from the palette files, not from a copy in the style sheet.
    style = tool("palette-css") + style.replace("/*CONTROL_GEOMETRY*/", tool("page-geometry-css"))

    # The folder: files side by side; the service worker's cache is named
    # after their contents, so a new build brings a new worker, which fetches
    # every file anew into a new cache.
    files = {"index.html": index, "texts.js": texts, "app.js": script, "platform.js": platform,
             "style.css": style, **after_app, **manifests(manifest, tables)}
    digest = hashlib.sha256()
    for name in sorted(files):
        digest.update(files[name].encode("utf-8"))
    for name in sorted(list(PICTURES.values()) + [MODULE, APP_ICON] + points + WEB_ICONS):
        with open(os.path.join(args.site, name), "rb") as f:
            digest.update(f.read())
    worker = page("sw.js")
    if worker.count("'manifest.webmanifest'") != 1:
        raise SystemExit("assemble.py: sw.js needs 'manifest.webmanifest' once in its file list")
    worker = worker.replace("'manifest.webmanifest'", ", ".join(
        "'%s'" % name for name in files if name.endswith(".webmanifest")))
    if worker.count("'%s'" % WORKER_POINTS) != 1:
        raise SystemExit("assemble.py: sw.js needs '%s' once in its file list" % WORKER_POINTS)
    worker = worker.replace("'%s'" % WORKER_POINTS, ", ".join("'%s'" % name for name in points))
    files["sw.js"] = worker.replace("@VERSION@", digest.hexdigest()[:16])
    for name, text in files.items():
        with open(os.path.join(args.site, name), "w", encoding="utf-8") as f:
            f.write(text)

    # The single file: style and script inline, module and pictures as data.
    def data(name, mime):
        with open(os.path.join(args.site, name), "rb") as f:
            return "data:%s;base64,%s" % (mime, base64.b64encode(f.read()).decode("ascii"))

    # The module packed: gzip takes it to about a third, and the page
    # unpacks it with the browser's own DecompressionStream. Packed with no
    # name and no time, so that the same module gives the same bytes.
    def packed_data(name):
        with open(os.path.join(args.site, name), "rb") as f:
            packed = gzip.compress(f.read(), compresslevel=9, mtime=0)
        return "data:application/gzip;base64,%s" % base64.b64encode(packed).decode("ascii")

    single = index
    single = single.replace('<link rel="stylesheet" href="style.css">', "<style>\n%s</style>" % style)
    single = single.replace('<link rel="manifest" href="manifest.webmanifest">\n', "")
    single = single.replace('href="icon.png"', 'href="%s"' % data("icon.png", "image/png"))
    csv = {name: data(name, "text/csv;charset=utf-8") for name in points}
    for name, address in csv.items():
        single = single.replace('href="%s"' % name, 'href="%s"' % address)
    inline_files = ('<script type="application/json" id="inline-files">%s</script>\n'
                    % json.dumps(csv, separators=(",", ":")))
    inline = ('<script>window.gwInline = {module: "%s", chart: "%s", "chart-open-patch": "%s"};'
              '</script>\n' % (packed_data(MODULE), data("chart.png", "image/png"),
                               data("chart-open-patch.png", "image/png")))
    single = single.replace('<script src="texts.js"></script>',
                            inline_files + "<script>\n%s</script>" % texts)
    single = single.replace('<script src="platform.js"></script>',
                            "<script>\n%s</script>" % platform)
    single = single.replace('<script src="app.js"></script>',
                            inline + "<script>\n%s</script>" % script)
    for name, text in after_app.items():
        single = single.replace('<script src="%s"></script>' % name, "<script>\n%s</script>" % text)
    # The teacher's page lies only in the folder.
    single, unlinked = re.subn(r'\n *<a id="TeacherLink"[^>]*>[^<]*</a>', "", single)
    if unlinked != 1:
        raise SystemExit("assemble.py: index.html needs the link to the teacher's page once")
    for leftover in ['href="style.css"', 'src="app.js"', 'src="platform.js"', 'src="texts.js"'] + [
            'src="%s"' % name for name in AFTER_APP] + ['href="%s"' % name for name in points]:
        if leftover in single:
            raise SystemExit("assemble.py: %s is still referenced in the single file" % leftover)
    with open(args.single, "w", encoding="utf-8") as f:
        f.write(single)


if __name__ == "__main__":
    main()
