#!/usr/bin/env python3
"""Puts the browser edition together from the page's sources, the module and
the pictures and text the native web_tool hands over:
  the folder (--site): index.html, app.js, style.css, the module, the pictures
  as PNG, the measured points as CSV (--points, for a spreadsheet), the service
  worker and the web-app manifest;
  the single file (--single): the same page with everything inside it, for
  file:// (no service worker there: the file itself is the offline copy).
"""
import argparse
import base64
import hashlib
import os
import shutil
import subprocess

PICTURES = {"chart": "chart.png", "info": "info.png", "icon": "icon.png"}
MODULE = "gravitationswellen.wasm"
APP_ICON = "icon-256.png"
POINTS = "messpunkte.csv"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--page", required=True)
    ap.add_argument("--tool", required=True)
    ap.add_argument("--wasm", required=True)
    ap.add_argument("--site", required=True)
    ap.add_argument("--single", required=True)
    ap.add_argument("--app-icon", required=True, help="the icon at 256 x 256, for the manifest")
    ap.add_argument("--points", required=True, help="the measured points as CSV, for download")
    args = ap.parse_args()

    os.makedirs(args.site, exist_ok=True)
    for name, file in PICTURES.items():
        subprocess.run([args.tool, "png", name, os.path.join(args.site, file)], check=True,
                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    info_html = subprocess.run([args.tool, "info-html"], check=True, capture_output=True,
                               text=True).stdout
    chart_html = subprocess.run([args.tool, "chart-html"], check=True, capture_output=True,
                                text=True).stdout
    shutil.copyfile(args.wasm, os.path.join(args.site, MODULE))
    shutil.copyfile(args.app_icon, os.path.join(args.site, APP_ICON))
    shutil.copyfile(args.points, os.path.join(args.site, POINTS))

    def page(name):
        with open(os.path.join(args.page, name), encoding="utf-8") as f:
            return f.read()

    index = page("index.html").replace("<!--INFO_TEXT-->", info_html)
    index = index.replace("<!--CHART_DESCRIPTION-->", chart_html)
    script, style = page("app.js"), page("style.css")

    # The folder: files side by side; the service worker's cache is named
    # after their contents, so a new build replaces an old cache.
    files = {"index.html": index, "app.js": script, "style.css": style,
             "manifest.webmanifest": page("manifest.webmanifest")}
    digest = hashlib.sha256()
    for name in sorted(files):
        digest.update(files[name].encode("utf-8"))
    for name in sorted(list(PICTURES.values()) + [MODULE, APP_ICON, POINTS]):
        with open(os.path.join(args.site, name), "rb") as f:
            digest.update(f.read())
    files["sw.js"] = page("sw.js").replace("@VERSION@", digest.hexdigest()[:16])
    for name, text in files.items():
        with open(os.path.join(args.site, name), "w", encoding="utf-8") as f:
            f.write(text)

    # The single file: style and script inline, module and pictures as data.
    def data(name, mime):
        with open(os.path.join(args.site, name), "rb") as f:
            return "data:%s;base64,%s" % (mime, base64.b64encode(f.read()).decode("ascii"))

    single = index
    single = single.replace('<link rel="stylesheet" href="style.css">', "<style>\n%s</style>" % style)
    single = single.replace('<link rel="manifest" href="manifest.webmanifest">\n', "")
    single = single.replace('href="icon.png"', 'href="%s"' % data("icon.png", "image/png"))
    single = single.replace('src="info.png"', 'src="%s"' % data("info.png", "image/png"))
    inline = ('<script>window.gwInline = {module: "%s", chart: "%s"};</script>\n'
              % (data(MODULE, "application/wasm"), data("chart.png", "image/png")))
    single = single.replace('<script src="app.js"></script>',
                            inline + "<script>\n%s</script>" % script)
    for leftover in ('href="style.css"', 'src="app.js"', 'src="info.png"'):
        if leftover in single:
            raise SystemExit("assemble.py: %s is still referenced in the single file" % leftover)
    with open(args.single, "w", encoding="utf-8") as f:
        f.write(single)


if __name__ == "__main__":
    main()
