// The drag run: button 1 held on the thumb while the pointer goes to and
// fro along the track at a fixed pace; the frames that reach the paint box,
// the longest gap between two, and the CPU per frame.
// session.h first: it brings Qt in before the X headers.
#include "session.h"
#include "cpu.h"

#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace xbench {

int Drag(int argc, char** argv) {
  if (argc < 15) Fail("drag: too few arguments");
  const Window window = std::strtoul(argv[2], nullptr, 0);
  const pid_t app = std::atoi(argv[3]);
  const pid_t server = std::atoi(argv[4]);
  const int x = std::atoi(argv[5]);
  const int y = std::atoi(argv[6]);
  const int left = std::atoi(argv[7]);
  const int right = std::atoi(argv[8]);
  const double seconds = std::atof(argv[9]);
  const int period_us = std::max(1, std::atoi(argv[10]));
  const int bx = std::atoi(argv[11]), by = std::atoi(argv[12]);
  const int bw = std::atoi(argv[13]), bh = std::atoi(argv[14]);

  Session session(window, false);
  Display* display = session.display();
  std::vector<Damage> damage;
  // The pointer on the thumb, and whatever its arrival redraws drawn.
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  XSync(display, False);
  session.Settle(damage);
  damage.clear();

  const Cpu app0 = CpuOf(app), server0 = CpuOf(server);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XFlush(display);
  const Clock::time_point start = Clock::now();
  const auto period = std::chrono::microseconds(period_us);
  Clock::time_point next = start + period;
  int column = x, direction = 1;
  long moves = 0;
  while (Seconds(start, Clock::now()) < seconds) {
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now());
    session.Collect(int(std::max<long>(0, wait.count())), damage);
    if (Clock::now() < next) continue;
    next += period;
    if (column >= right) direction = -1;
    if (column <= left) direction = 1;
    column += direction;
    XTestFakeMotionEvent(display, -1, column, y, CurrentTime);
    XFlush(display);
    ++moves;
  }
  const Clock::time_point stop = Clock::now();
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XSync(display, False);
  session.Settle(damage);
  const Cpu app1 = CpuOf(app), server1 = CpuOf(server);
  Dump(damage, start);

  const std::vector<Clock::time_point> frames = Frames(damage, bx, by, bw, bh);
  double gap = 0;
  for (std::size_t i = 1; i < frames.size(); ++i)
    gap = std::max(gap, Seconds(frames[i - 1], frames[i]));
  if (!frames.empty()) gap = std::max(gap, Seconds(start, frames.front()));
  const double span = Seconds(start, stop);
  std::printf("dragged for %.2f s: %ld pointer moves (%.0f per second)\n", span, moves,
              moves / span);
  std::printf("frames reaching the paint box: %zu (%.0f positions per second)\n", frames.size(),
              frames.size() / span);
  std::printf("longest gap between two frames: %.1f ms\n", 1e3 * gap);
  std::printf("CPU per frame: program %.3f ms, X server %.3f ms (reporting every rectangle)\n",
              frames.empty() ? 0.0 : 1e3 * Used(app0, app1) / frames.size(),
              frames.empty() ? 0.0 : 1e3 * Used(server0, server1) / frames.size());
  return frames.empty() ? 1 : 0;
}

}  // namespace xbench
