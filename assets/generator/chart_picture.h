// The chart of the measured cumulative periastron shift, drawn from the
// numbers in chart_geometry.h.
#pragma once

#include <QImage>

namespace generator {

// Row of the printed prediction curve's centre line at column x.
double PrintedCurveRow(double x);

// The finished chart: 691 x 678, every pixel grey (R = G = B).
QImage DrawChart();

}  // namespace generator
