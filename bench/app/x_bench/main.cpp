// x_bench: the benchmark's hand and eye on a real X server. It sends input
// through XTest, which costs the server next to nothing, and watches what
// reaches the program's window through the DAMAGE extension (session.h). A
// report for every damaged rectangle costs the server nearly as much as the
// drawing itself, so the CPU figures (cpu.h) are best taken with `light`
// watching.
//
//   x_bench keys WINDOW APP_PID SERVER_PID COUNT X Y REFERENCE.png [stopped] [light]
//     COUNT Right presses (press and release) to WINDOW, then waits for the
//     screen to show REFERENCE at (X, Y). With `stopped` the program is held
//     (SIGSTOP) while the keys go in, so that injection and handling are
//     timed and charged apart. With `light` the damage is watched coarsely,
//     so that the X server's CPU is not inflated by one report per rectangle.
//     (keys.cpp)
//   x_bench drag WINDOW APP_PID SERVER_PID X Y LEFT RIGHT SECONDS PERIOD_US BOX_X BOX_Y BOX_W BOX_H
//     presses button 1 at (X, Y), moves the pointer along that row between
//     columns LEFT and RIGHT, one pixel every PERIOD_US microseconds, for
//     SECONDS, then releases it. Counts the frames that reach the paint box
//     (the window rectangle BOX_*) and the longest gap between two of them.
//     (drag.cpp)
//
// Each run first waits until the window has stopped changing, so that what
// came before it is not counted.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "x_bench.h"

namespace xbench {

void Fail(const std::string& what) {
  std::fprintf(stderr, "x_bench: %s\n", what.c_str());
  std::exit(1);
}

}  // namespace xbench

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "keys") return xbench::Keys(argc, argv);
  if (mode == "drag") return xbench::Drag(argc, argv);
  std::fprintf(
      stderr,
      "usage: %s keys WINDOW APP_PID SERVER_PID COUNT X Y REFERENCE.png [stopped] [light]\n"
      "       %s drag WINDOW APP_PID SERVER_PID X Y LEFT RIGHT SECONDS PERIOD_US "
      "BOX_X BOX_Y BOX_W BOX_H\n",
      argv[0], argv[0]);
  return 2;
}
