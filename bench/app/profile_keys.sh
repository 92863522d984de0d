#!/usr/bin/env bash
# Where one slider step's instructions go: the program runs under callgrind
# in a private X server, collection is switched on only while PRESSES Right
# presses (x_bench) are handled, and the functions with the largest inclusive
# share are printed. Instruction counts do not depend on the machine's load.
# Usage: profile_keys.sh <program> <compose_dump> <x_bench> [PRESSES] [OUT]
set -u
program=$1
compose=$2
bench=$3
presses=${4:-100}
out=${5:-$PWD/callgrind.keys.out}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../tests/app/x_session.sh"
for tool in valgrind callgrind_control callgrind_annotate; do
  command -v "$tool" >/dev/null 2>&1 || xs_fail "$tool is missing (Debian package valgrind)"
done

. "$here/slider_session.sh"

trap xs_stop EXIT
# Under callgrind every step takes many times longer.
bench_start_at_slider "$compose" 60 valgrind --tool=callgrind --instr-atstart=no \
  --callgrind-out-file="$out" "$program"
"$compose" $((1003 + presses)) "$XS_DIR/end.png" "$bench_scale" >/dev/null ||
  xs_fail "cannot compose the end position"

callgrind_control -i on "$XS_APP_PID" >/dev/null
"$bench" keys "$XS_WIN" "$XS_APP_PID" "${XS_PIDS[0]}" "$presses" "$chart_at" "$chart_at" "$XS_DIR/end.png" >/dev/null ||
  xs_fail "the presses were not all handled"
callgrind_control -i off "$XS_APP_PID" >/dev/null
kill "$XS_APP_PID"
wait "$XS_APP_PID" 2>/dev/null
XS_APP_PID=""

total=$(callgrind_annotate "$out" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}')
echo "instructions per step: $((total / presses)) ($presses presses, profile in $out)"
echo "== inclusive: a function with all it calls"
callgrind_annotate --inclusive=yes "$out" 2>/dev/null | grep -E '^ *[0-9,]+ +\(' | head -60
echo "== exclusive: the instructions of the function itself"
callgrind_annotate "$out" 2>/dev/null | grep -E '^ *[0-9,]+ +\(' | sed -n '2,26p'
