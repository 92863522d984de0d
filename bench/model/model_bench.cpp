// Cost of one full curve computation (4000 samples, the emitted chain and
// the value text) at the slider's ends and at the literature value.
#include "curve_model.h"
#include "value_text.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_CurvePoints(benchmark::State& state) {
  const int p = static_cast<int>(state.range(0));
  std::vector<model::CurvePoint> points;
  points.reserve(model::kSampleCount);
  for (auto _ : state) {
    model::CurvePoints(p, points);
    benchmark::DoNotOptimize(points.data());
  }
  state.counters["points"] = static_cast<double>(points.size());
}
BENCHMARK(BM_CurvePoints)->Arg(1003)->Arg(2423)->Arg(4003);

void BM_ValueText(benchmark::State& state) {
  const double pdot = model::Pdot(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(model::ValueText(pdot, ","));
}
BENCHMARK(BM_ValueText)->Arg(1003)->Arg(2423)->Arg(4003);

}  // namespace

BENCHMARK_MAIN();
