# Watching a step inside a fresh root and checking the window it opens on
# the host's X session (x_session.sh). Sourced, not run.

FR_SHOWN=0

# fr_show_new_lines LOG: the lines LOG got since the last call, indented,
# without ctest's list of test names.
fr_show_new_lines() {
  local total
  total=$(wc -l <"$1")
  [ "$total" -gt "$FR_SHOWN" ] && sed -n "$((FR_SHOWN + 1)),${total}p" "$1" | grep -v '^ *Test  *#' | sed 's/^/    | /'
  FR_SHOWN=$total
  return 0
}

# fr_step_failed LOG MESSAGE: the tail of the step's log, then the failure.
fr_step_failed() {
  echo "--- last lines of $1:" >&2
  tail -40 "$1" >&2
  dr_fail "$2"
}

# fr_wait_window LOG PID SECONDS: waits for the program's window while the
# step PID runs, showing its log; sets FR_WINDOW.
fr_wait_window() {
  local log=$1 pid=$2 limit=$3 started=$SECONDS
  FR_SHOWN=0
  FR_WINDOW=""
  while :; do
    sleep 1
    fr_show_new_lines "$log"
    FR_WINDOW=$(xdotool search --onlyvisible --name '^Indirekter Nachweis von Gravitationswellen$' 2>/dev/null | head -1)
    [ -n "$FR_WINDOW" ] && break
    kill -0 "$pid" 2>/dev/null || fr_step_failed "$log" "the step ended without a window"
    [ $((SECONDS - started)) -gt "$limit" ] && fr_step_failed "$log" "no window after $limit s"
  done
  fr_show_new_lines "$log"
}

# fr_expect_information_page PICTURE LOG SHOT: the window is maximized and
# shows the information picture PICTURE (the BMP the program carries) at its
# place; with GW_SCREENSHOTS set, the screen is kept there as SHOT.
fr_expect_information_page() {
  local picture=$1 log=$2 shot=$3
  convert "$picture" -crop 1000x570+0+0 +repage "$XS_DIR/info-shown.png" || dr_fail "cannot read $picture"
  for _ in $(seq 50); do
    xs_origin "$FR_WINDOW"
    [ "$XS_W" -eq 1280 ] && break
    sleep 0.1
  done
  [ "$XS_W" -eq 1280 ] || fr_step_failed "$log" "the window is $XS_W px wide, not maximized to the screen's 1280"
  xs_wait_region $((XS_X + 16)) $((XS_Y + 40)) "$XS_DIR/info-shown.png" 10 ||
    fr_step_failed "$log" "the information page is not on screen ($XS_LAST_DIFF pixels differ)"
  if [ -n "${GW_SCREENSHOTS:-}" ]; then
    mkdir -p "$GW_SCREENSHOTS"
    xs_shot "$GW_SCREENSHOTS/$shot"
  fi
}
