#include "plot_parabola.h"

#include "value_text.h"

#include <vector>

namespace overlay {

QString ComposeParabola(ChartBuffer& buffer, int position, const QString& separator) {
  const QString text =
      QString::fromStdString(model::ValueText(model::Pdot(position), separator.toStdString()));

  // Kept between redraws so that dragging the slider allocates nothing.
  static thread_local std::vector<model::CurvePoint> points;
  model::CurvePoints(position, points);

  buffer.RestoreChart();
  buffer.SetPenColor(kCurveColor);
  buffer.MoveTo(model::kStartPoint);
  for (const model::CurvePoint& p : points) buffer.LineTo(p.point());
  return text;
}

}  // namespace overlay
