#!/usr/bin/env bash
# The fresh-root cleanup on a cache path that the mount table has to escape
# (a space) and that is reached through a symbolic link: while a root is
# entered its mounts are not seen outside the script, and afterwards the
# root is gone, with the program left running in it, while what was mounted
# into it (the package cache, /dev) is untouched. A tiny stand-in for the pristine root, so no debootstrap.
# Usage: cleanup_test.sh   (as root)
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/debian_root.sh"

if [ "${1:-}" = --inside ]; then
  # The script under test: enter, report, wait for the outside's look, end.
  shift
  work=$1
  dr_require --inside "$work"
  trap dr_cleanup EXIT
  dr_enter standin
  echo "$DR_ROOT" >"$work/root"
  # A program left running in the root, as a failed step may leave one.
  chroot "$DR_ROOT" /bin/sleep 600 </dev/null >/dev/null 2>&1 &
  echo $! >"$work/left"
  dr_mounts >"$work/mounts"
  touch "$work/ready"
  for _ in $(seq 200); do
    [ -f "$work/go" ] && exit 0
    sleep 0.05
  done
  exit 1
fi

[ "$(id -u)" -eq 0 ] || dr_cannot "it needs root rights (mount); run ./test.sh as root"
work=$(mktemp -d "${TMPDIR:-/tmp}/cleanup test.XXXXXX")
trap 'rm -rf --one-file-system "$work"' EXIT
mkdir -p "$work/real cache/standin/pristine" "$work/real cache/standin/archives"
ln -s "real cache" "$work/cache link"
pristine="$work/real cache/standin/pristine"
mkdir -p "$pristine"/{proc,dev,etc,tmp,var/cache/apt/archives}
touch "$pristine/.complete"
# Enough of a system for one program.
cp --parents /bin/sleep $(ldd /bin/sleep | grep -o '/[^ ]*') "$pristine/" || fail "cannot copy sleep into the stand-in root"
echo kept >"$work/real cache/standin/archives/kept.deb"

GW_ROOT_CACHE="$work/cache link" bash "$0" --inside "$work" &
inside=$!
for _ in $(seq 200); do
  [ -f "$work/ready" ] && break
  kill -0 "$inside" 2>/dev/null || break
  sleep 0.05
done
[ -f "$work/ready" ] || { wait "$inside"; fail "the root was not entered (exit $?)"; }
root=$(cat "$work/root")
case $root in
  "$work/real cache/standin/root."*) ;;
  *) touch "$work/go"; wait "$inside"; fail "the root's path is not canonical: $root" ;;
esac
# Inside: /proc, /dev, /dev/pts, the package cache (and the X sockets where
# the machine has them), each recognised despite the escaped space.
for m in proc dev dev/pts var/cache/apt/archives; do
  grep -qxF "$root/$m" "$work/mounts" || { touch "$work/go"; wait "$inside"; fail "mount $m not listed: $(cat "$work/mounts")"; }
done
# Outside: none of them.
escaped=${work// /\\040}
if grep -qF "$escaped" /proc/self/mountinfo; then
  touch "$work/go"
  wait "$inside"
  fail "the root's mounts are seen outside its script"
fi
touch "$work/go"
wait "$inside" || fail "the script with the root failed (exit $?)"

[ -e "$root" ] && fail "the root was left behind: $root"
left=$(cat "$work/left")
kill -0 "$left" 2>/dev/null && { kill "$left"; fail "a program in the root outlived the cleanup"; }
[ "$(cat "$work/real cache/standin/archives/kept.deb" 2>/dev/null)" = kept ] ||
  fail "the package cache mounted into the root lost its files"
[ -c /dev/null ] || fail "/dev/null is gone"
echo "ok: a root under a path with a space and a link is entered privately and removed, its mounts untouched"
