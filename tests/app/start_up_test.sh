#!/usr/bin/env bash
# Without a usable display, or without the face of its texts, the program
# prints one line in the user's language (German where it has none) on
# standard error and ends with exit code 1: no crash, no core dump, no Qt
# chatter. A preset it cannot use is one note on standard error, and the
# program starts all the same.
# Usage: start_up_test.sh <program>
set -u
program=$1
failures=0

# A display number nobody serves.
free_display() {
  local n
  for n in $(seq 90 250); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { echo ":$n"; return; }
  done
  echo ":251"
}

# The line's first word, by the language the case runs in.
error_lead='Fehler: '
note_lead='Hinweis: '

# expect_failure NAME PATTERN ENV...: runs the program under `env -i ENV...`.
expect_failure() {
  local name=$1 pattern=$2; shift 2
  local err rc lines
  err=$(mktemp)
  env -i HOME="${HOME:-/tmp}" PATH="$PATH" "$@" "$program" 2>"$err" >/dev/null </dev/null
  rc=$?
  lines=$(wc -l <"$err")
  if [ "$rc" -ne 1 ]; then
    echo "FAIL $name: exit code $rc, expected 1"; failures=$((failures + 1))
  elif [ "$lines" -ne 1 ]; then
    echo "FAIL $name: $lines lines on stderr, expected one:"; cat "$err"; failures=$((failures + 1))
  elif ! grep -q "^$error_lead" "$err" || ! grep -q -- "$pattern" "$err"; then
    echo "FAIL $name: unexpected message:"; cat "$err"; failures=$((failures + 1))
  else
    echo "ok   $name: $(cat "$err")"
  fi
  rm -f "$err"
}

expect_failure no-display "DISPLAY ist nicht gesetzt"
expect_failure broken-display "DISPLAY=$(free_display)" DISPLAY="$(free_display)"
expect_failure unknown-platform "Plattform „keine“" QT_QPA_PLATFORM=keine
# A display named but not reachable, while a platform is forced.
expect_failure forced-xcb "Plattform „xcb“" QT_QPA_PLATFORM=xcb DISPLAY="$(free_display)"

# A system whose fonts lack Liberation Sans: a font configuration that knows
# no font folder at all. The window system is there, as in a normal session
# (its run-time folder and a UTF-8 locale included).
fonts=$(mktemp -d)
mkdir -m 700 "$fonts/runtime"
cat >"$fonts/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>$fonts/cache</cachedir></fontconfig>
CONF
expect_failure no-fonts "Schrift „Liberation Sans“ fehlt.*fonts-liberation" \
  LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$fonts/runtime" FONTCONFIG_FILE="$fonts/fonts.conf"
rm -rf "$fonts"

# expect_note NAME PATTERN ARGUMENT...: the program, started with the
# arguments on the offscreen platform, says one note and is still running
# five seconds later.
expect_note() {
  local name=$1 pattern=$2; shift 2
  local err rc lines runtime
  err=$(mktemp)
  runtime=$(mktemp -d)
  env -i HOME="${HOME:-/tmp}" PATH="$PATH" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
    XDG_RUNTIME_DIR="$runtime" timeout 5 "$program" "$@" 2>"$err" >/dev/null </dev/null
  rc=$?
  lines=$(grep -c . "$err")
  if [ "$rc" -ne 124 ]; then
    echo "FAIL $name: exit code $rc, expected the program still running"; cat "$err"
    failures=$((failures + 1))
  elif [ "$lines" -ne 1 ] || ! grep -q "^$note_lead" "$err" || ! grep -q -- "$pattern" "$err"; then
    echo "FAIL $name: expected one note matching $pattern:"; cat "$err"; failures=$((failures + 1))
  else
    echo "ok   $name: $(cat "$err")"
  fi
  rm -rf "$err" "$runtime"
}

expect_note value-out-of-range "Startwert „9999“" --value 9999 --view chart
expect_note unknown-option "Voreinstellung „farbe“" --farbe=rot

# The same in English: from LANGUAGE, from LC_MESSAGES, from --lang.
error_lead='Error: '
note_lead='Note: '
expect_failure no-display-en "DISPLAY is not set" LANGUAGE=en
expect_failure unknown-platform-en "platform “keine”" QT_QPA_PLATFORM=keine \
  LC_MESSAGES=en_US.UTF-8
expect_note value-out-of-range-en "start value “9999”" --lang en --value 9999 --view chart

exit $((failures > 0))
