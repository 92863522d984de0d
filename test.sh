#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in build/, once
# under the address and undefined-behaviour sanitizers in build-asan/, the
# Windows program under Wine (when the Qt for Windows is built), then the
# README's commands on freshly made Debian 12 and 13 roots, and the Debian
# package on a Debian 12 root.
#   ./test.sh --build-only   installs and builds build/ with its tests, runs nothing
#   GW_NO_FRESH_ROOT=1       leaves out the fresh roots (set inside one, where
#                            tests/fresh_root/debian13_suite.sh runs this script)
#   GW_QT_WINDOWS_TARBALL=F  a Qt for Windows packed by
#                            "packaging/windows/build_exe.sh --pack-qt F" on
#                            another machine, for the Windows stage when none
#                            is built here
set -euo pipefail
cd "$(dirname "$0")"
. scripts/common.sh
ensure_packages "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
# The tests run the program under German, English and Arabic locales; the C
# library must have them, or it would quietly read numbers as in "C".
ensure_locales
# The tests never reach the network: the one package they unpack is fetched
# here, once.
tests/assets/second_liberation.sh fetch || exit 1
# The scripts the browser tests put into the page (axe-core, scorm-again), at the
# versions web/firefox/package-lock.json names
# (npm comes with Debian's nodejs on some systems, as a package of its own on others).
command -v npm >/dev/null 2>&1 || ensure_packages npm
(cd web/firefox && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null) ||
  die "npm ci in web/firefox failed: the npm registry must be reachable once."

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

# The Windows program: its Qt takes an hour to build, so it is tested only
# where packaging/windows/build_exe.sh has built that Qt once, or where
# GW_QT_WINDOWS_TARBALL names one packed elsewhere that fits.
stage "Building and testing the Windows program and its installer under Wine"
windows=0
packaging/windows/build_exe.sh --if-cached || windows=$?
win=$GW_WINDOWS_DIR
case $windows in
  0)
    ensure_packages "${WINDOWS_TEST_PACKAGES[@]}"
    tests/windows/exe_checks.sh "$win/dist" build/assets || status=1
    tests/windows/wine_test.sh "$win/dist/gravitationswellen.exe" \
      build/tests/app/app_compose_dump tests/app/e2e_window.sh build/app/gravitationswellen || status=1
    # The installer, and a newer version of it to upgrade with.
    rm -f "$win"/gravitationswellen-*-x64.msi
    if GW_SKIP_EXE_BUILD=1 packaging/windows/build_msi.sh && msi=$(ls "$win"/gravitationswellen-*-x64.msi) &&
      GW_SKIP_EXE_BUILD=1 packaging/windows/build_msi.sh --version 99.0.0; then
      tests/windows/msi_test.sh "$msi" "$win/gravitationswellen-99.0.0-x64.msi" \
        build/tests/app/app_compose_dump || status=1
    else
      status=1
    fi
    rm -f "$win/gravitationswellen-99.0.0-x64.msi"
    ;;
  "$GW_EXIT_NO_QT_WINDOWS")
    not_run_banner "the Windows program and its installer were neither built nor" \
      "tested: there is no Qt for Windows yet. packaging/windows/build_exe.sh" \
      "builds it once (an hour on two cores); later runs of ./test.sh then" \
      "test the .exe and the .msi too."
    ;;
  *) status=1 ;;
esac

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
