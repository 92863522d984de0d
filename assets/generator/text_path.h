// Text as outlines, so every label can be placed to the exact ink box the
// picture's layout asks for (no hinting moves it afterwards).
#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace generator {

inline const QString kSans = QStringLiteral("Liberation Sans");
inline const QString kSerif = QStringLiteral("Liberation Serif");

struct Face {
  QString family = kSans;
  bool bold = false;
  bool italic = false;
};

// Outline of `text` at `pixelSize` (em size in pixels, fractions allowed),
// base line at y = 0, pen starting at x = 0. `letterSpacing` in pixels is
// added after every character.
QPainterPath TextPath(const Face& face, double pixelSize, const QString& text,
                      double letterSpacing = 0);

// Pen advance of `text`, in pixels, consistent with TextPath.
double Advance(const Face& face, double pixelSize, const QString& text);

// The inclusive pixel rows and columns [left..right] x [top..bottom] as a
// rectangle in pixel-centre coordinates (each pixel spans centre +- 0.5).
QRectF InkBox(int left, int top, int right, int bottom);

// Scales and moves `path` so that its bounding box is exactly `box`.
QPainterPath FitToBox(const QPainterPath& path, const QRectF& box);

// Outline of `text` at the size that makes its ink as tall as `box`, with
// the letter spacing opened up (or closed) so that the ink is as wide.
QPainterPath FittedLabel(const Face& face, const QString& text, const QRectF& box);

}  // namespace generator
