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
// rectangle holding every pixel the line chain of slider position
// `position` sets there (a null rectangle where it sets none). `scratch`
// is reused for the curve points.
std::vector<QRect> CurveBands(int position, QSize size, std::vector<model::CurvePoint>& scratch);

// The region covering the curve of `before` and of `after`: strip by strip,
// the smallest rectangle holding both.
QRegion ChangedRegion(const std::vector<QRect>& before, const std::vector<QRect>& after);
