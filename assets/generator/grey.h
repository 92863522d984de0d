#pragma once

#include <QImage>

namespace generator {

// Makes every pixel grey (R = G = B), so no coloured smoothing fringe can
// survive into a picture.
inline void ForceGrey(QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int level = qGray(line[x]);
      line[x] = qRgb(level, level, level);
    }
  }
}

}  // namespace generator
