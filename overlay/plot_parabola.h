// The composition step of a redraw, without the window: the value text and
// the buffer holding the clean chart with the curve of one slider position.
#pragma once

#include "chart_buffer.h"

#include <QString>

#include <vector>

namespace overlay {

// Restores the clean chart in `buffer` and draws over it, in kCurveColor,
// the line chain from model::kStartPoint through every point of the curve
// for `position`. Returns the value text,
// model::ValueText(model::Pdot(position), separator). With `chain`, the
// curve's points are left there (its capacity reused) for a caller that needs
// to know where the curve runs.
QString ComposeParabola(ChartBuffer& buffer, int position, const QString& separator,
                        std::vector<model::CurvePoint>* chain = nullptr);

}  // namespace overlay
