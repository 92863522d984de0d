#!/bin/bash
# A build that fails under run.sh's and test.sh's shell settings still says
# what went wrong: the compiler's error line, then what to do, and a non-zero
# end. Builds a one-file project with an error in a scratch folder.
set -uo pipefail
common=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src"
cat >"$work/src/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(broken CXX)
add_executable(broken broken.cpp)
CMAKE
printf 'int main() { return undeclared_name; }\n' >"$work/src/broken.cpp"

output=$(cd "$work/src" && bash -c 'set -euo pipefail; . "$1"; configure_and_build "$2" all' \
  _ "$common" "$work/out" 2>&1)
status=$?
printf '%s\n' "$output"
. "$common"
[ "$status" -ne 0 ] || fail "the failed build ended with status 0"
grep -q "undeclared_name" <<<"$output" || fail "the compiler's error line was not shown"
grep -q "^Error: Building $work/out failed" <<<"$output" || fail "no advice after the failed build"
echo "PASS"
