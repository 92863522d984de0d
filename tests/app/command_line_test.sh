#!/usr/bin/env bash
# --help and --version answer on standard output and end with 0, with no
# display and no window: the help in the language chosen (the locale or
# --lang), listing every option the manual page lists; the version the
# project's own. Another option beside them changes nothing.
# Usage: command_line_test.sh PROGRAM VERSION MANUAL_TEMPLATE
set -u
# Lengths in characters.
export LC_ALL=C.UTF-8
program=$1 version=$2 manual=$3
failures=0
fail_case() { echo "FAIL $1"; failures=$((failures + 1)); }

# Every option the manual's synopsis names (\-\-view, ...), which the help
# must list too; none found means the template was not read.
mapfile -t options < <(grep -o '\\-\\-[a-z]*' "$manual" | sed 's/\\//g' | sort -u)
[ "${#options[@]}" -ge 7 ] || fail_case "only ${#options[@]} options found in $manual"

# answer NAME EXPECTED_FIRST_LINE ENV... -- ARGUMENTS...: no DISPLAY, no
# platform, so a window could not even be tried without an error.
answer() {
  local name=$1 first=$2 out err rc option
  shift 2
  local env=()
  while [ "$1" != -- ]; do env+=("$1"); shift; done
  shift
  out=$(mktemp) err=$(mktemp)
  env -i HOME="${HOME:-/tmp}" PATH="$PATH" "${env[@]}" "$program" "$@" >"$out" 2>"$err" </dev/null
  rc=$?
  if [ "$rc" -ne 0 ]; then
    fail_case "$name: exit code $rc, expected 0; stderr: $(head -3 "$err")"
  elif [ -s "$err" ]; then
    fail_case "$name: wrote on standard error: $(head -3 "$err")"
  elif [ "$(head -1 "$out")" != "$first" ]; then
    fail_case "$name: first line \"$(head -1 "$out")\", expected \"$first\""
  elif [ "$first" != "gravitationswellen $version" ]; then
    local before=$failures line
    for option in "${options[@]}"; do
      grep -q -- "^  $option\\b" "$out" || fail_case "$name: the help does not list $option"
    done
    # Characters, not bytes: bash counts them in a UTF-8 locale.
    while IFS= read -r line; do
      [ "${#line}" -le 79 ] || fail_case "$name: ${#line} columns: $line"
    done < <(cat "$out")
    [ "$failures" -eq "$before" ] && echo "ok   $name: $(wc -l <"$out") lines"
  else
    echo "ok   $name: $(cat "$out")"
  fi
  rm -f "$out" "$err"
}

answer help-de "Aufruf: gravitationswellen [OPTION …]" LC_ALL=de_DE.UTF-8 -- --help
answer help-en "Usage: gravitationswellen [OPTION...]" LC_ALL=de_DE.UTF-8 -- --lang en --help
answer help-en-locale "Usage: gravitationswellen [OPTION...]" LC_ALL=en_US.UTF-8 -- -h
answer help-with-presets "Aufruf: gravitationswellen [OPTION …]" LC_ALL=de_DE.UTF-8 -- \
  --view chart --value 2,0E-12 --help
answer version "gravitationswellen $version" LC_ALL=de_DE.UTF-8 -- --version
answer version-first "gravitationswellen $version" LANG=C.UTF-8 -- --version --help

exit $((failures > 0))
