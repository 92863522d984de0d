#!/usr/bin/env bash
# The projector profile in the real window: `--profile projector` fills the
# screen (full screen, the view scaled by the ratio that fits it, 1.53 on a
# 1920 x 1080 screen, 1 on a 1024 x 768 one), the chart and its two-pixel
# curve on the device pixels at that ratio, the panel and the margin in the
# projector's palette, the rest of the screen in the window's colour; the
# start value given with a comma under the German locale, shown with one.
# Usage: projector_e2e.sh <program> <compose_dump> <width> <height> <ratio>
set -u
program=$1
compose=$2
width=$3
height=$4
ratio=$5
here=$(cd "$(dirname "$0")/../app" && pwd)
. "$here/x_session.sh"
trap xs_stop EXIT

xs_start "$width" "$height"
xs_compose_at view "$compose" projector:view:2423 "$XS_DIR/view.png" "$ratio" ||
  xs_fail "cannot compose the projector's view of 2423"

xs_launch LC_ALL=de_DE.UTF-8 LANG= LC_NUMERIC= "$program" --profile projector --view chart \
  --value 2,423E-12
xprop -id "$XS_WIN" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN || xs_fail "not full screen"
[ "$XS_X $XS_Y $XS_W $XS_H" = "0 0 $width $height" ] ||
  xs_fail "the window is not the whole screen: ${XS_W}x$XS_H at $XS_X,$XS_Y"
xs_wait_region $((XS_X + view_X)) $((XS_Y + view_Y)) "$XS_DIR/view.png" 10 ||
  xs_fail "the screen is not the chart with the projector's curve of 2423 at ratio $ratio ($XS_LAST_DIFF device pixels differ)"

# The device pixel under the centre of logical pixel (x, y).
dev() { awk -v v="$1" -v s="$ratio" 'BEGIN { printf "%d\n", int((v + 0.5) * s) }'; }
xs_shot "$XS_DIR/shot.png"
check_pixel() {
  local x=$1 y=$2 wanted=$3 what=$4 seen
  seen=$(xs_pixel "$XS_DIR/shot.png" "$x" "$y")
  [ "$seen" = "$wanted" ] || xs_fail "$what at $x,$y is $seen, not $wanted"
}
# Inside Panel1 (704, 8) away from its controls, right of it, and the far
# corner of the screen beyond the window's controls.
check_pixel "$(dev $((704 + 280)))" "$(dev $((8 + 60)))" 250,250,250 "the panel"
check_pixel "$(dev $((704 + 313 + 3)))" "$(dev $((8 + 60)))" 230,230,230 "the margin"
check_pixel $((width - 2)) $((height - 2)) 230,230,230 "the screen's corner"
# Every preset was taken: no note.
grep -q Hinweis "$XS_DIR/app.log" && xs_fail "a preset was left out: $(cat "$XS_DIR/app.log")"
value=$(xs_value_text "$ratio")
[ "$value" = "2,423E-12" ] || xs_fail "the value box reads '$value' at ratio $ratio, expected '2,423E-12'"

if [ -n "${GW_SCREENSHOTS:-}" ]; then
  mkdir -p "$GW_SCREENSHOTS"
  cp "$XS_DIR/shot.png" "$GW_SCREENSHOTS/desktop-projector-${width}x$height.png"
  xs_end_app
  xs_launch LC_ALL=de_DE.UTF-8 LANG= LC_NUMERIC= "$program" --view chart --value 2,423E-12
  sleep 1
  xs_shot "$GW_SCREENSHOTS/desktop-standard-${width}x$height.png"
fi
echo "PASS: the projector profile fills ${width}x$height at ratio $ratio with its curve and palette"
