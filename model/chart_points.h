// The measured points of the chart picture, as the fit of the curve reads
// them: the picture's point table taken on the curve's frame and the
// chart's own shift axis.
#pragma once

#include <vector>

#include "fit_deviation.h"

namespace model {

std::vector<MeasuredPoint> ChartMeasuredPoints();

}  // namespace model
