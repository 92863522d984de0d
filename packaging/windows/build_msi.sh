#!/usr/bin/env bash
# Makes the Windows installer build-windows/gravitationswellen-<version>-x64.msi
# from the program that build_exe.sh made (built first when missing or older
# than the sources' last build).
#   packaging/windows/build_msi.sh                   the version of the sources
#   packaging/windows/build_msi.sh --version 1.0.1   another version number
#                                                    (to try an upgrade)
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/common.sh

version=""
if [ "${1:-}" = --version ]; then
  version=${2:?"--version needs a number like 1.0.1"}
  [[ $version =~ ^[0-9]+\.[0-9]+(\.[0-9]+)?$ ]] || die "not a version number: $version"
fi
ensure_packages "${INSTALLER_PACKAGES[@]}"
[ -n "${GW_SKIP_EXE_BUILD:-}" ] || packaging/windows/build_exe.sh
dist=$GW_WINDOWS_DIR/dist
[ -f "$dist/gravitationswellen.exe" ] || die "no $dist/gravitationswellen.exe: run packaging/windows/build_exe.sh"

# The version, the product name and the publisher as the program's own
# version information gives them.
config=$GW_WINDOWS_DIR/packaging/windows/gravitationswellen.rc
[ -f "$config" ] || die "no $config: run packaging/windows/build_exe.sh"
field() { sed -n "s/^ *VALUE \"$1\", \"\\(.*\\)\"\$/\\1/p" "$config"; }
[ -n "$version" ] || version=$(field ProductVersion)
product=$(field ProductName)
publisher=$(field CompanyName)
[ -n "$version" ] && [ -n "$product" ] && [ -n "$publisher" ] || die "cannot read the version data in $config"

msi=$GW_WINDOWS_DIR/gravitationswellen-$version-x64.msi
stage "Making $msi"
wixl -a x64 -o "$msi" -D Version="$version" -D ProductName="$product" -D Manufacturer="$publisher" \
  -D Dist="$dist" -D Icon=build/assets/icon.ico packaging/windows/gravitationswellen.wxs >"$GW_WINDOWS_DIR/wixl.log" 2>&1 ||
  { cat "$GW_WINDOWS_DIR/wixl.log" >&2; die "wixl could not make the installer"; }
say "The installer: $msi ($(du -h "$msi" | cut -f1))"
