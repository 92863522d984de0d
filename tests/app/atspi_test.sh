#!/usr/bin/env bash
# The running program as a screen reader sees it: a real AT-SPI client
# (python3-pyatspi) on a private session bus walks the program's accessible
# tree, reads the information page and the chart, moves the slider by keys
# and listens for the value-change events; once in German and once in
# English, each under its locale.
# Usage: atspi_test.sh <program>
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)

# Everything below runs on a session bus of its own.
if [ -z "${GW_ATSPI_SESSION:-}" ]; then
  command -v dbus-run-session >/dev/null 2>&1 || { echo "FAIL: dbus-run-session is missing (see TEST_PACKAGES)" >&2; exit 1; }
  exec env GW_ATSPI_SESSION=1 dbus-run-session -- "$0" "$@"
fi

. "$here/x_session.sh"
launcher=/usr/libexec/at-spi-bus-launcher
client_python=/usr/bin/python3
[ -x "$launcher" ] || xs_fail "$launcher is missing (see TEST_PACKAGES)"
"$client_python" -c 'import pyatspi' 2>/dev/null || xs_fail "pyatspi is missing (see TEST_PACKAGES)"

launcher_pid=""
stop_all() {
  xs_stop
  [ -n "$launcher_pid" ] && { kill "$launcher_pid" 2>/dev/null; wait "$launcher_pid" 2>/dev/null; }
}
trap stop_all EXIT

xs_start 1280 1024
# The accessibility bus, announced on the session bus as org.a11y.Bus.
"$launcher" --launch-immediately >"$XS_DIR/at-spi.log" 2>&1 &
launcher_pid=$!
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.05
done

# language, locale, window title
languages=(
  "de de_DE.UTF-8 Indirekter Nachweis von Gravitationswellen"
  "en en_US.UTF-8 Indirect Detection of Gravitational Waves"
)
for row in "${languages[@]}"; do
  read -r language locale title <<<"$row"
  echo "=== $language ($locale)"
  XS_TITLE=$title xs_launch LC_ALL="$locale" LANG= LC_NUMERIC= QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$program"
  xdotool windowactivate --sync "$XS_WIN" 2>/dev/null
  "$client_python" "$here/atspi_client.py" "$language" ||
    { echo "--- program output"; cat "$XS_DIR/app.log"; exit 1; }
  xs_end_app
done
