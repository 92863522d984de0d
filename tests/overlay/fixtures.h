// Shared by the tests of the composition: synthetic chart pictures, in which
// every pixel is a grey that depends on both coordinates, so a shifted,
// clipped or half-copied picture shows, and no grey is ever pure blue or
// white; the pixels a curve must cover; a composition on a buffer of its own.
#pragma once

#include <QImage>
#include <QString>

#include <climits>
#include <set>
#include <utility>

#include "chart_buffer.h"
#include "curve_model.h"
#include "line_rule.h"
#include "plot_parabola.h"

namespace overlay_test {

inline int GreyAt(int x, int y) { return (x * 7 + y * 31) % 240; }

inline QImage GreyChart(int width, int height, QImage::Format format = QImage::Format_RGB32) {
  QImage chart(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int g = GreyAt(x, y);
      chart.setPixel(x, y, qRgb(g, g, g));
    }
  return format == QImage::Format_RGB32 ? chart : chart.convertToFormat(format);
}

using PixelSet = std::set<std::pair<int, int>>;

// The pixels where two pictures of the same size differ.
inline PixelSet Differences(const QImage& a, const QImage& b) {
  PixelSet diff;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) diff.insert({x, y});
  return diff;
}

// The pixels the curve of `position` must cover in a buffer of `size`: the
// model's chain from the start point, each line drawn whole (no clip can cut
// it, the curve never goes left of or above its start) and only then cut to
// the buffer.
inline PixelSet ExpectedCurve(int position,
                              QSize size = QSize(overlay::kBufferWidth, overlay::kBufferHeight)) {
  PixelSet pixels;
  model::Point from = model::kStartPoint;
  for (const model::CurvePoint& c : model::CurvePoints(position)) {
    for (const model::Point& p : overlay::LinePixels(from, c.point(), INT_MAX, INT_MAX))
      if (p.x < size.width() && p.y < size.height()) pixels.insert({p.x, p.y});
    from = c.point();
  }
  return pixels;
}

// The same for a curve pen `width` pixels wide, stated on its own: at 2, a
// pixel of the buffer belongs to the curve when the 1-pixel curve holds it
// or its neighbour to the left, above, or above-left.
inline PixelSet ExpectedCurve(int position, QSize size, int width) {
  const PixelSet thin = ExpectedCurve(position, size);
  if (width != 2) return thin;
  PixelSet pixels;
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      if (thin.count({x, y}) || thin.count({x - 1, y}) || thin.count({x, y - 1}) ||
          thin.count({x - 1, y - 1}))
        pixels.insert({x, y});
  return pixels;
}

// A buffer that never showed a curve, with `chart` copied in and, for a
// `position` other than 0, the curve of that position composed once in
// `profile`; as 32-bit RGB.
inline QImage FreshComposition(const QImage& chart, int position,
                               QSize size = QSize(overlay::kBufferWidth, overlay::kBufferHeight),
                               model::ColourProfile profile = model::ColourProfile::kStandard) {
  overlay::ChartBuffer buffer(size);
  buffer.CopyChart(chart);
  if (position != 0) overlay::ComposeParabola(buffer, position, QStringLiteral(","), profile);
  return buffer.image().convertToFormat(QImage::Format_RGB32);
}

}  // namespace overlay_test
