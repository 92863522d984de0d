// Cost of one full curve computation (4000 samples, the emitted chain and
// the value text) at the slider's ends and at the literature value, in the
// extended and in the plain arithmetic.
#include "curve_model.h"
#include "value_text.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Both walks: the extended one the curve is defined by, and the plain one
// every redraw takes.
void BM_CurvePoints(benchmark::State& state, model::Arithmetic arithmetic) {
  const int p = static_cast<int>(state.range(0));
  std::vector<model::CurvePoint> points;
  points.reserve(model::kSampleCount);
  for (auto _ : state) {
    model::CurvePoints(p, points, arithmetic);
    benchmark::DoNotOptimize(points.data());
  }
  state.counters["points"] = static_cast<double>(points.size());
}
BENCHMARK_CAPTURE(BM_CurvePoints, Extended, model::Arithmetic::Extended)
    ->Arg(1003)
    ->Arg(2423)
    ->Arg(4003);
BENCHMARK_CAPTURE(BM_CurvePoints, Plain, model::Arithmetic::Plain)->Arg(1003)->Arg(2423)->Arg(4003);

void BM_ValueText(benchmark::State& state) {
  const double pdot = model::Pdot(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(model::ValueText(pdot, ","));
}
BENCHMARK(BM_ValueText)->Arg(1003)->Arg(2423)->Arg(4003);

}  // namespace

BENCHMARK_MAIN();
