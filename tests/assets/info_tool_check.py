#!/usr/bin/env python3
"""page_generator's information page in every catalogue's language, against the
catalogue files read here on their own: the heading, the subtitle and every
paragraph, their soft hyphens exactly at the catalogue's marks, one MathML
formula per named formula with its spoken words as alternative text; and a
language without a catalogue refused.

  info_tool_check.py WEB_TOOL TEXTS_DIR
"""
import html
import json
import re
import subprocess
import sys
from pathlib import Path

MARK = "|"
FORMULA = re.compile(r"\{\{([a-z_]+)\}\}|\{([a-z_]+)\}")
MATH = re.compile(r'<math[^>]* alttext="([^"]*)">.*?</math>', re.S)
PARAGRAPHS = 7


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def tool(page_generator, *args):
    run = subprocess.run([page_generator, *args], capture_output=True, text=True)
    return run.returncode, run.stdout


def pieces(text):
    """The catalogue paragraph's texts between its formulas, and the names of
    its formulas, in order."""
    texts = [t for t in FORMULA.split(text)[::3] if t]
    names = [m.group(1) or m.group(2) for m in FORMULA.finditer(text)]
    return texts, names


def check(page_generator, language, catalogue):
    paragraphs = [catalogue["info.paragraph.%d" % i] for i in range(1, PARAGRAPHS + 1)]
    spoken = {k[len("info.formula."):]: v for k, v in catalogue.items()
              if k.startswith("info.formula.")}

    code, out = tool(page_generator, "info-json", language)
    if code != 0:
        fail("page_generator info-json %s: exit %d" % (language, code))
    page = json.loads(out)
    if page["heading"] != catalogue["info.heading"].replace(MARK, ""):
        fail("%s: heading %r" % (language, page["heading"]))
    if page["subtitle"] != catalogue["info.subtitle"].replace(MARK, ""):
        fail("%s: subtitle %r" % (language, page["subtitle"]))
    if len(page["paragraphs"]) != PARAGRAPHS:
        fail("%s: %d paragraphs in info-json" % (language, len(page["paragraphs"])))
    for number, (text, got) in enumerate(zip(paragraphs, page["paragraphs"]), 1):
        texts, names = pieces(text)
        if got["texts"] != [t.replace(MARK, "") for t in texts] or got["formulas"] != len(names):
            fail("%s: paragraph %d in info-json differs:\n%r" % (language, number, got))

    code, out = tool(page_generator, "info-html", language)
    if code != 0:
        fail("page_generator info-html %s: exit %d" % (language, code))
    found = re.findall(r'<p(?: class="after-blank")?>(.*?)</p>\n', out, re.S)
    if len(found) != PARAGRAPHS:
        fail("%s: %d paragraphs in info-html" % (language, len(found)))
    formulas = 0
    for number, (text, markup) in enumerate(zip(paragraphs, found), 1):
        texts, names = pieces(text)
        alternatives = [html.unescape(a) for a in MATH.findall(markup)]
        if alternatives != [spoken.get(n, "(no info.formula." + n + ")") for n in names]:
            fail("%s: paragraph %d's formulas speak %r" % (language, number, alternatives))
        formulas += len(names)
        # The prose with each soft hyphen as a mark is the catalogue's text.
        prose = html.unescape(MATH.sub("", markup).replace("&shy;", MARK))
        if prose != "".join(texts):
            fail("%s: paragraph %d's prose or hyphens differ:\n%s\n%s" %
                 (language, number, prose, "".join(texts)))
    if formulas == 0:
        fail(language + ": no formula on the page")
    print("%s: heading, subtitle, %d paragraphs, %d formulas, soft hyphens at the marks" %
          (language, PARAGRAPHS, formulas))


def main():
    page_generator, texts = sys.argv[1:3]
    checked = []
    for path in sorted(Path(texts).glob("*.json")):
        catalogue = json.loads(path.read_text(encoding="utf-8"))
        if any(k.startswith("info.paragraph.") for k in catalogue):
            check(page_generator, path.stem, catalogue)
            checked.append(path.stem)
    if "de" not in checked or "en" not in checked:
        fail("German and English not both checked: %s" % checked)
    code, _ = tool(page_generator, "info-html", "xx")
    if code == 0:
        fail("page_generator info-html took a language without a catalogue")


if __name__ == "__main__":
    main()
