#include "projector_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

double FillRatio(QSize device_pixels) {
  // In whole hundredths, so no quotient's last bit decides a step.
  const long across = 100L * device_pixels.width() / kFilledArea.width();
  const long down = 100L * device_pixels.height() / kFilledArea.height();
  return std::max(100L, std::min(across, down)) / 100.0;
}

QByteArray ScaleFactorFor(double wanted, double ratio, double global) {
  if (std::abs(ratio - wanted) < 1e-9 || ratio <= 0) return {};
  // Qt's ratio is the global factor times the screen's own.
  const double screen = ratio / global;
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", wanted / screen);
  return QByteArray(text);
}
