#include "chart_buffer.h"

#include "chart_geometry.h"

#include <algorithm>

namespace overlay {

// The paint box covers the chart up to the plot frame's right and bottom
// lines: the curve, clipped to the box, never draws over them, and the box
// lies on the chart picture.
static_assert(kBufferWidth == chart_geometry::kFrameRight);
static_assert(kBufferHeight == chart_geometry::kFrameBottom);
static_assert(kBufferWidth <= chart_geometry::kWidth && kBufferHeight <= chart_geometry::kHeight);

namespace {

constexpr QRgb kWhite = qRgb(255, 255, 255);

}  // namespace

ChartBuffer::ChartBuffer(QSize size)
    : image_(size, QImage::Format_RGB32), canvas_(size.width(), size.height(), kWhite) {
  image_.fill(kWhite);
}

PixelSurface ChartBuffer::Open() {
  return {reinterpret_cast<std::uint32_t*>(image_.bits()), image_.bytesPerLine() / 4};
}

void ChartBuffer::CopyChart(const QImage& chart) {
  if (image_.isNull()) return;
  QImage rgb32;
  if (chart.format() == QImage::Format_RGB32) {
    rgb32 = chart;
  } else if (!chart.isNull()) {
    // Only the part that reaches into the buffer is converted. The conversion
    // keeps the colour channels and drops alpha, with no blending.
    rgb32 = chart
                .copy(0, 0, std::min(chart.width(), image_.width()),
                      std::min(chart.height(), image_.height()))
                .convertToFormat(QImage::Format_RGB32);
  }
  canvas_.CopyChart(reinterpret_cast<const std::uint32_t*>(rgb32.constBits()), rgb32.width(),
                    rgb32.height(), rgb32.bytesPerLine() / 4, Open());
}

void ChartBuffer::RestoreChart() {
  if (image_.isNull()) return;
  canvas_.RestoreChart(Open());
}

void ChartBuffer::LineTo(model::Point p) {
  if (image_.isNull()) {
    canvas_.MoveTo(p);
    return;
  }
  canvas_.LineTo(Open(), p);
}

void ChartBuffer::DrawChain(model::Point start, const std::vector<model::CurvePoint>& chain) {
  if (image_.isNull()) {
    canvas_.MoveTo(chain.empty() ? start : chain.back().point());
    return;
  }
  canvas_.DrawChain(Open(), start, chain);
}

}  // namespace overlay
