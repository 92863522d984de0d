#!/bin/bash
# A Qt for Windows packed elsewhere is used only when its stamp names this
# machine's Qt release and this source tree's configuration: a fitting one is
# unpacked into the cache, complete; one that does not fit (another release,
# other options, a stamp from before stamps named them) is left packed, with
# a loud word, and the cache stays empty. Tiny stand-in prefixes, no Qt build.
# Usage: qt_windows_seed_test.sh <scripts/common.sh> <packaging/windows/qt_for_windows.sh>
set -uo pipefail
common=$(realpath "$1")
qtw=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$common"

# pack NAME STAMP: a stand-in prefix with that stamp, packed as qtw_pack packs.
pack() {
  mkdir -p "$work/$1/prefix/lib"
  echo "stand-in" >"$work/$1/prefix/lib/Qt6Core.a"
  printf '%s' "$2" >"$work/$1/prefix/.complete"
  tar -cJf "$work/$1.tar.xz" -C "$work/$1" prefix || fail "cannot pack $1"
}
# seed NAME: seeds a fresh cache from NAME's tarball; sets out, rc, cache.
seed() {
  cache=$work/cache-$1
  out=$(GW_QT_WINDOWS_CACHE=$cache bash -c '. "$1"; . "$2"
    [ -z "${KNOWN:-}" ] || QTW_KNOWN_PACKS=("$KNOWN"); qtw_seed "$3"' _ "$common" "$qtw" \
    "$work/$1.tar.xz" 2>&1)
  rc=$?
}
stamp=$(bash -c '. "$1"; . "$2"; qtw_stamp' _ "$common" "$qtw")
release=$(sed -n 's/^release=//p' <<<"$stamp")
options=$(sed -n 's/^options=//p' <<<"$stamp")
[[ $release =~ ^[0-9]+\.[0-9]+ ]] || fail "no Qt release in the stamp: '$stamp'"
[[ $options =~ ^[0-9a-f]{64}$ ]] || fail "no hash of the options in the stamp: '$stamp'"

pack fits "$stamp"
seed fits
prefix=$cache/$release/prefix
[ "$rc" -eq 0 ] || fail "a fitting prefix was refused: $out"
[ "$(cat "$prefix/.complete" 2>/dev/null)" = "$stamp" ] || fail "the seeded prefix has no complete stamp"
[ -f "$prefix/lib/Qt6Core.a" ] || fail "the seeded prefix lacks its files"
leftovers=$(find "$cache/$release" -maxdepth 1 -name 'seed.*' | wc -l)
[[ $leftovers =~ ^[0-9]+$ ]] && [ "$leftovers" -eq 0 ] || fail "unpacking left '$leftovers' scratch folders"
echo "ok: a fitting prefix is unpacked"

other_options=$(printf '%s' "$options" | tr '0-9a-f' '1-9a-f0')
for misfit in "release=0.0.1|release=0.0.1
options=$options" "options|release=$release
options=$other_options" "empty|"; do
  name=${misfit%%|*}
  name=${name%%=*}
  pack "$name" "${misfit#*|}"
  seed "$name"
  [ "$rc" -ne 0 ] || fail "$name: a prefix that does not fit was taken"
  [ ! -e "$cache/$release/prefix" ] || fail "$name: a prefix that does not fit was unpacked"
  grep -q "NOT RUN: the Qt for Windows packed in $work/$name.tar.xz is not used" <<<"$out" ||
    fail "$name: nothing said loudly: $out"
  grep -qF "options=$options" <<<"$out" || fail "$name: the word does not say what is needed: $out"
  echo "ok: $name: refused, and said so"
done
# A pack from before stamps named anything, known by its sha256: taken with
# the stamp the table gives it, and refused when that stamp does not fit.
pack known ""
known_sum=$(sha256sum "$work/known.tar.xz" | cut -d' ' -f1)
KNOWN="$known_sum release=$release options=$options" seed known
[ "$rc" -eq 0 ] || fail "known: a known pack that fits was refused: $out"
[ "$(cat "$cache/$release/prefix/.complete" 2>/dev/null)" = "$stamp" ] ||
  fail "known: the seeded prefix does not carry the stamp its pack stands for"
echo "ok: known: a pack without a stamp, known by its sha256, is unpacked and stamped"
rm -rf "$cache"
KNOWN="$known_sum release=0.0.1 options=$options" seed known
[ "$rc" -ne 0 ] && [ ! -e "$cache/$release/prefix" ] ||
  fail "known: a known pack of another release was taken: $out"
echo "ok: known: a known pack of another release is refused"
echo "PASS"
