#!/usr/bin/env bash
# What a new user meets: on a freshly made minimal Debian root, a clean
# clone of this repository, then the README's commands. First ./run.sh
# alone, with the display of an Xvfb on this machine, until the window shows
# the information page; then the configure-and-build of ./test.sh.
# Usage: fresh_root_test.sh SUITE COMPOSE_DUMP [--window-only]
#   SUITE         a Debian release debootstrap knows (bookworm, trixie)
#   COMPOSE_DUMP  this build's app_compose_dump, which draws the expected page
# GW_SCREENSHOTS=DIR keeps the screenshot; GW_ROOT_CACHE moves the cache.
set -u
suite=$1
compose=$2
window_only=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
. "$here/debian_root.sh"
. "$here/../app/x_session.sh"

dr_require
for tool in Xvfb openbox xdotool xwininfo import compare convert identify; do
  command -v "$tool" >/dev/null 2>&1 || dr_fail "$tool is missing (see TEST_PACKAGES)"
done
[ -x "$compose" ] || dr_fail "no compose tool at $compose: build the tests first"

cleanup() {
  xs_stop
  dr_cleanup
}
trap cleanup EXIT

# show_new_lines LOG: the lines LOG got since the last call, indented,
# without ctest's list of test names.
shown=0
show_new_lines() {
  local total
  total=$(wc -l <"$1")
  [ "$total" -gt "$shown" ] && sed -n "$((shown + 1)),${total}p" "$1" | grep -v '^ *Test  *#' | sed 's/^/    | /'
  shown=$total
  return 0
}

step_failed() {
  echo "--- last lines of $1:" >&2
  tail -40 "$1" >&2
  dr_fail "$2"
}

started=$SECONDS
xs_start 1280 1024
logs="$XS_DIR/logs"
mkdir -p "$logs"
dr_enter "$suite"
echo "--- fresh $suite root in $DR_ROOT (made in $((SECONDS - started)) s)"

# A clean clone, as a new user has it: the committed state, nothing built.
clone=/root/gravitationswellen
git clone --quiet --no-hardlinks "$repo" "$DR_ROOT$clone" || dr_fail "cannot clone $repo"

echo "--- ./run.sh on the fresh root"
run_started=$SECONDS
( dr_run "$logs/run.log" /bin/bash -c "cd $clone && ./run.sh" ) &
run_pid=$!
window=""
while [ -z "$window" ]; do
  sleep 2
  show_new_lines "$logs/run.log"
  window=$(xdotool search --onlyvisible --name '^Indirekter Nachweis von Gravitationswellen$' 2>/dev/null | head -1)
  [ -n "$window" ] && break
  kill -0 "$run_pid" 2>/dev/null || step_failed "$logs/run.log" "./run.sh ended without a window"
  [ $((SECONDS - run_started)) -gt 2400 ] && step_failed "$logs/run.log" "no window after 40 minutes"
done
show_new_lines "$logs/run.log"
run_seconds=$((SECONDS - run_started))
echo "--- window after $run_seconds s"

# The window opens maximized on the information page, as drawn by the tests' own build.
"$compose" info "$logs/info.png" || dr_fail "cannot compose the information page"
convert "$logs/info.png" -crop 1000x570+0+0 +repage "$logs/info-shown.png"
for _ in $(seq 50); do
  xs_origin "$window"
  [ "$XS_W" -eq 1280 ] && break
  sleep 0.1
done
[ "$XS_W" -eq 1280 ] || dr_fail "the window is $XS_W px wide, not maximized to the screen's 1280"
xs_wait_region $((XS_X + 16)) $((XS_Y + 40)) "$logs/info-shown.png" 10 ||
  step_failed "$logs/run.log" "the information page is not on screen ($XS_LAST_DIFF pixels differ)"
if [ -n "${GW_SCREENSHOTS:-}" ]; then
  mkdir -p "$GW_SCREENSHOTS"
  xs_shot "$GW_SCREENSHOTS/fresh-$suite-run.png"
fi
echo "ok: ./run.sh shows the information page"

{ kill $(dr_processes) && wait "$run_pid"; } 2>/dev/null

[ "$window_only" = --window-only ] && { echo "ok: fresh $suite root, ./run.sh in $run_seconds s"; exit 0; }

echo "--- ./test.sh --build-only on the same root"
build_started=$SECONDS
shown=0
( dr_run "$logs/test.log" /bin/bash -c "cd $clone && ./test.sh --build-only && ctest --test-dir build -N" ) &
build_pid=$!
while kill -0 "$build_pid" 2>/dev/null; do
  sleep 5
  show_new_lines "$logs/test.log"
  [ $((SECONDS - build_started)) -gt 3600 ] && step_failed "$logs/test.log" "the test build takes over an hour"
done
wait "$build_pid" || step_failed "$logs/test.log" "./test.sh --build-only failed"
show_new_lines "$logs/test.log"
count=$(awk '/^Total Tests:/ { print $3 }' "$logs/test.log")
[ "${count:-0}" -gt 0 ] || step_failed "$logs/test.log" "the test build registered no tests"
echo "ok: fresh $suite root: ./run.sh window in $run_seconds s, test build in $((SECONDS - build_started)) s ($count tests), $((SECONDS - started)) s in all"
