/*
 * Measures how far the model curve misses the measured points: Deviation gathers the rms and the
 * side counts in one pass, and MostlyOn compares those counts.
 */
#include "fit_deviation.h"

#include <cmath>

#include "curve_model.h"

namespace model {

MeasuredPoint ReadChartPoint(double x, double y, double zeroRow, double pixelsPerSecond) {
  return {FrameTime(x), (y - zeroRow) / pixelsPerSecond};
}

Side MostlyOn(const FitDeviation& deviation) {
  if (deviation.above > deviation.below) return Side::Above;
  if (deviation.below > deviation.above) return Side::Below;
  return Side::Even;
}

FitDeviation Deviation(int p, std::span<const MeasuredPoint> points) {
  FitDeviation result;
  // Without this return, 0 / 0 below would make rms NaN.
  if (points.empty()) return result;
  double sumOfSquares = 0;
  for (const MeasuredPoint& point : points) {
    const double d = Shift(p, point.t) - point.shift;
    sumOfSquares += d * d;
    // A point with d exactly 0 raises neither count.
    if (d < 0) ++result.above;
    if (d > 0) ++result.below;
  }
  result.rms = std::sqrt(sumOfSquares / double(points.size()));
  return result;
}

}  // namespace model
