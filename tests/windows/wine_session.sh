# Wine for the tests of the Windows program: fresh prefixes in a scratch
# folder, no Mono, Gecko or menu entries of the machine's, and a cleanup that
# ends every Wine server and the X session. Sourced after x_session.sh.
#
#   wn_start TOOL...         checks the tools, makes WN_WORK, sets the trap
#   wn_new_prefix NAME LANG  makes a fresh prefix whose user locale is LANG's
#                            and sets WN_PREFIX to it; a failure ends the test
#   wn_wait_info_page COMPOSE [SECONDS] [LANGUAGE]
#                            waits until the launched program shows its
#                            information page (German, or LANGUAGE's)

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

# The prefix's region settings are LANG's when it is made; Wine writes them
# again whenever a process starts under another locale. Called in the
# test's own shell, not in $(...), so that a failure ends the test.
wn_new_prefix() {
  local prefix=$WN_WORK/prefix-$1 problem
  WN_PREFIX=""
  # Wine takes the region settings from the C library's locale: without
  # LANG's locale a German prefix would quietly get "C"'s.
  problem=$(locale_problem LANG="$2" LC_ALL="$2")
  [ -z "$problem" ] || xs_fail "$problem"
  LANG=$2 LC_ALL=$2 WINEPREFIX=$prefix wineboot --init >"$WN_WORK/wineboot-$1.log" 2>&1 ||
    { tail -20 "$WN_WORK/wineboot-$1.log" >&2; xs_fail "wineboot failed for the prefix $1"; }
  WINEPREFIX=$prefix wineserver -w
  WN_PREFIX=$prefix
}

# The information page (its picture's visible 1000 x 570 at (16, 40) of the
# window) on the screen, before anything is clicked.
wn_wait_info_page() {
  local what=info${3:+:$3}
  local page=$WN_WORK/$what-shown.png
  if [ ! -f "$page" ]; then
    "$1" "$what" "$WN_WORK/$what.png" || xs_fail "cannot compose the information page"
    convert "$WN_WORK/$what.png" -crop 1000x570+0+0 +repage "$page" || xs_fail "cannot crop the information page"
  fi
  xs_wait_region $((XS_X + 16)) $((XS_Y + 40)) "$page" "${2:-10}" ||
    xs_fail "the program does not show its information page ($XS_LAST_DIFF pixels differ)"
}
