# Wine for the tests of the Windows program: fresh prefixes in a scratch
# folder, no Mono, Gecko or menu entries of the machine's, and a cleanup that
# ends every Wine server and the X session. Sourced after x_session.sh.
#
#   wn_start TOOL...         checks the tools, makes WN_WORK, sets the trap
#   wn_new_prefix NAME LANG  prints a fresh prefix whose user locale is LANG's

WN_WORK=""

wn_cleanup() {
  local prefix
  for prefix in "$WN_WORK"/prefix-*; do
    [ -d "$prefix" ] && WINEPREFIX=$prefix wineserver -k 2>/dev/null
  done
  xs_stop
  [ -n "$WN_WORK" ] && rm -rf "$WN_WORK"
}

wn_start() {
  local tool
  for tool in wine wineboot wineserver "$@"; do
    command -v "$tool" >/dev/null 2>&1 || xs_fail "$tool is missing (Debian packages wine, locales, msitools)"
  done
  WN_WORK=$(mktemp -d)
  trap wn_cleanup EXIT
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" HOME=$WN_WORK/home
  mkdir -p "$HOME"
}

# Wine fixes a prefix's user locale when the prefix is made.
wn_new_prefix() {
  local prefix=$WN_WORK/prefix-$1
  LANG=$2 LC_ALL=$2 WINEPREFIX=$prefix wineboot --init >"$WN_WORK/wineboot-$1.log" 2>&1 ||
    { tail -20 "$WN_WORK/wineboot-$1.log"; xs_fail "wineboot failed for $1"; }
  WINEPREFIX=$prefix wineserver -w
  echo "$prefix"
}
