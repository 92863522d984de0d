// The region a redraw puts on the screen holds every pixel in which the new
// composition differs from the old one, and little more.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "assets.h"
#include "curve_region.h"
#include "fixtures.h"

namespace {

const QSize kBox(685, 608);

QImage Chart() {
  static const QImage chart = [] {
    assets::InitResources();
    return QImage(QString::fromLatin1(assets::kChartPicture));
  }();
  return chart;
}

QImage Composed(int position) { return overlay_test::FreshComposition(Chart(), position); }

QImage Clean() { return overlay_test::FreshComposition(Chart(), 0); }

// Pixels that differ between a and b but lie outside `region`, and how many differ.
std::pair<int, int> Uncovered(const QImage& a, const QImage& b, const QRegion& region) {
  int outside = 0, differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) {
        ++differing;
        if (!region.contains(QPoint(x, y))) ++outside;
      }
  return {outside, differing};
}

long Area(const QRegion& region) {
  long area = 0;
  for (const QRect& r : region) area += long(r.width()) * r.height();
  return area;
}

struct Pair {
  int before;
  int after;
};

class ChangedRegionTest : public ::testing::TestWithParam<Pair> {};

TEST_P(ChangedRegionTest, HoldsEveryChangedPixel) {
  const Pair p = GetParam();
  const auto before = CurveBands(model::CurvePoints(p.before), kBox);
  const auto after = CurveBands(model::CurvePoints(p.after), kBox);
  const QRegion region = ChangedRegion(before, after);
  EXPECT_TRUE(QRect(QPoint(0, 0), kBox).contains(region.boundingRect()));
  const auto [outside, differing] = Uncovered(Composed(p.before), Composed(p.after), region);
  EXPECT_GT(differing, 0);
  EXPECT_EQ(outside, 0);
  // From the bare chart to a curve: the curve alone is inside.
  const QRegion first = ChangedRegion({}, after);
  EXPECT_EQ(Uncovered(Clean(), Composed(p.after), first).first, 0);
  if (std::abs(p.after - p.before) == 1) {
    // A step of the slider puts only a small part of the chart on screen.
    EXPECT_LT(Area(region), long(kBox.width()) * kBox.height() / 5);
  }
}

INSTANTIATE_TEST_SUITE_P(Positions, ChangedRegionTest,
                         ::testing::Values(Pair{1003, 1004}, Pair{2423, 2422}, Pair{4002, 4003},
                                           Pair{3000, 3010}, Pair{1003, 4003}, Pair{4003, 1003},
                                           Pair{1500, 2700}),
                         [](const ::testing::TestParamInfo<Pair>& info) {
                           return "From" + std::to_string(info.param.before) + "To" +
                                  std::to_string(info.param.after);
                         });

TEST(CurveBandsTest, StripsWithoutCurveAreEmpty) {
  const auto bands = CurveBands(model::CurvePoints(2423), kBox);
  ASSERT_EQ(bands.size(), static_cast<size_t>((685 + kCurveBandWidth - 1) / kCurveBandWidth));
  // The chain starts at column 110: the strips left of it stay empty.
  for (int b = 0; b < 110 / kCurveBandWidth; ++b) EXPECT_TRUE(bands[b].isNull()) << b;
  EXPECT_TRUE(bands[110 / kCurveBandWidth].contains(QPoint(110, 24)));
}

}  // namespace
