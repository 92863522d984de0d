/*
 * Turns the fit into numbers to show: one signed residual per point, and a deviation as text with
 * the caller's decimal mark.
 */
#include "fit_display.h"

#include <charconv>

#include "curve_model.h"

namespace model {

std::vector<double> Residuals(int p, std::span<const MeasuredPoint> points) {
  std::vector<double> residuals;
  residuals.reserve(points.size());
  for (const MeasuredPoint& point : points) residuals.push_back(Shift(p, point.t) - point.shift);
  return residuals;
}

std::string DeviationNumber(double seconds, std::string_view separator) {
  char buffer[32];
  const std::to_chars_result printed = std::to_chars(
      buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed, kShownDeviationDecimals);
  std::string text(buffer, printed.ptr);
  // std::to_chars writes '.' in any locale, so 0.154 with separator "," becomes "0,15".
  if (const std::size_t point = text.find('.'); point != std::string::npos)
    text.replace(point, 1, separator);
  return text;
}

}  // namespace model
