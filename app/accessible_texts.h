// What a screen reader reads of the two pictures beyond their names: the
// information page's text and the chart's description. The slider's words
// are the session's (session/session.h); the one text run a screen reader
// reads from a control, text_run.h.
#pragma once

#include <QString>
#include <vector>

#include "controls.h"

// The information page's heading, subtitle and paragraphs, formulas spoken.
std::vector<PictureText> InfoPageText();

// The chart's accessible description.
QString ChartDescription();
