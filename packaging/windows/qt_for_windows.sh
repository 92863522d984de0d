# Builds a static Qt for 64-bit Windows from Debian's own qt6-base source, the
# release of the host's Qt tools, once; later calls reuse it. Sourced by
# build_exe.sh after scripts/common.sh.
#
#   qtw_prefix               prints where the Qt for Windows is (or will be)
#   qtw_ready                true when it is complete
#   qtw_build                fetches the source and builds it (an hour on two cores)
#   qtw_seed TARBALL         unpacks a prefix packed by qtw_pack instead, when
#                            it fits; says loudly why not otherwise
#   qtw_pack TARBALL         packs the complete prefix, its stamp with it

QTW_CACHE=${GW_QT_WINDOWS_CACHE:-$GW_CACHE_ROOT/qt-windows}
QTW_TOOLCHAIN=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/mingw-w64-x86_64.cmake

# Only Core, Gui and Widgets with the windows platform plugin and the
# styles; the GDI and FreeType font engines (the program chooses FreeType;
# no DirectWrite), Qt's own copies of the libraries; accessibility stays on
# for UI Automation. Then the options for CMake, after "--". The paths of
# this machine (the prefix, the toolchain file) are added where configure
# runs.
QTW_OPTIONS=(-release -static -static-runtime -xplatform win32-g++ -qt-host-path /usr -nomake examples
  -nomake tests -no-opengl -no-dbus -no-direct2d -no-feature-directwrite -no-icu -no-openssl -no-glib
  -no-fontconfig -no-feature-sql -no-feature-network -no-feature-testlib -no-feature-printsupport
  -no-feature-concurrent -no-feature-vulkan -no-feature-tabletevent -qt-zlib -qt-libpng -qt-libjpeg
  -qt-pcre -qt-freetype -qt-harfbuzz -qt-doubleconversion)
QTW_CMAKE_OPTIONS=(-G Ninja -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DFEATURE_directwrite=OFF)

# The host's Qt release without Debian's revision, e.g. 6.4.2+dfsg.
qtw_version() { qt_package_version | sed -e 's/^[0-9]*://' -e 's/-[^-]*$//'; }

qtw_prefix() { printf '%s/%s/prefix\n' "$QTW_CACHE" "$(qtw_version)"; }

# The prefix is complete only when its stamp is there: an interrupted build
# leaves none and is resumed.
qtw_ready() { [ -f "$(qtw_prefix)/.complete" ]; }

# What a prefix's stamp holds once it is complete: the Qt release it was
# built from and a hash of how it was configured (the options above and the
# toolchain file), so that a prefix made elsewhere shows whether it fits.
qtw_stamp() {
  local options
  options=$({ printf '%s\n' "${QTW_OPTIONS[@]}" -- "${QTW_CMAKE_OPTIONS[@]}"; cat "$QTW_TOOLCHAIN"; } |
    sha256sum | cut -d' ' -f1)
  printf 'release=%s\noptions=%s\n' "$(qtw_version)" "$options"
}

# apt-get source needs deb-src entries: the machine's own deb822 sources with
# the type changed, in a file of ours (nothing of the machine's is edited).
qtw_enable_sources() {
  local list=/etc/apt/sources.list.d/gravitationswellen-deb-src.sources
  apt-get indextargets --format '$(IDENTIFIER)' 2>/dev/null | grep -qx Sources && return 0
  [ -f /etc/apt/sources.list.d/debian.sources ] ||
    die "apt-get source needs deb-src entries: add them for the machine's Debian mirror, then start again."
  stage "Adding source entries for Debian's mirror ($list)"
  sed -n -e 's/^Types:.*/Types: deb-src/' -e '/^#/d' -e p /etc/apt/sources.list.d/debian.sources | ${GW_SUDO:-} tee "$list" >/dev/null
  ${GW_SUDO:-} apt-get update -q >"$QTW_CACHE/apt-source.log" 2>&1 ||
    { show_log_excerpt "$QTW_CACHE/apt-source.log" '^(E|W|Err):'; die "apt-get update failed with the source entries."; }
}

