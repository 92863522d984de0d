// What a single step of the slider puts on the screen at each device-pixel
// ratio: the device pixels Qt repaints for the changed region, as composed,
// and after the region is widened to whole device pixels; and the time the
// widening takes. Counters per step, averaged over every single step from
// one end of the slider to the other. The usual output flags hold.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QRegion>
#include <QTransform>
#include <vector>

#include "chart_buffer.h"
#include "curve_model.h"
#include "curve_region.h"
#include "device_pixel_region.h"
#include "plot_parabola.h"

namespace {

// The paint box's place in the window.
constexpr QPoint kOrigin(8, 8);

long DeviceArea(const QRegion& region, double ratio) {
  long area = 0;
  for (const QRect& r : QTransform::fromScale(ratio, ratio).map(region.translated(kOrigin)))
    area += long(r.width()) * r.height();
  return area;
}

// The changed region of every single step up the slider.
const std::vector<QRegion>& StepRegions() {
  static const std::vector<QRegion> regions = [] {
    QImage chart(691, 678, QImage::Format_RGB32);
    chart.fill(Qt::white);
    overlay::ChartBuffer buffer(QSize(overlay::kBufferWidth, overlay::kBufferHeight));
    buffer.CopyChart(chart);
    const QString separator = QStringLiteral(",");
    overlay::ComposeParabola(buffer, model::kMinPosition, separator);
    std::vector<QRegion> all;
    for (int p = model::kMinPosition + 1; p <= model::kMaxPosition; ++p) {
      overlay::ComposeParabola(buffer, p, separator);
      all.push_back(ChangedRegion(buffer));
    }
    return all;
  }();
  return regions;
}

void BM_SingleStepRegion(benchmark::State& state) {
  const double ratio = state.range(0) / 100.0;
  const std::vector<QRegion>& regions = StepRegions();
  double composed = 0, widened = 0;
  for (const QRegion& r : regions) {
    composed += double(DeviceArea(r, ratio));
    widened += double(DeviceArea(WithWholeDevicePixels(r, ratio), ratio));
  }
  std::size_t i = 0;
  for (auto _ : state) {
    QRegion region = WithWholeDevicePixels(regions[i], ratio);
    benchmark::DoNotOptimize(region);
    i = i + 1 == regions.size() ? 0 : i + 1;
  }
  const double steps = double(regions.size());
  state.counters["device_px"] = composed / steps;
  state.counters["widened_px"] = widened / steps;
  state.counters["added_pct"] = composed > 0 ? 100 * (widened - composed) / composed : 0;
}
BENCHMARK(BM_SingleStepRegion)
    ->Arg(100)
    ->Arg(110)
    ->Arg(125)
    ->Arg(130)
    ->Arg(150)
    ->Arg(175)
    ->Arg(200)
    ->Arg(250);

}  // namespace

BENCHMARK_MAIN();
