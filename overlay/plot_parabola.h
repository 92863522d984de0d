// The composition step of a redraw, without the window: the value text and
// the buffer holding the clean chart with the curve of one slider position.
#pragma once

#include "chart_buffer.h"

#include <QString>

namespace overlay {

// Restores the clean chart in `buffer` and draws over it, in the curve's
// colour and pen width of `profile`'s palette, the line chain from
// model::kStartPoint through every point of the curve for `position`.
// Which pixels changed the buffer itself records (ChartBuffer::ChangedRows).
// The window's redraw takes its value text from the session, so it draws
// only.
void DrawParabola(ChartBuffer& buffer, int position,
                  model::ColourProfile profile = model::ColourProfile::kStandard);

// DrawParabola, and the value text of `position`,
// model::ValueText(model::Pdot(position), separator).
QString ComposeParabola(ChartBuffer& buffer, int position, const QString& separator,
                        model::ColourProfile profile = model::ColourProfile::kStandard);

}  // namespace overlay
