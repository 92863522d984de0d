// Synthetic chart pictures for the overlay tests: every pixel a grey that
// depends on both coordinates, so a shifted, clipped or half-copied picture
// shows, and no grey is ever pure blue or white.
#pragma once

#include <QImage>

#include <set>
#include <utility>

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

}  // namespace overlay_test
