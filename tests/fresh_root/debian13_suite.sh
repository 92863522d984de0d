#!/usr/bin/env bash
# The whole suite on Debian 13 "trixie", as a new user there meets it: on a
# freshly made minimal root, a clean clone of this repository, then
# ./test.sh --build-only (installs the packages, builds build/) and ./test.sh
# itself, both builds and every test, without its own fresh-root step.
# Too long for every ./test.sh run (it builds everything twice more); run it
# when the code or the packages change, as root:
#   tests/fresh_root/debian13_suite.sh
# GW_ROOT_CACHE moves the cache of debian_root.sh; the logs stay in the
# folder the script names at its end. GW_SUITE=bookworm runs the same on a
# fresh Debian 12 root.
set -u
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
suite=${GW_SUITE:-trixie}
. "$here/debian_root.sh"

dr_require "$@"
trap dr_cleanup EXIT
ip=$(command -v ip) || dr_cannot "ip is missing (Debian package iproute2)"

started=$SECONDS
logs=$(mktemp -d "${TMPDIR:-/tmp}/debian13-suite.XXXXXX")
dr_enter "$suite"
# The tests start X servers of their own; the machine's sockets stay out.
! mountpoint -q "$DR_ROOT/tmp/.X11-unix" || umount "$DR_ROOT/tmp/.X11-unix" ||
  dr_fail "cannot unmount the X sockets from the root"
echo "--- fresh $suite root in $DR_ROOT (made in $((SECONDS - started)) s), logs in $logs"

clone=/root/gravitationswellen
git clone --quiet --no-hardlinks "$repo" "$DR_ROOT$clone" || dr_fail "cannot clone $repo"

# run_step LOG NAME COMMAND...: COMMAND in the background, its new lines shown
# as they come (without ctest's line per passed test), its status returned.
run_step() {
  local log=$1 name=$2 pid shown=0 total step_started=$SECONDS
  shift 2
  echo "--- $name"
  : >"$log"
  "$@" >"$log" 2>&1 </dev/null &
  pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    sleep 5
    total=$(wc -l <"$log")
    if [ "$total" -gt "$shown" ]; then
      sed -n "$((shown + 1)),${total}p" "$log" | grep -Ev 'Test +#[0-9]+: .* Passed' | sed 's/^/    | /'
      shown=$total
    fi
    [ $((SECONDS - step_started)) -gt 7200 ] && { kill "$pid"; echo "--- $name: stopped after 2 hours" >&2; }
  done
  wait "$pid"
  local rc=$?
  total=$(wc -l <"$log")
  [ "$total" -gt "$shown" ] && sed -n "$((shown + 1)),${total}p" "$log" |
    grep -Ev 'Test +#[0-9]+: .* Passed' | sed 's/^/    | /'
  echo "--- $name: exit $rc after $((SECONDS - step_started)) s"
  return $rc
}

# in_root [--no-network] COMMAND...: COMMAND in a clean environment inside
# the root; without network it runs in a network namespace of its own, so
# the suite's X servers cannot meet the machine's on their abstract socket
# names either. Its loopback is brought up: the browser tests talk to their
# drivers and to the page's server on 127.0.0.1.
in_root() {
  local wrap=() env
  [ "$1" = --no-network ] && {
    wrap=(unshare --net "$BASH" -c '"$1" link set lo up || exit 1; shift; exec "$@"' _ "$ip")
    shift
  }
  mapfile -t env < <(dr_env)
  "${wrap[@]}" chroot "$DR_ROOT" /usr/bin/env -i "${env[@]}" GW_NO_FRESH_ROOT=1 "$@"
}

status=0
run_step "$logs/build.log" "./test.sh --build-only (packages and build/)" \
  in_root /bin/bash -c "cd $clone && ./test.sh --build-only" || status=1
# The packages are in now; the program and its tests need no network.
[ "$status" -eq 0 ] && run_step "$logs/test.log" "./test.sh (both builds, every test)" \
  in_root --no-network /bin/bash -c "cd $clone && ./test.sh" || status=1

grep -h -E '^[0-9]+% tests passed' "$logs/test.log" 2>/dev/null | sed 's/^/    /'
if [ "$status" -eq 0 ]; then
  echo "ok: Debian ($suite): ./test.sh passes in both builds, $((SECONDS - started)) s in all"
else
  echo "FAIL: Debian ($suite): see $logs, $((SECONDS - started)) s in all" >&2
fi
exit $status
