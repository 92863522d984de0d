// Which part of the paint box a redraw changes. A change of the slider moves
// the curve by a few pixels, so only the strips around the old and the new
// curve need to reach the screen, not the whole chart.
#pragma once

#include <QRect>
#include <QRegion>
#include <QSize>
#include <vector>

#include "curve_model.h"

// Width of the vertical strips the curve's extent is kept in.
inline constexpr int kCurveBandWidth = 8;

// For each strip of kCurveBandWidth columns of a surface of `size`, the
// rectangle holding every pixel that the line chain from model::kStartPoint
// through `chain` sets there (a null rectangle where it sets none).
std::vector<QRect> CurveBands(const std::vector<model::CurvePoint>& chain, QSize size);

// The region covering the curve of `before` and of `after`: strip by strip,
// the smallest rectangle holding both.
QRegion ChangedRegion(const std::vector<QRect>& before, const std::vector<QRect>& after);
