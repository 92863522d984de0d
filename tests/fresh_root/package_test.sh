#!/usr/bin/env bash
# The Debian package on a freshly made minimal Debian root: it installs with
# apt-get (dependencies from the archive), the installed program opens its
# window on the information page, and remove and purge leave none of its
# files behind.
# Usage: package_test.sh SUITE DEB INFO_BMP
#   DEB       the package built by this build
#   INFO_BMP  the information picture that build carries
set -u
suite=$1
deb=$2
picture=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/debian_root.sh"
. "$here/../app/x_session.sh"
. "$here/window_check.sh"

dr_require "$@"
[ -f "$deb" ] || dr_fail "no package at $deb"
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
cp "$deb" "$DR_ROOT/tmp/" || dr_fail "cannot copy $deb into the root"
name=$(basename "$deb")

echo "--- apt-get install ./$name"
dr_run "$logs/install.log" /bin/bash -c \
  "apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q /tmp/$name" ||
  fr_step_failed "$logs/install.log" "the package does not install"
dr_run "$logs/files.log" dpkg-query -L gravitationswellen || fr_step_failed "$logs/files.log" "dpkg does not know the package"
echo "    installed in $((SECONDS - started)) s, $(wc -l <"$logs/files.log") paths"

echo "--- the installed program"
( dr_run "$logs/app.log" gravitationswellen ) &
app_pid=$!
fr_wait_window "$logs/app.log" "$app_pid" 60
fr_expect_information_page "$picture" "$logs/app.log" "package-$suite.png"
echo "ok: the installed program shows the information page"
{ kill $(dr_processes) && wait "$app_pid"; } 2>/dev/null

echo "--- apt-get remove, then dpkg --purge"
dr_run "$logs/remove.log" /bin/bash -c \
  "DEBIAN_FRONTEND=noninteractive apt-get remove -y -q gravitationswellen &&
   dpkg --purge gravitationswellen" ||
  fr_step_failed "$logs/remove.log" "the package does not remove cleanly"
dr_run "$logs/status.log" dpkg-query -W -f='${Status}' gravitationswellen
grep -q 'installed' "$logs/status.log" && ! grep -q 'not-installed' "$logs/status.log" &&
  dr_fail "dpkg still lists the package: $(cat "$logs/status.log")"
left=0
while IFS= read -r path; do
  [ -n "$path" ] || continue
  # Folders shared with other packages stay; every file and folder of its own goes.
  if [ -e "$DR_ROOT$path" ] && ! [ -d "$DR_ROOT$path" ]; then
    echo "left behind: $path" >&2
    left=$((left + 1))
  fi
done <"$logs/files.log"
[ -e "$DR_ROOT/usr/share/doc/gravitationswellen" ] && { echo "left behind: /usr/share/doc/gravitationswellen" >&2; left=$((left + 1)); }
[ "$left" -eq 0 ] || dr_fail "$left paths of the package are left after purge"
echo "ok: package installed, ran, removed and purged on a fresh $suite root ($((SECONDS - started)) s)"
