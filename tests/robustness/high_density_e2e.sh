#!/usr/bin/env bash
# On a high-density screen (Qt scaling the whole window by 2) the blue curve
# must stay registered with the chart: at the literature value its pixels
# lie on the scaled chart's printed prediction.
# Usage: high_density_e2e.sh <program> <compose_dump>
set -u
program=$1
compose=$2
here=$(cd "$(dirname "$0")/../app" && pwd)
. "$here/x_session.sh"

scale=2
trap xs_stop EXIT

xs_start 2400 1700
"$compose" 2423 "$XS_DIR/curve.png" || xs_fail "cannot compose 2423"
"$compose" 1003 "$XS_DIR/first.png" || xs_fail "cannot compose 1003"
"$compose" chart "$XS_DIR/chart.png" || xs_fail "cannot write the chart"
# What the screen must show: the composition and the chart, each logical
# pixel as a 2 x 2 block.
convert "$XS_DIR/curve.png" -sample $((scale * 100))% "$XS_DIR/curve-scaled.png"
convert "$XS_DIR/first.png" -sample $((scale * 100))% "$XS_DIR/first-scaled.png"
convert "$XS_DIR/chart.png" -crop 685x608+0+0 +repage -sample $((scale * 100))% "$XS_DIR/chart-scaled.png"

xs_launch QT_SCALE_FACTOR=$scale LC_ALL=de_DE.UTF-8 LANG= LC_NUMERIC= "$program"

# "zum Programm", then the keyboard to the slider: Home, and 142 pages to 2423.
chart_x=$((XS_X + scale * 8))
chart_y=$((XS_Y + scale * 8))
xs_to_program "$scale"
xs_wait_region "$chart_x" "$chart_y" "$XS_DIR/first-scaled.png" 10 ||
  xs_fail "the chart view with the curve of 1003 did not open ($XS_LAST_DIFF pixels differ)"
xdotool key --delay 20 Tab Tab Tab Home
xdotool key --delay 5 --repeat 142 Next
xs_wait_region "$chart_x" "$chart_y" "$XS_DIR/curve-scaled.png" 10 ||
  xs_fail "the screen is not the scaled chart with the curve of 2423 ($XS_LAST_DIFF pixels differ)"

# Every blue pixel on screen lies on, or next to, a dark pixel of the scaled
# chart: the printed prediction, a measured point or the zero line.
xs_shot "$XS_DIR/shot.png"
convert "$XS_DIR/shot.png" -crop $((685 * scale))x$((608 * scale))+$chart_x+$chart_y +repage \
  -fill black +opaque 'rgb(0,0,255)' -fill white -opaque 'rgb(0,0,255)' -colorspace Gray "$XS_DIR/blue.png"
convert "$XS_DIR/chart-scaled.png" -colorspace Gray -threshold 60% -negate \
  -morphology Dilate Square:$scale "$XS_DIR/near-dark.png"
blue=$(convert "$XS_DIR/blue.png" -format '%[fx:int(mean*w*h+0.5)]' info:)
stray=$(convert "$XS_DIR/blue.png" \( "$XS_DIR/near-dark.png" -negate \) -compose Multiply -composite \
  -format '%[fx:int(mean*w*h+0.5)]' info:)
echo "blue pixels on screen: $blue, away from the printed curve: $stray"
[ "$blue" -gt $((1000 * scale)) ] || xs_fail "too few blue pixels: $blue"
[ "$stray" -eq 0 ] || xs_fail "$stray blue pixels lie away from the scaled printed curve"
echo "PASS: curve registered with the chart at scale $scale"
