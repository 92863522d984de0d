# A private X session for tests and benchmarks of the real program: Xvfb on
# a display number of its own, openbox as window manager, and helpers to
# find the window, take screenshots and compare regions. Sourced, not run.

XS_PIDS=()
XS_DIR=""
XS_APP_PID=""

XS_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$XS_HERE/../../scripts/common.sh"
# The sessions' name for the one failure helper, fail.
xs_fail() { fail "$@"; }

# The Debian package that brings a tool the sessions use.
xs_package_of() {
  case $1 in
    Xvfb) echo xvfb ;;
    openbox) echo openbox ;;
    xdotool) echo xdotool ;;
    xwininfo | xprop | xmessage) echo x11-utils ;;
    import | compare | convert | identify) echo imagemagick ;;
    tesseract) echo tesseract-ocr ;;
    *) echo "(unknown)" ;;
  esac
}

# xs_require TOOL...: fails, naming its Debian package, when a tool is missing.
xs_require() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 ||
      xs_fail "$tool is missing: install the Debian package $(xs_package_of "$tool") (./test.sh installs it)"
  done
}

# xs_start WIDTH HEIGHT: starts the server and the window manager; exports DISPLAY.
xs_start() {
  local width=$1 height=$2 fdfile n
  xs_require Xvfb openbox xdotool xwininfo xprop import compare convert identify
  XS_DIR=$(mktemp -d)
  fdfile="$XS_DIR/display"
  # Xvfb picks a free display number itself and writes it once it listens.
  Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp -noreset \
    3>"$fdfile" >"$XS_DIR/xvfb.log" 2>&1 &
  XS_PIDS+=($!)
  for _ in $(seq 100); do
    [ -s "$fdfile" ] && break
    sleep 0.05
  done
  n=$(tr -dc '0-9' <"$fdfile")
  [ -n "$n" ] || { cat "$XS_DIR/xvfb.log" >&2; xs_fail "Xvfb did not start"; }
  export DISPLAY=":$n"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
  # The program's language follows the locale a launch names (LC_ALL), and is
  # German where none is named, whatever language the user's own session has.
  unset LANGUAGE
  export LC_MESSAGES=C
  # The session's own configuration; nothing from the user's ~/.config.
  mkdir -p "$XS_DIR/config"
  XDG_CONFIG_HOME="$XS_DIR/config" openbox --sm-disable --config-file "$XS_HERE/openbox_rc.xml" \
    >"$XS_DIR/openbox.log" 2>&1 &
  XS_PIDS+=($!)
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  xs_fail "openbox did not come up"
}

# xs_end_app: ends the launched program; the session stays.
xs_end_app() {
  [ -n "$XS_APP_PID" ] || return 0
  kill "$XS_APP_PID" 2>/dev/null
  wait "$XS_APP_PID" 2>/dev/null
  XS_APP_PID=""
}

# xs_dev VALUE [SCALE]: logical pixels to device pixels at SCALE (1 unless
# given), rounded as Qt rounds the window's own places.
xs_dev() { awk -v v="$1" -v s="${2:-1}" 'BEGIN { printf "%d\n", v * s + 0.5 }'; }

# xs_to_program [SCALE]: clicks "zum Programm" (153 x 25 at (432, 632) in
# the information page's panel at (8, 8)) in a window at SCALE (1 unless
# given).
xs_to_program() {
  xdotool mousemove $((XS_X + $(xs_dev $((8 + 432 + 76)) "${1:-1}"))) \
    $((XS_Y + $(xs_dev $((8 + 632 + 12)) "${1:-1}"))) click 1
}

# xs_is_count VALUE: whether VALUE is a whole number, so that a count or a
# place that came back empty or garbled fails a comparison instead of passing.
xs_is_count() { [[ $1 =~ ^-?[0-9]+$ ]]; }

# xs_compose_at VAR COMPOSE_DUMP ARGS...: writes a picture at a device-pixel
# ratio with compose_dump and sets VAR_X and VAR_Y to the device pixel of its
# top-left corner in the window, which compose_dump prints.
xs_compose_at() {
  local var=$1 place x y
  shift
  place=$("$@") || return 1
  read -r x y <<<"$place"
  xs_is_count "$x" && xs_is_count "$y" || xs_fail "no place from $1: '$place'"
  printf -v "${var}_X" %d "$x"
  printf -v "${var}_Y" %d "$y"
}

