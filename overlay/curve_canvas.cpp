/*
 * Draws lines over a clean chart and takes them away again without repainting the whole picture.
 * Pixels are written through Set, which notes both the pixel's offset and its row within the
 * column. RestoreChart uses the offsets to copy clean pixels back, then keeps the row ranges so
 * that a redraw knows what changed. The surface given to it must therefore be the picture the
 * lines were drawn on.
 */
#include "curve_canvas.h"

#include "line_rule.h"

#include <algorithm>
#include <cstring>

namespace overlay {

// One side of 0 or less makes both 0, which leaves clean_ empty and turns the drawing calls into
// no-ops.
CurveCanvas::CurveCanvas(int width, int height, std::uint32_t white)
    : width_(width > 0 && height > 0 ? width : 0),
      height_(width > 0 && height > 0 ? height : 0),
      white_(white),
      clean_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), white),
      drawn_rows_(static_cast<std::size_t>(std::max(width, 0))),
      restored_rows_(drawn_rows_.size()) {}

void CurveCanvas::CopyCleanTo(PixelSurface surface) const {
  for (int y = 0; y < height_; ++y)
    std::memcpy(surface.pixels + y * surface.stride, clean_.data() + std::size_t(y) * width_,
                static_cast<std::size_t>(width_) * sizeof(std::uint32_t));
}

void CurveCanvas::CopyChart(const std::uint32_t* chart, int width, int height,
                            std::ptrdiff_t stride, PixelSurface surface) {
  if (empty()) return;
  // White goes in first, so the area a smaller chart does not reach holds no remains of the
  // previous one.
  std::fill(clean_.begin(), clean_.end(), white_);
  const int w = std::min(width, width_);
  const int h = std::min(height, height_);
  if (chart != nullptr && w > 0)
    for (int y = 0; y < h; ++y)
      std::memcpy(clean_.data() + std::size_t(y) * width_, chart + y * stride,
                  static_cast<std::size_t>(w) * sizeof(std::uint32_t));
  CopyCleanTo(surface);
  touched_.clear();
  restore_all_ = false;
  std::fill(drawn_rows_.begin(), drawn_rows_.end(), ColumnRows{});
  std::fill(restored_rows_.begin(), restored_rows_.end(), ColumnRows{});
  changed_everywhere_ = true;
}

void CurveCanvas::RestoreChart(PixelSurface surface) {
  if (empty()) return;
  if (restore_all_) {
    CopyCleanTo(surface);
  } else {
    for (const std::ptrdiff_t i : touched_) {
      // Offsets count in canvas widths, not in strides: with width 100, offset 205 is row 2,
      // column 5.
      const std::ptrdiff_t y = i / width_, x = i % width_;
      surface.pixels[y * surface.stride + x] = clean_[static_cast<std::size_t>(i)];
    }
  }
  touched_.clear();
  restore_all_ = false;
  // The rows just put back become the restored ones; the older set swapped in is stale and is
  // cleared next.
  drawn_rows_.swap(restored_rows_);
  std::fill(drawn_rows_.begin(), drawn_rows_.end(), ColumnRows{});
  changed_everywhere_ = false;
}

inline void CurveCanvas::Set(PixelSurface surface, int x, int y) {
  surface.pixels[y * surface.stride + x] = pen_;
  drawn_rows_[static_cast<std::size_t>(x)].Add(y);
  if (restore_all_) return;
  // A pixel set twice is listed twice, so crossing lines count too: on a 10 x 10 canvas the 101st
  // write drops the list.
  if (touched_.size() == clean_.size()) {
    restore_all_ = true;
    touched_.clear();
    return;
  }
  touched_.push_back(std::ptrdiff_t{y} * width_ + x);
}

// (x, y) lies on the canvas; its neighbours to the right and below may not.
void CurveCanvas::SetSquare(PixelSurface surface, int x, int y) {
  const bool right = x + 1 < width_;
  const bool below = y + 1 < height_;
  Set(surface, x, y);
  if (right) Set(surface, x + 1, y);
  if (below) Set(surface, x, y + 1);
  if (right && below) Set(surface, x + 1, y + 1);
}

inline void CurveCanvas::Stroke(PixelSurface surface, model::Point from, model::Point to) {
  const std::int64_t dx = std::int64_t{to.x} - from.x;
  const std::int64_t dy = std::int64_t{to.y} - from.y;
  // A step to a neighbouring pixel, the usual case along a curve, sets just
  // its start pixel.
  if (dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1) {
    // Zero only when both differences are 0, so a line without length sets nothing. The bounds are
    // tested here because this shortcut bypasses ForEachLinePixel, which is given the canvas size.
    if ((dx | dy) == 0 || from.x < 0 || from.y < 0 || from.x >= width_ || from.y >= height_) return;
    Plot(surface, from.x, from.y);
    return;
  }
  ForEachLinePixel(from, to, width_, height_, [&](int x, int y) { Plot(surface, x, y); });
}

void CurveCanvas::LineTo(PixelSurface surface, model::Point p) {
  const model::Point from = current_;
  // Moves even on an empty canvas, so current() stays right.
  current_ = p;
  if (empty()) return;
  Stroke(surface, from, p);
}

void CurveCanvas::DrawChain(PixelSurface surface, model::Point start,
                            const std::vector<model::CurvePoint>& chain) {
  current_ = chain.empty() ? start : chain.back().point();
  if (empty()) return;
  model::Point from = start;
  for (const model::CurvePoint& c : chain) {
    const model::Point to = c.point();
    Stroke(surface, from, to);
    from = to;
  }
}

}  // namespace overlay
