#!/usr/bin/env bash
# What a new user meets: on a freshly made minimal Debian root, a clean
# clone of this repository, then the README's commands. First ./run.sh
# alone, with the display of an Xvfb on this machine, until the window shows
# the information page; then the configure-and-build of ./test.sh, after
# which the root has the locales the tests run under; then the browser tests
# there, with the root's own fonts and browsers.
# Usage: fresh_root_test.sh SUITE [--window-only]
#   SUITE   a Debian release debootstrap knows (bookworm, trixie)
# GW_SCREENSHOTS=DIR keeps the screenshot; GW_ROOT_CACHE moves the cache.
set -u
suite=$1
window_only=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
. "$here/debian_root.sh"
. "$here/../app/x_session.sh"
. "$here/window_check.sh"

dr_require "$@"
cleanup() {
  xs_stop
  dr_cleanup
}
trap cleanup EXIT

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
fr_wait_window "$logs/run.log" "$run_pid" 2400
run_seconds=$((SECONDS - run_started))
echo "--- window after $run_seconds s"
# The page the program carries, as this root's own build drew it.
fr_expect_information_page "$DR_ROOT$clone/build/assets/info.bmp" "$logs/run.log" "fresh-$suite-run.png"
echo "ok: ./run.sh shows the information page"
{ kill $(dr_processes) && wait "$run_pid"; } 2>/dev/null
# Its options reach the program: --version answers and ends, with no window.
dr_run "$logs/version.log" /bin/bash -c "cd $clone && ./run.sh --version" ||
  fr_step_failed "$logs/version.log" "./run.sh --version did not end with 0"
grep -qx 'gravitationswellen [0-9][0-9.]*' "$logs/version.log" ||
  fr_step_failed "$logs/version.log" "./run.sh --version did not print the version"
echo "ok: ./run.sh --version: $(cat "$logs/version.log")"

[ "$window_only" = --window-only ] && { echo "ok: fresh $suite root, ./run.sh in $run_seconds s"; exit 0; }

echo "--- ./test.sh --build-only on the same root"
build_started=$SECONDS
( dr_run "$logs/test.log" /bin/bash -c "cd $clone && ./test.sh --build-only && ctest --test-dir build -N" ) &
build_pid=$!
FR_SHOWN=0
while kill -0 "$build_pid" 2>/dev/null; do
  sleep 5
  fr_show_new_lines "$logs/test.log"
  [ $((SECONDS - build_started)) -gt 3600 ] && fr_step_failed "$logs/test.log" "the test build takes over an hour"
done
wait "$build_pid" || fr_step_failed "$logs/test.log" "./test.sh --build-only failed"
fr_show_new_lines "$logs/test.log"
count=$(awk '/^Total Tests:/ { print $3 }' "$logs/test.log")
[ "${count:-0}" -gt 0 ] || fr_step_failed "$logs/test.log" "the test build registered no tests"
# Made by the set-up, from the package locales it installed: a minimal root
# has none but C, C.UTF-8 and POSIX.
dr_run "$logs/locales.log" /bin/bash -c "cd $clone && . scripts/common.sh && missing_locales" ||
  fr_step_failed "$logs/locales.log" "the locales of the tests cannot be listed in the root"
[ -z "$(cat "$logs/locales.log")" ] ||
  fr_step_failed "$logs/locales.log" "the set-up left these locales of the tests missing"
build_seconds=$((SECONDS - build_started))

# The browser tests where only the root's own fonts and browsers are: a page
# that took a face of the machine's, or an engine's version that rounds
# otherwise, shows here first.
echo "--- the browser tests on the same root"
web_started=$SECONDS
dr_run "$logs/web.log" /bin/bash -c "cd $clone && ctest --test-dir build -R '^web_' --output-on-failure" ||
  fr_step_failed "$logs/web.log" "the browser tests failed on the fresh root"
web_count=$(grep -c 'Test *#[0-9]*: web_[a-z_]* \.*   Passed' "$logs/web.log")
[ "${web_count:-0}" -ge 6 ] ||
  fr_step_failed "$logs/web.log" "only ${web_count:-0} browser tests passed on the fresh root"
grep -E 'Test *#[0-9]*: web_' "$logs/web.log" | sed 's/^ */    /'
echo "ok: fresh $suite root: ./run.sh window in $run_seconds s, test build in $build_seconds s ($count tests), $web_count browser tests in $((SECONDS - web_started)) s, $((SECONDS - started)) s in all"
