// The browser edition's side of the composition, in standard C++ only: what
// the page's script calls, through the functions exports.cpp exports. It
// composes the chart view's canvas, the window's grey margin with the chart
// and the curve, and lays it out at the screen's device pixels. The texts
// and the state behind them are the session's (session/session.h).
#pragma once

#include "curve_canvas.h"
#include "device_picture.h"
#include "presets.h"
#include "window_description.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace web {

// The canvas covers the window's client area from its corner to the chart's
// far corner, so the canvas's corner lies on a whole device pixel just as the
// window's does and the chart sits at logical (8, 8) of it at every ratio.
inline constexpr auto kChart = window_description::Find("Image1").rect;
inline constexpr int kChartLeft = kChart.left;
inline constexpr int kChartTop = kChart.top;
inline constexpr int kChartWidth = kChart.width;
inline constexpr int kChartHeight = kChart.height;
// The curve is drawn on the paint box over the chart, from the same corner.
inline constexpr auto kPaintBox = window_description::Find("PaintBox1").rect;
static_assert(kPaintBox.left == kChartLeft && kPaintBox.top == kChartTop);
inline constexpr int kSurfaceWidth = kChartLeft + kChartWidth;
inline constexpr int kSurfaceHeight = kChartTop + kChartHeight;

// Pixels as the canvas's ImageData holds them: the bytes R, G, B, A, read
// as one little-endian 32-bit value.
constexpr std::uint32_t Rgba(int r, int g, int b) {
  return 0xff000000u | std::uint32_t(b) << 16 | std::uint32_t(g) << 8 | std::uint32_t(r);
}
constexpr std::uint32_t Rgba(window_description::ColourRole role,
                             model::ColourProfile profile = model::ColourProfile::kStandard) {
  const window_description::Rgb rgb = window_description::Colour(role, profile);
  return Rgba(rgb.red, rgb.green, rgb.blue);
}
inline constexpr std::uint32_t kWindowColor = Rgba(window_description::ColourRole::kWindow);
inline constexpr std::uint32_t kCurveColor = Rgba(window_description::ColourRole::kCurve);
inline constexpr std::uint32_t kWhite = Rgba(window_description::ColourRole::kChartGround);

// The name and value pairs of an address's query ("view=chart&value=2%2C423E-12",
// without the '?'), in order: %XX a byte, a '+' itself (no preset takes a
// space). A part without '=' is a name with no value; empty parts are
// passed over.
std::vector<std::pair<std::string, std::string>> QueryPairs(std::string_view query);

// The residual view of the fit display (Image3) on a canvas of its own: a
// surface with the view at logical (`x`, `y`) (the window's place of it
// beside the chart, or (0, 0) of a canvas of its own under a portrait
// panel), `width` x `height` device pixels of it from device pixel (`left`,
// `top`) on. The view's pixels show its picture by the device-pixel rule;
// the rest, the window's grey.
class ResidualView {
 public:
  static constexpr window_description::Rect kRect = window_description::FindFit("Image3").rect;

  // The picture of `residuals` (the session's), laid out.
  void Compose(std::span<const double> residuals, double ratio, int x, int y, int left, int top,
               int width, int height);
  // The colours of the next Compose: the profile's ground, zero line and marks.
  void SetProfile(model::ColourProfile profile) { profile_ = profile; }
  std::uint32_t* device() { return device_.data(); }

 private:
  std::vector<std::uint32_t> picture_;
  std::vector<std::uint32_t> device_;
  model::ColourProfile profile_ = model::ColourProfile::kStandard;
};

// The chart view's canvas: logical surface, curve, device pixels.
class ChartView {
 public:
  ChartView();

  // The chart picture's pixels (kChartWidth x kChartHeight, RGBA), to be
  // filled by the page before Start().
  std::uint32_t* chart() { return chart_.data(); }
  // Lays out the margin and the chart; no curve yet. Before it, SetRatio
  // only sizes the device pixels.
  void Start();
  // The margin's and the curve's colours and the curve's pen by `profile`'s
  // palette; Start() lays the margin out in them again.
  void SetProfile(model::ColourProfile profile);

  // Restores the chart, draws the curve of `position`, and brings the device
  // pixels up to date. Returns how many device rectangles changed (rects()).
  int Compose(int position);

  // Lays the whole surface out again at `ratio` device pixels per pixel, on
  // a device canvas of at least `width` x `height` (beyond the surface, the
  // window's colour): a page may need a little more than the surface for a
  // size its layout can give exactly.
  void SetRatio(double ratio, int width = 0, int height = 0);
  int deviceWidth() const { return device_width_; }
  int deviceHeight() const { return device_height_; }
  std::uint32_t* device() { return device_.data(); }
  // Changed device rectangles of the last Compose, four ints each:
  // left, top, width, height.
  const std::vector<std::int32_t>& rects() const { return rects_; }

  const std::vector<model::CurvePoint>& points() const { return points_; }

 private:
  overlay::PixelSurface BufferSurface();
  void Lay(const overlay::DeviceRect& rect);

  std::vector<std::uint32_t> chart_;
  std::vector<std::uint32_t> surface_;  // kSurfaceWidth x kSurfaceHeight
  overlay::CurveCanvas canvas_;
  std::vector<model::CurvePoint> points_;
  double ratio_ = 1;
  std::uint32_t window_color_ = kWindowColor;
  std::uint32_t curve_color_ = kCurveColor;
  bool started_ = false;
  overlay::DeviceRect device_rect_;  // the surface's device pixels
  int device_width_ = 0;
  int device_height_ = 0;
  std::vector<std::uint32_t> device_;
  std::vector<std::int32_t> rects_;
};

}  // namespace web
