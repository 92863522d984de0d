// The cost of one composition against the floor a naive redraw pays: one
// plain copy of a buffer-sized 32-bit picture. The goal is a ratio of at most
// 1 at every slider position; it is printed after the table.

#include "plot_parabola.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using overlay::kBufferHeight;
using overlay::kBufferWidth;

// A chart-sized grey picture, like the real chart: every pixel different.
QImage Chart() {
  QImage chart(691, 678, QImage::Format_RGB32);
  for (int y = 0; y < chart.height(); ++y)
    for (int x = 0; x < chart.width(); ++x) {
      const int g = (x * 7 + y * 31) % 240;
      chart.setPixel(x, y, qRgb(g, g, g));
    }
  return chart;
}

// Composition only, value text included, in a buffer that holds the curve of
// the previous iteration, as while dragging the slider.
void BM_PlotParabola(benchmark::State& state) {
  const int position = static_cast<int>(state.range(0));
  overlay::ChartBuffer buffer(QSize(kBufferWidth, kBufferHeight));
  buffer.CopyChart(Chart());
  const QString separator = QStringLiteral(",");
  for (auto _ : state) {
    QString text = overlay::ComposeParabola(buffer, position, separator);
    benchmark::DoNotOptimize(text);
    benchmark::DoNotOptimize(buffer.image().constBits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlotParabola)->Arg(1003)->Arg(2423)->Arg(4003);

void BM_BufferCopy(benchmark::State& state) {
  const QImage source = Chart().copy(0, 0, kBufferWidth, kBufferHeight);
  QImage target(kBufferWidth, kBufferHeight, QImage::Format_RGB32);
  const std::size_t bytes = static_cast<std::size_t>(source.sizeInBytes());
  uchar* to = target.bits();
  const uchar* from = source.constBits();
  for (auto _ : state) {
    std::memcpy(to, from, bytes);
    benchmark::DoNotOptimize(to);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_BufferCopy);

// Prints the table as usual and keeps each benchmark's CPU time per
// iteration (steadier than wall time on a shared machine): the median when
// there are repetitions, else the single run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
#ifdef GW_BENCHMARK_RUN_SKIPPED
      if (run.skipped) continue;
#else
      if (run.error_occurred) continue;
#endif
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const std::string name = run.run_name.str();
      if (!median && (run.run_type != Run::RT_Iteration || medians_.count(name))) continue;
      if (median) medians_.insert(name);
      nanoseconds_[name] = run.GetAdjustedCPUTime() *
                           benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                           benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
  }
  const std::map<std::string, double>& nanoseconds() const { return nanoseconds_; }

 private:
  std::map<std::string, double> nanoseconds_;
  std::set<std::string> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const auto& times = reporter.nanoseconds();
  const auto copy = times.find("BM_BufferCopy");
  if (copy == times.end() || copy->second <= 0) return 0;
  std::printf("\ncomposition / one plain buffer copy (goal: <= 1):\n");
  bool met = true;
  for (const auto& [name, ns] : times) {
    if (name.rfind("BM_PlotParabola/", 0) != 0) continue;
    const double ratio = ns / copy->second;
    met = met && ratio <= 1.0;
    std::printf("  %-22s %8.0f ns / %8.0f ns = %.3f\n", name.c_str(), ns, copy->second, ratio);
  }
  std::printf("goal %s\n", met ? "met" : "NOT met");
  return 0;
}
