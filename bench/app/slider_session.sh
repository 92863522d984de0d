# Shared start of the real-window benchmarks, sourced after x_session.sh: a
# private X server, the expected pictures at both ends of the slider, and
# the program with its chart view open at 1003 and the keyboard on the
# slider. Sets app_pid.
# bench_start_at_slider <compose_dump> <seconds> <command...>
#   seconds   how long each step may take to show (more under valgrind)
#   command   the program, or a tool that runs it
bench_start_at_slider() {
  local compose=$1 seconds=$2
  shift 2
  xs_start 1280 1024
  "$compose" 4003 "$XS_DIR/4003.png" || xs_fail "cannot compose 4003"
  "$compose" 1003 "$XS_DIR/1003.png" || xs_fail "cannot compose 1003"
  xs_launch "$@"
  app_pid=$XS_APP_PID
  xdotool mousemove $((XS_X + 8 + 432 + 76)) $((XS_Y + 8 + 632 + 12)) click 1
  xs_wait_region $((XS_X + 8)) $((XS_Y + 8)) "$XS_DIR/1003.png" "$seconds" || xs_fail "chart view did not open"
  xdotool mousemove 1270 1010   # the pointer off the slider
  xdotool key Tab Tab Tab       # Button2, Button3, the slider
  # The keyboard is on the slider once End and Home show both ends.
  xdotool key End
  xs_wait_region $((XS_X + 8)) $((XS_Y + 8)) "$XS_DIR/4003.png" "$seconds" ||
    xs_fail "End did not reach the slider (is the keyboard elsewhere?)"
  xdotool key Home
  xs_wait_region $((XS_X + 8)) $((XS_Y + 8)) "$XS_DIR/1003.png" "$seconds" || xs_fail "Home did not bring back 1003"
}
