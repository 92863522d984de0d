#include "line_rule.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace overlay {
namespace {

std::int64_t CeilDiv(std::int64_t p, std::int64_t q) {  // q > 0
  return p >= 0 ? (p + q - 1) / q : -(-p / q);
}

bool Inside(model::Point p, int width, int height) {
  return p.x >= 0 && p.x < width && p.y >= 0 && p.y < height;
}

// The first step i whose offset floor((2 i a + c) / 2n) reaches k, that is
// ceil((2 n k - c) / 2a), for 1 <= k <= a <= n < 2^32 and 0 <= c <= n.
// 2 n k can need 65 bits; n k itself fits 64 unsigned bits, and splitting
// it as q a + r leaves only small numbers: the result is q + ceil((2r - c) / 2a).
std::int64_t FirstStepReaching(std::uint64_t n, std::uint64_t a, std::uint64_t k, std::int64_t c) {
  const std::uint64_t nk = n * k;
  const auto q = static_cast<std::int64_t>(nk / a);
  const auto r = static_cast<std::int64_t>(nk % a);
  return q + CeilDiv(2 * r - c, 2 * static_cast<std::int64_t>(a));
}

}  // namespace

// Step i (0 <= i < n) of a line with major extent n and signed minor extent d
// lies at minor offset sign(d) * floor((2 i |d| + c) / 2n), with c = n - 1 for
// d >= 0 and c = n for d < 0: the nearest pixel, an exact half going to the
// smaller coordinate in either direction. The offset grows with i from 0 to
// at most |d|. The clip turns into a range of i, found in closed form so that
// no invisible pixel is walked. Extents of int coordinates stay below 2^32,
// so every product below fits 64 bits.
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
  const auto un = static_cast<std::uint64_t>(n);
  const auto ua = static_cast<std::uint64_t>(a);

  std::int64_t lo = 0;
  std::int64_t hi = n - 1;
  if (!(Inside(from, width, height) && Inside(to, width, height))) {
    // Along the major axis.
    if (majorSign > 0) {
      lo = std::max(lo, -major0);
      hi = std::min(hi, majorSize - 1 - major0);
    } else {
      lo = std::max(lo, major0 - (majorSize - 1));
      hi = std::min(hi, major0);
    }
    // Across it: the offset must stay within [kLo, kHi].
    const std::int64_t kLo = minorSign > 0 ? -minor0 : minor0 - (minorSize - 1);
    const std::int64_t kHi = minorSign > 0 ? minorSize - 1 - minor0 : minor0;
    if (kLo > a || kHi < 0) return run;
    if (kLo > 0) lo = std::max(lo, FirstStepReaching(un, ua, static_cast<std::uint64_t>(kLo), c));
    if (kHi < a)
      hi = std::min(hi, FirstStepReaching(un, ua, static_cast<std::uint64_t>(kHi + 1), c) - 1);
    if (lo > hi) return run;
  }

  // The offset and error at step lo: (2 lo a + c) = 2n q + t with
  // lo a = q n + r and t = 2r + c, which is below 3n.
  const std::uint64_t loA = static_cast<std::uint64_t>(lo) * ua;
  const auto q = static_cast<std::int64_t>(loA / un);
  const std::int64_t t = 2 * static_cast<std::int64_t>(loA % un) + c;
  const std::int64_t offset = q + t / period;
  const std::int64_t error = t % period;
  const std::int64_t major = major0 + majorSign * lo;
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
  ForEachLinePixel(from, to, width, height, [&](int x, int y) { pixels.push_back({x, y}); });
  return pixels;
}

}  // namespace overlay