qtw_fetch_source() {
  local version=$1 dir=$2
  [ -f "$dir/src/configure" ] && return 0
  qtw_enable_sources
  stage "Fetching Debian's qt6-base $version source"
  rm -rf "$dir/download" "$dir/src"
  mkdir -p "$dir/download"
  (cd "$dir/download" && apt-get source -q --download-only "qt6-base=$(qt_package_version)") \
    >"$dir/fetch.log" 2>&1 || { show_log_excerpt "$dir/fetch.log" '^(E|W|Err):'; die "apt-get source qt6-base failed."; }
  (cd "$dir/download" && dpkg-source --no-check -x ./*.dsc "$dir/src") >>"$dir/fetch.log" 2>&1 ||
    { show_log_excerpt "$dir/fetch.log" 'error'; die "Unpacking the qt6-base source failed."; }
  # dpkg-source leaves a link to the tarball beside the unpacked tree.
  rm -rf "$dir/download" "$dir"/qt6-base_*
}

qtw_build() {
  qtw_ready && return 0
  local version dir
  version=$(qtw_version)
  [ -n "$version" ] || die "$QT_PACKAGE is not installed: its release decides which Qt source is built."
  dir=$QTW_CACHE/$version
  mkdir -p "$dir"
  exec 8>"$dir/.lock"
  flock 8
  qtw_ready && return 0
  qtw_fetch_source "$version" "$dir"
  if [ ! -f "$dir/build/build.ninja" ]; then
    stage "Configuring Qt $version for Windows (static, MinGW-w64)"
    rm -rf "$dir/build"
    mkdir -p "$dir/build"
    (cd "$dir/build" && "$dir/src/configure" -prefix "$dir/prefix" "${QTW_OPTIONS[@]}" -- \
      "${QTW_CMAKE_OPTIONS[@]}" -DCMAKE_TOOLCHAIN_FILE="$QTW_TOOLCHAIN") \
      >"$dir/configure.log" 2>&1 || {
      show_log_excerpt "$dir/configure.log" 'CMake Error|ERROR|Error'
      rm -rf "$dir/build"
      die "Configuring Qt for Windows failed (full log: $dir/configure.log)."
    }
  fi
  : >"$dir/build.log"
  local rc=0
  cmake --build "$dir/build" --parallel "$(nproc)" 2>&1 |
    build_progress "$dir/build.log" "Qt $version for Windows" "about an hour on two cores, only once" || rc=$?
  [ "$rc" -eq 0 ] || { show_log_excerpt "$dir/build.log" 'error|FAILED'; die "Building Qt for Windows failed (full log: $dir/build.log)."; }
  rm -rf "$dir/prefix"
  cmake --install "$dir/build" >"$dir/install.log" 2>&1 ||
    { show_log_excerpt "$dir/install.log" 'Error'; die "Installing Qt for Windows failed (log: $dir/install.log)."; }
  # Kept: the source (for the licence notice) and the prefix; the object files go.
  rm -rf "$dir/build"
  qtw_stamp >"$dir/prefix/.complete"
  say "    Qt for Windows is in $dir/prefix"
}

# qtw_misfit TARBALL REASON...: the loud word that a packed prefix is not used.
qtw_misfit() {
  local tarball=$1
  shift
  not_run_banner "the Qt for Windows packed in $tarball is not used:" "$@" \
    "The Windows program is built and tested as without it."
}

# Packs made before stamps named the release and the options carry an empty
# stamp; the ones whose making is known are named here by their sha256, with
# the stamp their build would have written. The first: Qt 6.4.2+dfsg from
# Debian 12's qt6-base, configured by this file as it stood at 07dc409,
# whose options and toolchain file are those hashed below.
QTW_KNOWN_PACKS=(
  "88a4af62773ddd36541f559f941d53fb54d7ad6a7c022ba8ffd943d20e2230cb release=6.4.2+dfsg options=1f505bc67c221cf92b2d05cfe1c0bc8d5a258cf510396e7bcabaaddd8d6c8698"
)

# The stamp a known pack without one stands for; nothing for any other.
qtw_known_stamp() {
  local sum entry fields
  sum=$(sha256sum "$1" | cut -d' ' -f1)
  for entry in "${QTW_KNOWN_PACKS[@]}"; do
    read -r -a fields <<<"$entry"
    [ "${fields[0]}" = "$sum" ] && { printf '%s\n' "${fields[@]:1}"; return 0; }
  done
}

qtw_seed() {
  local tarball=$1 version dir stamp part
  qtw_ready && return 0
  [ -f "$tarball" ] || { qtw_misfit "$tarball" "there is no such file."; return 1; }
  version=$(qtw_version)
  [ -n "$version" ] || die "$QT_PACKAGE is not installed: its release decides which Qt for Windows fits."
  # The stamp is read first; only a prefix that fits is unpacked.
  stamp=$(tar -xJOf "$tarball" prefix/.complete 2>/dev/null) ||
    { qtw_misfit "$tarball" "it holds no prefix/.complete, or it cannot be read."; return 1; }
  [ -n "$stamp" ] || stamp=$(qtw_known_stamp "$tarball")
  if [ "$stamp" != "$(qtw_stamp)" ]; then
    local held needed
    mapfile -t held <<<"${stamp:-(nothing: packed before stamps named the release and options)}"
    mapfile -t needed < <(qtw_stamp)
    qtw_misfit "$tarball" "its stamp says" "${held[@]/#/  }" "where this source tree and this machine's Qt need" \
      "${needed[@]/#/  }"
    return 1
  fi
  dir=$QTW_CACHE/$version
  mkdir -p "$dir"
  exec 8>"$dir/.lock"
  flock 8
  qtw_ready && return 0
  stage "Unpacking the Qt for Windows from $tarball"
  part=$(mktemp -d "$dir/seed.XXXXXX")
  tar -xJf "$tarball" -C "$part" prefix ||
    { rm -rf "$part"; qtw_misfit "$tarball" "it cannot be unpacked into $dir."; return 1; }
  # A known pack's stamp is written out, so the prefix names what it is.
  printf '%s\n' "$stamp" >"$part/prefix/.complete"
  # Moved into place whole, so a prefix is there with its stamp or not at all.
  rm -rf "$dir/prefix"
  mv "$part/prefix" "$dir/prefix"
  rm -rf "$part"
  say "    Qt for Windows is in $dir/prefix"
}

qtw_pack() {
  local tarball=$1 prefix
  prefix=$(qtw_prefix)
  qtw_ready || die "no complete Qt for Windows in $prefix to pack."
  [ "$(cat "$prefix/.complete")" = "$(qtw_stamp)" ] ||
    die "the stamp of $prefix does not name this source tree's release and options; build it again (delete it, then run packaging/windows/build_exe.sh)."
  stage "Packing $prefix into $tarball"
  tar -cJf "$tarball" -C "$(dirname "$prefix")" prefix || die "cannot write $tarball"
  say "    $tarball, sha256 $(sha256sum "$tarball" | cut -d' ' -f1)"
}
