#!/usr/bin/env bash
# The desktop program's own screen as the browser edition's reference: the
# real window under Xvfb at a device-pixel ratio (QT_SCALE_FACTOR), in the
# chart view at 1003 or, after End, at 4003; writes the window's device
# pixels from its client corner, WIDTH x HEIGHT, as a PNG.
# Usage: desktop_screen.sh <program> <scale> <1003|4003> <width> <height> <out.png>
set -u
program=$1
scale=$2
position=$3
width=$4
height=$5
out=$6
here=$(cd "$(dirname "$0")/../../tests/app" && pwd)
. "$here/x_session.sh"

trap xs_stop EXIT

dev() { xs_dev "$1" "$scale"; }

xs_start "$(dev 1280)" "$(dev 1024)"
xs_launch QT_SCALE_FACTOR="$scale" LC_ALL=de_DE.UTF-8 LANG= LC_NUMERIC= "$program"

# The information page is up once its panel colour covers the chart's corner.
page=""
for _ in $(seq 100); do
  xs_shot "$XS_DIR/page.png"
  [ "$(xs_pixel "$XS_DIR/page.png" $((XS_X + $(dev 14))) $((XS_Y + $(dev 14))))" = 65,65,65 ] &&
    { page=yes; break; }
  sleep 0.05
done
[ -n "$page" ] || xs_fail "the information page did not come up"
xs_to_program "$scale"
case $position in
  1003) ;;
  4003) sleep 0.3; xdotool key --delay 20 Tab Tab Tab End ;;
  *) xs_fail "position $position: only 1003 and 4003 are reached without the module's help" ;;
esac

# The window has settled when two shots half a second apart agree, and the
# chart view shows (the panel's colour no longer covers the chart).
previous=""
for _ in $(seq 40); do
  sleep 0.5
  xs_shot "$XS_DIR/shot.png"
  convert "$XS_DIR/shot.png" -crop "${width}x${height}+${XS_X}+${XS_Y}" +repage "$XS_DIR/crop.png"
  now=$(convert "$XS_DIR/crop.png" rgb:- | md5sum)
  if [ "$now" = "$previous" ] &&
     [ "$(xs_pixel "$XS_DIR/crop.png" "$(dev 14)" "$(dev 14)")" != 65,65,65 ]; then
    cp "$XS_DIR/crop.png" "$out"
    exit 0
  fi
  previous=$now
done
xs_fail "the desktop's chart view did not settle"
