// The residual view: for each measured point, how far the curve lies from
// it, drawn at logical pixels by one integer rule, in standard C++ only. The
// desktop's Image3 and the browser edition's canvas show this same picture,
// laid out at device pixels by device_picture.h.
//
// The rule, on a picture of width x height pixels, for n points:
//   - the ground everywhere, then the zero line: all of row z = height / 2;
//   - point i (in the order of the points, i = 0 .. n-1) in column
//     x_i = (width - (n - 1) * kResidualPitch) / 2 + i * kResidualPitch;
//   - its row y_i = z + round(d_i * kResidualPixelsPerSecond), rounded half
//     away from zero, so a curve below the point (d_i > 0) is drawn below
//     the line, as on the chart; at most kResidualReach(height) rows from z,
//     and a point further off stands on that row, marked as off the scale;
//   - a stem: column x_i from row z to row y_i, both included;
//   - a mark over it: the 5 x 5 square around (x_i, y_i), filled, or for a
//     point off the scale its outline only, with the ground inside.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "curve_canvas.h"
#include "device_picture.h"

namespace overlay {

inline constexpr int kResidualPitch = 10;            // columns from one point to the next
inline constexpr int kResidualPixelsPerSecond = 20;  // rows per second of deviation
inline constexpr int kResidualMarkHalf = 2;          // a mark reaches 2 pixels round its centre

// How many rows a mark's centre may lie from the zero line: its square
// keeps one row of ground to the picture's edge.
constexpr int ResidualReach(int height) { return height / 2 - kResidualMarkHalf - 1; }

struct ResidualMark {
  int x = 0;
  int y = 0;
  bool off_scale = false;
};

// Where the marks of `residuals` (seconds) go on a width x height picture.
std::vector<ResidualMark> ResidualMarks(std::span<const double> residuals, int width, int height);

struct ResidualColours {
  std::uint32_t ground = 0;
  std::uint32_t zero_line = 0;
  std::uint32_t mark = 0;
};

// Draws the view of `residuals` on `surface` (width x height pixels) and
// returns how many points are off the scale.
int DrawResiduals(std::span<const double> residuals, PixelSurface surface, int width, int height,
                  const ResidualColours& colours);

// The points of the view again, at device pixels, each as the first point
// is: the device-pixel rule gives a column of one logical pixel 1 or 2
// device columns by where it falls (at 1.53 the stems, 15.3 device pixels
// apart, alternate between 1 and 2), so every point takes the device
// columns of the first point's stem and square, moved by the whole device
// pixels from the first point's stem to its own. At a ratio whose ten
// logical pixels are whole device pixels (1, 1.1, 1.3, 1.5, 2) that is the
// rule's own picture. Where the first stem gets no device column (below
// ratio 1), the device column at its left edge is its stem.
//
// `out` holds the device pixels of `rect` as ToDevicePixels laid out the
// view (drawn by DrawResiduals, placed with its top-left pixel at logical
// (`x`, `y`)); the columns of each point's square are drawn again, their
// rows by the rule.
void RedrawResidualsAtDevice(std::span<const double> residuals, int width, int height,
                             const ResidualColours& colours, int x, int y, double ratio,
                             const DeviceRect& rect, std::uint32_t* out, std::ptrdiff_t out_stride);

}  // namespace overlay
