// The benchmark's hand and eye on a real X server: input through XTest,
// which costs the server next to nothing, and what reaches the program's
// window through the DAMAGE extension.
#pragma once

// Qt first: the X headers define macros (Status, None) that Qt's own names clash with.
#include <QImage>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <vector>

#include "x_bench.h"

namespace xbench {

struct Damage {
  Clock::time_point at;
  XRectangle area;  // in the window
};

// How long the window must stay without a report before the program counts
// as done drawing.
constexpr int kQuietMs = 150;

class Session {
 public:
  // A light session hears of damage once until it has taken it in, instead
  // of rectangle by rectangle: the server then spends next to nothing on
  // the watching, but frames cannot be told apart.
  Session(Window window, bool light);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Display* display() const { return display_; }

  // Reads every damage report that has arrived, waiting at most `wait_ms`
  // for the first one. Returns how many there were.
  int Collect(int wait_ms, std::vector<Damage>& into);

  // Waits until the program has stopped drawing: kQuietMs without a report
  // (fails after 30 s of drawing). The reports go to `into`.
  void Settle(std::vector<Damage>& into);

  // How many pixels of the window rectangle at (x, y) differ from `reference`.
  long Differences(int x, int y, const QImage& reference);

 private:
  Display* display_ = nullptr;
  Window window_;
  bool light_ = false;
  int damage_event_ = 0;
  ::Damage damage_ = 0;
};

long Area(const XRectangle& r);

// With X_BENCH_DAMAGE=<file>, every report goes there as "seconds x y w h",
// for a closer look at what each change puts on the screen.
void Dump(const std::vector<Damage>& damage, Clock::time_point start);

// Qt puts a redraw on the screen as one region, rectangle by rectangle from
// the top down; a report above (or level with and not right of) the one
// before begins the next flush. A frame is a flush that reaches the paint box
// (the window rectangle x, y, w, h); its time is that of its first report there.
std::vector<Clock::time_point> Frames(const std::vector<Damage>& damage, int x, int y, int w,
                                      int h);

}  // namespace xbench
