#!/usr/bin/env bash
# `cmake --install` puts the program, its desktop entry and its icon where
# Linux desktops look for them.
# Usage: install_test.sh <build directory>
set -eu
. "$(dirname "$0")/../../scripts/common.sh"
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

program="$prefix/bin/gravitationswellen"
desktop="$prefix/share/applications/gravitationswellen.desktop"
icon="$prefix/share/icons/hicolor/32x32/apps/gravitationswellen.png"
[ -x "$program" ] || fail "no program at $program"
[ -f "$desktop" ] || fail "no desktop entry at $desktop"
[ -f "$icon" ] || fail "no icon at $icon"

grep -qx '\[Desktop Entry\]' "$desktop" || fail "desktop entry has no [Desktop Entry] group"
grep -qx 'Type=Application' "$desktop" || fail "desktop entry is no application"
grep -qx 'Exec=gravitationswellen' "$desktop" || fail "desktop entry starts something else"
grep -qx 'Icon=gravitationswellen' "$desktop" || fail "desktop entry names another icon"
grep -q '^Name=Gravitationswellen$' "$desktop" || fail "German name missing"
grep -q '^Comment=.*Nachweis von Gravitationswellen' "$desktop" || fail "German comment missing"

# A PNG of 32 x 32: signature, then the IHDR width and height.
header=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
[ "${header:0:16}" = "89504e470d0a1a0a" ] || fail "icon is no PNG"
[ "${header:32:16}" = "0000002000000020" ] || fail "icon is not 32 x 32"
# The very icon the window shows: the picture compiled into it.
cmp -s "$icon" "$build/assets/icon.png" || fail "installed icon differs from the built one"
# The renditions for the other sizes of the icon theme, each its own size.
for side in 16 48 64 128 256; do
  rendition="$prefix/share/icons/hicolor/${side}x$side/apps/gravitationswellen.png"
  cmp -s "$rendition" "$build/assets/icon-$side.png" || fail "no $side px icon installed from the drawn one"
done
echo "ok: program, desktop entry and icons installed"
