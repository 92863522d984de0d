#!/bin/bash
# The set-up scripts under either build tool a developer may have chosen with
# CMAKE_GENERATOR: the build works and shows its progress in tenths, and a
# second call with the same options, values with characters that mean
# something to a regular expression among them, does not configure again.
set -uo pipefail
common=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$common"
mkdir -p "$work/src"
cat >"$work/src/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(small CXX)
foreach(i RANGE 1 9)
  file(WRITE ${CMAKE_BINARY_DIR}/part${i}.cpp "int part${i}() { return ${i}; }\n")
  list(APPEND parts ${CMAKE_BINARY_DIR}/part${i}.cpp)
endforeach()
add_executable(small main.cpp ${parts})
CMAKE
printf 'int main() { return 0; }\n' >"$work/src/main.cpp"

build() {
  (cd "$work/src" && bash -c 'set -euo pipefail; . "$1"; shift; configure_and_build "$@"' \
    _ "$common" "$@" 2>&1)
}
odd_value='-DSMALL_NOTE=a+b(c) [d]'
for generator in "Unix Makefiles" Ninja; do
  out=$work/out-${generator// /}
  first=$(CMAKE_GENERATOR=$generator build "$out" all "$odd_value") || fail "$generator: the build failed: $first"
  grep -q "^CMAKE_GENERATOR:INTERNAL=$generator\$" "$out/CMakeCache.txt" || fail "$generator was not used"
  grep -q '^==> Building all' <<<"$first" || fail "$generator: no build stage shown: $first"
  grep -q '^    100%$' <<<"$first" || fail "$generator: no progress in tenths: $first"
  touch "$work/src/main.cpp"
  second=$(CMAKE_GENERATOR=$generator build "$out" all "$odd_value") || fail "$generator: the second build failed: $second"
  ! grep -q 'Configuring' <<<"$second" || fail "$generator: configured again with unchanged options"
  echo "ok: $generator"
done
echo "PASS"