xs_stop() {
  local i
  [ -n "$XS_APP_PID" ] && kill "$XS_APP_PID" 2>/dev/null
  XS_APP_PID=""
  for ((i = ${#XS_PIDS[@]} - 1; i >= 0; i--)); do
    kill "${XS_PIDS[$i]}" 2>/dev/null
    wait "${XS_PIDS[$i]}" 2>/dev/null
  done
  XS_PIDS=()
  [ -n "$XS_DIR" ] && rm -rf "$XS_DIR"
}

# xs_wait_window TITLE: prints the id of the visible window with that title.
xs_wait_window() {
  local id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}

# xs_launch [NAME=VALUE ...] PROGRAM: starts the program in the session (its
# output in $XS_DIR/app.log), waits for its window and sets XS_APP_PID,
# XS_WIN and the client geometry of xs_origin. xs_stop ends the program.
# The window's title is the German one unless XS_TITLE names another. A
# locale that the launch names (or the environment does) must be there: in
# its place the C library would quietly run in "C".
xs_launch() {
  local arg settings=() problem
  for arg in "$@"; do
    [[ $arg =~ ^[A-Za-z_][A-Za-z0-9_]*= ]] || break
    settings+=("$arg")
  done
  problem=$(locale_problem "${settings[@]}")
  [ -z "$problem" ] || xs_fail "$problem"
  # A sanitized program records whole allocation stacks (Debian's Qt has no
  # frame pointers to walk), so the leak suppressions can name Qt's frames.
  env ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0} "$@" >"$XS_DIR/app.log" 2>&1 &
  XS_APP_PID=$!
  XS_WIN=$(xs_wait_window "${XS_TITLE:-Indirekter Nachweis von Gravitationswellen}") ||
    xs_fail "no window appeared"
  xs_wait_settled "$XS_WIN" || xs_fail "the window did not settle in place"
}

# xs_wait_settled WINDOW: waits up to 5 s until the window is viewable and
# the window manager has stopped moving and sizing it (the same geometry in
# two reads in a row); sets the client geometry of xs_origin.
xs_wait_settled() {
  local previous="" now
  for _ in $(seq 50); do
    if xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; then
      xs_origin "$1"
      now="$XS_X $XS_Y $XS_W $XS_H"
      [ "$now" = "$previous" ] && return 0
      previous=$now
    fi
    sleep 0.1
  done
  return 1
}

# xs_wait_map_state WINDOW STATE: waits up to 5 s until xwininfo reports the
# map state (IsViewable, IsUnMapped).
xs_wait_map_state() {
  for _ in $(seq 100); do
    xwininfo -id "$1" 2>/dev/null | grep -q "Map State: $2" && return 0
    sleep 0.05
  done
  return 1
}

# xs_wait_exit: waits up to 5 s for the launched program to end; sets
# XS_EXIT to its exit code, or fails when it still runs.
xs_wait_exit() {
  for _ in $(seq 100); do
    kill -0 "$XS_APP_PID" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$XS_APP_PID" 2>/dev/null && xs_fail "the program still runs"
  wait "$XS_APP_PID"
  XS_EXIT=$?
  XS_APP_PID=""
}

# xs_origin WINDOW: sets XS_X, XS_Y (screen position of the client area),
# XS_W and XS_H (its size).
xs_origin() {
  local info
  info=$(xwininfo -id "$1")
  XS_X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  XS_Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  XS_W=$(awk '/^ *Width:/ {print $2}' <<<"$info")
  XS_H=$(awk '/^ *Height:/ {print $2}' <<<"$info")
}

# xs_shot FILE: the whole screen.
xs_shot() { import -silent -window root "$1"; }

# xs_diff SHOT X Y REFERENCE: how many pixels of the region of SHOT at
# (X, Y), as large as REFERENCE, differ from REFERENCE.
xs_diff() {
  local size
  size=$(identify -format '%wx%h' "$4")
  # A count, or "unreadable" when compare could not compare (a crop off the
  # screen, a missing file), which no caller takes for 0.
  compare -metric AE "$1[${size}+$2+$3]" "$4" null: 2>&1 |
    awk '$1 ~ /^[0-9.]+(e[+-]?[0-9]+)?$/ { printf "%d\n", $1; next } { print "unreadable"; exit }'
}

# xs_wait_region X Y REFERENCE [SECONDS]: waits until the screen shows
# REFERENCE at (X, Y); fails with the last difference count otherwise.
xs_wait_region() {
  local x=$1 y=$2 ref=$3 seconds=${4:-5} diff deadline
  deadline=$((SECONDS + seconds))
  while :; do
    xs_shot "$XS_DIR/wait.png"
    diff=$(xs_diff "$XS_DIR/wait.png" "$x" "$y" "$ref")
    [ "$diff" = 0 ] && return 0
    [ $SECONDS -ge $deadline ] && { XS_LAST_DIFF=$diff; return 1; }
    sleep 0.1
  done
}

# xs_pixel SHOT X Y: the pixel as "r,g,b".
xs_pixel() {
  convert "$1[1x1+$2+$3]" -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:
}

# xs_value_text [RATIO]: what the value box (Edit1, 73 x 22 at (232, 140)
# in the panel at (704, 8)) shows in a window at RATIO (1 unless given), read
# by OCR: only the characters a value text can hold, both separators among
# them, so a wrong one shows.
xs_value_text() {
  local ratio=${1:-1} box
  box="$(xs_dev 71 "$ratio")x$(xs_dev 20 "$ratio")+$((XS_X + $(xs_dev $((704 + 233)) "$ratio")))"
  box+="+$((XS_Y + $(xs_dev $((8 + 141)) "$ratio")))"
  xs_shot "$XS_DIR/value.png"
  # The digits as large as at ratio 1 made four times larger.
  convert "$XS_DIR/value.png[$box]" -scale "$(awk -v r="$ratio" 'BEGIN { printf "%.2f", 400 / r }')%" \
    -colorspace Gray "$XS_DIR/value-big.png"
  tesseract "$XS_DIR/value-big.png" - --psm 7 -c tessedit_char_whitelist=0123456789,.E- \
    2>/dev/null | tr -d ' \n'
}
