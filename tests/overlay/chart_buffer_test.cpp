#include "chart_buffer.h"
#include "fixtures.h"
#include "line_rule.h"

#include <gtest/gtest.h>

#include <QColor>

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

TEST(ChartBuffer, StartsWhiteInThirtyTwoBitRgb) {
  const ChartBuffer buffer(kBufferSize);
  const QImage& image = buffer.image();
  ASSERT_EQ(image.size(), kBufferSize);
  EXPECT_EQ(image.format(), QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      ASSERT_EQ(image.pixel(x, y), kWhite) << x << "," << y;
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
