#!/usr/bin/env bash
# Builds the browser edition: installs what is missing, builds the native
# program's pictures and the module in build/, and puts together
#   build/web/site/                     the folder for any web server
#   build/web/gravitationswellen.html   the single file for file://
#   build/web/gravitationswellen-scorm.zip  the single file for a learning platform
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
ensure_packages "${RUN_PACKAGES[@]}" "${WEB_PACKAGES[@]}"
configure_and_build build web_scorm  # after web_site, whose single file it packs
[ -f build/web/site/index.html ] && [ -f build/web/gravitationswellen.html ] &&
  [ -f build/web/gravitationswellen-scorm.zip ] ||
  die "The browser edition was not built: see build/configure.log for what is missing."
say "The folder: build/web/site/  The single file: build/web/gravitationswellen.html"
say "For a learning platform (SCORM 1.2): build/web/gravitationswellen-scorm.zip"
