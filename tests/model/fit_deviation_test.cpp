// The deviation of the curve from the chart's measured points, against
// values worked out separately from the same point table.
#include <gtest/gtest.h>

#include <vector>

#include "chart_points.h"
#include "curve_model.h"
#include "fit_deviation.h"

namespace {

const std::vector<model::MeasuredPoint>& Points() {
  static const std::vector<model::MeasuredPoint> points = model::ChartMeasuredPoints();
  return points;
}

// Times and shifts as the chart's point table lists them (t on the curve's
// frame, shift on the chart's own axis, both to two decimals): a wrong
// frame or scale moves them by far more than the rounding.
struct ReadCase {
  int index;
  double t, shift;
};
TEST(FitDeviation, PointsAreReadOnTheCurvesFrameAndTheChartsShiftAxis) {
  for (const ReadCase& c : std::vector<ReadCase>{{0, -0.10, -0.16},
                                                 {9, 5.24, 1.35},
                                                 {18, 13.68, 8.16},
                                                 {22, 23.74, 24.42},
                                                 {27, 35.14, 53.36},
                                                 {28, 37.99, 62.34}}) {
    ASSERT_EQ(Points().size(), 29u);
    EXPECT_NEAR(Points()[c.index].t, c.t, 0.006) << "point " << c.index + 1;
    EXPECT_NEAR(Points()[c.index].shift, c.shift, 0.006) << "point " << c.index + 1;
  }
}

// Worked out with python3 (double precision) from the 29 pixel centres of
// the chart's point table: t = (x - 111) / (44/3), s = (y - 24) / (584/65),
// g = 0.5 * (1127.9028200809832 * t)^2 * 27907 * p * 1e-15,
// rms = sqrt(mean((g - s)^2)); above/below count g < s and g > s.
struct DeviationCase {
  int position;
  double rms;
  int above, below;
};
TEST(FitDeviation, MatchesIndependentlyComputedTable) {
  for (const DeviationCase& c : std::vector<DeviationCase>{
           {1003, 12.322380626, 28, 1},
           {1500, 8.050161725, 27, 2},
           {2000, 3.752569244, 27, 2},
           {2300, 1.176106219, 27, 2},
           {2423, 0.147117081, 26, 3},
           {2436, 0.091583164, 23, 6},
           {2450, 0.148476111, 16, 13},
           {2500, 0.554342137, 9, 20},
           {3000, 4.845788029, 3, 26},
           {3500, 9.143570155, 3, 26},
           {4003, 13.467400635, 2, 27},
       }) {
    const model::FitDeviation d = model::Deviation(c.position, Points());
    EXPECT_NEAR(d.rms, c.rms, 1e-6) << "position " << c.position;
    EXPECT_EQ(d.above, c.above) << "position " << c.position;
    EXPECT_EQ(d.below, c.below) << "position " << c.position;
  }
}

TEST(FitDeviation, SmallestNearTheLeastSquaresPosition) {
  // The least-squares Pdot of the same table, sum(s t^2) / (c sum(t^4)) with
  // c the curve's shift per t^2 and slider unit, worked out with python3.
  constexpr double kLeastSquaresPosition = 2436.40;
  int best = model::kMinPosition;
  double bestRms = model::Deviation(best, Points()).rms;
  for (int p = model::kMinPosition; p <= model::kMaxPosition; ++p) {
    const double rms = model::Deviation(p, Points()).rms;
    if (rms < bestRms) {
      best = p;
      bestRms = rms;
    }
  }
  EXPECT_NEAR(best, kLeastSquaresPosition, 3);
  EXPECT_LT(bestRms, 0.1);
  EXPECT_LT(model::Deviation(model::kLiteraturePosition, Points()).rms, 0.2);
}

TEST(FitDeviation, EndsOfTheSliderLieFarOnOppositeSides) {
  const model::FitDeviation low = model::Deviation(model::kMinPosition, Points());
  const model::FitDeviation high = model::Deviation(model::kMaxPosition, Points());
  EXPECT_GT(low.rms, 10);
  EXPECT_GT(high.rms, 10);
  EXPECT_EQ(model::MostlyOn(low), model::Side::Above);
  EXPECT_EQ(model::MostlyOn(high), model::Side::Below);
}

TEST(FitDeviation, CurveThroughThePointsHasNoDeviation) {
  // Points placed on the curve itself: nothing above, nothing below.
  std::vector<model::MeasuredPoint> onCurve;
  for (double t : {1.0, 10.0, 30.0}) onCurve.push_back({t, model::Shift(2000, t)});
  const model::FitDeviation d = model::Deviation(2000, onCurve);
  EXPECT_EQ(d.rms, 0);
  EXPECT_EQ(model::MostlyOn(d), model::Side::Even);
  EXPECT_EQ(model::Deviation(2000, {}).rms, 0);
}

}  // namespace
