#include "line_rule.h"

#include <algorithm>
#include <cstdlib>

namespace overlay {
namespace {

// Products of two 33-bit differences need more than 64 bits.
__extension__ using Wide = __int128;

Wide FloorDiv(Wide p, Wide q) {  // q > 0
  return p >= 0 ? p / q : -((-p + q - 1) / q);
}

Wide CeilDiv(Wide p, Wide q) {  // q > 0
  return -FloorDiv(-p, q);
}

bool Inside(model::Point p, int width, int height) {
  return p.x >= 0 && p.x < width && p.y >= 0 && p.y < height;
}

}  // namespace

// Step i (0 <= i < n) of a line with major extent n and signed minor extent d
// lies at minor offset sign(d) * floor((2 i |d| + c) / 2n), with c = n - 1 for
// d >= 0 and c = n for d < 0: the nearest pixel, an exact half going to the
// smaller coordinate in either direction. The clip turns into a range of i,
// found in closed form so that no invisible pixel is walked.
LineRun ClipLine(model::Point from, model::Point to, int width, int height) {
  LineRun run;
  const std::int64_t dx = std::int64_t{to.x} - from.x;
  const std::int64_t dy = std::int64_t{to.y} - from.y;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const std::int64_t n = std::max(std::abs(dx), std::abs(dy));
  if (n == 0 || width <= 0 || height <= 0) return run;

  const std::int64_t major0 = xMajor ? from.x : from.y;
  const std::int64_t minor0 = xMajor ? from.y : from.x;
  const std::int64_t majorSize = xMajor ? width : height;
  const std::int64_t minorSize = xMajor ? height : width;
  const std::int64_t majorDelta = xMajor ? dx : dy;
  const std::int64_t minorDelta = xMajor ? dy : dx;
  const int majorSign = majorDelta > 0 ? 1 : -1;
  const int minorSign = minorDelta >= 0 ? 1 : -1;
  const std::int64_t a = std::abs(minorDelta);
  const std::int64_t c = minorDelta >= 0 ? n - 1 : n;
  const std::int64_t period = 2 * n;

  Wide lo = 0;
  Wide hi = n - 1;
  if (!(Inside(from, width, height) && Inside(to, width, height))) {
    // Along the major axis.
    if (majorSign > 0) {
      lo = std::max<Wide>(lo, -major0);
      hi = std::min<Wide>(hi, majorSize - 1 - major0);
    } else {
      lo = std::max<Wide>(lo, major0 - (majorSize - 1));
      hi = std::min<Wide>(hi, major0);
    }
    // Across it: the offset magnitude must stay within [kLo, kHi].
    const Wide kLo = minorSign > 0 ? -minor0 : minor0 - (minorSize - 1);
    const Wide kHi = minorSign > 0 ? minorSize - 1 - minor0 : minor0;
    if (a == 0) {
      if (kLo > 0 || kHi < 0) return run;
    } else {
      lo = std::max<Wide>(lo, CeilDiv(Wide{period} * kLo - c, Wide{2} * a));
      hi = std::min<Wide>(hi, CeilDiv(Wide{period} * (kHi + 1) - c, Wide{2} * a) - 1);
    }
    if (lo > hi) return run;
  }

  // From the first step (always so for a line wholly inside) the offset is
  // 0 and the error c, with no wide division.
  const Wide num = Wide{2} * lo * a + c;
  const std::int64_t offset = lo == 0 ? 0 : static_cast<std::int64_t>(num / period);
  const std::int64_t error = lo == 0 ? c : static_cast<std::int64_t>(num % period);
  const std::int64_t major = major0 + majorSign * static_cast<std::int64_t>(lo);
  const std::int64_t minor = minor0 + minorSign * offset;

  run.count = static_cast<int>(hi - lo + 1);
  run.x = static_cast<int>(xMajor ? major : minor);
  run.y = static_cast<int>(xMajor ? minor : major);
  run.majorX = xMajor ? majorSign : 0;
  run.majorY = xMajor ? 0 : majorSign;
  run.minorX = xMajor ? 0 : minorSign;
  run.minorY = xMajor ? minorSign : 0;
  run.error = error;
  run.errorStep = 2 * a;
  run.period = period;
  return run;
}

std::vector<model::Point> LinePixels(model::Point from, model::Point to, int width, int height) {
  std::vector<model::Point> pixels;
  ForEachLinePixel(from, to, width, height,
                   [&](int x, int y) { pixels.push_back({x, y}); });
  return pixels;
}

}  // namespace overlay
