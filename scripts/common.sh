# Shared set-up for run.sh and test.sh: install what is missing, then build,
# saying what is going on. Quiet when everything is already in place.
# Sourced, not run.

# The Debian package of Qt's development files; its release decides which
# Qt source the Windows program is built with.
QT_PACKAGE=qt6-base-dev
# Debian packages the program needs to build and start.
RUN_PACKAGES=(cmake g++ make "$QT_PACKAGE" fonts-liberation)
# Extra packages the tests and benchmarks need.
TEST_PACKAGES=(ninja-build libgtest-dev libbenchmark-dev libxtst-dev libxdamage-dev xvfb xauth xdotool openbox
  x11-utils imagemagick tesseract-ocr debootstrap git dpkg-dev file lintian desktop-file-utils appstream
  python3-pyatspi at-spi2-core dbus dbus-x11 locales orca speech-dispatcher espeak-ng clang-format)
# The browser edition (web/build.sh): clang for WebAssembly with wasi-libc
# and libc++, LLVM's archiver for the module's libraries, and Python to put
# the page together, with fontTools and brotli to cut the information page's
# faces down to its letters; for the teacher's page, the QR code library and
# JSZip, which esbuild makes into one script for a browser.
WEB_PACKAGES=(clang lld llvm wasi-libc libc++-dev-wasm32 libclang-rt-dev-wasm32 python3 python3-fonttools
  python3-brotli node-qrcode-generator node-jszip esbuild)
# What its tests add: Node for the module, Chromium through its WebDriver,
# Firefox ESR through WebDriver BiDi (a small client on python3-websocket), WebKit
# through WebKitWebDriver under Xvfb (in TEST_PACKAGES), and the URW fonts,
# which the font tests give a browser alone, as a machine without Liberation;
# zbarimg reads the teacher's page's QR code back, pdfinfo its printout's pages.
WEB_TEST_PACKAGES=(nodejs chromium chromium-driver python3-selenium python3-pil firefox-esr
  python3-websocket webkit2gtk-driver fonts-urw-base35 zbar-tools poppler-utils)
# What the Windows program's cross build adds: MinGW-w64, Ninja, the tools
# that fetch and unpack Debian's Qt source, the faces the program carries.
WINDOWS_BUILD_PACKAGES=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 ninja-build dpkg-dev perl
  fonts-liberation2)
# What unpacking a Qt for Windows packed elsewhere needs (GW_QT_WINDOWS_TARBALL).
QT_WINDOWS_SEED_PACKAGES=("$QT_PACKAGE" xz-utils)
# What the Windows installer is made with.
INSTALLER_PACKAGES=(wixl msitools)
# What the tests of the Windows program add: Wine, the resource tools, the
# cross compiler for the small helper programs they run under Wine.
WINDOWS_TEST_PACKAGES=(wine icoutils binutils-mingw-w64-x86-64 g++-mingw-w64-x86-64-posix)

# What the scripts keep outside the clone, for every clone of the user's:
# downloads, the pristine Debian roots, the Qt for Windows.
GW_CACHE_ROOT=${XDG_CACHE_HOME:-$HOME/.cache}/gravitationswellen
# The cross build of the Windows program: the program and its licences in
# dist/, the installers beside it.
GW_WINDOWS_DIR=build-windows
# The exit code of "packaging/windows/build_exe.sh --if-cached" when no Qt
# for Windows has been built yet, so nothing was built.
GW_EXIT_NO_QT_WINDOWS=3

