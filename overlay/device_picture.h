// How a picture drawn at logical pixels lands on the screen's device pixels
// at any device-pixel ratio: every device pixel shows the picture pixel under
// its centre. The desktop window and the browser edition put their pictures
// on the screen by this rule, and the tests compare screens against it.
// Standard C++ only.
#pragma once

#include <cstddef>
#include <cstdint>

namespace overlay {

// 32-bit pixels (0xAARRGGBB), rows `stride` pixels apart.
struct PixelRows {
  const std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;
};

// The ratios the rule takes: no screen comes near either bound (the window's
// 1025 pixels at 16 are twice an 8K screen's width). A ratio beyond them, or
// one that is no positive number, is taken at the nearest bound (1 for what
// is no number), so that no device pixel is out of int's range and no loop
// runs for billions of pixels.
inline constexpr double kLargestRatio = 16;
inline constexpr double kSmallestRatio = 1 / kLargestRatio;
double BoundedRatio(double ratio);

// The logical pixel under the centre of device pixel `device`, both counted
// from the surface's corner, which lies on a whole device pixel (a window's
// corner, a canvas's corner). A centre that lies on a logical edge (at 1.1,
// device pixel 5's centre 5.5 on edge 5) counts to the pixel after the edge,
// as exact arithmetic has it, whichever way the division's last bit falls:
// so the rule gives the same picture shifted by 10 logical pixels as by 11
// device pixels, as Qt's scrolling of a window's pixels assumes.
int LogicalPixelUnder(int device, double ratio);

// The first device pixel whose centre lies at or after logical `edge`:
// LogicalPixelUnder gives `edge` or more from there on, less before it.
int FirstDevicePixelAt(int edge, double ratio);

// A rectangle of device pixels, [left, right) x [top, bottom).
struct DeviceRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// The device pixels whose centres lie on a picture placed with its top-left
// pixel at logical (`x`, `y`) of the surface.
DeviceRect DevicePixelsOf(int x, int y, int width, int height, double ratio);

// Writes the device pixels of `rect` that show `picture`, placed with its
// top-left pixel at logical (`x`, `y`) of the surface, into `out`: device
// pixel (dx, dy) goes to out[(dy - rect.top) * out_stride + dx - rect.left].
// Device pixels of `rect` beyond the picture are left as they are.
void ToDevicePixels(const PixelRows& picture, int x, int y, double ratio, const DeviceRect& rect,
                    std::uint32_t* out, std::ptrdiff_t out_stride);

}  // namespace overlay
