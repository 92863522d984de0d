// The cost of one composition against the floor a naive redraw pays: one
// plain copy of a buffer-sized 32-bit picture. The goal is a ratio of at most
// 0.35 at every slider position; it is printed after the table. The usual
// output flags hold (--benchmark_format, --benchmark_out).

#include "plot_parabola.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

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

// Whether a run ended in an error or was skipped. Google Benchmark up to 1.7
// marks such a run with `error_occurred`; later releases replaced it by
// `skipped`.
template <typename R>
bool Failed(const R& run) {
  if constexpr (requires { run.skipped; })
    return static_cast<bool>(run.skipped);
  else
    return run.error_occurred;
}

// The reporter --benchmark_format asks for (console, json or csv; console
// when none is given), read before Initialize takes the flag out of argv.
std::unique_ptr<benchmark::BenchmarkReporter> ChosenReporter(int argc, char** argv) {
  std::string format = "console";
  const std::string flag = "--benchmark_format=";
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], flag.c_str(), flag.size()) == 0) format = argv[i] + flag.size();
  if (format == "json") return std::make_unique<benchmark::JSONReporter>();
  if (format == "csv") {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    return std::make_unique<benchmark::CSVReporter>();
#pragma GCC diagnostic pop
  }
  return std::make_unique<benchmark::ConsoleReporter>(isatty(STDOUT_FILENO)
                                                          ? benchmark::ConsoleReporter::OO_Color
                                                          : benchmark::ConsoleReporter::OO_None);
}

// Hands everything on to the reporter the flags chose and keeps each
// benchmark's CPU time per iteration (steadier than wall time on a shared
// machine): the median when there are repetitions, else the single run.
// A --benchmark_out file is written by the library's own file reporter.
class RatioReporter : public benchmark::BenchmarkReporter {
 public:
  explicit RatioReporter(std::unique_ptr<benchmark::BenchmarkReporter> shown)
      : shown_(std::move(shown)) {}

  bool ReportContext(const Context& context) override { return shown_->ReportContext(context); }
  void Finalize() override { shown_->Finalize(); }

  void ReportRuns(const std::vector<Run>& runs) override {
    shown_->ReportRuns(runs);
    for (const Run& run : runs) {
      if (Failed(run)) continue;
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
  std::unique_ptr<benchmark::BenchmarkReporter> shown_;
  std::map<std::string, double> nanoseconds_;
  std::set<std::string> medians_;
};

}  // namespace

// Composition may cost at most this share of one plain buffer copy.
constexpr double kGoal = 0.35;

int main(int argc, char** argv) {
  std::unique_ptr<benchmark::BenchmarkReporter> shown = ChosenReporter(argc, argv);
  // The ratio goes below the table; with JSON or CSV on stdout it goes to
  // stderr instead, so that stdout stays readable by a machine.
  const bool console = dynamic_cast<benchmark::ConsoleReporter*>(shown.get()) != nullptr;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(std::move(shown));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const auto& times = reporter.nanoseconds();
  const auto copy = times.find("BM_BufferCopy");
  if (copy == times.end() || copy->second <= 0) return 0;
  std::FILE* out = console ? stdout : stderr;
  std::fprintf(out, "\ncomposition / one plain buffer copy (goal: <= %.2f):\n", kGoal);
  bool met = true;
  for (const auto& [name, ns] : times) {
    if (name.rfind("BM_PlotParabola/", 0) != 0) continue;
    const double ratio = ns / copy->second;
    met = met && ratio <= kGoal;
    std::fprintf(out, "  %-22s %8.0f ns / %8.0f ns = %.3f\n", name.c_str(), ns, copy->second,
                 ratio);
  }
  std::fprintf(out, "goal %s\n", met ? "met" : "NOT met");
  return 0;
}
