#!/usr/bin/env bash
# The real program in a real X server with a window manager: it opens
# maximized on the information page, leaves it for the chart view, keeps the
# curve through covering and minimizing, follows the keyboard on the slider,
# shows the value, goes to the page and back, and ends with "Ende"; then it
# starts on the chart at a teacher's start value, written with either
# separator, under the German locale.
# Usage: e2e_window.sh <program> <compose_dump>
set -u
program=$1
compose=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x_session.sh"

trap xs_stop EXIT

# Beyond the session's tools: a window to cover the program with, and OCR
# for the value box.
xs_require xmessage tesseract

xs_start 1280 1024
refs="$XS_DIR/refs"
mkdir -p "$refs"
for what in info 1003 2423 2430 4003; do
  "$compose" "$what" "$refs/$what.png" || xs_fail "cannot compose $what"
done
# The visible part of the information picture.
convert "$refs/info.png" -crop 1000x570+0+0 +repage "$refs/info-shown.png"

step() { echo "--- $*"; }

# With GW_SCREENSHOTS set, the screenshots are kept there for a look.
keep_shot() { [ -n "${GW_SCREENSHOTS:-}" ] && mkdir -p "$GW_SCREENSHOTS" && cp "$1" "$GW_SCREENSHOTS/$2"; return 0; }

# The chart area shows the curve of POSITION (what the program composes).
expect_curve() {
  xs_wait_region $((XS_X + 8)) $((XS_Y + 8)) "$refs/$1.png" 5 ||
    xs_fail "$2: the chart does not show the curve of position $1 ($XS_LAST_DIFF pixels differ)"
}

# The value box shows exactly TEXT, read back by OCR.
expect_value() {
  local read
  read=$(xs_value_text)
  [ "$read" = "$1" ] || xs_fail "value box reads '$read', expected '$1'"
  echo "value box: $read"
}

step "start"
xs_launch LC_ALL=de_DE.UTF-8 LANG= LC_NUMERIC= "$program"
win=$XS_WIN
echo "window $win at $XS_X,$XS_Y size ${XS_W}x$XS_H"

step "maximized"
state=$(xprop -id "$win" _NET_WM_STATE)
grep -q _NET_WM_STATE_MAXIMIZED_VERT <<<"$state" && grep -q _NET_WM_STATE_MAXIMIZED_HORZ <<<"$state" ||
  xs_fail "window not maximized: $state"
[ "$XS_W" -eq 1280 ] || xs_fail "maximized window is $XS_W px wide, not the screen's 1280"

step "information page first"
xs_wait_region $((XS_X + 16)) $((XS_Y + 40)) "$refs/info-shown.png" 5 ||
  xs_fail "the information picture is not shown at (16, 40) ($XS_LAST_DIFF pixels differ)"
xs_shot "$XS_DIR/info.png"
keep_shot "$XS_DIR/info.png" information-page.png
[ "$(xs_pixel "$XS_DIR/info.png" $((XS_X + 712 + 150)) $((XS_Y + 8 + 15)))" = "65,65,65" ] ||
  xs_fail "the page does not cover the control panel"
[ "$(xs_pixel "$XS_DIR/info.png" $((XS_X + 1100)) $((XS_Y + 300)))" = "85,85,85" ] ||
  xs_fail "no grey window margin beside the page"

step "zum Programm"
xs_to_program
expect_curve 1003 "after leaving the page"
expect_value "1,003E-12"

step "cover and uncover"
xmessage -geometry 500x400+$((XS_X + 100))+$((XS_Y + 100)) "Deckel" &
cover=$!
covered=""
for _ in $(seq 50); do
  xs_shot "$XS_DIR/covered.png"
  [ "$(xs_diff "$XS_DIR/covered.png" $((XS_X + 8)) $((XS_Y + 8)) "$refs/1003.png")" -gt 1000 ] &&
    { covered=yes; break; }
  sleep 0.1
done
[ -n "$covered" ] || xs_fail "the covering window did not cover the chart"
kill "$cover"; wait "$cover" 2>/dev/null
expect_curve 1003 "after uncovering"

step "minimize and restore"
xdotool windowminimize --sync "$win"
xs_wait_map_state "$win" IsUnMapped || xs_fail "the window did not minimize"
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowmap "$win"
xs_wait_settled "$win" || xs_fail "the window did not come back"
expect_curve 1003 "after restoring"

step "keyboard to the slider"
xdotool windowactivate --sync "$win" 2>/dev/null
xdotool key Tab Tab Tab
xdotool key End
expect_curve 4003 "after End"
expect_value "4,003E-12"
xdotool key Home
expect_curve 1003 "after Home"
xdotool key --delay 20 --repeat 142 Next
expect_curve 2423 "after 142 times Page Down"
expect_value "2,423E-12"
xs_shot "$XS_DIR/chart.png"
keep_shot "$XS_DIR/chart.png" chart-view-2423.png
# Single steps redraw only the part of the chart around the curve; on screen they must add up.
xdotool key --delay 30 --repeat 7 Right
expect_curve 2430 "after 7 times Right"
xdotool key --delay 30 --repeat 7 Left
expect_curve 2423 "after 7 times Left"

step "Info and back"
xdotool mousemove $((XS_X + 704 + 30 + 37)) $((XS_Y + 8 + 24 + 12)) click 1
xs_wait_region $((XS_X + 16)) $((XS_Y + 40)) "$refs/info-shown.png" 5 ||
  xs_fail "Info does not bring the page back"
xs_to_program
expect_curve 2423 "back from the page"

step "Ende"
xdotool mousemove $((XS_X + 704 + 118 + 37)) $((XS_Y + 8 + 24 + 12)) click 1
xs_wait_exit
rc=$XS_EXIT
[ "$rc" -eq 0 ] || { cat "$XS_DIR/app.log"; xs_fail "exit code $rc after Ende"; }

# The C library reads a comma there, the program either separator.
for value in 2.423E-12 2,423E-12; do
  step "start at --value $value"
  xs_launch LC_ALL=de_DE.UTF-8 LANG= LC_NUMERIC= "$program" --view chart --value "$value"
  expect_curve 2423 "started with --value $value"
  expect_value "2,423E-12"
  grep -q Hinweis "$XS_DIR/app.log" && xs_fail "--value $value was not taken: $(cat "$XS_DIR/app.log")"
  xs_end_app
done
echo "ok: end-to-end"
