// The off-screen picture of the chart view: the chart with the curve over it,
// composed here and handed to the paint box in one piece.
#pragma once

#include "curve_canvas.h"
#include "curve_model.h"
#include "window_description.h"

#include <QImage>
#include <QRgb>
#include <QSize>

#include <vector>

namespace overlay {

// The paint box's size: the buffer is made as large as the paint box.
inline constexpr int kBufferWidth = window_description::Find("PaintBox1").rect.width;
inline constexpr int kBufferHeight = window_description::Find("PaintBox1").rect.height;

// The curve's pen colour in a profile; kCurveColor is the window's own.
constexpr QRgb CurveColor(model::ColourProfile profile) {
  return 0xff000000u |
         window_description::Colour(window_description::ColourRole::kCurve, profile).Hex();
}
inline constexpr QRgb kCurveColor = CurveColor(model::ColourProfile::kStandard);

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
  bool ChangedEverywhere() const { return canvas_.ChangedEverywhere(); }
  ColumnRows ChangedRows(int x) const { return canvas_.ChangedRows(x); }

  // A solid pen in copy mode: each pixel it sets takes its colour.
  void SetPenColor(QRgb color) { canvas_.SetPenColor(color); }
  // 1 or 2 pixels (CurveCanvas::SetPenWidth).
  void SetPenWidth(int width) { canvas_.SetPenWidth(width); }
  void MoveTo(model::Point p) { canvas_.MoveTo(p); }
  // A line from the current point to `p` (see line_rule.h), clipped to the
  // buffer; `p` becomes the current point.
  void LineTo(model::Point p);
  model::Point current() const { return canvas_.current(); }

  // MoveTo(start), then LineTo every point of `chain` in order; the same
  // pixels, drawn in one pass.
  void DrawChain(model::Point start, const std::vector<model::CurvePoint>& chain);

 private:
  // The pixels to draw on: the image's own, detached first when a picture
  // taken from it still shares them, so that picture stays as it was.
  PixelSurface Open();

  QImage image_;
  CurveCanvas canvas_;
};

}  // namespace overlay
