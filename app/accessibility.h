// What a screen reader learns from the window beyond the controls' own names:
// the information page's text block by block, the chart as a described
// picture, and with every redraw how far the blue curve lies from the
// measured points.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "controls.h"
#include "fit_deviation.h"

// Lets pictures and the paint box appear to screen readers as graphics, a
// picture of text with its text, and panels as panels. Call before any accessible interface of
// the window is asked for; later calls do nothing.
void InstallAccessibility();

// Gives the window's controls, found by their names under `form`, their
// accessible names and descriptions; the slider's description comes with
// every redraw (SliderDescription).
void DescribeControls(QWidget* form);

// The information page's heading, subtitle and paragraphs, formulas spoken.
std::vector<PictureText> InfoPageText();

// The chart's accessible description.
QString ChartDescription();

// The slider's accessible description: the value text, and the deviation of
// the curve from the measured points with `separator` as decimal separator.
QString SliderDescription(const QString& value_text, const model::FitDeviation& fit,
                          int point_count, const QString& separator);
