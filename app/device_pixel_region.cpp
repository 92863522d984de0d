#include "device_pixel_region.h"

#include <QRect>
#include <cmath>

namespace {

// Whether logical `edge` lands on the centre of a device pixel. A little
// tolerance for ratios without an exact binary form: moving an edge too
// often costs a row, moving it too seldom leaves a trace.
bool OnDevicePixelCentre(int edge, double ratio) {
  const double device = edge * ratio;
  return std::abs(device - std::floor(device) - 0.5) < 1e-6;
}

}  // namespace

QRegion WithWholeDevicePixels(const QRegion& region, QPoint origin, double ratio) {
  if (ratio == std::floor(ratio)) return region;
  QRegion widened;
  for (QRect rect : region) {
    if (OnDevicePixelCentre(origin.x() + rect.left(), ratio)) rect.setLeft(rect.left() - 1);
    if (OnDevicePixelCentre(origin.y() + rect.top(), ratio)) rect.setTop(rect.top() - 1);
    widened += rect;
  }
  return widened;
}