# The measured points' CSV files the build writes into build/assets/, one
# per catalogue under the name the catalogue gives it (points.file), the
# German one first; one name a line. SOURCE_DIR is the clone (default: .).
points_csv_files() {
  local texts=${1:-.}/texts/catalogues catalogue
  local name='s/^ *"points\.file": *"\([^"]*\)",\{0,1\}$/\1/p'
  sed -n "$name" "$texts/de.json"
  for catalogue in "$texts"/*.json; do
    [ "$catalogue" = "$texts/de.json" ] || sed -n "$name" "$catalogue"
  done
}

# The installed release of $QT_PACKAGE, e.g. 6.4.2+dfsg-10; empty when none is.
qt_package_version() { dpkg-query -W -f='${Version}' "$QT_PACKAGE" 2>/dev/null; }

# Where the scripts keep their logs (apt's before the first build folder exists).
GW_LOG_DIR=${GW_LOG_DIR:-build}

say() { printf '%s\n' "$*"; }
stage() { printf '==> %s\n' "$*"; }
die() { printf 'Error: %s\n' "$*" >&2; exit 1; }
# A test's failure: the line on standard error, then the end of the test.
fail() { printf 'FAIL: %s\n' "$*" >&2; exit 1; }

# not_run_banner LINE...: says loudly, in a box of its own, that a stage
# did not run and why; the first line follows "NOT RUN: ".
not_run_banner() {
  local line rule
  rule=$(printf '#%.0s' $(seq 72))
  printf '%s\n' "$rule"
  printf '# NOT RUN: %s\n' "$1"
  shift
  for line in "$@"; do printf '# %s\n' "$line"; done
  printf '%s\n' "$rule"
}

# show_log_excerpt LOG PATTERN: the lines of LOG that match PATTERN, with a
# little context, or its tail when none match.
show_log_excerpt() {
  local log=$1 pattern=$2 excerpt
  excerpt=$(grep -E -A3 -- "$pattern" "$log" 2>/dev/null | head -40)
  [ -n "$excerpt" ] || excerpt=$(tail -25 "$log")
  printf '%s\n' "----- $log" "$excerpt" "-----" >&2
}

missing_packages() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || printf '%s\n' "$p"
  done
}

# Reads apt-get's output with APT::Status-Fd=1: status lines become one
# progress line per tenth, everything else goes to the log.
apt_progress() {
  local log=$1 line kind pct step last_dl=0 last_pm=0
  while IFS= read -r line; do
    case $line in
      dlstatus:* | pmstatus:*)
        kind=${line%%:*}
        pct=${line#*:*:}; pct=${pct%%:*}; pct=${pct%%.*}
        [[ $pct =~ ^[0-9]+$ ]] || continue
        step=$((pct / 10 * 10))
        if [ "$kind" = dlstatus ] && [ "$step" -gt "$last_dl" ]; then
          last_dl=$step; say "    downloading: $step%"
        elif [ "$kind" = pmstatus ] && [ "$step" -gt "$last_pm" ]; then
          last_pm=$step; say "    installing: $step%"
        fi
        ;;
      "Need to get "*) say "    ${line%.}."; printf '%s\n' "$line" >>"$log" ;;
      *) printf '%s\n' "$line" >>"$log" ;;
    esac
  done
}

# root_prefix ARRAY ADVICE: sets ARRAY to what goes before a command that
# needs root: nothing for root, sudo for anyone else; without sudo, dies
# with ADVICE.
root_prefix() {
  local -n prefix=$1
  prefix=()
  [ "$(id -u)" -eq 0 ] && return 0
  command -v sudo >/dev/null 2>&1 || die "$2"
  prefix=(sudo)
}

# Installs the named Debian packages that are not installed yet; silent when all are.
ensure_packages() {
  command -v dpkg-query >/dev/null 2>&1 ||
    die "dpkg-query is missing: these scripts need Debian 12 or 13 (or Ubuntu 22.04 or later); elsewhere install by hand: $*"
  local missing
  mapfile -t missing < <(missing_packages "$@")
  [ "${#missing[@]}" -eq 0 ] && return 0
  local sudo=()
  root_prefix sudo "Missing Debian packages and no sudo: ask an administrator to run 'apt-get install ${missing[*]}', then start this script again."
  mkdir -p "$GW_LOG_DIR"
  local log="$GW_LOG_DIR/apt.log"
  : >"$log"
  stage "Installing ${#missing[@]} Debian packages: ${missing[*]}"
  say "    updating the package lists"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q >>"$log" 2>&1 || {
    show_log_excerpt "$log" '^(E|W|Err):'
    die "apt-get update failed: check the network and the package sources in /etc/apt/, then start this script again."
  }
  # The callers run under "set -e -o pipefail": a failing pipeline is caught
  # here, so that the log excerpt and the advice are printed before the end.
  local rc=0
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    -o APT::Status-Fd=1 "${missing[@]}" 2>&1 | apt_progress "$log" || rc=$?
  [ "$rc" -eq 0 ] || {
    show_log_excerpt "$log" '^(E|W|Err):'
    die "apt-get install failed (log above): mend what it names, or run 'apt-get install ${missing[*]}' by hand, then start this script again."
  }
  say "    done"
}

# Does the cache in DIR already hold every -DNAME=VALUE of the arguments?
cache_has_options() {
  local cache=$1/CMakeCache.txt arg name value
  [ -f "$cache" ] || return 1
  shift
  for arg in "$@"; do
    [[ $arg == -D*=* ]] || continue
    name=${arg#-D}; value=${name#*=}; name=${name%%=*}; name=${name%%:*}
    # Compared as plain text: a value may hold characters that mean something to grep -E.
    GW_N=$name GW_V=$value awk 'BEGIN { n = ENVIRON["GW_N"]; v = ENVIRON["GW_V"] }
      index($0, n) == 1 { rest = substr($0, length(n) + 1)
        if (rest ~ /^(:[A-Z]+)?=/ && substr(rest, index(rest, "=") + 1) == v) found = 1 }
      END { exit !found }' "$cache" || return 1
  done
}

# Reads the build tool's output: once real work shows up, says so and then
# prints a line per tenth of the build; the rest goes to the log. Make prints
# "[ nn%] ...", Ninja "[n/m] ...".
build_progress() {
  local log=$1 what=$2 note=${3:-the first build takes a few minutes} line pct step last=0 started=0
  while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    if [[ $line =~ ^\[\ *([0-9]+)%\]\ (.*)$ ]]; then
      pct=${BASH_REMATCH[1]}
    elif [[ $line =~ ^\[([0-9]+)/([0-9]+)\]\ (.*)$ ]] && [ "${BASH_REMATCH[2]}" -gt 0 ]; then
      pct=$((BASH_REMATCH[1] * 100 / BASH_REMATCH[2]))
    else
      continue
    fi
    case ${BASH_REMATCH[-1]} in "Built target "* | "Automatic MOC"* | "Automatic RCC"*) continue ;; esac
    if [ "$started" -eq 0 ]; then
      started=1
      stage "Building $what ($note)"
    fi
    step=$((pct / 10 * 10))
    [ "$step" -gt "$last" ] && { last=$step; say "    $step%"; }
  done
}

# configure_and_build DIR TARGET [cmake options...]: out-of-tree and
# incremental; configures again only when an option asked for differs.
configure_and_build() {
  local dir=$1 target=$2; shift 2
  mkdir -p "$dir"
  if ! cache_has_options "$dir" "$@"; then
    stage "Configuring $dir"
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >"$dir/configure.log" 2>&1 || {
      show_log_excerpt "$dir/configure.log" 'CMake (Error|Warning)|Could NOT find'
      rm -f "$dir/CMakeCache.txt"
      die "Configuring $dir failed (full log: $dir/configure.log): install what the lines above name, then start this script again."
    }
  fi
  : >"$dir/build.log"
  local rc=0
  # Make's "Entering directory" lines would only fill the log; other
  # generators (Ninja, from CMAKE_GENERATOR) take no such option.
  local tool_args=()
  grep -q '^CMAKE_GENERATOR:INTERNAL=Unix Makefiles$' "$dir/CMakeCache.txt" && tool_args=(-- --no-print-directory)
  cmake --build "$dir" --target "$target" --parallel "$(nproc)" "${tool_args[@]}" 2>&1 |
    build_progress "$dir/build.log" "$target in $dir" || rc=$?
  [ "$rc" -eq 0 ] || {
    show_log_excerpt "$dir/build.log" ': (fatal )?error|undefined reference|Error [0-9]+|CMake Error'
    die "Building $dir failed (full log: $dir/build.log): if the sources are unchanged, delete $dir and start this script again."
  }
}

# The locales the tests run under, each as LANGUAGE_TERRITORY in UTF-8: the
# German ones as the main case (the C library reads numbers with a comma
# there), the English ones and Arabic for the other separators.
TEST_LOCALES=(de_DE de_AT de_CH en_US en_GB ar_EG)

# locale_available NAME: whether the C library can load the locale NAME
# (de_DE.UTF-8), from LOCPATH where that is set. A missing one it would
# quietly replace by "C", where strtod and printf take the full stop.
locale_available() {
  [ -z "$(LC_ALL=$1 locale charmap 2>&1 >/dev/null)" ]
}

# The tests' locales (NAME.UTF-8) that the system does not have, one a line
# (LOCPATH, a test's private folder, left aside).
missing_locales() {
  local l
  for l in "${TEST_LOCALES[@]}"; do
    (unset LOCPATH; locale_available "$l.UTF-8") || printf '%s\n' "$l.UTF-8"
  done
}

# Makes the tests' locales that are missing, system-wide; silent when all are
# there. Each is also named in /etc/locale.gen, so that locale-gen (run when
# the package locales is upgraded, which rebuilds every locale from that
# list) keeps it.
ensure_locales() {
  local missing l sudo=()
  mapfile -t missing < <(missing_locales)
  [ "${#missing[@]}" -eq 0 ] && return 0
  command -v localedef >/dev/null 2>&1 || die "localedef is missing: install the Debian package locales."
  root_prefix sudo "The locales ${missing[*]} are missing and there is no sudo: ask an administrator to run 'localedef -i de_DE -f UTF-8 de_DE.UTF-8' for each of them, then start this script again."
  mkdir -p "$GW_LOG_DIR"
  local log="$GW_LOG_DIR/locales.log"
  : >"$log"
  stage "Making ${#missing[@]} locales for the tests: ${missing[*]}"
  for l in "${missing[@]}"; do
    # As locale-gen makes it; a warning in the locale's sources is no failure,
    # a locale that still cannot be loaded afterwards is.
    "${sudo[@]}" localedef -i "${l%.UTF-8}" -c -f UTF-8 -A /usr/share/locale/locale.alias "$l" >>"$log" 2>&1 || true
    (unset LOCPATH; locale_available "$l") || {
      show_log_excerpt "$log" '.'
      die "Making the locale $l failed (log: $log): run 'localedef -i ${l%.UTF-8} -f UTF-8 $l' as root, then start this script again."
    }
    # The line as /etc/locale.gen has it: uncommented where it is there,
    # added where it is not.
    "${sudo[@]}" touch /etc/locale.gen
    "${sudo[@]}" sed -i "s/^# *\($l UTF-8\)\$/\1/" /etc/locale.gen
    grep -qx "$l UTF-8" /etc/locale.gen || printf '%s UTF-8\n' "$l" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
  done
  say "    done"
}

# locale_problem [NAME=VALUE...]: with these settings over the environment,
# says which locale variable names a locale that the C library lacks, and how
# to make it; says nothing when every one can be loaded. A test whose
# program ran in "C" instead would see German texts from Qt but the full stop
# in strtod and printf, which no German user has.
locale_problem() {
  local name value
  [ -z "$(env "$@" locale 2>&1 >/dev/null)" ] && return 0
  for name in LC_ALL LC_NUMERIC LC_CTYPE LC_MESSAGES LC_TIME LC_COLLATE LC_MONETARY LANG; do
    value=$(env "$@" printenv "$name")
    [ -n "$value" ] || continue
    [ -z "$(env "$@" LC_ALL="$value" locale charmap 2>&1 >/dev/null)" ] && continue
    # de_DE.UTF-8@euro comes from the source de_DE@euro in the charmap UTF-8.
    local source=${value%%[.@]*} charmap=UTF-8
    [[ $value == *.* ]] && { charmap=${value#*.}; charmap=${charmap%%@*}; }
    [[ $value == *@* ]] && source+=@${value#*@}
    printf '%s\n' "the locale $value ($name) is missing, so the C library would run in \"C\": make it as root with 'localedef -i $source -f $charmap $value' (./test.sh makes the tests' locales)"
    return 0
  done
  printf '%s\n' "a locale the environment names is missing: $(env "$@" locale 2>&1 >/dev/null | head -1)"
}
