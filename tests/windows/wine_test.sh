#!/usr/bin/env bash
# The Windows program under Wine, as a user would meet it: in a private
# Xvfb with openbox and fresh Wine prefixes, it passes the Linux program's
# end-to-end walk (maximized window, information page, the curves pixel for
# pixel, the German value text, covering, minimizing, keys, "Ende" with exit
# code 0, the start at a preset value written with either separator, under
# the German prefix), once with the machine's fonts visible to Wine and once
# with them hidden, as on a Windows without Liberation; then, under an
# English locale, the value text uses the point, and the slider follows
# clicks on its arrows and a drag of its thumb.
# At 106, 110, 120, 125, 134 and 144 dpi, single steps leave no trace of
# earlier curves. The texts of the panel are as heavy as the Linux program
# draws them. A decimal symbol changed in the region settings and announced
# as Windows announces it shows at the next redraw.
# Usage: wine_test.sh <gravitationswellen.exe> <compose_dump> <e2e_window.sh>
#                     <the Linux gravitationswellen>
set -u
exe=$(realpath "$1")
compose=$(realpath "$2")
e2e=$(realpath "$3")
linux_program=$(realpath "$4")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../app/x_session.sh"
. "$here/wine_session.sh"
wn_start localedef
work=$WN_WORK

# The C library's locales, built privately: Wine takes its locale from them.
export LOCPATH=$work/locales
mkdir -p "$LOCPATH"
for locale in de_DE en_US; do
  localedef -i "$locale" -f UTF-8 "$LOCPATH/$locale.UTF-8" 2>"$work/localedef.log" ||
    { cat "$work/localedef.log"; xs_fail "cannot build the locale $locale.UTF-8"; }
done

# A font configuration without a single font folder: Wine then sees no font
# of the machine's, as a Windows without Liberation.
cat >"$work/no-fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>$work/font-cache</cachedir></fontconfig>
CONF

# launcher NAME PREFIX [NAME=VALUE...]: a command that starts the program
# under Wine in that prefix, for the end-to-end walk.
launcher() {
  local file=$work/run-$1 prefix=$2
  shift 2
  {
    echo '#!/bin/sh'
    printf 'export WINEPREFIX=%q' "$prefix"
    for setting in "$@"; do printf ' %q' "$setting"; done
    # The walk's own arguments too (its start at a preset value).
    printf '\nexec wine %q "$@"\n' "$exe"
  } >"$file"
  chmod +x "$file"
  echo "$file"
}

failures=0
wn_new_prefix de de_DE.UTF-8
german=$WN_PREFIX
for fonts in visible hidden; do
  echo "=== the end-to-end walk under Wine, the machine's fonts $fonts"
  extra=()
  [ "$fonts" = hidden ] && extra=(FONTCONFIG_FILE="$work/no-fonts.conf")
  run=$(launcher "de-$fonts" "$german" "${extra[@]}")
  GW_SCREENSHOTS=${GW_SCREENSHOTS:+$GW_SCREENSHOTS/wine-$fonts} bash "$e2e" "$run" "$compose" ||
    { echo "FAIL: the end-to-end walk under Wine with the fonts $fonts"; failures=$((failures + 1)); }
  WINEPREFIX=$german wineserver -k 2>/dev/null
done

