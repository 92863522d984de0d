#include "device_picture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace overlay {

double BoundedRatio(double ratio) {
  if (std::isnan(ratio)) return 1;
  return std::clamp(ratio, kSmallestRatio, kLargestRatio);
}

int LogicalPixelUnder(int device, double ratio) {
  ratio = BoundedRatio(ratio);
  const double at = (device + 0.5) / ratio;
  // A ratio given to a few decimal places (1.1, 1.0417) or as a fraction of
  // 96 dpi puts a centre that misses an edge at least 1e-5 of a pixel away
  // from it on screens of any size; closer than this, it is on the edge.
  const double edge = std::round(at);
  if (std::abs(at - edge) < 1e-9 * std::max(1.0, std::abs(at))) return static_cast<int>(edge);
  return static_cast<int>(std::floor(at));
}

int FirstDevicePixelAt(int edge, double ratio) {
  ratio = BoundedRatio(ratio);
  // The estimate can be one off where a centre lies on the edge within the
  // ratio's rounding; LogicalPixelUnder decides, so both always agree.
  int d = static_cast<int>(std::ceil(edge * ratio - 0.5));
  while (LogicalPixelUnder(d, ratio) >= edge) --d;
  while (LogicalPixelUnder(d, ratio) < edge) ++d;
  return d;
}

DeviceRect DevicePixelsOf(int x, int y, int width, int height, double ratio) {
  return {FirstDevicePixelAt(x, ratio), FirstDevicePixelAt(y, ratio),
          FirstDevicePixelAt(x + width, ratio), FirstDevicePixelAt(y + height, ratio)};
}

void ToDevicePixels(const PixelRows& picture, int x, int y, double ratio, const DeviceRect& rect,
                    std::uint32_t* out, std::ptrdiff_t out_stride) {
  const DeviceRect on = DevicePixelsOf(x, y, picture.width, picture.height, ratio);
  const int left = std::max(rect.left, on.left), right = std::min(rect.right, on.right);
  const int top = std::max(rect.top, on.top), bottom = std::min(rect.bottom, on.bottom);
  if (left >= right || top >= bottom) return;
  std::vector<int> columns(static_cast<std::size_t>(right - left));
  for (int dx = left; dx < right; ++dx)
    columns[static_cast<std::size_t>(dx - left)] = LogicalPixelUnder(dx, ratio) - x;
  for (int dy = top; dy < bottom; ++dy) {
    const std::uint32_t* from =
        picture.pixels + (LogicalPixelUnder(dy, ratio) - y) * picture.stride;
    std::uint32_t* to = out + (dy - rect.top) * out_stride + (left - rect.left);
    for (std::size_t i = 0; i < columns.size(); ++i) to[i] = from[columns[i]];
  }
}

}  // namespace overlay
