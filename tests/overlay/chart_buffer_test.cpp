#include "chart_buffer.h"
#include "fixtures.h"
#include "line_rule.h"

#include <gtest/gtest.h>

#include <QColor>

#include <algorithm>
#include <climits>
#include <vector>

namespace {

using model::Point;
using overlay::ChartBuffer;
using overlay::kBufferHeight;
using overlay::kBufferWidth;
using overlay_test::Differences;
using overlay_test::GreyChart;
using overlay_test::PixelSet;

constexpr QRgb kWhite = 0xffffffffu;
const QSize kBufferSize(kBufferWidth, kBufferHeight);

// The buffer after CopyChart(chart): the chart where it reaches, white beyond.
QImage ExpectedCopy(const QImage& chart, QSize size) {
  QImage expected(size, QImage::Format_RGB32);
  expected.fill(kWhite);
  for (int y = 0; y < std::min(size.height(), chart.height()); ++y)
    for (int x = 0; x < std::min(size.width(), chart.width()); ++x)
      expected.setPixel(x, y, chart.pixel(x, y) | 0xff000000u);
  return expected;
}

// A drawing: chains of points, each drawn with MoveTo and LineTo.
using Drawing = std::vector<std::vector<Point>>;

Drawing ZigzagLines(int lines) {
  std::vector<Point> chain{{-1, 0}};
  for (int i = 0; i < lines; ++i)
    chain.push_back({i % 2 == 0 ? kBufferWidth : -1, i % kBufferHeight});
  return {chain};
}

// Single-pixel steps back and forth, more of them than the buffer has pixels.
Drawing Wiggle() {
  std::vector<Point> chain;
  for (int i = 0; i < kBufferWidth * kBufferHeight + 10; ++i) chain.push_back({10 + i % 2, 10});
  return {chain};
}

Drawing Curve(int position) {
  std::vector<Point> chain{model::kStartPoint};
  for (const model::CurvePoint& c : model::CurvePoints(position)) chain.push_back(c.point());
  return {chain};
}

void Draw(ChartBuffer& buffer, const Drawing& drawing) {
  for (const std::vector<Point>& chain : drawing) {
    if (chain.empty()) continue;
    buffer.MoveTo(chain.front());
    for (std::size_t i = 1; i < chain.size(); ++i) buffer.LineTo(chain[i]);
  }
}

TEST(ChartBuffer, StartsWhiteInThirtyTwoBitRgb) {
  const ChartBuffer buffer(kBufferSize);
  const QImage& image = buffer.image();
  ASSERT_EQ(image.size(), kBufferSize);
  EXPECT_EQ(image.format(), QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ASSERT_EQ(image.pixel(x, y), kWhite) << x << "," << y;
}

// Charts of every size relation to the buffer; the buffer is read back whole
// each time. Under the sanitizers an access beyond either picture fails here.
TEST(ChartBuffer, CopiesTheChartClippedWhiteWhereItDoesNotReach) {
  const QSize sizes[] = {{691, 678}, {100, 80}, {900, 900}, {685, 608},
                         {685, 1},   {1, 608},  {900, 40},  {30, 700}};
  for (const QSize& size : sizes) {
    SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
    const QImage chart = GreyChart(size.width(), size.height());
    ChartBuffer buffer(kBufferSize);
    buffer.CopyChart(chart);
    EXPECT_TRUE(Differences(buffer.image(), ExpectedCopy(chart, kBufferSize)).empty());
  }
}

// A smaller chart after a larger one: nothing of the first may remain.
TEST(ChartBuffer, ANewChartReplacesTheOldOneEntirely) {
  ChartBuffer buffer(kBufferSize);
  buffer.CopyChart(GreyChart(900, 900));
  const QImage small = GreyChart(100, 80);
  buffer.CopyChart(small);
  EXPECT_TRUE(Differences(buffer.image(), ExpectedCopy(small, kBufferSize)).empty());
  buffer.CopyChart(QImage());
  EXPECT_TRUE(Differences(buffer.image(), ExpectedCopy(QImage(), kBufferSize)).empty());
}

// The chart may come in any pixel format (a 24-bit BMP loads as RGB888 or
// RGB32); its colours arrive unchanged, and alpha is neither blended nor kept.
TEST(ChartBuffer, KeepsTheChartsColoursWhateverItsFormat) {
  const QImage::Format formats[] = {QImage::Format_RGB888, QImage::Format_Grayscale8,
                                    QImage::Format_RGB16, QImage::Format_Indexed8};
  const QImage reference = GreyChart(691, 678);
  for (QImage::Format format : formats) {
    SCOPED_TRACE(testing::Message() << "format " << format);
    ChartBuffer buffer(kBufferSize);
    const QImage chart = GreyChart(691, 678, format);
    buffer.CopyChart(chart);
    // RGB16 keeps 5 or 6 bits of each grey; compare with what that format holds.
    const QImage& expectedSource = format == QImage::Format_RGB16 ? chart : reference;
    EXPECT_TRUE(Differences(buffer.image(), ExpectedCopy(expectedSource, kBufferSize)).empty());
  }

  QImage translucent(50, 40, QImage::Format_ARGB32);
  for (int y = 0; y < translucent.height(); ++y)
    for (int x = 0; x < translucent.width(); ++x)
      translucent.setPixel(x, y, qRgba(x * 5, y * 6, 77, (x * 13 + y) % 256));
  ChartBuffer buffer(kBufferSize);
  buffer.CopyChart(translucent);
  for (int y = 0; y < translucent.height(); ++y)
    for (int x = 0; x < translucent.width(); ++x)
      ASSERT_EQ(buffer.image().pixel(x, y), qRgb(x * 5, y * 6, 77)) << x << "," << y;
  EXPECT_EQ(buffer.image().pixel(50, 0), kWhite);
}

// Lines in and across the buffer set exactly the rule's pixels in the pen's
// colour, and the end of each becomes the current point.
TEST(ChartBuffer, DrawsLinesClippedInThePensColour) {
  const QImage chart = GreyChart(691, 678);
  ChartBuffer buffer(kBufferSize);
  buffer.CopyChart(chart);
  const QRgb pen = qRgb(200, 10, 90);
  buffer.SetPenColor(pen);
  const Point chain[] = {{-50, -40}, {300, 200}, {300, 200}, {700, 650},
                         {684, 607}, {684, 0},   {-3, 607},  {2000, -900}};
  buffer.MoveTo(chain[0]);
  PixelSet expected;
  for (std::size_t i = 1; i < std::size(chain); ++i) {
    buffer.LineTo(chain[i]);
    EXPECT_EQ(buffer.current(), chain[i]);
    for (const Point& p : overlay::LinePixels(chain[i - 1], chain[i], kBufferWidth, kBufferHeight))
      expected.insert({p.x, p.y});
  }
  const QImage clean = ExpectedCopy(chart, kBufferSize);
  const PixelSet drawn = Differences(buffer.image(), clean);
  EXPECT_EQ(drawn, expected);
  for (const auto& [x, y] : drawn) ASSERT_EQ(buffer.image().pixel(x, y), pen);
}

// After any amount of drawing, a restore gives the clean chart back exactly:
// a short curve, and more lines than the buffer has pixels.
TEST(ChartBuffer, RestoreGivesTheCleanChartBackAfterAnyDrawing) {
  const QImage chart = GreyChart(691, 678);
  const QImage clean = ExpectedCopy(chart, kBufferSize);
  const int lineCounts[] = {1, 50, 2 * kBufferHeight + 5};
  for (int lines : lineCounts) {
    SCOPED_TRACE(testing::Message() << lines << " lines");
    ChartBuffer buffer(kBufferSize);
    buffer.CopyChart(chart);
    for (int round = 0; round < 3; ++round) {
      buffer.SetPenColor(qRgb(0, 0, 255 - round));
      buffer.MoveTo({-1, 0});
      // Zigzag from edge to edge: every line crosses the whole buffer.
      for (int i = 0; i < lines; ++i)
        buffer.LineTo({i % 2 == 0 ? kBufferWidth : -1, (i + round) % kBufferHeight});
      ASSERT_FALSE(Differences(buffer.image(), clean).empty());
      buffer.RestoreChart();
      ASSERT_TRUE(Differences(buffer.image(), clean).empty()) << "round " << round;
    }
  }
  ChartBuffer buffer(kBufferSize);
  buffer.CopyChart(chart);
  Draw(buffer, Wiggle());
  buffer.RestoreChart();
  EXPECT_TRUE(Differences(buffer.image(), clean).empty()) << "after single steps";
}

// Per column, the rows the rule sets for a drawing, worked out from the line
// rule alone.
std::vector<std::pair<int, int>> RowsOf(const Drawing& a, const Drawing& b) {
  std::vector<std::pair<int, int>> rows(kBufferWidth, {INT_MAX, INT_MIN});
  for (const Drawing* drawing : {&a, &b})
    for (const std::vector<Point>& chain : *drawing)
      for (std::size_t i = 1; i < chain.size(); ++i)
        overlay::ForEachLinePixel(chain[i - 1], chain[i], kBufferWidth, kBufferHeight,
                                  [&](int x, int y) {
                                    rows[x].first = std::min(rows[x].first, y);
                                    rows[x].second = std::max(rows[x].second, y);
                                  });
  return rows;
}

// After a restore and a new drawing, the buffer names, column by column,
// exactly the rows of the lines drawn before the restore and after it, so
// every pixel that changed lies there. This holds also when the lines
// outgrew the list of pixels to restore: long lines, and single-pixel steps.
TEST(ChartBuffer, ChangedRowsAreTheRowsOfTheOldAndTheNewLines) {
  const struct {
    const char* name;
    Drawing drawing;
  } sequence[] = {
      {"curve at 1003", Curve(1003)},
      {"curve at 1004", Curve(1004)},
      {"nothing", {}},
      {"line across the clip", {{{-50, -40}, {2000, 900}}}},
      {"more lines than pixels", ZigzagLines(2 * kBufferHeight + 5)},
      {"curve at 4003", Curve(4003)},
      {"more single steps than pixels", Wiggle()},
      {"curve at 2423", Curve(2423)},
  };
  ChartBuffer buffer(kBufferSize);
  buffer.CopyChart(GreyChart(691, 678));
  EXPECT_TRUE(buffer.ChangedEverywhere());
  buffer.SetPenColor(qRgb(0, 0, 255));
  Draw(buffer, sequence[0].drawing);
  EXPECT_TRUE(buffer.ChangedEverywhere());
  for (std::size_t s = 1; s < std::size(sequence); ++s) {
    SCOPED_TRACE(testing::Message()
                 << "from " << sequence[s - 1].name << " to " << sequence[s].name);
    const QImage before = buffer.image().copy();
    buffer.RestoreChart();
    Draw(buffer, sequence[s].drawing);
    ASSERT_FALSE(buffer.ChangedEverywhere());
    const auto expected = RowsOf(sequence[s - 1].drawing, sequence[s].drawing);
    for (int x = 0; x < kBufferWidth; ++x) {
      const overlay::ColumnRows rows = buffer.ChangedRows(x);
      if (expected[x].first > expected[x].second) {
        ASSERT_TRUE(rows.empty()) << "column " << x;
      } else {
        ASSERT_EQ(rows.top, expected[x].first) << "column " << x;
        ASSERT_EQ(rows.bottom, expected[x].second) << "column " << x;
      }
    }
    for (const auto& [x, y] : Differences(before, buffer.image())) {
      const overlay::ColumnRows rows = buffer.ChangedRows(x);
      ASSERT_TRUE(y >= rows.top && y <= rows.bottom) << x << "," << y;
    }
  }
  buffer.CopyChart(GreyChart(100, 80));
  EXPECT_TRUE(buffer.ChangedEverywhere());
}

// A picture taken from the buffer keeps what it showed while the buffer goes
// on drawing: the window may hold one while the next redraw composes.
TEST(ChartBuffer, APictureTakenFromItStaysAsItWas) {
  ChartBuffer buffer(kBufferSize);
  buffer.CopyChart(GreyChart(691, 678));
  buffer.SetPenColor(qRgb(0, 0, 255));
  buffer.MoveTo({0, 0});
  buffer.LineTo({600, 300});
  const QImage held = buffer.image();
  const QImage snapshot = held.copy();
  buffer.RestoreChart();
  buffer.MoveTo({0, 300});
  buffer.LineTo({600, 0});
  EXPECT_TRUE(Differences(held, snapshot).empty());
  EXPECT_FALSE(Differences(buffer.image(), snapshot).empty());
}

TEST(ChartBuffer, AnEmptySizeGivesAnEmptyPictureThatIgnoresDrawing) {
  const QSize sizes[] = {{0, 0}, {0, 608}, {-5, 10}};
  for (const QSize& size : sizes) {
    ChartBuffer buffer(size);
    buffer.CopyChart(GreyChart(40, 30));
    buffer.MoveTo({0, 0});
    buffer.LineTo({30, 20});
    buffer.RestoreChart();
    EXPECT_TRUE(buffer.image().isNull());
    EXPECT_EQ(buffer.current(), (Point{30, 20}));
  }
}

}  // namespace