echo "=== English locale, clicks and a drag on the slider"
wn_new_prefix en en_US.UTF-8
english=$WN_PREFIX
(
  set -u
  trap xs_stop EXIT
  xs_require tesseract
  xs_start 1280 1024
  refs=$XS_DIR/refs
  mkdir -p "$refs"
  for what in 1003 1006 1005 4003; do
    "$compose" "$what" "$refs/$what.png" || xs_fail "cannot compose $what"
  done
  # An English display language: the window speaks English.
  XS_TITLE="Indirect Detection of Gravitational Waves" \
    xs_launch WINEPREFIX="$english" LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 wine "$exe"
  expect_curve() {
    xs_wait_region $((XS_X + 8)) $((XS_Y + 8)) "$refs/$1.png" 10 ||
      xs_fail "$2: the chart does not show the curve of position $1 ($XS_LAST_DIFF pixels differ)"
    echo "ok: $2 shows $1"
  }
  expect_value() {
    local read
    read=$(xs_value_text)
    [ "$read" = "$1" ] || xs_fail "value box reads '$read', expected '$1'"
    echo "ok: value box reads $read"
  }
  # The slider in screen coordinates: 201 x 12 at (24, 148) in the panel at
  # (704, 8); its arrow buttons are 16 px long, and so is the thumb.
  bar_x=$((XS_X + 704 + 24)) bar_y=$((XS_Y + 8 + 148 + 6))
  wn_wait_info_page "$compose" 10 en
  xs_to_program
  expect_curve 1003 "after leaving the page"
  expect_value "1.003E-12"
  xdotool mousemove $((bar_x + 201 - 8)) "$bar_y" click --repeat 3 --delay 150 1
  expect_curve 1006 "after three clicks on the right arrow"
  expect_value "1.006E-12"
  xdotool mousemove $((bar_x + 8)) "$bar_y" click 1
  expect_curve 1005 "after a click on the left arrow"
  # The thumb stands just right of the left arrow; drag it past the right end.
  xdotool mousemove $((bar_x + 16 + 8)) "$bar_y" mousedown 1
  for dx in 40 80 120 160 200 240; do
    xdotool mousemove $((bar_x + 16 + 8 + dx)) "$bar_y"
    sleep 0.05
  done
  xdotool mouseup 1
  expect_curve 4003 "after dragging the thumb to the right end"
  expect_value "4.003E-12"
  [ -n "${GW_SCREENSHOTS:-}" ] && mkdir -p "$GW_SCREENSHOTS" && xs_shot "$GW_SCREENSHOTS/wine-english-4003.png"
  xdotool mousemove $((XS_X + 704 + 118 + 37)) $((XS_Y + 8 + 24 + 12)) click 1
  for _ in $(seq 200); do kill -0 "$XS_APP_PID" 2>/dev/null || break; sleep 0.05; done
  xs_wait_exit
  [ "$XS_EXIT" -eq 0 ] || { cat "$XS_DIR/app.log"; xs_fail "exit code $XS_EXIT after Ende"; }
  echo "ok: Ende, exit code 0"
) || failures=$((failures + 1))

echo "=== the panel's texts as heavy as in the Linux program"
(
  set -u
  trap xs_stop EXIT
  xs_start 1280 1024
  "$compose" 1003 "$XS_DIR/1003.png" || xs_fail "cannot compose 1003"
  # The text boxes in the panel at (704, 8), inside their frames, and whether
  # their text is dark on light or light on dark.
  boxes=("Info 33 27 69 19 dark" "Ende 121 27 69 19 dark" "value 235 143 67 16 dark"
    "Label1 24 96 156 16 light" "Label2 24 114 180 16 light")
  # ink SHOT X Y W H dark|light: how many pixels of the box are nearer the
  # text's colour than the background's (black on the buttons' face and the
  # white box, white on the panel's 0x404040).
  ink() {
    local bright
    if [ "$6" = dark ]; then
      bright=$(convert "$1[$4x$5+$2+$3]" -colorspace Gray -threshold 50% -format '%[fx:int(mean*w*h+0.5)]' info:)
      [[ $bright =~ ^[0-9]+$ ]] && echo $(($4 * $5 - bright))
    else
      convert "$1[$4x$5+$2+$3]" -colorspace Gray -threshold 63% -format '%[fx:int(mean*w*h+0.5)]' info:
    fi
  }
  # panel_ink NAME PROGRAM...: the ink of every box once the program shows
  # the chart, as "BOX COUNT" lines in $XS_DIR/NAME.ink.
  panel_ink() {
    local name=$1 box x y w h kind
    shift
    xs_launch "$@"
    wn_wait_info_page "$compose"
    xs_to_program
    xs_wait_region $((XS_X + 8)) $((XS_Y + 8)) "$XS_DIR/1003.png" 10 ||
      xs_fail "$name: the chart does not show the curve of position 1003 ($XS_LAST_DIFF pixels differ)"
    xs_shot "$XS_DIR/$name.png"
    [ -n "${GW_SCREENSHOTS:-}" ] && mkdir -p "$GW_SCREENSHOTS" && cp "$XS_DIR/$name.png" "$GW_SCREENSHOTS/texts-$name.png"
    for box in "${boxes[@]}"; do
      read -r what x y w h kind <<<"$box"
      echo "$what $(ink "$XS_DIR/$name.png" $((XS_X + 704 + x)) $((XS_Y + 8 + y)) "$w" "$h" "$kind")"
    done >"$XS_DIR/$name.ink"
    xs_end_app
  }
  panel_ink linux LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 "$linux_program"
  # The same German texts as the Linux program's, whatever language Wine's locale gives.
  panel_ink wine WINEPREFIX="$german" wine "$exe" --lang de
  WINEPREFIX=$german wineserver -k 2>/dev/null
  # A face drawn too thin or too heavy changes the count by a quarter and
  # more; one rasterizer's rounding against another's, by a few pixels.
  # Every count must be a number and every box compared: an empty or
  # garbled count fails, it is not taken as a match.
  bad=0 compared=0
  while read -r what linux && read -r _ wine <&3; do
    compared=$((compared + 1))
    if ! [[ $linux =~ ^[0-9]+$ && $wine =~ ^[0-9]+$ ]]; then
      echo "FAIL: $what: no count of text pixels (Wine '$wine', Linux '$linux')"
      bad=1
    elif [ $((10 * (wine > linux ? wine - linux : linux - wine))) -gt "$linux" ]; then
      echo "FAIL: $what: $wine text pixels under Wine, $linux on Linux"
      bad=1
    else
      echo "ok: $what: $wine text pixels under Wine, $linux on Linux"
    fi
  done <"$XS_DIR/linux.ink" 3<"$XS_DIR/wine.ink"
  [ "$compared" -eq "${#boxes[@]}" ] ||
    { echo "FAIL: $compared of the ${#boxes[@]} text boxes compared"; bad=1; }
  [ "$bad" -eq 0 ]
) || failures=$((failures + 1))

