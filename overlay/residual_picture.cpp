#include "residual_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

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

void RedrawResidualsAtDevice(std::span<const double> residuals, int width, int height,
                             const ResidualColours& colours, int x, int y, double ratio,
                             const DeviceRect& rect, std::uint32_t* out,
                             std::ptrdiff_t out_stride) {
  if (width <= 0 || height <= 0 || residuals.empty()) return;
  const std::vector<ResidualMark> marks = ResidualMarks(residuals, width, height);
  const DeviceRect view = DevicePixelsOf(x, y, width, height, ratio);
  const int top = std::max(view.top, rect.top), bottom = std::min(view.bottom, rect.bottom);
  if (top >= bottom) return;
  // The first point's square: its device columns, each with its logical
  // column counted from the stem (-kResidualMarkHalf .. kResidualMarkHalf).
  const int stem = FirstDevicePixelAt(x + marks.front().x, ratio);
  std::vector<std::pair<int, int>> columns;
  bool has_stem = false;
  for (int c = FirstDevicePixelAt(x + marks.front().x - kResidualMarkHalf, ratio);
       c < FirstDevicePixelAt(x + marks.front().x + kResidualMarkHalf + 1, ratio); ++c) {
    const int dx = LogicalPixelUnder(c, ratio) - (x + marks.front().x);
    has_stem = has_stem || dx == 0;
    columns.emplace_back(c - stem, dx);
  }
  if (!has_stem)
    for (auto& column : columns)
      if (column.first == 0) column.second = 0;
  const int zero = height / 2;
  for (const ResidualMark& mark : marks) {
    const int shift = FirstDevicePixelAt(x + mark.x, ratio);
    // The rule's own columns of this point first go back to the ground and
    // the zero line, so none of them stays wider than the first point's.
    const int from = std::min(FirstDevicePixelAt(x + mark.x - kResidualMarkHalf, ratio),
                              shift + columns.front().first);
    const int to = std::max(FirstDevicePixelAt(x + mark.x + kResidualMarkHalf + 1, ratio),
                            shift + columns.back().first + 1);
    for (int dy = top; dy < bottom; ++dy) {
      const int row = LogicalPixelUnder(dy, ratio) - y;
      std::uint32_t* line = out + std::ptrdiff_t{dy - rect.top} * out_stride - rect.left;
      const std::uint32_t base = row == zero ? colours.zero_line : colours.ground;
      for (int c = std::max({from, rect.left, view.left});
           c < std::min({to, rect.right, view.right}); ++c)
        line[c] = base;
      const bool in_stem = row >= std::min(zero, mark.y) && row <= std::max(zero, mark.y);
      const bool in_square = std::abs(row - mark.y) <= kResidualMarkHalf;
      for (const auto& [offset, dx] : columns) {
        const int c = shift + offset;
        if (c < rect.left || c >= rect.right || c < view.left || c >= view.right) continue;
        if (in_square) {
          const bool edge =
              std::abs(dx) == kResidualMarkHalf || std::abs(row - mark.y) == kResidualMarkHalf;
          line[c] = mark.off_scale && !edge ? colours.ground : colours.mark;
        } else if (dx == 0 && in_stem) {
          line[c] = colours.mark;
        }
      }
    }
  }
}

}  // namespace overlay
