#!/usr/bin/env bash
# Makes the README's pictures from the program as built, so that they show
# what a user sees today:
#   window.png  the desktop window in the chart view at the literature value,
#               under a real X server (Xvfb and openbox, as the window tests)
#   page.png    the browser edition's information page in English, 1100 x 760
#   phone.png   the browser edition's chart view on a phone, English
# Usage: docs/pictures/make.sh [BUILD_DIR]   (build/ unless given; it needs
# the program and build/web/site, which "cmake --build build" makes)
# The pictures are reduced to a palette of 256 colours, so that they stay
# small in the repository.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
program=$build/app/gravitationswellen
site=$build/web/site
[ -x "$program" ] || { echo "No program at $program: build it first" >&2; exit 1; }
[ -f "$site/index.html" ] || { echo "No site at $site: build it first" >&2; exit 1; }

. "$root/tests/app/x_session.sh"
work=$(mktemp -d)
trap 'xs_stop; rm -rf "$work"' EXIT

# A palette of 256 colours without dithering: the chart's flat colours and
# the texts' grey edges survive, and a picture takes a fraction of the bytes.
small_png() { convert "$1" -dither None -colors 256 -strip "PNG8:$2"; }

# The window: its controls lie within 1025 x 705 logical pixels from the
# client area's corner, with the window's 8-pixel margin on each side.
xs_start 1100 800
xs_launch LC_ALL=de_DE.UTF-8 LANG= LC_NUMERIC= "$program" --view chart --value 2423
sleep 1
xs_shot "$work/screen.png"
convert "$work/screen.png" -crop "1033x713+$XS_X+$XS_Y" +repage "$work/window.png"
small_png "$work/window.png" "$here/window.png"
xs_stop

# The page and the phone, in Chromium, by the browser edition's own
# screenshot script; two of its pictures are kept.
/usr/bin/python3 "$root/web/tests/screenshots.py" "$site" "$work/shots" --lang=en-US
small_png "$work/shots/info-ratio1.png" "$here/page.png"
# The phone's screen is 390 x 844 CSS pixels at ratio 3; shown at ratio 1,
# and cut 8 pixels below the slider's panel, where only the window's grey
# follows (the box that trimming the grey margin leaves ends there).
convert "$work/shots/chart-phone.png" -resize 33.3333% "$work/phone-whole.png"
read -r width bottom < <(convert "$work/phone-whole.png" -trim -format '%W %[fx:page.y+h]\n' info:)
[[ $bottom =~ ^[0-9]+$ ]] && [ "$bottom" -gt 300 ] || { echo "No panel found on the phone" >&2; exit 1; }
convert "$work/phone-whole.png" -crop "${width}x$((bottom + 8))+0+0" +repage "$work/phone.png"
small_png "$work/phone.png" "$here/phone.png"
ls -l "$here"/*.png
