#include "projector_scale.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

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
  // The shortest text that reads back as the same double, with a full stop
  // whatever the locale (printf would write a German locale's comma once Qt
  // has set it, which Qt then cannot read).
  return QByteArray::number(wanted / screen, 'g', QLocale::FloatingPointShortest);
}
