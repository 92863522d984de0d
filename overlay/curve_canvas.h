// The pixel work of a redraw, in standard C++ only: the clean chart, the
// curve's lines by the rule of line_rule.h, the restore that takes them away
// again, and which rows of each column a redraw changed. The desktop's
// ChartBuffer and the browser edition both compose through it.
//
// The picture it draws on belongs to the caller and is handed to every call
// (a QImage's pixels on the desktop, the module's own memory in the
// browser), so the caller decides when that memory may move or be shared.
// Pixels are 32-bit values copied as they are: the canvas never looks inside
// them, so any channel order works as long as chart and pen agree.
#pragma once

#include "curve_model.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace overlay {

// Rows of one column, from `top` to `bottom`; none when top > bottom.
struct ColumnRows {
  int top = INT_MAX;
  int bottom = INT_MIN;
  bool empty() const { return top > bottom; }
  void Add(int y) {
    top = y < top ? y : top;
    bottom = y > bottom ? y : bottom;
  }
  void Add(const ColumnRows& other) {
    top = other.top < top ? other.top : top;
    bottom = other.bottom > bottom ? other.bottom : bottom;
  }
};

// Pixels that may be written, rows `stride` pixels apart.
struct PixelSurface {
  std::uint32_t* pixels = nullptr;
  std::ptrdiff_t stride = 0;
};

class CurveCanvas {
 public:
  // A canvas of width x height pixels whose clean picture is all `white`.
  // A size without pixels (either side 0 or less) draws nothing.
  CurveCanvas(int width, int height, std::uint32_t white);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return clean_.empty(); }

  // Remembers the rows of `chart` (width x height pixels, `stride` apart) as
  // the clean picture, from (0, 0): cut off where it is larger than the
  // canvas, white where it is smaller. Then writes the clean picture to
  // `surface` and forgets every line: the whole picture may have changed.
  void CopyChart(const std::uint32_t* chart, int width, int height, std::ptrdiff_t stride,
                 PixelSurface surface);

  // Puts the clean picture back into `surface` where lines were drawn since
  // the last copy or restore. Only those pixels are rewritten, unless they
  // were more than the canvas has pixels: then it is one whole copy.
  void RestoreChart(PixelSurface surface);

  // In column x, the rows the last restore put back and the rows drawn
  // since, joined; right after CopyChart, ChangedEverywhere() is true.
  bool ChangedEverywhere() const { return changed_everywhere_; }
  ColumnRows ChangedRows(int x) const {
    ColumnRows rows = restored_rows_[static_cast<std::size_t>(x)];
    rows.Add(drawn_rows_[static_cast<std::size_t>(x)]);
    return rows;
  }

  // A solid pen in copy mode: each pixel it sets takes its colour.
  void SetPenColor(std::uint32_t color) { pen_ = color; }
  // 1 (the default): the pixels of the line rule. 2: for each of those, the
  // 2 x 2 square of it and its right, lower and lower-right neighbours, cut
  // to the canvas. Any other width counts as 1.
  void SetPenWidth(int width) { pen_width_ = width == 2 ? 2 : 1; }
  int pen_width() const { return pen_width_; }
  void MoveTo(model::Point p) { current_ = p; }
  model::Point current() const { return current_; }
  // A line from the current point to `p` (see line_rule.h), clipped to the
  // canvas; `p` becomes the current point.
  void LineTo(PixelSurface surface, model::Point p);
  // MoveTo(start), then LineTo every point of `chain` in order, in one pass.
  void DrawChain(PixelSurface surface, model::Point start,
                 const std::vector<model::CurvePoint>& chain);

 private:
  void Stroke(PixelSurface surface, model::Point from, model::Point to);
  void Set(PixelSurface surface, int x, int y);
  void SetSquare(PixelSurface surface, int x, int y);
  void Plot(PixelSurface surface, int x, int y) {
    if (pen_width_ == 1)
      Set(surface, x, y);
    else
      SetSquare(surface, x, y);
  }
  void CopyCleanTo(PixelSurface surface) const;

  int width_ = 0;
  int height_ = 0;
  std::uint32_t white_;
  std::vector<std::uint32_t> clean_;  // width_ x height_, rows packed
  std::uint32_t pen_ = 0;
  int pen_width_ = 1;
  model::Point current_;
  // Offsets (y * width + x) of the pixels set since the last restore. Past
  // one canvas's worth of them a whole copy is cheaper: the list is dropped
  // and stops growing.
  std::vector<std::ptrdiff_t> touched_;
  bool restore_all_ = false;
  // Per column, the rows drawn since the last restore and the rows that
  // restore put back; they stay exact when the pixel list is dropped.
  std::vector<ColumnRows> drawn_rows_;
  std::vector<ColumnRows> restored_rows_;
  bool changed_everywhere_ = true;
};

}  // namespace overlay
