// Which pixels a 1-pixel pen sets for a line between two integer points.
//
// The rule: the line sets its start pixel and the pixels between, never its
// end pixel (the end becomes the pen's next start, which sets it then). Along
// the major axis (the one with the larger extent; x for exact diagonals) it
// sets one pixel per step; across it, the pixel nearest the ideal line. When
// the ideal line passes exactly between two pixels, the one with the smaller
// coordinate wins (the upper one for flat lines, the left one for steep
// lines), whichever way the line runs, so a line and its reverse set the same
// pixels apart from their ends. Pixels outside the clip rectangle are dropped;
// nothing wraps, and a line far outside costs no more than its visible part.
#pragma once

#include "curve_model.h"

#include <cstdint>
#include <vector>

namespace overlay {

// The visible run of a line: `count` pixels from (x, y), each next one a step
// along the major axis plus, when the error passes its period, one across.
struct LineRun {
  int count = 0;
  int x = 0;
  int y = 0;
  int majorX = 0, majorY = 0;  // one of (+-1, 0), (0, +-1)
  int minorX = 0, minorY = 0;
  std::int64_t error = 0;      // in [0, period)
  std::int64_t errorStep = 0;  // in [0, period]
  std::int64_t period = 1;
};

// The run of the line from `from` to `to` clipped to [0, width) x [0, height).
// Any int coordinates are accepted; count is 0 when nothing is visible.
LineRun ClipLine(model::Point from, model::Point to, int width, int height);

// The same for a line whose ends both lie inside the clip (so nothing is cut
// off and int arithmetic cannot overflow): the common case, kept inline.
inline LineRun InsideLine(model::Point from, model::Point to) {
  const int dx = to.x - from.x;
  const int dy = to.y - from.y;
  const int adx = dx < 0 ? -dx : dx;
  const int ady = dy < 0 ? -dy : dy;
  const bool xMajor = adx >= ady;
  const int n = xMajor ? adx : ady;
  const int minorDelta = xMajor ? dy : dx;
  LineRun run;
  run.count = n;
  run.x = from.x;
  run.y = from.y;
  const int majorSign = (xMajor ? dx : dy) > 0 ? 1 : -1;
  const int minorSign = minorDelta >= 0 ? 1 : -1;
  run.majorX = xMajor ? majorSign : 0;
  run.majorY = xMajor ? 0 : majorSign;
  run.minorX = xMajor ? 0 : minorSign;
  run.minorY = xMajor ? minorSign : 0;
  run.error = minorDelta >= 0 ? n - 1 : n;  // ties to the smaller coordinate
  run.errorStep = 2 * (xMajor ? ady : adx);
  run.period = 2 * std::int64_t{n};
  return run;
}

// Calls set(x, y) for every pixel the line sets inside the clip, in drawing
// order.
template <typename SetPixel>
inline void ForEachLinePixel(model::Point from, model::Point to, int width, int height,
                             SetPixel&& set) {
  const auto inside = [&](model::Point p) {
    return p.x >= 0 && p.y >= 0 && p.x < width && p.y < height;
  };
  LineRun run =
      inside(from) && inside(to) ? InsideLine(from, to) : ClipLine(from, to, width, height);
  for (int k = 0; k < run.count; ++k) {
    set(run.x, run.y);
    run.x += run.majorX;
    run.y += run.majorY;
    run.error += run.errorStep;
    if (run.error >= run.period) {
      run.error -= run.period;
      run.x += run.minorX;
      run.y += run.minorY;
    }
  }
}

// The same pixels as a list.
std::vector<model::Point> LinePixels(model::Point from, model::Point to, int width, int height);

}  // namespace overlay
