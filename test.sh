#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in build/, once
# under the address and undefined-behaviour sanitizers in build-asan/, then
# the README's commands on freshly made Debian 12 and 13 roots, and the Debian
# package on a Debian 12 root.
#   ./test.sh --build-only   installs and builds build/ with its tests, runs nothing
#   GW_NO_FRESH_ROOT=1       leaves out the fresh roots (set inside one, where
#                            tests/fresh_root/debian13_suite.sh runs this script)
set -euo pipefail
cd "$(dirname "$0")"
. scripts/common.sh
ensure_packages "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
# The tests never reach the network: the one package they unpack is fetched
# here, once.
tests/assets/second_liberation.sh fetch || exit 1

configure_and_build build all -DBUILD_TESTING=ON
[ "${1:-}" = --build-only ] && exit 0

status=0
stage "Running the tests in build"
ctest --test-dir build --output-on-failure -j "$(nproc)" || status=1

configure_and_build build-asan all -DBUILD_TESTING=ON -DGW_SANITIZE=ON
stage "Running the tests in build-asan"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" \
  ctest --test-dir build-asan --output-on-failure -j "$(nproc)" || status=1

if [ -n "${GW_NO_FRESH_ROOT:-}" ]; then
  say "Fresh Debian roots left out (GW_NO_FRESH_ROOT is set)."
  exit $status
fi
stage "Cleaning up a fresh root under an awkward path"
tests/fresh_root/cleanup_test.sh || status=1
stage "Trying the README's commands on a fresh Debian root"
tests/fresh_root/fresh_root_test.sh bookworm || status=1
stage "Trying ./run.sh on a fresh Debian 13 root"
tests/fresh_root/fresh_root_test.sh trixie --window-only || status=1

configure_and_build build package -DBUILD_TESTING=ON
stage "Installing, starting and removing the package on a fresh Debian root"
tests/fresh_root/package_test.sh bookworm build/gravitationswellen_*_*.deb build/assets/info.bmp || status=1
exit $status
