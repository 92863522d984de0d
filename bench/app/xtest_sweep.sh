#!/usr/bin/env bash
# Benchmark of the road of one slider change in the real window, with an
# injector that is not the bottleneck: x_bench sends the keys through XTest
# and learns from DAMAGE reports when the final frame is on the screen.
#  1. 3000 Right presses from position 1003 while the program runs.
#  2. The same with the program held while the keys go in: injection and
#     handling timed, and charged to the X server, apart.
#  3. Run 2 again with every damaged rectangle reported, which counts the
#     frames and the rectangles and pixels each change sends.
#  4. Drags of the thumb to and fro for a few seconds, at two speeds.
# Usage: xtest_sweep.sh <program> <compose_dump> <x_bench> [keys|drag|all]
# (all by default; `drag` runs the drag alone, on a fresh chart view).
# GW_SCALE=1.5 (or 2 ...) runs it all under Qt's scaling by that factor.
set -u
program=$1
compose=$2
bench=$3
runs=${4:-all}
case $runs in keys | drag | all) ;; *) echo "unknown run: $runs (keys, drag or all)" >&2; exit 2 ;; esac
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../tests/app/x_session.sh"
. "$here/slider_session.sh"

trap xs_stop EXIT

presses=3000
bench_start_at_slider "$compose" 5 "$program"
xvfb_pid=${XS_PIDS[0]}
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores, scale $bench_scale"

# Back at 1003; x_bench itself waits until the window has stopped changing.
back_to_start() {
  xdotool key Home
  xs_wait_region $((XS_X + chart_at)) $((XS_Y + chart_at)) "$XS_DIR/1003.png" 5 ||
    xs_fail "Home did not bring back 1003"
}

status=0
if [ "$runs" != drag ]; then
  # The CPU figures come from the runs with light watching: a report per
  # rectangle costs the X server about as much again as the drawing.
  echo "== $presses Right presses, program running"
  "$bench" keys "$XS_WIN" "$app_pid" "$xvfb_pid" "$presses" "$chart_at" "$chart_at" "$XS_DIR/4003.png" light || status=1
  back_to_start
  echo "== $presses Right presses, program held while they go in"
  "$bench" keys "$XS_WIN" "$app_pid" "$xvfb_pid" "$presses" "$chart_at" "$chart_at" "$XS_DIR/4003.png" stopped light ||
    status=1
  back_to_start
  echo "== the same, every rectangle reported: frames, rectangles and pixels per change"
  "$bench" keys "$XS_WIN" "$app_pid" "$xvfb_pid" "$presses" "$chart_at" "$chart_at" "$XS_DIR/4003.png" stopped ||
    status=1
  back_to_start
fi
[ "$runs" = keys ] && exit $status

# The slider lies at (728, 156) in the window, 201 x 12; its thumb starts
# just right of the left arrow button. The drag runs along the track.
slider_x=$((8 + 704 + 24)) slider_y=$((8 + 148 + 6))
thumb_x=$((XS_X + $(bench_dev $((slider_x - 8 + 12 + 8)))))
box_w=$(($(bench_dev $((8 + 685))) - chart_at)) box_h=$(($(bench_dev $((8 + 608))) - chart_at))
# First at a brisk hand's pace, then four times faster than the program can
# follow, which shows how many positions per second it can bring at most.
for period in 1000 250; do
  echo "== dragging the thumb for 3 s, one pixel every $period us"
  "$bench" drag "$XS_WIN" "$app_pid" "$xvfb_pid" "$thumb_x" $((XS_Y + $(bench_dev $slider_y))) \
    "$thumb_x" $((thumb_x + $(bench_dev 150))) 3 "$period" "$chart_at" "$chart_at" "$box_w" "$box_h" ||
    status=1
  back_to_start
done
exit $status
