// The chart of the measured cumulative periastron shift, drawn from the
// numbers in chart_geometry.h.
#pragma once

#include <QImage>

namespace generator {

// Row of the printed prediction curve's centre line at column x.
double PrintedCurveRow(double x);

// What the chart shows besides the measured points: the printed prediction
// of general relativity with its label, or (for an exercise that hides the
// answer until the student checks) not.
enum class Prediction { kShown, kHidden };

// The finished chart: 691 x 678, every pixel grey (R = G = B). Without the
// prediction it is the same picture with the printed curve, its label and
// the label's leader left out, every other pixel the same.
QImage DrawChart(Prediction prediction = Prediction::kShown);

}  // namespace generator
