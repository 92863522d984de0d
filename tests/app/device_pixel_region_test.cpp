// A repaint region reaches every device pixel that shows one of its logical
// pixels, at whole and fractional ratios, and grows by no more than that.
// Qt's own mapping of a region to device pixels (QTransform::map, which the
// backing store uses for its clip and its flush) is the judge.
#include <gtest/gtest.h>

#include <QRegion>
#include <QTransform>
#include <cmath>
#include <string>
#include <vector>

#include "device_picture.h"
#include "device_pixel_region.h"

namespace {

// The device pixels [first, end) whose centres lie in logical [from, to).
std::pair<int, int> DeviceSpan(int from, int to, double ratio) {
  return {overlay::FirstDevicePixelAt(from, ratio), overlay::FirstDevicePixelAt(to, ratio)};
}

// How many device pixels show a pixel of `shown` (window coordinates) but
// lie outside what Qt repaints for `repainted`.
int Missed(const QRegion& shown, const QRegion& repainted, double ratio) {
  const QRegion device = QTransform::fromScale(ratio, ratio).map(repainted);
  int missed = 0;
  for (const QRect& r : shown) {
    const auto [left, right] = DeviceSpan(r.left(), r.right() + 1, ratio);
    const auto [top, bottom] = DeviceSpan(r.top(), r.bottom() + 1, ratio);
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (!device.contains(QPoint(x, y))) ++missed;
  }
  return missed;
}

// Small regions whose edges fall on every remainder of the ratios below, and
// the places where 1.1, 1.3 (5, 15, 25 ...) and 1.15 (10, 30 ...) put a
// device pixel's centre on a logical edge.
std::vector<QRegion> Regions() {
  std::vector<QRegion> regions;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) regions.emplace_back(x, y, 1, 1);
  QRegion staircase;
  for (int i = 0; i < 9; ++i) staircase += QRect(3 + i, 2 + 2 * i, 1, 3);
  regions.push_back(staircase);
  regions.push_back(QRegion(1, 1, 7, 3) + QRegion(5, 3, 2, 9));    // an L, banded in three
  regions.push_back(QRegion(2, 3, 40, 1) + QRegion(2, 5, 40, 1));  // rows with a gap
  for (int edge : {5, 10, 15, 25, 30, 45, 50}) regions.emplace_back(edge, edge, 20, 20);
  return regions;
}

class WholeDevicePixelsTest : public ::testing::TestWithParam<double> {};

TEST_P(WholeDevicePixelsTest, ReachesEveryDevicePixelOfTheRegion) {
  const double ratio = GetParam();
  const bool fractional = ratio != std::floor(ratio);
  int missed_unwidened = 0;
  for (const QPoint origin : {QPoint(0, 0), QPoint(8, 8), QPoint(7, 13)}) {
    for (const QRegion& region : Regions()) {
      const QRegion widened = WithWholeDevicePixels(region, ratio);
      SCOPED_TRACE("origin " + std::to_string(origin.x()) + "," + std::to_string(origin.y()) +
                   ", region bounds " + std::to_string(region.boundingRect().x()) + "," +
                   std::to_string(region.boundingRect().y()));
      EXPECT_EQ(Missed(region.translated(origin), widened.translated(origin), ratio), 0);
      // Never less than asked for, and at most one pixel more on each side.
      EXPECT_TRUE((region - widened).isEmpty());
      QRegion reach;
      for (const QRect& r : region) reach += r.adjusted(-1, -1, 1, 1);
      EXPECT_TRUE((widened - reach).isEmpty());
      if (!fractional) {
        EXPECT_EQ(widened, region);
      }
      missed_unwidened += Missed(region.translated(origin), region.translated(origin), ratio);
    }
  }
  // Without the widening, Qt's rounding leaves device pixels out where edges
  // fall on device pixel centres: for some edges when the ratio is a whole
  // number and a half (odd edges) or a quarter (edges 2, 6, 10 ...). Ratios
  // such as 1.1 have such edges too, but whether Qt's product lands above or
  // below the half there is up to the last bit.
  if (ratio * 4 == std::floor(ratio * 4)) {
    const bool centres_on_edges = std::fmod(ratio * 2, 2) == 1 || std::fmod(ratio * 4, 2) == 1;
    if (centres_on_edges)
      EXPECT_GT(missed_unwidened, 0);
    else
      EXPECT_EQ(missed_unwidened, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Ratios, WholeDevicePixelsTest,
                         ::testing::Values(1.0, 1.0417, 1.1, 1.1042, 1.15, 1.25, 1.3, 1.333, 1.5,
                                           1.667, 1.75, 2.0, 2.25, 2.333, 2.5, 3.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                           return "Ratio" + std::to_string(int(std::lround(info.param * 10000)));
                         });

}  // namespace
