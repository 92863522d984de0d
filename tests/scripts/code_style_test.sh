#!/bin/bash
# Every C and C++ file of the source tree is formatted as .clang-format says.
# Usage: code_style_test.sh <source tree>
set -uo pipefail
cd "$1" || exit 1
mapfile -d '' files < <(find app assets bench model overlay packaging tests web \
  -path web/firefox/node_modules -prune -o -path bench/web/lighthouse/node_modules -prune -o \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print0)
[ "${#files[@]}" -gt 50 ] || { echo "FAIL: only ${#files[@]} source files found"; exit 1; }
out=$(clang-format --dry-run --Werror "${files[@]}" 2>&1)
rc=$?
[ "$rc" -eq 0 ] || { printf '%s\n' "$out" | grep 'error:' | head -20; echo "FAIL: files not formatted as .clang-format says (clang-format -i them)"; exit 1; }
echo "PASS: ${#files[@]} files formatted as .clang-format says"
