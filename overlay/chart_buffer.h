// The off-screen picture of the chart view: the chart with the curve over it,
// composed here and handed to the paint box in one piece.
#pragma once

#include "curve_model.h"

#include <QImage>
#include <QRgb>
#include <QSize>

#include <climits>
#include <vector>

namespace overlay {

// The paint box's size: the window gives the paint box this size, and the
// buffer is made as large as the paint box.
inline constexpr int kBufferWidth = 685;
inline constexpr int kBufferHeight = 608;

// The curve's pen colour, pure blue.
inline constexpr QRgb kCurveColor = qRgb(0, 0, 255);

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

class ChartBuffer {
 public:
  // 32-bit RGB (QImage::Format_RGB32), all white.
  explicit ChartBuffer(QSize size);

  // Remembers `chart` as the clean picture and copies it in with its top-left
  // corner at (0, 0): cut off where it is larger than the buffer, white where
  // it is smaller. Colours are copied unchanged; any alpha is ignored.
  void CopyChart(const QImage& chart);

  // The composed picture.
  const QImage& image() const { return image_; }
  QSize size() const { return image_.size(); }

  // Puts the clean chart back: every line drawn since the last copy or
  // restore is gone. Only the pixels those lines set are rewritten, so the
  // cost follows the curve's length rather than the buffer's area (unless
  // they were more than the buffer has pixels: then it is one whole copy).
  void RestoreChart();

  // Where the picture may differ from how it was just before the last
  // RestoreChart(): in column x, the rows that restore put back and the rows
  // drawn since, joined. A redraw that restores and draws once therefore
  // knows which part of the screen has to change. Right after CopyChart the
  // whole picture may differ, which ChangedEverywhere() says.
  bool ChangedEverywhere() const { return changedEverywhere_; }
  ColumnRows ChangedRows(int x) const {
    ColumnRows rows = restoredRows_[static_cast<std::size_t>(x)];
    rows.Add(drawnRows_[static_cast<std::size_t>(x)]);
    return rows;
  }

  // A solid 1-pixel pen in copy mode: each pixel it sets takes its colour.
  void SetPenColor(QRgb color) { pen_ = color; }
  void MoveTo(model::Point p) { current_ = p; }
  // A line from the current point to `p` (see line_rule.h), clipped to the
  // buffer; `p` becomes the current point.
  void LineTo(model::Point p);
  model::Point current() const { return current_; }

  // MoveTo(start), then LineTo every point of `chain` in order; the same
  // pixels, drawn in one pass.
  void DrawChain(model::Point start, const std::vector<model::CurvePoint>& chain);

 private:
  // The pixels to write, fetched once per drawing call.
  struct Canvas {
    QRgb* pixels;
    qsizetype stride;  // in pixels
    int width;
    int height;
  };
  Canvas Open();
  // Sets the line's pixels in the pen's colour and notes them for the restore.
  void Stroke(const Canvas& canvas, model::Point from, model::Point to);
  void Set(const Canvas& canvas, int x, int y);

  QImage image_;
  QImage clean_;  // the chart as copied in, white beyond it; same layout as image_
  QRgb pen_ = qRgb(0, 0, 0);
  model::Point current_;
  // Pixel indices set since the last restore. Past one buffer's worth of
  // them a whole copy is cheaper: the list is dropped and stops growing.
  std::vector<qsizetype> touched_;
  bool restoreAll_ = false;
  // Per column, the rows drawn since the last restore and the rows that
  // restore put back; they stay exact when the pixel list is dropped.
  std::vector<ColumnRows> drawnRows_;
  std::vector<ColumnRows> restoredRows_;
  bool changedEverywhere_ = true;
};

}  // namespace overlay
