// The composition step of a redraw, without the window: the value text and
// the buffer holding the clean chart with the curve of one slider position.
#pragma once

#include "chart_buffer.h"

#include <QString>

namespace overlay {

// Restores the clean chart in `buffer` and draws over it, in the curve's
// colour and pen width of `profile`'s palette, the line chain from
// model::kStartPoint through every point of the curve for `position`. Returns the value text,
// model::ValueText(model::Pdot(position), separator). Which pixels changed
// the buffer itself records (ChartBuffer::ChangedRows).
QString ComposeParabola(ChartBuffer& buffer, int position, const QString& separator,
                        model::ColourProfile profile = model::ColourProfile::kStandard);

}  // namespace overlay
