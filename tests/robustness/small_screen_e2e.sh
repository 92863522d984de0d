#!/usr/bin/env bash
# On a small projector screen (800 x 600) the maximized window gets scroll
# bars that reach every control: the information page scrolls to its
# bottom-right corner (extent 1025 x 705), "zum Programm" can be clicked, the
# chart view scrolls to its own extent (1017 x 701), and "Ende" ends the
# program.
# Usage: small_screen_e2e.sh <program> <compose_dump>
set -u
program=$1
compose=$2
here=$(cd "$(dirname "$0")/../app" && pwd)
. "$here/x_session.sh"

bar=16   # the classic scroll bar's thickness
trap xs_stop EXIT

xs_start 800 600
"$compose" info "$XS_DIR/info.png" || xs_fail "cannot write the information picture"
"$compose" 1003 "$XS_DIR/curve.png" || xs_fail "cannot compose 1003"

xs_launch LC_ALL=de_DE.UTF-8 LANG= LC_NUMERIC= "$program"
xprop -id "$XS_WIN" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT || xs_fail "not maximized"
view_w=$((XS_W - bar))
view_h=$((XS_H - bar))
echo "client ${XS_W}x$XS_H, view ${view_w}x$view_h"

# Page both scroll bars to their ends by clicking their tracks; what follows
# waits until the screen shows the result.
scroll_to_end() {
  for _ in 1 2 3 4; do
    xdotool mousemove $((XS_X + XS_W - bar / 2)) $((XS_Y + view_h - bar - 4)) click 1
    xdotool mousemove $((XS_X + view_w - bar - 4)) $((XS_Y + XS_H - bar / 2)) click 1
  done
}
scroll_to_top() {
  for _ in 1 2 3 4; do
    xdotool mousemove $((XS_X + XS_W - bar / 2)) $((XS_Y + bar + 4)) click 1
  done
}

# The part of PICTURE (placed at content position PX, PY) that the view
# shows when scrolled to OX, OY must be on screen.
expect_visible() {
  local picture=$1 px=$2 py=$3 ox=$4 oy=$5 what=$6 pw ph x0 y0 x1 y1
  pw=$(identify -format '%w' "$picture")
  ph=$(identify -format '%h' "$picture")
  x0=$((px > ox ? px : ox)); y0=$((py > oy ? py : oy))
  x1=$((px + pw < ox + view_w ? px + pw : ox + view_w))
  y1=$((py + ph < oy + view_h ? py + ph : oy + view_h))
  convert "$picture" -crop $((x1 - x0))x$((y1 - y0))+$((x0 - px))+$((y0 - py)) +repage "$XS_DIR/part.png"
  xs_wait_region $((XS_X + x0 - ox)) $((XS_Y + y0 - oy)) "$XS_DIR/part.png" 5 ||
    xs_fail "$what: the view does not show what its scroll offset $ox,$oy should ($XS_LAST_DIFF pixels differ)"
  echo "$what: scrolled to $ox,$oy as expected"
}

# Information page: scrolled to the end, the view ends at the extent.
scroll_to_end
ox=$((1025 - view_w)); oy=$((705 - view_h))
# Image2 shows the picture's top 570 rows at content (16, 40).
convert "$XS_DIR/info.png" -crop 1000x570+0+0 +repage "$XS_DIR/info-shown.png"
expect_visible "$XS_DIR/info-shown.png" 16 40 "$ox" "$oy" "information page"

# "zum Programm" (content 440..593, 640..665) is reachable there.
xdotool mousemove $((XS_X + 516 - ox)) $((XS_Y + 652 - oy)) click 1
# The chart view's extent is smaller: the offsets shrink to fit it.
ox=$((ox < 1017 - view_w ? ox : 1017 - view_w)); oy=$((oy < 701 - view_h ? oy : 701 - view_h))
expect_visible "$XS_DIR/curve.png" 8 8 "$ox" "$oy" "chart view"
scroll_to_end
ox=$((1017 - view_w)); oy=$((701 - view_h))
expect_visible "$XS_DIR/curve.png" 8 8 "$ox" "$oy" "chart view at its end"

# Back to the top: "Ende" (content 822..897, 32..57) ends the program.
scroll_to_top
oy=0
expect_visible "$XS_DIR/curve.png" 8 8 "$ox" "$oy" "chart view at the top"
xdotool mousemove $((XS_X + 859 - ox)) $((XS_Y + 44)) click 1
xs_wait_exit
[ "$XS_EXIT" -eq 0 ] || xs_fail "the program ended with code $XS_EXIT after \"Ende\""
echo "PASS: every control reachable on an 800 x 600 screen"
