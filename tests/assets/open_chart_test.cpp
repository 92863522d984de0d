// The chart for an exercise that hides its answer: the same picture as the
// chart, with the printed prediction of general relativity, its label and
// the label's leader taken away, and nothing else changed.
#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

#include "chart_geometry.h"
#include "pictures.h"

namespace {

namespace g = chart_geometry;
using pictures::Level;

TEST(OpenChart, TakesInkAwayAndAddsNone) {
  const QImage& chart = pictures::Chart();
  const QImage& open = pictures::OpenChart();
  ASSERT_EQ(open.size(), chart.size());
  int lighter = 0;
  for (int y = 0; y < chart.height(); ++y)
    for (int x = 0; x < chart.width(); ++x) {
      ASSERT_GE(Level(open, x, y), Level(chart, x, y)) << "ink added at " << x << ", " << y;
      ASSERT_EQ(qRed(open.pixel(x, y)), qBlue(open.pixel(x, y)))
          << "not grey at " << x << ", " << y;
      if (Level(open, x, y) > Level(chart, x, y)) ++lighter;
    }
  // The curve alone runs across most of the frame, a few pixels deep.
  EXPECT_GT(lighter, 1000);
}

TEST(OpenChart, LabelAndCurveAreGone) {
  const QImage& chart = pictures::Chart();
  const QImage& open = pictures::OpenChart();
  int label_ink = 0;
  for (int y = g::kPredictionAnnotation.top; y <= g::kPredictionAnnotation.bottom; ++y)
    for (int x = g::kPredictionAnnotation.left; x <= g::kPredictionAnnotation.right; ++x) {
      if (Level(chart, x, y) < 128) ++label_ink;
      EXPECT_EQ(Level(open, x, y), g::kLevelBackground) << x << ", " << y;
    }
  EXPECT_GT(label_ink, 100) << "the full chart's label is where the geometry says";
  // Late in the run the printed curve is steep and far from the zero line:
  // in the full chart each of these columns has dark ink between the zero
  // line's label and the frame's bottom away from every measured point, in
  // the open chart none.
  for (int x = 560; x <= 640; x += 20) {
    int full = 0, left = 0;
    // The year ticks stand on the frame's bottom, and stay.
    for (int y = g::kZeroAnnotation.bottom + 3; y < g::kFrameBottom - g::kLongYearTickLength - 2;
         ++y) {
      bool near_point = false;
      for (const auto& point : g::kPoints)
        near_point = near_point || std::hypot(point.x - x, point.y - y) < g::kPointRadius + 2;
      if (near_point) continue;
      full += Level(chart, x, y) < 160;
      left += Level(open, x, y) < 160;
    }
    EXPECT_GT(full, 0) << "column " << x;
    EXPECT_EQ(left, 0) << "column " << x;
  }
}

TEST(OpenChart, EverythingElseIsTheChart) {
  const QImage& chart = pictures::Chart();
  const QImage& open = pictures::OpenChart();
  // The measured points' discs, the frame and everything outside it are the
  // chart's own pixels.
  for (const auto& point : g::kPoints)
    for (int y = int(point.y) - 2; y <= int(point.y) + 2; ++y) {
      for (int x = int(point.x) - 2; x <= int(point.x) + 2; ++x) {
        if (std::hypot(point.x - x, point.y - y) < g::kPointRadius - 1.5) {
          EXPECT_EQ(Level(open, x, y), Level(chart, x, y)) << "point at " << x << ", " << y;
        }
      }
    }
  for (int y = 0; y < chart.height(); ++y) {
    for (int x = 0; x < chart.width(); ++x) {
      const bool inside =
          x > g::kFrameLeft && x < g::kFrameRight && y > g::kFrameTop && y < g::kFrameBottom;
      if (!inside) {
        ASSERT_EQ(open.pixel(x, y), chart.pixel(x, y)) << x << ", " << y;
      }
    }
  }
  // The zero line's annotation keeps its label.
  for (int y = g::kZeroAnnotation.top; y <= g::kZeroAnnotation.bottom; ++y)
    for (int x = g::kZeroAnnotation.left; x <= g::kZeroAnnotation.right; ++x)
      ASSERT_EQ(open.pixel(x, y), chart.pixel(x, y)) << x << ", " << y;
}

}  // namespace
