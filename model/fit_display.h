// The numbers behind the fit, for the teacher to switch on: the curve's
// deviation from each measured point and their root-mean-square deviation as
// the panel shows it.
//
// Standard C++ only.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fit_deviation.h"

namespace model {

// Decimals of the deviation in the panel: as many as the screen reader says.
inline constexpr int kShownDeviationDecimals = 2;

// d_i = g(t_i) - s_i for every point, in order (see fit_deviation.h):
// positive where the curve lies below the point on the chart.
std::vector<double> Residuals(int p, std::span<const MeasuredPoint> points);

// `seconds` with two decimals and `separator` as the decimal mark, "0,15".
std::string DeviationNumber(double seconds, std::string_view separator);

}  // namespace model
