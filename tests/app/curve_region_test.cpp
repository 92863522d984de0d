// The region a redraw puts on the screen holds every pixel in which the new
// composition differs from the old one, and little more.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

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

// The merge rule itself, on small drawings of its own: which columns join
// one rectangle and which start a new one.
struct Column {
  int x;
  int top;
  int bottom;  // inclusive
};

struct MergeCase {
  const char* name;
  std::vector<Column> drawn;
  std::vector<QRect> expected;
};

void PrintTo(const MergeCase& c, std::ostream* out) { *out << c.name; }

// A staircase of `steps` one-pixel columns, one row down per column.
std::vector<Column> Staircase(int x, int y, int steps) {
  std::vector<Column> columns;
  for (int i = 0; i < steps; ++i) columns.push_back({x + i, y + i, y + i});
  return columns;
}

std::vector<Column> Joined(std::vector<Column> a, const std::vector<Column>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A one-pixel column at (0, 0) and one at (1, row): together they hold
// 2 * row pixels that did not change.
std::vector<Column> PairWithRow(int row) { return {{0, 0, 0}, {1, row, row}}; }

class MergeRuleTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeRuleTest, JoinsColumnsWithinTheSlack) {
  const MergeCase& c = GetParam();
  const QSize size(128, 1200);
  overlay::ChartBuffer buffer(size);
  QImage white(size, QImage::Format_RGB32);
  white.fill(Qt::white);
  buffer.CopyChart(white);
  buffer.RestoreChart();  // from here on, only what is drawn has changed
  buffer.SetPenColor(overlay::kCurveColor);
  for (const Column& column : c.drawn) {
    // A line leaves out its end pixel.
    buffer.MoveTo({column.x, column.top});
    buffer.LineTo({column.x, column.bottom + 1});
  }
  QRegion expected;
  for (const QRect& r : c.expected) expected += r;
  const QRegion region = ChangedRegion(buffer);
  EXPECT_EQ(region, expected) << "got " << region.rectCount() << " rectangles, bounds "
                              << region.boundingRect().x() << "," << region.boundingRect().y()
                              << " " << region.boundingRect().width() << "x"
                              << region.boundingRect().height();
  EXPECT_EQ(Area(region), Area(expected));
}

static_assert(kMergeSlack == 1024, "the cases below are measured against this slack");

INSTANTIATE_TEST_SUITE_P(
    Drawings, MergeRuleTest,
    ::testing::Values(
        MergeCase{"OneLongColumn", {{5, 0, 1199}}, {QRect(5, 0, 1, 1200)}},
        MergeCase{"OverlappingNeighbours", {{0, 0, 99}, {1, 50, 149}}, {QRect(0, 0, 2, 150)}},
        MergeCase{"SlackExactlyFilled", PairWithRow(512), {QRect(0, 0, 2, 513)}},
        MergeCase{"SlackExceededByTwo", PairWithRow(513), {QRect(0, 0, 1, 1), QRect(1, 513, 1, 1)}},
        MergeCase{
            "GapSeparates", {{0, 10, 19}, {2, 10, 19}}, {QRect(0, 10, 1, 10), QRect(2, 10, 1, 10)}},
        // 32 steps hold 32 * 31 unchanged pixels, a 33rd would make 33 * 32.
        MergeCase{"Staircase", Staircase(0, 0, 40), {QRect(0, 0, 32, 32), QRect(32, 32, 8, 8)}},
        // A rectangle left of a gap lends the staircase none of its pixels.
        MergeCase{"StaircaseAfterGap",
                  Joined({{0, 0, 599}}, Staircase(2, 700, 40)),
                  {QRect(0, 0, 1, 600), QRect(2, 700, 32, 32), QRect(34, 732, 8, 8)}},
        MergeCase{"StaircasesOnBothSidesOfGaps",
                  Joined(Joined(Staircase(0, 0, 40), Staircase(41, 100, 40)), {{82, 0, 1199}}),
                  {QRect(0, 0, 32, 32), QRect(32, 32, 8, 8), QRect(41, 100, 32, 32),
                   QRect(73, 132, 8, 8), QRect(82, 0, 1, 1200)}}),
    [](const ::testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

}  // namespace
