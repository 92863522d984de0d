# Shared set-up for run.sh and test.sh: install what is missing, then build.
# Sourced, not run.

# Debian packages the program needs to build and start.
RUN_PACKAGES=(cmake g++ make qt6-base-dev fonts-liberation)
# Extra packages the tests and benchmarks need.
TEST_PACKAGES=(libgtest-dev libbenchmark-dev xvfb xauth xdotool openbox x11-utils imagemagick tesseract-ocr
  python3-pyatspi at-spi2-core dbus dbus-x11)

die() { printf '%s\n' "$*" >&2; exit 1; }

missing_packages() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || printf '%s\n' "$p"
  done
}

# Installs the named Debian packages that are not installed yet; silent when all are.
ensure_packages() {
  command -v dpkg-query >/dev/null 2>&1 || die "dpkg-query fehlt: dieses Skript braucht Debian 12 (or install by hand: $*)."
  local missing
  mapfile -t missing < <(missing_packages "$@")
  [ "${#missing[@]}" -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || die "Missing packages (${missing[*]}) and no sudo: run 'apt-get install ${missing[*]}' as root."
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq >/dev/null \
    || die "apt-get update failed: check the package sources, then run 'apt-get install ${missing[*]}'."
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null \
    || die "apt-get install failed for: ${missing[*]}."
}

# configure_and_build DIR TARGET [cmake options...]: out-of-tree, incremental,
# quiet when up to date.
configure_and_build() {
  local dir=$1 target=$2; shift 2
  mkdir -p "$dir"
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >"$dir/configure.log" 2>&1 \
      || { cat "$dir/configure.log" >&2; rm -f "$dir/CMakeCache.txt"; die "Configuring $dir failed (log above)."; }
  fi
  cmake --build "$dir" --target "$target" --parallel "$(nproc)" -- --no-print-directory -s >"$dir/build.log" 2>&1 \
    || { cat "$dir/build.log" >&2; die "Building $dir failed (log above)."; }
}
