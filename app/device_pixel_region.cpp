#include "device_pixel_region.h"

#include <QRect>
#include <cmath>

QRegion WithWholeDevicePixels(const QRegion& region, double ratio) {
  if (ratio == std::floor(ratio)) return region;
  QRegion widened;
  for (const QRect& rect : region) widened += rect.adjusted(-1, -1, 1, 1);
  return widened;
}
