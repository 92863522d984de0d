// The key run: COUNT Right presses to the window as fast as the server
// takes them, then the wait for the screen to show the end position; times
// and CPU per change, optionally with the program held while the keys go in.
// session.h first: it brings Qt in before the X headers.
#include "session.h"
#include "cpu.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace xbench {

int Keys(int argc, char** argv) {
  if (argc < 9) Fail("keys: too few arguments");
  const Window window = std::strtoul(argv[2], nullptr, 0);
  const pid_t app = std::atoi(argv[3]);
  const pid_t server = std::atoi(argv[4]);
  const int count = std::atoi(argv[5]);
  const int x = std::atoi(argv[6]);
  const int y = std::atoi(argv[7]);
  const QImage reference(QString::fromLocal8Bit(argv[8]));
  bool stopped = false, light = false;
  for (int i = 9; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "stopped")
      stopped = true;
    else if (flag == "light")
      light = true;
    else
      Fail("keys: unknown flag " + flag);
  }
  if (reference.isNull()) Fail(std::string("cannot load ") + argv[8]);

  Session session(window, light);
  Display* display = session.display();
  const KeyCode right = XKeysymToKeycode(display, XK_Right);
  // What came before (a Home key, the hover of the pointer) is drawn first.
  std::vector<Damage> damage;
  session.Settle(damage);
  damage.clear();

  const Cpu app0 = CpuOf(app), server0 = CpuOf(server), self0 = CpuOf(getpid());
  const Clock::time_point start = Clock::now();
  if (stopped && kill(app, SIGSTOP) != 0) Fail("cannot stop the program");
  for (int k = 0; k < count; ++k) {
    XTestFakeKeyEvent(display, right, True, CurrentTime);
    XTestFakeKeyEvent(display, right, False, CurrentTime);
  }
  XSync(display, False);  // the server has taken every key
  const Clock::time_point sent = Clock::now();
  const Cpu app1 = CpuOf(app), server1 = CpuOf(server), self1 = CpuOf(getpid());
  if (stopped) kill(app, SIGCONT);

  // The last frame is the last damage before a quiet spell after which the
  // window shows the reference; a stall of the program only delays the check.
  const Clock::time_point deadline = start + std::chrono::seconds(60);
  long differ = -1;
  Cpu app2, server2;
  while (Clock::now() < deadline) {
    if (session.Collect(kQuietMs, damage) > 0) continue;
    app2 = CpuOf(app);
    server2 = CpuOf(server);
    if (damage.empty()) continue;
    differ = session.Differences(x, y, reference);
    if (differ == 0) break;
  }
  if (differ != 0)
    Fail("the window never showed the reference (" + std::to_string(differ) + " pixels differ)");
  const Clock::time_point last = damage.back().at;
  Dump(damage, start);
  long pixels = 0;
  for (const Damage& d : damage) pixels += Area(d.area);

  const double handled = Seconds(start, last);
  std::printf("mode: %s%s\n", stopped ? "program held while the keys go in" : "program running",
              light ? ", damage heard once per look (frames not counted)" : "");
  std::printf("injected %d Right presses in %.3f s (%.1f us per press, injector CPU %.3f s)\n",
              count, Seconds(start, sent), 1e6 * Seconds(start, sent) / count, Used(self0, self1));
  if (stopped)
    std::printf("while held: X server CPU %.3f ms per press for taking the keys, program %.3f ms\n",
                1e3 * Used(server0, server1) / count, 1e3 * Used(app0, app1) / count);
  std::printf("final frame on screen %.3f s after the first press (%.3f s after the last)\n",
              handled, Seconds(sent, last));
  std::printf("time per change: %.3f ms\n", 1e3 * handled / count);
  std::printf("handling time per change (after the last press is in): %.3f ms\n",
              1e3 * (stopped ? Seconds(sent, last) : handled) / count);
  std::printf("CPU per change: program %.3f ms, X server %.3f ms (%s%s)\n",
              1e3 * Used(app0, app2) / count, 1e3 * Used(server0, server2) / count,
              app2.exact >= 0 ? "schedstat" : "stat ticks",
              light ? "" : "; the server's includes reporting every rectangle");
  std::printf(
      "CPU per change from /proc/PID/stat ticks: program %.3f ms (user %.3f, system "
      "%.3f), X server %.3f ms (user %.3f, system %.3f)\n",
      1e3 * (app2.ticks - app0.ticks) / count, 1e3 * (app2.user - app0.user) / count,
      1e3 * (app2.system - app0.system) / count, 1e3 * (server2.ticks - server0.ticks) / count,
      1e3 * (server2.user - server0.user) / count, 1e3 * (server2.system - server0.system) / count);
  if (stopped)
    std::printf("X server CPU per change, handling only: %.3f ms\n",
                1e3 * Used(server1, server2) / count);
  if (!light)
    std::printf(
        "frames that reached the paint box: %zu; damage reports: %.2f rectangles, "
        "%.0f pixels per change\n",
        Frames(damage, x, y, reference.width(), reference.height()).size(),
        double(damage.size()) / count, double(pixels) / count);
  return 0;
}

}  // namespace xbench
