// What a screen reader learns from the window beyond the controls' own names:
// the information page's text as a document, the chart as a described
// picture, and with every change of the slider its value and how far the
// blue curve lies from the measured points, in words.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "controls.h"
#include "fit_deviation.h"

// Lets pictures and the paint box appear to screen readers as graphics, a
// picture of text as a document with its text, panels as panels, the slider
// with its spoken text and the value box as one run of text. Call before
// any accessible interface of the window is asked for; later calls do
// nothing.
void InstallAccessibility();

// Gives the window's controls, found by their names under `form`, their
// accessible names and descriptions. While the information page is shown,
// the controls it covers are off the screen for screen readers, and the
// page's text takes their focus when the window comes up on "Info" and
// when "Info" is pressed; the keyboard focus stays where it is.
void DescribeControls(QWidget* form);

// What a screen reader says for the slider at each change (SliderText).
void SetSliderText(QWidget* slider, const QString& text);

// The information page's heading, subtitle and paragraphs, formulas spoken.
std::vector<PictureText> InfoPageText();

// The chart's accessible description.
QString ChartDescription();

// The slider's spoken text at `position`: the value as the box shows it and
// the deviation of the curve from the measured points, in words, with
// `separator` as decimal separator.
QString SliderText(int position, const model::FitDeviation& fit, int point_count,
                   const QString& separator);
