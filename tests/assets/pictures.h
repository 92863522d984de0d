// Access to the pictures exactly as the program carries them.
#pragma once

#include <QByteArray>
#include <QImage>

#include <algorithm>

namespace pictures {

// Raw bytes of a resource (":/assets/..."); fails the test when missing.
QByteArray Bytes(const char* resource);

// The pictures decoded, as 32-bit RGB.
const QImage& Chart();
// The chart without the printed prediction and its label.
const QImage& OpenChart();
const QImage& Info();

// Grey level of a pixel (the red channel; the pictures are grey).
inline int Level(const QImage& image, int x, int y) { return qRed(image.pixel(x, y)); }

// 255 - level: how much ink a pixel carries.
inline double Ink(const QImage& image, int x, int y) { return 255 - Level(image, x, y); }

// The smallest box holding every pixel darker than `threshold` within
// columns x0..x1 and rows y0..y1 (right < left where there is none).
struct Bounds {
  int left = 100000, top = 100000, right = -1, bottom = -1;
};
inline Bounds InkBounds(const QImage& image, int x0, int y0, int x1, int y1, int threshold) {
  Bounds b;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (Level(image, x, y) < threshold) {
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x);
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y);
      }
  return b;
}

}  // namespace pictures
