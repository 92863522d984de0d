#include "plot_parabola.h"

#include "value_text.h"

#include <vector>

namespace overlay {

void DrawParabola(ChartBuffer& buffer, int position, model::ColourProfile profile) {
  // Kept between redraws, so the curve's points reuse one block of memory.
  static thread_local std::vector<model::CurvePoint> points;
  // Plain double gives the very points of the extended arithmetic at every
  // slider position (the model's tests walk all of them), and it is the
  // cheaper walk: two products and one rounding per sample, four samples at
  // a time, where the extended walk works each sample out on its own.
  model::CurvePoints(position, points, model::Arithmetic::Plain);

  buffer.RestoreChart();
  buffer.SetPenColor(CurveColor(profile));
  buffer.SetPenWidth(window_description::PaletteOf(profile).curve_width);
  buffer.DrawChain(model::kStartPoint, points);
}

QString ComposeParabola(ChartBuffer& buffer, int position, const QString& separator,
                        model::ColourProfile profile) {
  DrawParabola(buffer, position, profile);
  return QString::fromStdString(model::ValueText(model::Pdot(position), separator.toStdString()));
}

}  // namespace overlay
