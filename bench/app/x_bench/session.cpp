/*
 * Opens its own X connection, watches one window for damage and turns the reports into
 * time-stamped rectangles in a vector the caller owns. Settle drains reports through Collect until
 * the window is quiet; Differences then compares its pixels with a reference. Frames and Dump work
 * on the collected vector alone, in arrival order.
 */
#include "session.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <poll.h>

#include <cstdio>
#include <cstdlib>

namespace xbench {

Session::Session(Window window, bool light) : window_(window), light_(light) {
  display_ = XOpenDisplay(nullptr);
  if (!display_) Fail("cannot open the display");
  int event, error, major, minor;
  if (!XTestQueryExtension(display_, &event, &error, &major, &minor))
    Fail("the server has no XTEST");
  if (!XDamageQueryExtension(display_, &damage_event_, &error)) Fail("the server has no DAMAGE");
  damage_ =
      XDamageCreate(display_, window_, light_ ? XDamageReportNonEmpty : XDamageReportRawRectangles);
  // Makes the server process the damage request before the constructor returns, so drawing from
  // then on is reported.
  XSync(display_, False);
}

Session::~Session() {
  XDamageDestroy(display_, damage_);
  XCloseDisplay(display_);
}

int Session::Collect(int wait_ms, std::vector<Damage>& into) {
  int count = 0;
  // poll sees only the socket, so events Xlib has already queued must be checked first; XPending
  // also flushes pending requests.
  if (XPending(display_) == 0 && wait_ms > 0) {
    pollfd fd{ConnectionNumber(display_), POLLIN, 0};
    poll(&fd, 1, wait_ms);
  }
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    if (event.type == damage_event_ + XDamageNotify) {
      const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
      // The time is when the report is read here, not when the server drew.
      into.push_back({Clock::now(), notify.area});
      ++count;
      // Empties the damage region; a NonEmpty watch reports again only after that.
      if (light_) XDamageSubtract(display_, damage_, 0, 0);
    }
  }
  return count;
}

void Session::Settle(std::vector<Damage>& into) {
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(30);
  while (Collect(kQuietMs, into) > 0)
    if (Clock::now() > deadline) Fail("the window did not stop changing");
}

long Session::Differences(int x, int y, const QImage& reference) {
  XImage* image = XGetImage(display_, window_, x, y, unsigned(reference.width()),
                            unsigned(reference.height()), AllPlanes, ZPixmap);
  if (!image) Fail("cannot read the window");
  long differ = 0;
  // The mask drops the top byte, which holds alpha in QImage's pixels.
  for (int j = 0; j < reference.height(); ++j)
    for (int i = 0; i < reference.width(); ++i)
      if ((XGetPixel(image, i, j) & 0xffffff) != (reference.pixel(i, j) & 0xffffff)) ++differ;
  XDestroyImage(image);
  return differ;
}

long Area(const XRectangle& r) { return long(r.width) * r.height; }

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

namespace {

bool Inside(const XRectangle& r, int x, int y, int w, int h) {
  // Edges are half-open: x 10 with width 5 ends before column 15, so a box starting at 15 is not
  // touched.
  return r.x < x + w && r.x + r.width > x && r.y < y + h && r.y + r.height > y;
}

}  // namespace

std::vector<Clock::time_point> Frames(const std::vector<Damage>& damage, int x, int y, int w,
                                      int h) {
  std::vector<Clock::time_point> frames;
  bool boxSeen = false;
  for (std::size_t i = 0; i < damage.size(); ++i) {
    const XRectangle& r = damage[i].area;
    // Corners (0,0), (50,0), (0,20), (0,0) make two flushes: only the first and last report begin
    // one.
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

}  // namespace xbench
