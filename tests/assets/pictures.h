// Access to the pictures exactly as the program carries them.
#pragma once

#include <QByteArray>
#include <QImage>

namespace pictures {

// Raw bytes of a resource (":/assets/..."); fails the test when missing.
QByteArray Bytes(const char* resource);

// The pictures decoded, as 32-bit RGB.
const QImage& Chart();
const QImage& Info();

// Grey level of a pixel (the red channel; the pictures are grey).
inline int Level(const QImage& image, int x, int y) { return qRed(image.pixel(x, y)); }

// 255 - level: how much ink a pixel carries.
inline double Ink(const QImage& image, int x, int y) { return 255 - Level(image, x, y); }

}  // namespace pictures
