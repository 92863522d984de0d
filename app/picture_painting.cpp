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
  std::vector<int> columns;  // the picture column under each device column
  painter.save();
  painter.setClipping(false);
  for (const QRect& rect : region.intersected(picture.rect())) {
    const int left = FirstPixelFrom(rect.left(), sx, ox);
    const int right = FirstPixelFrom(rect.right() + 1, sx, ox);
    const int top = FirstPixelFrom(rect.top(), sy, oy);
    const int bottom = FirstPixelFrom(rect.bottom() + 1, sy, oy);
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
