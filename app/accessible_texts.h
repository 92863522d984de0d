// What a screen reader reads beyond the controls' names, as the window
// hands it over: the information page's text, the chart's description and
// the slider's text at each change.
#pragma once

#include <QString>
#include <vector>

#include "controls.h"
#include "fit_deviation.h"

// The information page's heading, subtitle and paragraphs, formulas spoken.
std::vector<PictureText> InfoPageText();

// The chart's accessible description.
QString ChartDescription();

// The slider's spoken text at `position`: the value as the box shows it and
// the deviation of the curve from the measured points, in words, with
// `separator` as decimal separator.
QString SliderText(int position, const model::FitDeviation& fit, int point_count,
                   const QString& separator);
