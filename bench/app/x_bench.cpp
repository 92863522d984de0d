// The benchmark's hand and eye on a real X server: sends input through XTest,
// which costs the server next to nothing, and watches what reaches the
// program's window through the DAMAGE extension. A report for every damaged
// rectangle costs the server nearly as much as the drawing itself, so the
// CPU figures are best taken with `light` watching.
//
//   x_bench keys WINDOW APP_PID SERVER_PID COUNT X Y REFERENCE.png [stopped] [light]
//     COUNT Right presses (press and release) to WINDOW, then waits for the
//     screen to show REFERENCE at (X, Y). With `stopped` the program is held
//     (SIGSTOP) while the keys go in, so that injection and handling are
//     timed and charged apart. With `light` the damage is watched coarsely,
//     so that the X server's CPU is not inflated by one report per rectangle.
//   x_bench drag WINDOW APP_PID SERVER_PID X Y LEFT RIGHT SECONDS PERIOD_US BOX_X BOX_Y BOX_W BOX_H
//     presses button 1 at (X, Y), moves the pointer along that row between
//     columns LEFT and RIGHT, one pixel every PERIOD_US microseconds, for
//     SECONDS, then releases it. Counts the frames that reach the paint box
//     (the window rectangle BOX_*) and the longest gap between two of them.
//
// CPU times come from /proc/PID/stat (user + system, all threads), with
// /proc/PID/schedstat's nanoseconds where the kernel keeps them.
// Qt first: the X headers define macros (Status, None) that Qt's own names clash with.
#include <QImage>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "x_bench: %s\n", what.c_str());
  std::exit(1);
}

// CPU seconds a process has used so far: the tick counts of /proc/PID/stat
// and, finer, the run time of /proc/PID/schedstat (-1 when missing).
struct Cpu {
  double ticks = 0;
  double user = 0;  // the user and system parts of `ticks`
  double system = 0;
  double exact = -1;
};

Cpu CpuOf(pid_t pid) {
  Cpu cpu;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const std::size_t close = text.rfind(')');  // the command name may hold blanks
  if (close == std::string::npos) Fail("cannot read /proc/" + std::to_string(pid) + "/stat");
  std::vector<std::string> fields;
  std::size_t at = close + 2;
  while (at < text.size()) {
    const std::size_t end = text.find(' ', at);
    fields.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  // Fields 14 and 15 of the file, utime and stime; fields[0] is field 3.
  if (fields.size() < 13) Fail("short /proc stat line");
  const double tick = 1.0 / double(sysconf(_SC_CLK_TCK));
  cpu.user = std::stod(fields[11]) * tick;
  cpu.system = std::stod(fields[12]) * tick;
  cpu.ticks = cpu.user + cpu.system;
  // schedstat is per thread; the process's own file counts the main thread
  // only, so add up its tasks.
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task/";
  double ns = 0;
  bool any = false;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream sched(task.path() / "schedstat");
    double run = 0;
    if (sched >> run) {
      ns += run;
      any = true;
    }
  }
  if (any) cpu.exact = ns * 1e-9;
  return cpu;
}

double Used(const Cpu& before, const Cpu& after) {
  return after.exact >= 0 && before.exact >= 0 ? after.exact - before.exact
                                               : after.ticks - before.ticks;
}

struct Damage {
  Clock::time_point at;
  XRectangle area;  // in the window
};

class Session {
 public:
  // A light session hears of damage once until it has taken it in, instead
  // of rectangle by rectangle: the server then spends next to nothing on
  // the watching, but frames cannot be told apart.
  Session(Window window, bool light) : window_(window), light_(light) {
    display_ = XOpenDisplay(nullptr);
    if (!display_) Fail("cannot open the display");
    int event, error, major, minor;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor))
      Fail("the server has no XTEST");
    if (!XDamageQueryExtension(display_, &damageEvent_, &error)) Fail("the server has no DAMAGE");
    damage_ = XDamageCreate(display_, window_,
                            light_ ? XDamageReportNonEmpty : XDamageReportRawRectangles);
    XSync(display_, False);
  }
  ~Session() {
    XDamageDestroy(display_, damage_);
    XCloseDisplay(display_);
  }
  Display* display() const { return display_; }

  // Reads every damage report that has arrived, waiting at most `wait_ms`
  // for the first one. Returns how many there were.
  int Collect(int wait_ms, std::vector<Damage>& into) {
    int count = 0;
    if (XPending(display_) == 0 && wait_ms > 0) {
      pollfd fd{ConnectionNumber(display_), POLLIN, 0};
      poll(&fd, 1, wait_ms);
    }
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type == damageEvent_ + XDamageNotify) {
        const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
        into.push_back({Clock::now(), notify.area});
        ++count;
        if (light_) XDamageSubtract(display_, damage_, 0, 0);
      }
    }
    return count;
  }

  // How many pixels of the window rectangle differ from `reference`.
  long Differences(int x, int y, const QImage& reference) {
    XImage* image = XGetImage(display_, window_, x, y, unsigned(reference.width()),
                              unsigned(reference.height()), AllPlanes, ZPixmap);
    if (!image) Fail("cannot read the window");
    long differ = 0;
    for (int j = 0; j < reference.height(); ++j)
      for (int i = 0; i < reference.width(); ++i)
        if ((XGetPixel(image, i, j) & 0xffffff) != (reference.pixel(i, j) & 0xffffff)) ++differ;
    XDestroyImage(image);
    return differ;
  }

 private:
  Display* display_ = nullptr;
  Window window_;
  bool light_ = false;
  int damageEvent_ = 0;
  ::Damage damage_ = 0;
};

