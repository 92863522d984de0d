// The composition over the chart picture the program carries.
#include "assets.h"
#include "fixtures.h"
#include "plot_parabola.h"

#include <gtest/gtest.h>

namespace {

using overlay::kBufferHeight;
using overlay::kBufferWidth;

QImage RealChart() {
  assets::InitResources();
  return QImage(QString::fromLatin1(assets::kChartPicture));
}

TEST(RealChart, IsCopiedInUnchangedAndCarriesOnlyTheBlueCurve) {
  const QImage chart = RealChart();
  ASSERT_EQ(chart.size(), QSize(691, 678));
  overlay::ChartBuffer buffer(QSize(kBufferWidth, kBufferHeight));
  buffer.CopyChart(chart);
  const QImage clean =
      chart.copy(0, 0, kBufferWidth, kBufferHeight).convertToFormat(QImage::Format_RGB32);
  ASSERT_TRUE(overlay_test::Differences(buffer.image(), clean).empty());

  for (int position : {model::kMinPosition, model::kLiteraturePosition, model::kMaxPosition}) {
    SCOPED_TRACE(testing::Message() << "position " << position);
    overlay::ComposeParabola(buffer, position, QStringLiteral(","));
    const overlay_test::PixelSet expected = overlay_test::ExpectedCurve(position);
    // The chart holds no pure blue, so every curve pixel shows as a change.
    EXPECT_EQ(overlay_test::Differences(buffer.image(), clean), expected);
    for (const auto& [x, y] : expected)
      ASSERT_EQ(buffer.image().pixel(x, y), overlay::kCurveColor) << x << "," << y;
  }
}

// At the literature value the blue curve lies on the chart's own printed
// prediction: at points along it, the chart has dark ink and the buffer blue
// within a pixel or two. A chart drawn upside down or shifted fails here.
TEST(RealChart, TheLiteratureCurveCoversThePrintedPrediction) {
  const QImage chart = RealChart();
  ASSERT_EQ(chart.size(), QSize(691, 678));
  overlay::ChartBuffer buffer(QSize(kBufferWidth, kBufferHeight));
  buffer.CopyChart(chart);
  overlay::ComposeParabola(buffer, model::kLiteraturePosition, QStringLiteral(","));

  auto near = [](const QImage& image, model::Point p, int reach, auto&& wanted) {
    for (int y = p.y - reach; y <= p.y + reach; ++y)
      for (int x = p.x - reach; x <= p.x + reach; ++x)
        if (image.valid(x, y) && wanted(image.pixel(x, y))) return true;
    return false;
  };
  const model::Point along[] = {{184, 34}, {404, 179}, {551, 372}, {624, 498}};
  for (const model::Point& p : along) {
    EXPECT_TRUE(near(chart, p, 2, [](QRgb c) { return qGray(c) < 128; }))
        << "no ink near " << p.x << "," << p.y;
    EXPECT_TRUE(near(buffer.image(), p, 1, [](QRgb c) { return c == overlay::kCurveColor; }))
        << "no curve near " << p.x << "," << p.y;
  }
}

}  // namespace
