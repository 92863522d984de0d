#!/usr/bin/env bash
# The real program in a real X server with a window manager: restored from
# maximized by a double click on its title bar, the window takes its
# restored bounds, frame included, and keeps them through maximizing and
# restoring again.
# Usage: restored_bounds_e2e.sh <program>
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x_session.sh"

trap xs_stop EXIT

# Restored bounds, frame included: left, top, width, height.
expected="130 251 1102 1000"

xs_start 1280 1024
xs_launch LC_ALL=de_DE.UTF-8 LANG= LC_NUMERIC= "$program"
win=$XS_WIN
grep -q _NET_WM_STATE_MAXIMIZED_VERT <<<"$(xprop -id "$win" _NET_WM_STATE)" || xs_fail "not maximized at start"

# OUTER: the window's bounds with the window manager's frame, as "left top
# width height".
outer() {
  local extents l r t b
  extents=$(xprop -id "$win" _NET_FRAME_EXTENTS | sed -n 's/.*= //p')
  IFS=', ' read -r l r t b <<<"$extents"
  [ -n "$b" ] || xs_fail "no frame extents: $extents"
  OUTER="$((XS_X - l)) $((XS_Y - t)) $((XS_W + l + r)) $((XS_H + t + b))"
}

# toggle WHAT: double-clicks the title bar and waits until the window's
# bounds are WHAT ("restored" or "maximized").
toggle() {
  local title_y=$((XS_Y - 8)) want
  xdotool mousemove $((XS_X + 300)) "$title_y" click --repeat 2 --delay 80 1
  [ "$1" = restored ] && want=$expected || want="0 0 1280 1024"
  for _ in $(seq 50); do
    sleep 0.1
    xs_wait_settled "$win" || continue
    outer
    [ "$OUTER" = "$want" ] && { echo "$1: $OUTER"; return 0; }
  done
  xs_fail "$1: the window's bounds are $OUTER, not $want"
}

toggle restored
toggle maximized
toggle restored
echo "ok: restored bounds"
