#!/usr/bin/env python3
"""Puts the teacher's page into the browser edition's folder:
  assemble_teacher.py --page web/teacher --tool page_generator --site SITE
      --single gravitationswellen.html --version 1.0
      --qrcode qrcode.js --jszip-bundle jszip.js
teacher.html (the template with the German texts written in, every
language's table and what the page needs to make a SCORM package: the
package tool's own manifest and the single file's name), teacher.js,
teacher.css, the QR code library and the zip library as the page loads them,
and the single file itself, which the page packs and which a link opened
from the disk leads to. Every text comes from the catalogues by the keys the
template names; a key a catalogue lacks stops the build."""
import argparse
import html
import json
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import scorm_package  # noqa: E402

PAGE = "teacher.html"
SCRIPT = "teacher.js"
STYLE = "teacher.css"
QRCODE = "qrcode.js"
ZIP = "jszip.js"
MODULE = "gravitationswellen.wasm"
# The item's parameters in the manifest: the page puts its own in here.
PARAMETERS_MARK = "@PARAMETERS@"
KEY = re.compile(r'data-(text|label)="([A-Za-z0-9_.]+)"')
DATA_MARK = "<!--TEACHER_DATA-->"


def run_tool(tool, *command):
    return subprocess.run([tool, *command], check=True, capture_output=True, text=True).stdout


def tables(tool, keys):
    """Each catalogue's texts of `keys`, German first."""
    return {language: json.loads(run_tool(tool, "page-texts", language, *keys))["texts"]
            for language in run_tool(tool, "languages").split()}


def german_page(template, german):
    """The template with the German texts written into each keyed element
    (data-text: its content, data-label: its aria-label), so that the page
    reads and prints in German before and without its script. An element
    with a data-text key is empty in the template: its text is the
    catalogue's alone."""
    element = re.compile(r'(<([a-z0-9]+)\b[^>]*\bdata-text="([A-Za-z0-9_.]+)"[^>]*>)(</\2>)?')
    written = [m.group(0) for m in element.finditer(template) if not m.group(4)]
    if written:
        raise SystemExit("assemble_teacher.py: an element with data-text is not empty in the "
                         "template: %s" % written[:3])
    page = re.sub(r'data-label="([A-Za-z0-9_.]+)"', lambda m: '%s aria-label="%s"'
                  % (m.group(0), html.escape(german[m.group(1)])), template)
    return element.sub(lambda m: m.group(1) + html.escape(german[m.group(3)], quote=False)
                       + m.group(4), page)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--page", required=True, help="the folder of the page's sources")
    ap.add_argument("--tool", required=True)
    ap.add_argument("--site", required=True)
    ap.add_argument("--single", required=True)
    ap.add_argument("--version", required=True)
    ap.add_argument("--qrcode", required=True, help="the QR code library (qrcode-generator)")
    ap.add_argument("--jszip-bundle", required=True, help="JSZip as one script for a browser")
    args = ap.parse_args()

    def source(name):
        with open(os.path.join(args.page, name), encoding="utf-8") as f:
            return f.read()

    template = source(PAGE)
    if template.count(DATA_MARK) != 1:
        raise SystemExit("assemble_teacher.py: %s needs %s once" % (PAGE, DATA_MARK))
    # The keys the elements name, and those the script names ('teacher.KEY').
    keys = sorted({key for _, key in KEY.findall(template)} |
                  set(re.findall(r"'(teacher\.[A-Za-z0-9_.]+)'", source(SCRIPT))))
    texts = tables(args.tool, keys)
    german = next(iter(texts.values()))
    single = os.path.basename(args.single)
    data = {
        "texts": texts,
        "module": MODULE,
        "zip": ZIP,
        "single": single,
        # The package tool's own manifest and date: a package made in the
        # page is the one the tool makes with the same presets.
        "manifest": scorm_package.manifest_text(args.version, single, PARAMETERS_MARK),
        "parametersMark": PARAMETERS_MARK,
        "date": [scorm_package.FIXED_DATE[0], scorm_package.FIXED_DATE[1] - 1,
                 *scorm_package.FIXED_DATE[2:]],
    }
    script = json.dumps(data, ensure_ascii=False, separators=(",", ":")).replace("<", "\\u003c")
    page = german_page(template, german).replace(
        DATA_MARK, '<script type="application/json" id="teacher-data">%s</script>' % script)

    os.makedirs(args.site, exist_ok=True)
    with open(os.path.join(args.site, PAGE), "w", encoding="utf-8") as f:
        f.write(page)
    for name in (SCRIPT, STYLE):
        shutil.copyfile(os.path.join(args.page, name), os.path.join(args.site, name))
    shutil.copyfile(args.qrcode, os.path.join(args.site, QRCODE))
    shutil.copyfile(args.jszip_bundle, os.path.join(args.site, ZIP))
    shutil.copyfile(args.single, os.path.join(args.site, single))


if __name__ == "__main__":
    main()
