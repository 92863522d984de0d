// How far the curve of a slider position lies from the measured points.
//
// For the measured points (t_i, s_i), i = 1 .. n (t in years since the
// frame's origin, s the shift in seconds by which the passage came early),
// and the curve's shift g(t) at position p (see Shift):
//
//   d_i = g(t_i) - s_i                   signed deviation, in seconds
//   rms = sqrt( (d_1^2 + ... + d_n^2) / n )
//
// A larger shift is drawn lower, so d_i > 0 puts the curve below point i on
// the chart and d_i < 0 above it.
#pragma once

#include <span>

namespace model {

struct MeasuredPoint {
  double t = 0;      // years since the frame's origin
  double shift = 0;  // seconds early
};

// A measured point read off the chart picture at its pixel centre (x, y):
// the time as the curve's frame places that column (FrameTime), the shift
// on the chart's own shift axis, whose zero row and pixels per second are
// given. Read on the chart's axis (584 px for 65 s), a deviation is in the
// seconds the chart's labels give. The blue curve is drawn at 9 px per
// second, so low on the chart a curve drawn through a point's centre still
// lies about a tenth of a second from it.
MeasuredPoint ReadChartPoint(double x, double y, double zeroRow, double pixelsPerSecond);

struct FitDeviation {
  double rms = 0;  // seconds
  int above = 0;   // points the curve passes above (d_i < 0)
  int below = 0;   // points the curve passes below (d_i > 0)
};

// Which side of the points the curve lies on for most of them.
enum class Side { Above, Below, Even };
Side MostlyOn(const FitDeviation& deviation);

// The deviation of the curve of slider position p from `points`; all zero
// when there are none.
FitDeviation Deviation(int p, std::span<const MeasuredPoint> points);

}  // namespace model
