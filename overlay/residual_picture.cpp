#include "residual_picture.h"

#include <algorithm>
#include <cmath>

namespace overlay {

std::vector<ResidualMark> ResidualMarks(std::span<const double> residuals, int width, int height) {
  const int n = static_cast<int>(residuals.size());
  const int first = (width - (n - 1) * kResidualPitch) / 2;
  const int zero = height / 2;
  const int reach = ResidualReach(height);
  std::vector<ResidualMark> marks;
  marks.reserve(residuals.size());
  for (int i = 0; i < n; ++i) {
    const double rows = residuals[static_cast<std::size_t>(i)] * kResidualPixelsPerSecond;
    // Compared before rounding, so a deviation of any size (or none that is
    // a number) cannot overflow the row.
    const bool off_scale = !(std::fabs(rows) < reach + 0.5);
    const int offset =
        off_scale ? (rows < 0 ? -reach : reach) : static_cast<int>(std::lround(rows));
    marks.push_back({first + i * kResidualPitch, zero + offset, off_scale});
  }
  return marks;
}

int DrawResiduals(std::span<const double> residuals, PixelSurface surface, int width, int height,
                  const ResidualColours& colours) {
  if (width <= 0 || height <= 0) return 0;
  const auto set = [&](int x, int y, std::uint32_t colour) {
    if (x >= 0 && y >= 0 && x < width && y < height)
      surface.pixels[y * surface.stride + x] = colour;
  };
  for (int y = 0; y < height; ++y)
    std::fill_n(surface.pixels + y * surface.stride, width, colours.ground);
  const int zero = height / 2;
  std::fill_n(surface.pixels + zero * surface.stride, width, colours.zero_line);
  int off_scale = 0;
  for (const ResidualMark& mark : ResidualMarks(residuals, width, height)) {
    for (int y = std::min(zero, mark.y); y <= std::max(zero, mark.y); ++y)
      set(mark.x, y, colours.mark);
    for (int dy = -kResidualMarkHalf; dy <= kResidualMarkHalf; ++dy)
      for (int dx = -kResidualMarkHalf; dx <= kResidualMarkHalf; ++dx) {
        const bool edge = dx == -kResidualMarkHalf || dx == kResidualMarkHalf ||
                          dy == -kResidualMarkHalf || dy == kResidualMarkHalf;
        set(mark.x + dx, mark.y + dy, mark.off_scale && !edge ? colours.ground : colours.mark);
      }
    if (mark.off_scale) ++off_scale;
  }
  return off_scale;
}

}  // namespace overlay
