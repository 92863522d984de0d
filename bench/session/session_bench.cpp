// The texts of one slider change: the session's, with one listener as a
// view has it, against the same texts made by hand from their producers,
// as each edition made them before the session did (value text, deviation,
// the slider's spoken sentence). The session must cost no more.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "chart_points.h"
#include "curve_model.h"
#include "fit_deviation.h"
#include "session.h"
#include "spoken_sentences.h"
#include "value_text.h"

namespace {

void BM_SessionMove(benchmark::State& state) {
  session::Session s("de", ",");
  std::size_t heard = 0;
  s.Listen(
      [&](const session::Session& told, unsigned) { heard += told.slider_spoken_text().size(); });
  int position = 1003;
  for (auto _ : state) {
    position = position == 4003 ? 1003 : position + 1;
    s.SetPosition(position);
  }
  benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_SessionMove);

void BM_TextsByHand(benchmark::State& state) {
  const std::vector<model::MeasuredPoint> measured = model::ChartMeasuredPoints();
  int position = 1003;
  std::size_t size = 0;
  for (auto _ : state) {
    position = position == 4003 ? 1003 : position + 1;
    const std::string value = model::ValueText(model::Pdot(position), ",");
    const model::FitDeviation fit = model::Deviation(position, measured);
    const std::string spoken =
        spoken_sentences::SliderText("de", model::Pdot(position), fit, int(measured.size()), ",");
    size += value.size() + spoken.size();
  }
  benchmark::DoNotOptimize(size);
}
BENCHMARK(BM_TextsByHand);

}  // namespace

BENCHMARK_MAIN();