echo "=== the decimal symbol changed in the region settings while the program runs"
(
  set -u
  trap xs_stop EXIT
  xs_require tesseract
  # The announcement the region settings broadcast, from a helper built here.
  x86_64-w64-mingw32-gcc-posix -O2 -o "$work/settings_change.exe" "$here/settings_change.c" \
    >"$work/settings_change.log" 2>&1 || { cat "$work/settings_change.log"; xs_fail "cannot build settings_change.exe"; }
  xs_start 1280 1024
  # Every Wine process under the German locale: Wine rewrites the prefix's
  # region settings when a process starts under another one.
  german_env=(WINEPREFIX="$german" LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8)
  xs_launch "${german_env[@]}" wine "$exe"
  wn_wait_info_page "$compose"
  xs_to_program
  bar_x=$((XS_X + 704 + 24)) bar_y=$((XS_Y + 8 + 148 + 6))
  read_value() {
    local read
    for _ in $(seq 20); do
      read=$(xs_value_text)
      [ "$read" = "$1" ] && break
      sleep 0.1
    done
    [ "$read" = "$1" ] || xs_fail "$2: the value box reads '$read', expected '$1'"
    echo "ok: $2: $read"
  }
  read_value "1,003E-12" "at start under German settings"
  # sDecimal, then one click on the right arrow: the next redraw's separator.
  step=1003
  for symbol in . , ; do
    env "${german_env[@]}" wine reg add 'HKCU\Control Panel\International' /v sDecimal /t REG_SZ /d "$symbol" /f \
      >/dev/null 2>&1 || xs_fail "cannot set sDecimal"
    env "${german_env[@]}" wine "$work/settings_change.exe" || xs_fail "the announcement was not delivered"
    xdotool mousemove $((bar_x + 201 - 8)) "$bar_y" click 1
    step=$((step + 1))
    read_value "1${symbol}${step#1}E-12" "sDecimal '$symbol' announced, one step later"
  done
  xs_end_app
  WINEPREFIX=$german wineserver -k 2>/dev/null
) || failures=$((failures + 1))

# At Windows' LogPixels 120 and 144 (125 % and 150 %, the usual settings of
# laptops) and at 106, 110, 125 and 134 (about 110 %, 115 %, 130 % and 140 %,
# custom settings and a 106-dpi monitor, whose ratios put some edges on
# device pixel centres), the Linux program's test of fractional scales: 600
# single steps leave exactly the current curve over the chart, device pixel
# for device pixel, also after the information page. The scale comes from
# Windows' setting here, not from Qt's variable, which the launcher clears.
# One prefix for all of them: only LogPixels changes between the runs.
wn_new_prefix dpi de_DE.UTF-8
prefix=$WN_PREFIX
for dpi in 106 110 120 125 134 144; do
  echo "=== $dpi dpi: single steps at $((dpi * 100 / 96)) %"
  WINEPREFIX=$prefix wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    >/dev/null 2>&1 || xs_fail "cannot set LogPixels"
  WINEPREFIX=$prefix wineserver -w
  run=$work/run-dpi$dpi
  printf '#!/bin/sh\nunset QT_SCALE_FACTOR\nexport WINEPREFIX=%q\nexec wine %q\n' "$prefix" "$exe" >"$run"
  chmod +x "$run"
  # Qt's ratio to the last bit, so that the references break ties as it does.
  scale=$(awk -v d="$dpi" 'BEGIN { printf "%.17g\n", d / 96 }')
  GW_SCREENSHOTS=${GW_SCREENSHOTS:+$GW_SCREENSHOTS/wine-$dpi-dpi} \
    bash "$here/../robustness/fractional_scaling_e2e.sh" "$run" "$compose" "$scale" 600 ||
    { echo "FAIL: single steps at $dpi dpi"; failures=$((failures + 1)); }
  WINEPREFIX=$prefix wineserver -k 2>/dev/null
done

[ "$failures" -eq 0 ] || { echo "FAIL: $failures of the Wine runs failed"; exit 1; }
echo "PASS: the Windows program under Wine"
