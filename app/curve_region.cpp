#include "curve_region.h"

#include <algorithm>

std::vector<QRect> CurveBands(const std::vector<model::CurvePoint>& chain, QSize size) {
  const int count = (size.width() + kCurveBandWidth - 1) / kCurveBandWidth;
  std::vector<QRect> bands(static_cast<std::size_t>(std::max(count, 0)));
  const QRect surface(QPoint(0, 0), size);
  model::Point from = model::kStartPoint;
  for (const model::CurvePoint& c : chain) {
    // A line sets only pixels within the box of its two ends.
    const QRect box = QRect(QPoint(std::min(from.x, c.x), std::min(from.y, c.y)),
                            QPoint(std::max(from.x, c.x), std::max(from.y, c.y)))
                          .intersected(surface);
    from = c.point();
    if (box.isEmpty()) continue;
    for (int b = box.left() / kCurveBandWidth; b <= box.right() / kCurveBandWidth; ++b) {
      const QRect strip(b * kCurveBandWidth, 0, kCurveBandWidth, size.height());
      QRect& band = bands[static_cast<std::size_t>(b)];
      band = band.united(box.intersected(strip));
    }
  }
  return bands;
}

namespace {

long Area(const QRect& r) { return r.isEmpty() ? 0 : long(r.width()) * r.height(); }

// Neighbouring strips merge where that adds little area: fewer rectangles
// make a cheaper region and fewer pieces to put on the screen.
constexpr long kMergeSlack = 256;

}  // namespace

QRegion ChangedRegion(const std::vector<QRect>& before, const std::vector<QRect>& after) {
  QRegion region;
  QRect pending;
  const std::size_t n = std::max(before.size(), after.size());
  for (std::size_t b = 0; b < n; ++b) {
    QRect rect = b < before.size() ? before[b] : QRect();
    if (b < after.size()) rect = rect.united(after[b]);
    if (rect.isEmpty()) continue;
    const QRect merged = pending.united(rect);
    if (pending.isEmpty() || Area(merged) <= Area(pending) + Area(rect) + kMergeSlack) {
      pending = merged;
    } else {
      region += pending;
      pending = rect;
    }
  }
  if (!pending.isEmpty()) region += pending;
  return region;
}
