#include "chart_buffer.h"

#include "chart_geometry.h"
#include "line_rule.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace overlay {

// The paint box covers the chart up to the plot frame's right and bottom
// lines: the curve, clipped to the box, never draws over them, and the box
// lies on the chart picture.
static_assert(kBufferWidth == chart_geometry::kFrameRight);
static_assert(kBufferHeight == chart_geometry::kFrameBottom);
static_assert(kBufferWidth <= chart_geometry::kWidth && kBufferHeight <= chart_geometry::kHeight);

namespace {

constexpr QRgb kWhite = qRgb(255, 255, 255);

// Copies `src` row by row into `dst` from (0, 0), clipped to both; both RGB32.
void CopyClipped(const QImage& src, QImage& dst) {
  const int width = std::min(src.width(), dst.width());
  const int height = std::min(src.height(), dst.height());
  if (width <= 0 || height <= 0) return;
  for (int y = 0; y < height; ++y)
    std::memcpy(dst.scanLine(y), src.constScanLine(y),
                static_cast<std::size_t>(width) * sizeof(QRgb));
}

}  // namespace

ChartBuffer::ChartBuffer(QSize size)
    : image_(size, QImage::Format_RGB32),
      clean_(size, QImage::Format_RGB32),
      drawnRows_(static_cast<std::size_t>(std::max(image_.width(), 0))),
      restoredRows_(drawnRows_.size()) {
  image_.fill(kWhite);
  clean_.fill(kWhite);
}

void ChartBuffer::CopyChart(const QImage& chart) {
  if (image_.isNull()) return;
  clean_.fill(kWhite);
  if (chart.format() == QImage::Format_RGB32) {
    CopyClipped(chart, clean_);
  } else if (!chart.isNull()) {
    // Only the part that reaches into the buffer is converted. The conversion
    // keeps the colour channels and drops alpha, with no blending.
    const QImage part = chart.copy(0, 0, std::min(chart.width(), clean_.width()),
                                   std::min(chart.height(), clean_.height()));
    CopyClipped(part.convertToFormat(QImage::Format_RGB32), clean_);
  }
  std::memcpy(image_.bits(), clean_.constBits(), static_cast<std::size_t>(image_.sizeInBytes()));
  touched_.clear();
  restoreAll_ = false;
  std::fill(drawnRows_.begin(), drawnRows_.end(), ColumnRows{});
  std::fill(restoredRows_.begin(), restoredRows_.end(), ColumnRows{});
  changedEverywhere_ = true;
}

void ChartBuffer::RestoreChart() {
  if (image_.isNull()) return;
  if (restoreAll_) {
    std::memcpy(image_.bits(), clean_.constBits(), static_cast<std::size_t>(image_.sizeInBytes()));
  } else {
    QRgb* dst = reinterpret_cast<QRgb*>(image_.bits());
    const QRgb* src = reinterpret_cast<const QRgb*>(clean_.constBits());
    for (const qsizetype i : touched_) dst[i] = src[i];
  }
  touched_.clear();
  restoreAll_ = false;
  drawnRows_.swap(restoredRows_);
  std::fill(drawnRows_.begin(), drawnRows_.end(), ColumnRows{});
  changedEverywhere_ = false;
}

inline void ChartBuffer::Set(const Canvas& canvas, int x, int y) {
  const qsizetype i = y * canvas.stride + x;
  canvas.pixels[i] = pen_;
  drawnRows_[static_cast<std::size_t>(x)].Add(y);
  if (restoreAll_) return;
  if (static_cast<qsizetype>(touched_.size()) == canvas.width * qsizetype{canvas.height}) {
    restoreAll_ = true;
    touched_.clear();
    return;
  }
  touched_.push_back(i);
}

inline void ChartBuffer::Stroke(const Canvas& canvas, model::Point from, model::Point to) {
  const std::int64_t dx = std::int64_t{to.x} - from.x;
  const std::int64_t dy = std::int64_t{to.y} - from.y;
  // A step to a neighbouring pixel, the usual case along a curve, sets just
  // its start pixel.
  if (dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1) {
    if ((dx | dy) == 0 || from.x < 0 || from.y < 0 || from.x >= canvas.width ||
        from.y >= canvas.height)
      return;
    Set(canvas, from.x, from.y);
    return;
  }
  ForEachLinePixel(from, to, canvas.width, canvas.height,
                   [&](int x, int y) { Set(canvas, x, y); });
}

ChartBuffer::Canvas ChartBuffer::Open() {
  return {reinterpret_cast<QRgb*>(image_.bits()), image_.bytesPerLine() / 4, image_.width(),
          image_.height()};
}

void ChartBuffer::LineTo(model::Point p) {
  const model::Point from = current_;
  current_ = p;
  if (image_.isNull()) return;
  Stroke(Open(), from, p);
}

void ChartBuffer::DrawChain(model::Point start, const std::vector<model::CurvePoint>& chain) {
  current_ = chain.empty() ? start : chain.back().point();
  if (image_.isNull()) return;
  const Canvas canvas = Open();
  model::Point from = start;
  for (const model::CurvePoint& c : chain) {
    const model::Point to = c.point();
    Stroke(canvas, from, to);
    from = to;
  }
}

}  // namespace overlay
