#include "picture_painting.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The first device pixel whose centre lies at or right of logical `edge`.
int FirstPixelFrom(double edge, double scale, double offset) {
  return static_cast<int>(std::ceil(edge * scale + offset - 0.5));
}

// The device pixel at which Qt's repaint of a region ending at logical
// `edge` ends: Qt rounds edges to the nearest device pixel, halves upwards.
// Where the edge falls on a device pixel's centre, that pixel is repainted
// although it shows the logical pixel after the edge.
int RepaintEndAt(double edge, double scale, double offset) {
  return static_cast<int>(std::floor(edge * scale + offset + 0.5));
}

// The picture pixel under the centre of device pixel `d`, kept inside the
// picture's `size` pixels against rounding at its edges.
int PixelUnder(int d, double scale, double offset, int size) {
  return std::clamp(static_cast<int>(std::floor((d + 0.5 - offset) / scale)), 0, size - 1);
}

}  // namespace

void PaintPicture(QPainter& painter, const QImage& picture, const QRegion& region) {
  const QTransform to_device = painter.deviceTransform();
  if (to_device.type() <= QTransform::TxTranslate) {
    painter.save();
    painter.setClipRegion(region);
    painter.drawImage(QPoint(0, 0), picture);
    painter.restore();
    return;
  }
  if (to_device.type() > QTransform::TxScale) return;  // no rotation in this program
  const double sx = to_device.m11(), sy = to_device.m22();
  const double ox = to_device.dx(), oy = to_device.dy();
  const QImage source = picture.depth() == 32 ? picture
                                              : picture.convertToFormat(QImage::Format_RGB32);
  // Past these device pixels the picture ends.
  const int picture_right = FirstPixelFrom(source.width(), sx, ox);
  const int picture_bottom = FirstPixelFrom(source.height(), sy, oy);
  std::vector<int> columns;  // the picture column under each device column
  painter.save();
  painter.setClipping(false);
  for (const QRect& rect : region.intersected(picture.rect())) {
    // Every device pixel that shows a pixel of `rect`, and those beyond its
    // right and bottom edges that Qt repaints with it, as far as they show
    // the picture: a pixel Qt repaints but leaves out here would show the
    // background (or what it showed before).
    const int left = FirstPixelFrom(rect.left(), sx, ox);
    const int right = std::min(RepaintEndAt(rect.right() + 1, sx, ox), picture_right);
    const int top = FirstPixelFrom(rect.top(), sy, oy);
    const int bottom = std::min(RepaintEndAt(rect.bottom() + 1, sy, oy), picture_bottom);
    if (right <= left || bottom <= top) continue;
    QImage tile(right - left, bottom - top, source.format());
    columns.resize(static_cast<std::size_t>(right - left));
    for (int x = left; x < right; ++x)
      columns[static_cast<std::size_t>(x - left)] = PixelUnder(x, sx, ox, source.width());
    for (int y = top; y < bottom; ++y) {
      const int row = PixelUnder(y, sy, oy, source.height());
      const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(row));
      auto* to = reinterpret_cast<QRgb*>(tile.scanLine(y - top));
      for (std::size_t i = 0; i < columns.size(); ++i) to[i] = from[columns[i]];
    }
    // A picture in device pixels, drawn at its own device size: Qt copies it
    // one to one.
    tile.setDevicePixelRatio(sx);
    painter.drawImage(QPointF((left - ox) / sx, (top - oy) / sy), tile);
  }
  painter.restore();
}
