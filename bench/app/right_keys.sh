#!/usr/bin/env bash
# Benchmark of the road of one slider change in the real window: from
# position 1003, 3000 Right-key presses are injected into a real X server
# as fast as it takes them. Every one must be handled -- the slider ends at
# 4003 and the screen shows that curve -- and the time from the first press
# until then is printed, with the time per change. Goal: within 3 s.
# Usage: right_keys.sh <program> <compose_dump>
set -u
program=$1
compose=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../tests/app/x_session.sh"
. "$here/slider_session.sh"

trap xs_stop EXIT

presses=3000
bench_start_at_slider "$compose" 5 "$program"

# CPU seconds a process has used so far (user + system).
cpu_seconds() { awk -v hz="$(getconf CLK_TCK)" '{printf "%.3f\n", ($14 + $15) / hz}' "/proc/$1/stat"; }
xvfb_pid=${XS_PIDS[0]}
app_cpu0=$(cpu_seconds "$app_pid")
x_cpu0=$(cpu_seconds "$xvfb_pid")

start=$(date +%s.%N)
xdotool key --delay 0 --repeat "$presses" Right
sent=$(date +%s.%N)
# Poll the screen without pause; the time of a screenshot is taken just
# before it, so the end is known to within one screenshot.
done_at=""
previous=$sent
while [ -z "$done_at" ]; do
  before_shot=$(date +%s.%N)
  xs_shot "$XS_DIR/poll.png"
  if [ "$(xs_diff "$XS_DIR/poll.png" $((XS_X + 8)) $((XS_Y + 8)) "$XS_DIR/4003.png")" = 0 ]; then
    done_at=$before_shot
  else
    previous=$before_shot
    awk -v s="$start" -v t="$before_shot" 'BEGIN {exit !(t - s > 30)}' &&
      xs_fail "the screen never showed position 4003 (a key was lost?)"
  fi
done
app_cpu=$(awk -v a="$app_cpu0" -v b="$(cpu_seconds "$app_pid")" 'BEGIN {print b - a}')
x_cpu=$(awk -v a="$x_cpu0" -v b="$(cpu_seconds "$xvfb_pid")" 'BEGIN {print b - a}')
echo "load average before the run: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"

awk -v s="$start" -v m="$sent" -v e="$done_at" -v p="$previous" -v n="$presses" -v ac="$app_cpu" -v xc="$x_cpu" 'BEGIN {
  total = e - s
  printf "injected %d Right presses in %.3f s\n", n, m - s
  printf "all handled and position 4003 on screen after %.3f s (goal: 3 s; not yet at %.3f s)\n", total, p - s
  printf "time per change: %.3f ms\n", 1000 * total / n
  printf "CPU per change: program %.3f ms, X server %.3f ms\n", 1000 * ac / n, 1000 * xc / n
  exit(total <= 3.0 ? 0 : 1)
}'
