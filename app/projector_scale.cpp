#include "projector_scale.h"

#include <algorithm>
#include <charconv>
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
  // The shortest text that reads back as the same double, always with a
  // full stop: printf would write the C locale's mark, a comma under a
  // German locale once Qt has set it, which Qt then cannot read.
  char text[40];
  const std::to_chars_result printed = std::to_chars(text, text + sizeof text, wanted / screen);
  return QByteArray(text, static_cast<qsizetype>(printed.ptr - text));
}
