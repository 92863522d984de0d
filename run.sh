#!/usr/bin/env bash
# Installs what is missing, builds the program, and starts it with the
# options given (./run.sh --view chart --value 2,0E-12); the program itself
# is build/app/gravitationswellen.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/common.sh
ensure_packages "${RUN_PACKAGES[@]}"
configure_and_build build gravitationswellen
# Without a display the program itself says so, in its user's language;
# --help and --version need none.
exec build/app/gravitationswellen "$@"
