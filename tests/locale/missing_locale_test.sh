#!/usr/bin/env bash
# A test under a locale that the C library lacks fails at its start, names
# the locale and the command that makes it, and runs no case; under an
# installed one it starts. The same for the scripts' check (locale_problem,
# which xs_launch and the Wine prefixes use).
# Usage: missing_locale_test.sh TEST_PROGRAM[:ARGUMENT]...
#   GoogleTest programs, each with the one argument it needs, if any
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/common.sh"
# No locale of that name exists anywhere, so none can have been made.
missing=xx_YY.UTF-8
advice="localedef -i xx_YY -f UTF-8 $missing"
failures=0
checked=0

# settings | whether the C library can take them
cases=(
  "LC_ALL=$missing LANG=|no"
  "LC_ALL= LC_NUMERIC= LANG=$missing|no"
  "LC_ALL= LANG=C.UTF-8 LC_NUMERIC=$missing|no"
  "LC_ALL=de_DE.UTF-8 LANG=$missing|yes"
  "LC_ALL=C LANG=|yes"
)
for entry in "$@"; do
  program=${entry%%:*} arguments=()
  [[ $entry == *:* ]] && arguments=("${entry#*:}")
  for row in "${cases[@]}"; do
    read -r -a settings <<<"${row%|*}"
    loads=${row#*|}
    # No case runs: only the check at the start decides the exit code.
    out=$(env "${settings[@]}" QT_QPA_PLATFORM=offscreen "$program" "${arguments[@]}" --gtest_filter=-* 2>&1)
    rc=$?
    checked=$((checked + 1))
    if [ "$loads" = yes ]; then
      [ "$rc" -eq 0 ] && continue
      echo "FAIL: $(basename "$program") under ${settings[*]}: exit code $rc, expected 0: $out"
    else
      [ "$rc" -ne 0 ] && grep -qF -- "$advice" <<<"$out" && ! grep -q '^\[ RUN' <<<"$out" && continue
      echo "FAIL: $(basename "$program") under ${settings[*]}: exit code $rc, expected a failure that names '$advice': $out"
    fi
    failures=$((failures + 1))
  done
done

for row in "${cases[@]}"; do
  read -r -a settings <<<"${row%|*}"
  loads=${row#*|}
  problem=$(locale_problem "${settings[@]}")
  checked=$((checked + 1))
  if [ "$loads" = yes ]; then
    [ -z "$problem" ] && continue
    echo "FAIL: locale_problem ${settings[*]}: '$problem', expected nothing"
  else
    grep -qF -- "$advice" <<<"$problem" && continue
    echo "FAIL: locale_problem ${settings[*]}: '$problem', expected a message naming '$advice'"
  fi
  failures=$((failures + 1))
done

expected=$((($# + 1) * ${#cases[@]}))
[ "$#" -gt 0 ] && [ "$checked" -eq "$expected" ] || { echo "FAIL: $checked of $expected checks made"; exit 1; }
[ "$failures" -eq 0 ] || { echo "FAIL: $failures of $checked checks"; exit 1; }
echo "PASS: $checked checks of missing and installed locales"
