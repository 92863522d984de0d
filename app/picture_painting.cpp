#include "picture_painting.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "device_picture.h"

namespace {

// The pictures are opaque, so their 32-bit pixels copy as they stand.
QImage With32BitPixels(const QImage& picture) {
  return picture.depth() == 32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
}

overlay::PixelRows RowsOf(const QImage& image) {
  return {reinterpret_cast<const std::uint32_t*>(image.constBits()), image.width(), image.height(),
          image.bytesPerLine() / 4};
}

// The ratio at which the surface reaches the screen. Qt 6.4 hands a widget's
// painter the ratio rounded to 1/65536 (1.0999908 for 1.1) and works out the
// repainted device pixels with it, while the backing store reaches the
// screen at the window's exact ratio; the device picture follows the screen.
double SurfaceRatio(const QPainter& painter, double painter_ratio) {
  const QPaintDevice* surface = painter.paintEngine()->paintDevice();
  double ratio = painter_ratio;
  if (surface != nullptr && surface->devType() == QInternal::Image)
    ratio = static_cast<const QImage*>(surface)->devicePixelRatio();
  else if (surface != nullptr && surface->devType() == QInternal::Pixmap)
    ratio = static_cast<const QPixmap*>(surface)->devicePixelRatio();
  // Only the rounding may differ; anything else is some other surface.
  return std::abs(ratio - painter_ratio) < 1e-3 ? ratio : painter_ratio;
}

}  // namespace

void PaintPicture(QPainter& painter, const QImage& picture, const QRegion& region,
                  const QImage* beneath, const DeviceFinish& finish) {
  const QTransform to_device = painter.deviceTransform();
  if (to_device.type() <= QTransform::TxTranslate) {
    painter.save();
    painter.setClipRegion(region);
    painter.drawImage(QPoint(0, 0), picture);
    painter.restore();
    return;
  }
  if (to_device.type() > QTransform::TxScale) return;  // no rotation in this program
  if (painter.paintEngine() == nullptr) return;
  // The widget's place on its surface, in logical pixels: Qt scales the
  // surface from its corner, which lies on a whole device pixel.
  const int x = qRound(to_device.dx() / to_device.m11());
  const int y = qRound(to_device.dy() / to_device.m22());
  const double ratio = SurfaceRatio(painter, to_device.m11());
  // The device pixels Qt repaints now, by whatever rounding; painted outside
  // a widget, the region as Qt would map it.
  QRegion device = painter.paintEngine()->systemClip();
  if (device.isEmpty()) device = to_device.map(region);
  const QImage top = With32BitPixels(picture);
  const QImage under = beneath != nullptr ? With32BitPixels(*beneath) : QImage();
  const QImage& outer = beneath != nullptr ? under : top;
  const overlay::DeviceRect shown =
      overlay::DevicePixelsOf(x, y, outer.width(), outer.height(), ratio);
  const overlay::DeviceRect on_top =
      overlay::DevicePixelsOf(x, y, top.width(), top.height(), ratio);
  painter.save();
  painter.setClipping(false);
  // From here on the painter draws in device pixels, one to one.
  painter.setWorldTransform(to_device.inverted() * painter.worldTransform());
  for (const QRect& r : device) {
    const overlay::DeviceRect rect{std::max(r.left(), shown.left), std::max(r.top(), shown.top),
                                   std::min(r.right() + 1, shown.right),
                                   std::min(r.bottom() + 1, shown.bottom)};
    if (rect.left >= rect.right || rect.top >= rect.bottom) continue;
    QImage tile(rect.right - rect.left, rect.bottom - rect.top, QImage::Format_RGB32);
    auto* out = reinterpret_cast<std::uint32_t*>(tile.bits());
    const std::ptrdiff_t stride = tile.bytesPerLine() / 4;
    // What lies beneath shows only where Qt's region reaches past the picture.
    const bool past_top = rect.left < on_top.left || rect.top < on_top.top ||
                          rect.right > on_top.right || rect.bottom > on_top.bottom;
    if (beneath != nullptr && past_top)
      overlay::ToDevicePixels(RowsOf(under), x, y, ratio, rect, out, stride);
    overlay::ToDevicePixels(RowsOf(top), x, y, ratio, rect, out, stride);
    if (finish) finish(x, y, ratio, rect, out, stride);
    painter.drawImage(QPoint(rect.left, rect.top), tile);
  }
  painter.restore();
}