long Area(const XRectangle& r) { return long(r.width) * r.height; }

// With X_BENCH_DAMAGE=<file>, every report goes there as "seconds x y w h",
// for a closer look at what each change puts on the screen.
void Dump(const std::vector<Damage>& damage, Clock::time_point start) {
  const char* file = std::getenv("X_BENCH_DAMAGE");
  if (!file) return;
  if (FILE* out = std::fopen(file, "w")) {
    for (const Damage& d : damage)
      std::fprintf(out, "%.6f %d %d %d %d\n", Seconds(start, d.at), d.area.x, d.area.y,
                   d.area.width, d.area.height);
    std::fclose(out);
  }
}

bool Inside(const XRectangle& r, int x, int y, int w, int h) {
  return r.x < x + w && r.x + r.width > x && r.y < y + h && r.y + r.height > y;
}

// Qt puts a redraw on the screen as one region, rectangle by rectangle from
// the top down; a report above (or level with and not right of) the one
// before begins the next flush. A frame is a flush that reaches the paint box
// (the window rectangle x, y, w, h); its time is that of its first report there.
std::vector<Clock::time_point> Frames(const std::vector<Damage>& damage, int x, int y, int w,
                                      int h) {
  std::vector<Clock::time_point> frames;
  bool boxSeen = false;
  for (std::size_t i = 0; i < damage.size(); ++i) {
    const XRectangle& r = damage[i].area;
    const bool begins = i == 0 || r.y < damage[i - 1].area.y ||
                        (r.y == damage[i - 1].area.y && r.x <= damage[i - 1].area.x);
    if (begins) boxSeen = false;
    if (!boxSeen && Inside(r, x, y, w, h)) {
      frames.push_back(damage[i].at);
      boxSeen = true;
    }
  }
  return frames;
}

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
  std::vector<Damage> damage;
  session.Collect(0, damage);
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
  constexpr int kQuietMs = 150;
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
  if (differ != 0) Fail("the window never showed the reference (" + std::to_string(differ) +
                        " pixels differ)");
  const Clock::time_point last = damage.back().at;
  Dump(damage, start);
  long pixels = 0;
  for (const Damage& d : damage) pixels += Area(d.area);

  const double handled = Seconds(start, last);
  std::printf("mode: %s%s\n", stopped ? "program held while the keys go in" : "program running",
              light ? ", damage heard once per look (frames not counted)" : "");
  std::printf("injected %d Right presses in %.3f s (%.1f us per press, injector CPU %.3f s)\n",
              count, Seconds(start, sent), 1e6 * Seconds(start, sent) / count,
              Used(self0, self1));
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
  std::printf("CPU per change from /proc/PID/stat ticks: program %.3f ms (user %.3f, system "
              "%.3f), X server %.3f ms (user %.3f, system %.3f)\n",
              1e3 * (app2.ticks - app0.ticks) / count, 1e3 * (app2.user - app0.user) / count,
              1e3 * (app2.system - app0.system) / count,
              1e3 * (server2.ticks - server0.ticks) / count,
              1e3 * (server2.user - server0.user) / count,
              1e3 * (server2.system - server0.system) / count);
  if (stopped)
    std::printf("X server CPU per change, handling only: %.3f ms\n",
                1e3 * Used(server1, server2) / count);
  if (!light)
    std::printf("frames that reached the paint box: %zu; damage reports: %.2f rectangles, "
                "%.0f pixels per change\n",
                Frames(damage, x, y, reference.width(), reference.height()).size(),
                double(damage.size()) / count, double(pixels) / count);
  return 0;
}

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
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  XSync(display, False);
  usleep(100000);
  session.Collect(0, damage);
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
  while (session.Collect(150, damage) > 0) {
  }
  const Cpu app1 = CpuOf(app), server1 = CpuOf(server);
  Dump(damage, start);

  const std::vector<Clock::time_point> frames = Frames(damage, bx, by, bw, bh);
  double gap = 0;
  for (std::size_t i = 1; i < frames.size(); ++i) gap = std::max(gap, Seconds(frames[i - 1], frames[i]));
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

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "keys") return Keys(argc, argv);
  if (mode == "drag") return Drag(argc, argv);
  std::fprintf(stderr,
               "usage: %s keys WINDOW APP_PID SERVER_PID COUNT X Y REFERENCE.png [stopped] [light]\n"
               "       %s drag WINDOW APP_PID SERVER_PID X Y LEFT RIGHT SECONDS PERIOD_US "
               "BOX_X BOX_Y BOX_W BOX_H\n",
               argv[0], argv[0]);
  return 2;
}
