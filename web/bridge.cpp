#include "bridge.h"

#include "chart_points.h"
#include "fit_deviation.h"
#include "spoken_text.h"
#include "value_text.h"

#include <algorithm>

namespace web {
namespace {

// The desktop's paint box: the part of the chart the curve is drawn over.
constexpr int kBufferWidth = kPaintBox.width;
constexpr int kBufferHeight = kPaintBox.height;

// Columns whose device pixels go to the canvas in one piece; narrower bands
// follow the curve more closely, wider ones mean fewer puts.
constexpr int kBandColumns = 24;

}  // namespace

SliderTexts SliderSpokenTexts(int position, const std::string& separator) {
  static const std::vector<model::MeasuredPoint> measured = model::ChartMeasuredPoints();
  const double pdot = model::Pdot(position);
  const model::FitDeviation fit = model::Deviation(position, measured);
  // The words the window's screen-reader text is made of, from the same producer.
  return {model::ValueText(pdot, separator), model::SpokenValue(pdot, separator),
          model::SpokenDeviation(fit, static_cast<int>(measured.size()), separator)};
}

ChartView::ChartView()
    : chart_(std::size_t{kChartWidth} * kChartHeight, kWhite),
      surface_(std::size_t{kSurfaceWidth} * kSurfaceHeight, kWindowColor),
      canvas_(kBufferWidth, kBufferHeight, kWhite) {
  SetRatio(1);
}

overlay::PixelSurface ChartView::BufferSurface() {
  return {surface_.data() + kChartTop * kSurfaceWidth + kChartLeft, kSurfaceWidth};
}

void ChartView::Start() {
  std::fill(surface_.begin(), surface_.end(), kWindowColor);
  for (int y = 0; y < kChartHeight; ++y)
    std::copy_n(chart_.data() + y * kChartWidth, kChartWidth,
                surface_.data() + (kChartTop + y) * kSurfaceWidth + kChartLeft);
  canvas_.CopyChart(chart_.data(), kChartWidth, kChartHeight, kChartWidth, BufferSurface());
  started_ = true;
  SetRatio(ratio_, device_width_, device_height_);
}

void ChartView::SetRatio(double ratio, int width, int height) {
  ratio_ = ratio;
  device_rect_ = overlay::DevicePixelsOf(0, 0, kSurfaceWidth, kSurfaceHeight, ratio);
  device_width_ = std::max(width, device_rect_.right);
  device_height_ = std::max(height, device_rect_.bottom);
  device_.assign(std::size_t(device_width_) * std::size_t(device_height_), kWindowColor);
  // Before the start the surface is the window's colour alone, as the
  // device pixels are now: a slow device is spared laying it out.
  if (started_) Lay(device_rect_);
  rects_.assign({0, 0, device_width_, device_height_});
}

void ChartView::Lay(const overlay::DeviceRect& rect) {
  const overlay::PixelRows rows{surface_.data(), kSurfaceWidth, kSurfaceHeight, kSurfaceWidth};
  overlay::ToDevicePixels(rows, 0, 0, ratio_, rect,
                          device_.data() + std::ptrdiff_t{rect.top} * device_width_ + rect.left,
                          device_width_);
}

int ChartView::Compose(int position) {
  model::CurvePoints(position, points_, model::Arithmetic::Plain);
  canvas_.RestoreChart(BufferSurface());
  canvas_.SetPenColor(kCurveColor);
  canvas_.DrawChain(BufferSurface(), model::kStartPoint, points_);

  // The changed pixels, in bands of columns, laid out at device pixels.
  rects_.clear();
  for (int band = 0; band < kBufferWidth; band += kBandColumns) {
    overlay::ColumnRows rows;
    for (int x = band; x < std::min(band + kBandColumns, kBufferWidth); ++x)
      rows.Add(canvas_.ChangedRows(x));
    if (rows.empty()) continue;
    const int width = std::min(kBandColumns, kBufferWidth - band);
    const overlay::DeviceRect rect = overlay::DevicePixelsOf(
        kChartLeft + band, kChartTop + rows.top, width, rows.bottom - rows.top + 1, ratio_);
    if (rect.left >= rect.right || rect.top >= rect.bottom) continue;
    Lay(rect);
    rects_.insert(rects_.end(),
                  {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top});
  }
  return int(rects_.size() / 4);
}

}  // namespace web
