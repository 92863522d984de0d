#!/usr/bin/env bash
# Builds the Windows program on Debian 12 (as root, or a user with sudo):
# installs what is missing, builds a static Qt for Windows from Debian's own
# qt6-base source once (kept in ~/.cache/gravitationswellen/qt-windows),
# draws the pictures with a native build, then cross-builds
# build-windows/dist/gravitationswellen.exe with the licence texts beside it.
#   packaging/windows/build_exe.sh              everything, the Qt build included
#   packaging/windows/build_exe.sh --if-cached  only when the Qt for Windows is
#                                               already built; says so and ends
#                                               with exit code 3 otherwise
#   packaging/windows/build_exe.sh --pack-qt FILE
#                                               packs the Qt for Windows (built
#                                               first when needed) into FILE
#                                               (.tar.xz), for GW_QT_WINDOWS_TARBALL
#   GW_QT_WINDOWS_TARBALL=FILE                  a Qt for Windows packed that way
#                                               on another machine, used when
#                                               none is built here and it fits
#                                               (the same Qt release and
#                                               configuration)
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/common.sh
. packaging/windows/qt_for_windows.sh

if [ -n "${GW_QT_WINDOWS_TARBALL:-}" ] && ! qtw_ready; then
  ensure_packages "${QT_WINDOWS_SEED_PACKAGES[@]}"
  qtw_seed "$GW_QT_WINDOWS_TARBALL" || true
fi
if [ "${1:-}" = --if-cached ]; then
  ensure_packages "$QT_PACKAGE"
  qtw_ready || { say "No Qt for Windows in $(qtw_prefix)"; exit "$GW_EXIT_NO_QT_WINDOWS"; }
fi
ensure_packages "${RUN_PACKAGES[@]}" "${WINDOWS_BUILD_PACKAGES[@]}"
[ "$(id -u)" -eq 0 ] || GW_SUDO=sudo
qtw_build
if [ "${1:-}" = --pack-qt ]; then
  qtw_pack "${2:?"--pack-qt needs a file name like qt-windows.tar.xz"}"
  exit 0
fi

# The pictures come from the native generator, so the .exe carries the very
# bytes the Linux program does; the measured points' CSV comes from there too.
configure_and_build build asset_pictures
configure_and_build build points_csv
qt_prefix=$(qtw_prefix)
configure_and_build "$GW_WINDOWS_DIR" gravitationswellen -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$QTW_TOOLCHAIN" -DGW_HOST_PICTURES="$PWD/build/assets"

dist=$GW_WINDOWS_DIR/dist
rm -rf "$dist"
mkdir -p "$dist/Lizenzen"
x86_64-w64-mingw32-strip -o "$dist/gravitationswellen.exe" "$GW_WINDOWS_DIR/gravitationswellen.exe"
points_files=$(points_csv_files)
[ -n "$points_files" ] || die "the catalogues name no measured points' CSV file (points.file)"
for name in $points_files; do
  cp "build/assets/$name" "$dist/$name"
done
{
  cat packaging/copyright
  printf '\n\nGNU General Public License, version 3:\n\n'
  cat /usr/share/common-licenses/GPL-3
} >"$dist/Lizenzen/Gravitationswellen.txt"
{
  printf 'The program is linked statically with Qt %s (Core, Gui, Widgets), built from\n' "$(qtw_version)"
  printf "Debian's source package qt6-base %s without changes, under the\n" "$(qt_package_version)"
  printf 'GNU Lesser General Public License, version 3. That source is available from\n'
  printf 'Debian (apt-get source qt6-base) and from https://download.qt.io/.\n\n'
  cat /usr/share/common-licenses/LGPL-3
} >"$dist/Lizenzen/Qt.txt"
cp /usr/share/doc/fonts-liberation2/copyright "$dist/Lizenzen/Liberation-Schriften.txt"
size=$(du -k "$dist/gravitationswellen.exe" | cut -f1)
say "The Windows program: $dist/gravitationswellen.exe ($((size / 1024)) MB), licences in $dist/Lizenzen/, the measured points in $dist/: $(echo $points_files)"
