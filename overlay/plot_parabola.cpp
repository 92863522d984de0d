#include "plot_parabola.h"

#include "value_text.h"

#include <vector>

namespace overlay {

QString ComposeParabola(ChartBuffer& buffer, int position, const QString& separator,
                        std::vector<model::CurvePoint>* chain) {
  const QString text =
      QString::fromStdString(model::ValueText(model::Pdot(position), separator.toStdString()));

  // Kept between redraws so that dragging the slider allocates nothing.
  static thread_local std::vector<model::CurvePoint> scratch;
  std::vector<model::CurvePoint>& points = chain ? *chain : scratch;
  // Plain double gives the very points of the extended arithmetic at every
  // slider position (the model's tests walk all of them), and it is the
  // cheaper walk: the x87 path costs up to three times as much on a busy
  // machine, more than the whole rest of a redraw.
  model::CurvePoints(position, points, model::Arithmetic::Plain);

  buffer.RestoreChart();
  buffer.SetPenColor(kCurveColor);
  buffer.DrawChain(model::kStartPoint, points);
  return text;
}

}  // namespace overlay
