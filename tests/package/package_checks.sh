#!/usr/bin/env bash
# The Debian package as a distribution would check it: built with CPack, its
# desktop entry and AppStream data valid, lintian without errors, and the
# files a desktop needs at their places.
# Usage: package_checks.sh <build directory>
set -u
build=$1
. "$(dirname "$0")/../../scripts/common.sh"
for tool in lintian desktop-file-validate appstreamcli dpkg-deb; do
  command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing (Debian packages lintian, desktop-file-utils, appstream, dpkg)"
done

cmake --build "$build" --target package >"$build/package.log" 2>&1 || { tail -20 "$build/package.log"; fail "cpack failed"; }
deb=$(ls "$build"/gravitationswellen_*_*.deb 2>/dev/null | head -1)
[ -f "$deb" ] || fail "no gravitationswellen_<version>_<arch>.deb in $build"
echo "package: $(basename "$deb")"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked" || fail "cannot unpack $deb"
for file in usr/bin/gravitationswellen usr/share/applications/gravitationswellen.desktop \
  usr/share/icons/hicolor/32x32/apps/gravitationswellen.png usr/share/man/man1/gravitationswellen.1.gz \
  usr/share/doc/gravitationswellen/copyright usr/share/doc/gravitationswellen/changelog.gz \
  usr/share/gravitationswellen/messpunkte.csv usr/share/gravitationswellen/measured-points.csv; do
  [ -f "$unpacked/$file" ] || fail "the package lacks /$file"
done
# The measured points, one file per catalogue, as the build wrote them from
# the fit's numbers; each named in the manual page of its language.
points_files=$(points_csv_files "$(dirname "$0")/../..")
[ "$(wc -w <<<"$points_files")" -ge 2 ] || fail "the catalogues name $(wc -w <<<"$points_files") CSV files, not one per language"
for name in $points_files; do
  cmp -s "$unpacked/usr/share/gravitationswellen/$name" "$build/assets/$name" ||
    fail "the package's $name is not the one the build wrote"
done
zgrep -qF 'usr/share/gravitationswellen/messpunkte.csv' "$unpacked/usr/share/man/man1/gravitationswellen.1.gz" ||
  fail "the manual page does not name messpunkte.csv"
zgrep -qF 'usr/share/gravitationswellen/measured\-points.csv' "$unpacked/usr/share/man/en/man1/gravitationswellen.1.gz" ||
  fail "the English manual page does not name measured-points.csv"
# Software centres show the icon at 64 px and more: every theme size holds
# a picture of its own size.
for side in 16 32 48 64 128 256; do
  icon=$unpacked/usr/share/icons/hicolor/${side}x$side/apps/gravitationswellen.png
  [ -f "$icon" ] || fail "the package lacks the ${side} px icon"
  size=$(identify -format '%wx%h' "$icon") || fail "the ${side} px icon is no picture"
  [ "$size" = "${side}x$side" ] || fail "the ${side} px icon is $size"
done
metainfo=$(ls "$unpacked"/usr/share/metainfo/*.metainfo.xml 2>/dev/null | head -1)
[ -f "$metainfo" ] || fail "the package has no AppStream metainfo"

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for dep in fonts-liberation libqt6widgets6 libc6; do
  grep -q "\b$dep\b" <<<"$depends" || fail "Depends lacks $dep"
done

# Every further catalogue reaches the desktop and the manual: a name in the
# desktop entry, a summary in the AppStream data, a manual page of its own.
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
further=0
for catalogue in "$source_dir"/texts/catalogues/*.json; do
  language=$(basename "$catalogue" .json)
  [ "$language" = de ] && continue
  further=$((further + 1))
  grep -q "^Name\[$language\]=" "$unpacked/usr/share/applications/gravitationswellen.desktop" ||
    fail "the desktop entry has no name in $language"
  grep -q "<summary xml:lang=\"$language\">" "$unpacked"/usr/share/metainfo/*.metainfo.xml ||
    fail "the AppStream data has no summary in $language"
  [ -f "$unpacked/usr/share/man/$language/man1/gravitationswellen.1.gz" ] ||
    fail "the package lacks the $language manual page"
done
echo "further languages: $further"

desktop-file-validate "$unpacked/usr/share/applications/gravitationswellen.desktop" | grep -v ': hint: ' &&
  fail "desktop-file-validate found problems"
# The program has no web page of its own, so the metainfo names none (an
# invented address would send users nowhere); newer appstreamcli warns about
# exactly that, and that one warning is all it may say besides notes.
appstreamcli validate --no-net "$metainfo" >"$build/appstream.log" 2>&1
appstream_rc=$?
cat "$build/appstream.log"
grep -E '^[EW]: ' "$build/appstream.log" | grep -Ev '^W: [^ ]+: url-homepage-missing$' &&
  fail "appstreamcli finds problems in $(basename "$metainfo")"
if [ "$appstream_rc" -ne 0 ] && ! grep -Eq '^W: [^ ]+: url-homepage-missing$' "$build/appstream.log"; then
  fail "appstreamcli rejects $(basename "$metainfo") (exit $appstream_rc)"
fi
for field in '<name>Gravitationswellen</name>' '<category>Education</category>' '<category>Science</category>' \
  '<content_rating type="oars-1.1"' '<metadata_license>' '<project_license>' \
  '<launchable type="desktop-id">gravitationswellen.desktop</launchable>' '<developer id="de.keltrovan">'; do
  grep -qF "$field" "$metainfo" || fail "metainfo lacks $field"
done

# Errors fail; warnings are shown (none are expected).
lintian "$deb" >"$build/lintian.log" 2>&1
cat "$build/lintian.log"
grep -q '^E: ' "$build/lintian.log" && fail "lintian reports errors"
echo "ok: package built and checked"
