# Shared start of the real-window benchmarks, sourced after x_session.sh: a
# private X server, the expected pictures at both ends of the slider, and
# the program with its chart view open at 1003 and the keyboard on the
# slider. Sets app_pid.
# bench_start_at_slider <program> <compose_dump>
bench_start_at_slider() {
  local program=$1 compose=$2
  xs_start 1280 1024
  "$compose" 4003 "$XS_DIR/4003.png" || xs_fail "cannot compose 4003"
  "$compose" 1003 "$XS_DIR/1003.png" || xs_fail "cannot compose 1003"
  xs_launch "$program"
  app_pid=$XS_APP_PID
  xdotool mousemove $((XS_X + 8 + 432 + 76)) $((XS_Y + 8 + 632 + 12)) click 1
  xs_wait_region $((XS_X + 8)) $((XS_Y + 8)) "$XS_DIR/1003.png" 5 || xs_fail "chart view did not open"
  xdotool mousemove 1270 1010   # the pointer off the slider
  xdotool key Tab Tab Tab       # Button2, Button3, the slider
  sleep 0.2
}
