#include "plot_parabola.h"
#include "fixtures.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <deque>
#include <vector>

namespace {

using model::Point;
using overlay::ChartBuffer;
using overlay::ComposeParabola;
using overlay::kBufferHeight;
using overlay::kBufferWidth;
using overlay::kCurveColor;
using overlay_test::Differences;
using overlay_test::ExpectedCurve;
using overlay_test::FreshComposition;
using overlay_test::GreyChart;
using overlay_test::PixelSet;

constexpr QRgb kBlue = 0xff0000ffu;
const QSize kBufferSize(kBufferWidth, kBufferHeight);
const QString kComma = QStringLiteral(",");

class Composition : public testing::Test {
 protected:
  Composition() : chart_(GreyChart(691, 678)), buffer_(kBufferSize) { buffer_.CopyChart(chart_); }

  // A buffer that has never shown any curve, composed once.
  QImage Fresh(int position) const { return FreshComposition(chart_, position); }

  QImage Clean() const { return chart_.copy(0, 0, kBufferWidth, kBufferHeight); }

  QImage chart_;
  ChartBuffer buffer_;
};

TEST_F(Composition, ReturnsTheValueTextWithTheGivenSeparator) {
  struct Case {
    int position;
    QString separator;
    QString text;
  };
  const Case cases[] = {
      {1003, ",", "1,003E-12"},
      {2000, ",", "2E-12"},
      {2423, ".", "2.423E-12"},
      {4003, QString(QChar(0x066b)), QString("4") + QChar(0x066b) + "003E-12"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ComposeParabola(buffer_, c.position, c.separator), c.text) << c.position;
}

// Only curve pixels differ from the chart, all of them blue, and they are
// exactly the line chain of the model's points, clipped to the buffer.
TEST_F(Composition, DrawsExactlyTheLineChainOfTheModelsPoints) {
  const QImage clean = Clean();
  for (int position : {1003, 1500, 2423, 3333, 4003}) {
    SCOPED_TRACE(testing::Message() << "position " << position);
    ComposeParabola(buffer_, position, kComma);
    const PixelSet drawn = Differences(buffer_.image(), clean);
    EXPECT_EQ(drawn, ExpectedCurve(position));
    for (const auto& [x, y] : drawn) ASSERT_EQ(buffer_.image().pixel(x, y), kBlue) << x << "," << y;
  }
}

// Where the curves leave the buffer: through the right edge at row 269 for
// the initial position, through the bottom row at column 680 for the
// literature value and at column 554 for the steepest curve.
TEST_F(Composition, LeavesTheBufferWhereTheCurveDoes) {
  ComposeParabola(buffer_, 1003, kComma);
  const QImage& image = buffer_.image();
  EXPECT_EQ(image.pixel(kBufferWidth - 1, 269), kBlue);
  for (int y = 270; y < kBufferHeight; ++y) ASSERT_NE(image.pixel(kBufferWidth - 1, y), kBlue) << y;
  for (int x = 0; x < kBufferWidth; ++x) ASSERT_NE(image.pixel(x, kBufferHeight - 1), kBlue) << x;

  struct Exit {
    int position;
    int column;
  };
  for (const Exit& exit : {Exit{2423, 680}, Exit{4003, 554}}) {
    ComposeParabola(buffer_, exit.position, kComma);
    EXPECT_EQ(image.pixel(exit.column, kBufferHeight - 1), kBlue) << exit.position;
    for (int x = exit.column + 1; x < kBufferWidth; ++x)
      ASSERT_NE(image.pixel(x, kBufferHeight - 1), kBlue) << exit.position << ": " << x;
  }
}

// The blue pixels hang together: one 8-connected piece grown from the start
// pixel holds every one of them.
TEST_F(Composition, TheCurveIsOneGaplessEightConnectedChain) {
  for (int position : {1003, 2423, 4003}) {
    SCOPED_TRACE(testing::Message() << "position " << position);
    ComposeParabola(buffer_, position, kComma);
    const QImage& image = buffer_.image();
    std::vector<bool> seen(static_cast<std::size_t>(kBufferWidth) * kBufferHeight, false);
    auto blue = [&](int x, int y) {
      return x >= 0 && y >= 0 && x < kBufferWidth && y < kBufferHeight &&
             image.pixel(x, y) == kBlue;
    };
    ASSERT_TRUE(blue(model::kStartPoint.x, model::kStartPoint.y));
    std::deque<Point> open{model::kStartPoint};
    seen[model::kStartPoint.y * kBufferWidth + model::kStartPoint.x] = true;
    std::size_t reached = 0;
    while (!open.empty()) {
      const Point p = open.front();
      open.pop_front();
      ++reached;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int x = p.x + dx, y = p.y + dy;
          if (blue(x, y) && !seen[y * kBufferWidth + x]) {
            seen[y * kBufferWidth + x] = true;
            open.push_back({x, y});
          }
        }
    }
    EXPECT_EQ(reached, Differences(image, Clean()).size());
  }
}

// Each colour profile's curve: exactly the pixels of its pen along the line
// chain, all in its colour, whatever profile and position came before.
TEST_F(Composition, EachProfileDrawsItsPenAlongTheChain) {
  struct Case {
    model::ColourProfile profile;
    int width;
    QRgb colour;
  };
  const Case profiles[] = {{model::ColourProfile::kStandard, 1, kBlue},
                           {model::ColourProfile::kProjector, 2, 0xff0000aau}};
  const QImage clean = Clean();
  int drawn_before = 0;
  for (const int position : {1003, 2423, 4003, 1004, 2423}) {
    for (const Case& c : profiles) {
      SCOPED_TRACE(testing::Message() << "position " << position << ", width " << c.width);
      ASSERT_EQ(overlay::CurveColor(c.profile), c.colour);
      ComposeParabola(buffer_, position, kComma, c.profile);
      const PixelSet drawn = Differences(buffer_.image(), clean);
      EXPECT_EQ(drawn, ExpectedCurve(position, kBufferSize, c.width));
      for (const auto& [x, y] : drawn)
        ASSERT_EQ(buffer_.image().pixel(x, y), c.colour) << x << "," << y;
      EXPECT_TRUE(
          Differences(buffer_.image(), FreshComposition(chart_, position, kBufferSize, c.profile))
              .empty());
      // The wider pen covers more than the narrower.
      if (c.width == 2) {
        EXPECT_GT(int(drawn.size()), drawn_before * 3 / 2);
      }
      drawn_before = int(drawn.size());
    }
  }
}

TEST_F(Composition, TheStartPixelIsBlueAfterEveryComposition) {
  for (int position = model::kMinPosition; position <= model::kMaxPosition; position += 97) {
    ComposeParabola(buffer_, position, kComma);
    ASSERT_EQ(buffer_.image().pixel(model::kStartPoint.x, model::kStartPoint.y), kBlue) << position;
  }
  ComposeParabola(buffer_, model::kMaxPosition, kComma);
  EXPECT_EQ(buffer_.image().pixel(model::kStartPoint.x, model::kStartPoint.y), kBlue);
}

TEST_F(Composition, TheSamePositionTwiceGivesTheSamePicture) {
  for (int position : {1003, 2423, 4003}) {
    ComposeParabola(buffer_, position, kComma);
    const QImage first = buffer_.image().copy();
    ComposeParabola(buffer_, position, kComma);
    EXPECT_TRUE(Differences(buffer_.image(), first).empty()) << position;
  }
}

// Whatever came before, a composition equals one in a buffer that never
// showed a curve: no trace of the previous curve remains.
TEST_F(Composition, LeavesNoTraceOfThePreviousPosition) {
  const int sequence[] = {4003, 1003, 1004, 4003, 2423, 2422, 3100, 1003, 2423};
  for (int position : sequence) {
    ComposeParabola(buffer_, position, kComma);
    EXPECT_TRUE(Differences(buffer_.image(), Fresh(position)).empty()) << position;
  }
}

// As the window will: the finished buffer drawn onto a larger surface at an
// offset. Inside the buffer's rectangle the surface shows the chart with the
// blue curve, outside it nothing has changed.
TEST_F(Composition, ABufferCopiedOntoALargerSurfaceShowsChartAndCurve) {
  const int position = 2423;
  ComposeParabola(buffer_, position, kComma);
  const PixelSet curve = ExpectedCurve(position);
  const QPoint offset(41, 23);
  const QRgb background = qRgb(12, 200, 34);

  for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
    SCOPED_TRACE(testing::Message() << "surface format " << format);
    QImage surface(900, 700, format);
    surface.fill(background);
    {
      QPainter painter(&surface);
      painter.drawImage(offset, buffer_.image());
    }
    for (int y = 0; y < surface.height(); ++y)
      for (int x = 0; x < surface.width(); ++x) {
        const int bx = x - offset.x(), by = y - offset.y();
        QRgb expected = background;
        if (bx >= 0 && by >= 0 && bx < kBufferWidth && by < kBufferHeight)
          expected = curve.count({bx, by}) ? kCurveColor : chart_.pixel(bx, by);
        ASSERT_EQ(surface.pixel(x, y), expected) << x << "," << y;
      }
  }
}

}  // namespace
