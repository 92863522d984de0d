#!/usr/bin/env bash
# At a fractional scale (Qt scaling the whole window by 1.25, 1.5 ...) many
# single steps of the slider each repaint small pieces around the old and
# the new curve. Afterwards the screen must show exactly the current curve
# over the chart, every device pixel of the chart: no piece of an earlier
# curve, and the chart beside the paint box's edges as it is. A scale below 1
# (a small projector's) is refused with a German note on standard error, and
# the window runs at ratio 1 on the smaller screen the scale asked for.
# Usage: fractional_scaling_e2e.sh <program> <compose_dump> <scale> [steps]
set -u
program=$1
compose=$2
scale=$3
steps=${4:-600}
here=$(cd "$(dirname "$0")/../app" && pwd)
. "$here/x_session.sh"

trap xs_stop EXIT

shown=$scale
awk -v s="$scale" 'BEGIN { exit !(s < 1) }' && shown=1
dev() { xs_dev "$1" "$shown"; }

# The screen made larger by the same factor, as a user's would be.
xs_start "$(xs_dev 1280 "$scale")" "$(xs_dev 1024 "$scale")"
final=$((1003 + steps))
# The chart's corner, at (8, 8) of the window, lies inside a device pixel at
# ratios such as 1.1 (at 8.8); the pictures begin with the first device
# pixel whose centre lies on the chart, which compose_dump names.
xs_compose_at first "$compose" view:1003 "$XS_DIR/first.png" "$shown" || xs_fail "cannot compose 1003"
"$compose" view:$final "$XS_DIR/final.png" "$shown" >/dev/null || xs_fail "cannot compose $final"

xs_launch QT_SCALE_FACTOR="$scale" LC_ALL=de_DE.UTF-8 LANG= LC_NUMERIC= "$program"
chart_x=$((XS_X + first_X))
chart_y=$((XS_Y + first_Y))
if [ "$shown" != "$scale" ]; then
  note="Skalierung unter 1 (hier ${scale/./,}) wird nicht unterstützt"
  notes=$(grep -c "$note" "$XS_DIR/app.log")
  xs_is_count "$notes" && [ "$notes" -eq 1 ] ||
    xs_fail "at scale $scale standard error does not say once '$note': $(cat "$XS_DIR/app.log")"
fi

# The information page is up once its panel colour covers the chart's corner.
wait_page() {
  for _ in $(seq 100); do
    xs_shot "$XS_DIR/page.png"
    [ "$(xs_pixel "$XS_DIR/page.png" $((XS_X + $(dev 14))) $((XS_Y + $(dev 14))))" = 65,65,65 ] && return 0
    sleep 0.05
  done
  xs_fail "the information page did not come up"
}

# "zum Programm", then the keyboard to the slider, Home, and single steps.
wait_page
xs_to_program "$shown"
xs_wait_region "$chart_x" "$chart_y" "$XS_DIR/first.png" 20 ||
  xs_fail "the chart view with the curve of 1003 did not open ($XS_LAST_DIFF device pixels differ)"
xdotool key --delay 20 Tab Tab Tab Home
xdotool key --delay 2 --repeat "$steps" Right
# Under Wine on a busy machine the steps can take half a minute to show;
# the wait ends as soon as they are all there.
if ! xs_wait_region "$chart_x" "$chart_y" "$XS_DIR/final.png" 60; then
  xs_shot "$XS_DIR/shot.png"
  [ -n "${GW_SCREENSHOTS:-}" ] && mkdir -p "$GW_SCREENSHOTS" && cp "$XS_DIR/shot.png" "$GW_SCREENSHOTS/scale-$scale.png"
  size=$(identify -format '%wx%h' "$XS_DIR/final.png")
  # Blue where the current curve has none: what is left of earlier curves.
  stray=$(convert "$XS_DIR/shot.png" -crop "$size+$chart_x+$chart_y" +repage "$XS_DIR/final.png" \
    -compose Difference -composite -threshold 0 -colorspace Gray -format '%[fx:int(mean*w*h+0.5)]' info:)
  xs_fail "after $steps single steps at scale $scale the screen is not the curve of $final alone: $XS_LAST_DIFF device pixels differ ($stray in the difference picture)"
fi

# To the information page ("Info") and back: the whole chart is repainted,
# also the device column or row beside the paint box's edges.
xdotool mousemove $((XS_X + $(dev $((704 + 30 + 37))))) $((XS_Y + $(dev $((8 + 24 + 12))))) click 1
wait_page
xs_to_program "$shown"
xs_wait_region "$chart_x" "$chart_y" "$XS_DIR/final.png" 20 ||
  xs_fail "back from the information page at scale $scale the chart view is not the curve of $final ($XS_LAST_DIFF device pixels differ)"
echo "PASS: $steps single steps at scale $scale leave only the curve of $final, also after the information page"
