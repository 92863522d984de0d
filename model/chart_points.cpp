#include "chart_points.h"

#include "chart_geometry.h"
#include "curve_model.h"

namespace model {

// The picture is drawn on the frame the curve is computed in: its printed
// prediction is a parabola about the curve's t = 0 column, leaving the zero
// line at the curve's zero row, and the shift axis keeps the curve's scale
// down to kShiftExactSeconds.
static_assert(chart_geometry::kParabolaX0 == kOriginColumn);
static_assert(chart_geometry::kZeroRow == kOriginRow);
static_assert(chart_geometry::kShiftPitchTop == kPixelsPerSecond);

std::vector<MeasuredPoint> ChartMeasuredPoints() {
  std::vector<MeasuredPoint> points;
  points.reserve(chart_geometry::kPoints.size());
  for (const auto& centre : chart_geometry::kPoints)
    points.push_back(ReadChartPoint(centre.x, centre.y, chart_geometry::kZeroRow,
                                    chart_geometry::kShiftAxisPitch));
  return points;
}

}  // namespace model
