// The region a redraw puts on the screen holds every pixel in which the new
// composition differs from the old one, and little more.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "assets.h"
#include "chart_buffer.h"
#include "curve_region.h"
#include "fixtures.h"
#include "plot_parabola.h"

namespace {

const QSize kBox(overlay::kBufferWidth, overlay::kBufferHeight);

QImage Chart() {
  static const QImage chart = [] {
    assets::InitResources();
    return QImage(QString::fromLatin1(assets::kChartPicture));
  }();
  return chart;
}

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
  overlay::ChartBuffer buffer(kBox);
  buffer.CopyChart(Chart());
  const QImage bare = buffer.image().copy();
  // Right after the chart came in, the whole box is new.
  EXPECT_EQ(ChangedRegion(buffer), QRegion(QRect(QPoint(0, 0), kBox)));

  overlay::ComposeParabola(buffer, p.before, QStringLiteral(","));
  const QImage before = buffer.image().copy();
  overlay::ComposeParabola(buffer, p.after, QStringLiteral(","));
  const QRegion region = ChangedRegion(buffer);
  EXPECT_TRUE(QRect(QPoint(0, 0), kBox).contains(region.boundingRect()));
  const auto [outside, differing] = Uncovered(before, buffer.image(), region);
  EXPECT_GT(differing, 0);
  EXPECT_EQ(outside, 0);
  if (std::abs(p.after - p.before) == 1) {
    // A step of the slider puts only a small part of the chart on screen,
    // in a few pieces.
    EXPECT_LT(Area(region), long(kBox.width()) * kBox.height() / 20);
    EXPECT_LE(region.rectCount(), 40);
  }

  // Back to the same curve: only the curve's own pixels may be rewritten.
  overlay::ComposeParabola(buffer, p.after, QStringLiteral(","));
  EXPECT_EQ(Uncovered(bare, buffer.image(), ChangedRegion(buffer)).first, 0);
}

INSTANTIATE_TEST_SUITE_P(Positions, ChangedRegionTest,
                         ::testing::Values(Pair{1003, 1004}, Pair{2423, 2422}, Pair{4002, 4003},
                                           Pair{3000, 3010}, Pair{1003, 4003}, Pair{4003, 1003},
                                           Pair{1500, 2700}),
                         [](const ::testing::TestParamInfo<Pair>& info) {
                           return "From" + std::to_string(info.param.before) + "To" +
                                  std::to_string(info.param.after);
                         });

// Columns the curve never reaches are not repainted: the chain starts at
// column 110, and nothing left of it changes.
TEST(ChangedRegion, LeavesColumnsWithoutCurveAlone) {
  overlay::ChartBuffer buffer(kBox);
  buffer.CopyChart(Chart());
  overlay::ComposeParabola(buffer, 2423, QStringLiteral(","));
  overlay::ComposeParabola(buffer, 2424, QStringLiteral(","));
  const QRegion region = ChangedRegion(buffer);
  EXPECT_EQ(region.boundingRect().left(), model::kStartPoint.x);
  EXPECT_TRUE(region.contains(QPoint(model::kStartPoint.x, model::kStartPoint.y)));
}

}  // namespace
