# Shared start of the real-window benchmarks, sourced after x_session.sh: a
# private X server, the expected pictures at both ends of the slider, and
# the program with its chart view open at 1003 and the keyboard on the
# slider. Sets app_pid and chart_at, the chart's corner in the window in
# device pixels. GW_SCALE runs the program under Qt's scaling by that
# factor (the screen enlarged by it); the pictures are then the device
# pixels the screen must show.
# bench_start_at_slider <compose_dump> <seconds> <command...>
#   seconds   how long each step may take to show (more under valgrind)
#   command   the program, or a tool that runs it
bench_scale=${GW_SCALE:-1}

# Logical pixels to device pixels at bench_scale.
bench_dev() { xs_dev "$1" "$bench_scale"; }

bench_start_at_slider() {
  local compose=$1 seconds=$2
  shift 2
  xs_start "$(bench_dev 1280)" "$(bench_dev 1024)"
  # The chart's first device pixel, which at ratios such as 1.1 is not the
  # scaled corner (8, 8).
  xs_compose_at chart "$compose" 4003 "$XS_DIR/4003.png" "$bench_scale" || xs_fail "cannot compose 4003"
  "$compose" 1003 "$XS_DIR/1003.png" "$bench_scale" >/dev/null || xs_fail "cannot compose 1003"
  if [ "$bench_scale" = 1 ]; then
    xs_launch "$@"
  else
    xs_launch QT_SCALE_FACTOR="$bench_scale" "$@"
  fi
  app_pid=$XS_APP_PID
  chart_at=$chart_X
  xs_to_program "$bench_scale"
  xs_wait_region $((XS_X + chart_at)) $((XS_Y + chart_at)) "$XS_DIR/1003.png" "$seconds" ||
    xs_fail "chart view did not open"
  xdotool mousemove $(($(bench_dev 1280) - 10)) $(($(bench_dev 1024) - 14))  # the pointer off the slider
  xdotool key Tab Tab Tab       # Button2, Button3, the slider
  # The keyboard is on the slider once End and Home show both ends.
  xdotool key End
  xs_wait_region $((XS_X + chart_at)) $((XS_Y + chart_at)) "$XS_DIR/4003.png" "$seconds" ||
    xs_fail "End did not reach the slider (is the keyboard elsewhere?)"
  xdotool key Home
  xs_wait_region $((XS_X + chart_at)) $((XS_Y + chart_at)) "$XS_DIR/1003.png" "$seconds" ||
    xs_fail "Home did not bring back 1003"
}
