#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in build/, once
# under the address and undefined-behaviour sanitizers in build-asan/.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/common.sh
ensure_packages "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

status=0
configure_and_build build all
ctest --test-dir build --output-on-failure -j "$(nproc)" || status=1

configure_and_build build-asan all -DGW_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" \
  ctest --test-dir build-asan --output-on-failure -j "$(nproc)" || status=1
exit $status
