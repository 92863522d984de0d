// Which logical pixel each device pixel shows, at every ratio from 1 to 3 in
// steps of 0.05 and at the ratios of 100, 106, 110, 128, 160 and 224 dpi.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "device_picture.h"

namespace {

std::vector<double> Ratios() {
  std::vector<double> ratios;
  for (int percent = 100; percent <= 300; percent += 5) ratios.push_back(percent / 100.0);
  for (double r : {1.0417, 1.1042, 1.333, 1.667, 2.333, 100 / 96.0, 106 / 96.0, 110 / 96.0,
                   128 / 96.0, 160 / 96.0, 224 / 96.0})
    ratios.push_back(r);
  return ratios;
}

class DevicePictureTest : public ::testing::TestWithParam<double> {};

// Every logical pixel gets the device pixels from its first one up to the
// next one's: no pixel skipped, none shown twice apart, each as wide as the
// ratio allows, and the edge rule agrees with the pixel rule everywhere.
TEST_P(DevicePictureTest, EveryLogicalPixelGetsItsDevicePixels) {
  const double ratio = GetParam();
  const int floor_width = int(std::floor(ratio)), ceil_width = int(std::ceil(ratio));
  int previous_first = overlay::FirstDevicePixelAt(0, ratio);
  EXPECT_EQ(previous_first, 0);
  for (int edge = 1; edge <= 2000; ++edge) {
    const int first = overlay::FirstDevicePixelAt(edge, ratio);
    ASSERT_EQ(overlay::LogicalPixelUnder(first, ratio), edge) << "edge " << edge;
    ASSERT_EQ(overlay::LogicalPixelUnder(first - 1, ratio), edge - 1) << "edge " << edge;
    const int width = first - previous_first;  // the device pixels of logical pixel edge - 1
    ASSERT_GE(width, floor_width) << "edge " << edge;
    ASSERT_LE(width, ceil_width) << "edge " << edge;
    // Where the centres lie plainly inside, the rule is the plain one.
    const double device = edge * ratio - 0.5;
    if (std::abs(device - std::round(device)) > 1e-9) {
      ASSERT_EQ(first, int(std::ceil(device))) << "edge " << edge;
    }
    previous_first = first;
  }
}

// A picture placed at the chart's place (8, 8): inside a rectangle of device
// pixels reaching past it on every side, exactly the device pixels whose
// centres lie on it are written, each with the pixel under its centre.
TEST_P(DevicePictureTest, WritesThePicturePixelUnderEachCentre) {
  const double ratio = GetParam();
  const int width = 23, height = 17, x = 8, y = 8;
  std::vector<std::uint32_t> picture(std::size_t(width * height));
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column)
      picture[std::size_t(row * width + column)] = 0xFF000000u | std::uint32_t(row << 8 | column);
  const overlay::PixelRows rows{picture.data(), width, height, width};
  const overlay::DeviceRect on = overlay::DevicePixelsOf(x, y, width, height, ratio);
  EXPECT_EQ(on.left, overlay::FirstDevicePixelAt(x, ratio));
  EXPECT_EQ(on.bottom, overlay::FirstDevicePixelAt(y + height, ratio));
  // Starting inside the picture on the left, beyond it on the other sides.
  const overlay::DeviceRect rect{on.left + 2, on.top - 3, on.right + 4, on.bottom + 5};
  const int out_width = rect.right - rect.left + 3;  // rows wider than the rectangle
  const std::uint32_t untouched = 0x12345678u;
  std::vector<std::uint32_t> out(std::size_t(out_width * (rect.bottom - rect.top)), untouched);
  overlay::ToDevicePixels(rows, x, y, ratio, rect, out.data(), out_width);
  int written = 0;
  for (int dy = rect.top; dy < rect.bottom; ++dy)
    for (int dx = rect.left; dx < rect.left + out_width; ++dx) {
      const std::uint32_t seen = out[std::size_t((dy - rect.top) * out_width + dx - rect.left)];
      const int column = overlay::LogicalPixelUnder(dx, ratio) - x;
      const int row = overlay::LogicalPixelUnder(dy, ratio) - y;
      const bool on_picture =
          dx < rect.right && column >= 0 && column < width && row >= 0 && row < height;
      const std::uint32_t wanted =
          on_picture ? picture[std::size_t(row * width + column)] : untouched;
      ASSERT_EQ(seen, wanted) << "device pixel " << dx << "," << dy;
      written += on_picture;
    }
  EXPECT_EQ(written, (on.right - rect.left) * (on.bottom - on.top));
}

INSTANTIATE_TEST_SUITE_P(Ratios, DevicePictureTest, ::testing::ValuesIn(Ratios()),
                         [](const ::testing::TestParamInfo<double>& info) {
                           // 1.0417 and 100/96 round alike
                           return "Ratio" + std::to_string(std::lround(info.param * 10000)) + "_" +
                                  std::to_string(info.index);
                         });

// Qt moves a window's pixels as they stand when a control moves by a whole
// number of device pixels (10 logical pixels make 11 at 1.1). The picture
// they then show must be the one the rule gives at the new place, also for
// the centres that lie on logical edges, where the division's last bit
// would otherwise decide differently at the two places.
TEST(DevicePicture, SameAfterAShiftByWholeDevicePixels) {
  struct Ratio {
    int device, logical;  // ratio = device / logical
  };
  const Ratio ratios[] = {{11, 10}, {23, 20}, {13, 10}, {5, 4}, {3, 2},        {53, 48},
                          {55, 48}, {67, 48}, {9, 4},   {7, 3}, {10417, 10000}};
  for (const Ratio& r : ratios) {
    const double ratio = double(r.device) / r.logical;
    for (int shift = 1; shift <= 3; ++shift)
      for (int d = 0; d < 3000; ++d)
        ASSERT_EQ(overlay::LogicalPixelUnder(d + shift * r.device, ratio),
                  overlay::LogicalPixelUnder(d, ratio) + shift * r.logical)
            << "ratio " << r.device << "/" << r.logical << ", device pixel " << d << ", shifted by "
            << shift * r.device;
  }
}

// A few places worked out by hand.
TEST(DevicePicture, KnownPlaces) {
  struct Case {
    double ratio;
    std::vector<int> under;  // LogicalPixelUnder of device pixels 0, 1, 2 ...
    int chart_corner;        // FirstDevicePixelAt(8)
  };
  const Case cases[] = {
      {1.0, {0, 1, 2, 3, 4, 5}, 8},
      {1.1, {0, 1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 10}, 9},
      {1.25, {0, 1, 2, 2, 3, 4, 5, 6, 6}, 10},
      {1.5, {0, 1, 1, 2, 3, 3}, 12},
      {2.0, {0, 0, 1, 1, 2, 2}, 16},
      {2.25, {0, 0, 1, 1, 2, 2, 2, 3, 3, 4}, 18},
  };
  for (const Case& c : cases) {
    for (std::size_t d = 0; d < c.under.size(); ++d)
      EXPECT_EQ(overlay::LogicalPixelUnder(int(d), c.ratio), c.under[d])
          << "ratio " << c.ratio << ", device pixel " << d;
    EXPECT_EQ(overlay::FirstDevicePixelAt(8, c.ratio), c.chart_corner) << "ratio " << c.ratio;
  }
  // Centres on edges, where 533.5 / 1.1 comes out just below 485.
  EXPECT_EQ(overlay::LogicalPixelUnder(533, 1.1), 485);
  EXPECT_EQ(overlay::FirstDevicePixelAt(485, 1.1), 533);
  EXPECT_EQ(overlay::LogicalPixelUnder(16, 1.1), 15);
}

// An absurd ratio (a broken setting, a page's arithmetic gone wrong) is
// taken at the bound: the same pixels as there, in int's range, found
// without a loop over billions of pixels (and, in the sanitizer build,
// without a cast of a double beyond int's range).
TEST(DevicePicture, AbsurdRatiosAreTakenAtTheBound) {
  const overlay::DeviceRect largest = overlay::DevicePixelsOf(8, 8, 1017, 697, 16);
  const overlay::DeviceRect smallest = overlay::DevicePixelsOf(8, 8, 1017, 697, 1.0 / 16);
  const overlay::DeviceRect one = overlay::DevicePixelsOf(8, 8, 1017, 697, 1);
  EXPECT_EQ(largest.left, 128);
  EXPECT_EQ(largest.right, 16400);
  struct Case {
    double ratio;
    const overlay::DeviceRect& expected;
    double bound;
  };
  const Case cases[] = {{3e6, largest, 16},
                        {1e300, largest, 16},
                        {std::numeric_limits<double>::infinity(), largest, 16},
                        {1e-300, smallest, 1.0 / 16},
                        {0, smallest, 1.0 / 16},
                        {-2, smallest, 1.0 / 16},
                        {-std::numeric_limits<double>::infinity(), smallest, 1.0 / 16},
                        {std::numeric_limits<double>::quiet_NaN(), one, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    const overlay::DeviceRect got = overlay::DevicePixelsOf(8, 8, 1017, 697, c.ratio);
    EXPECT_EQ(got.left, c.expected.left);
    EXPECT_EQ(got.top, c.expected.top);
    EXPECT_EQ(got.right, c.expected.right);
    EXPECT_EQ(got.bottom, c.expected.bottom);
    EXPECT_EQ(overlay::LogicalPixelUnder(got.right - 1, c.ratio),
              overlay::LogicalPixelUnder(got.right - 1, c.bound));
    EXPECT_EQ(overlay::FirstDevicePixelAt(100000, c.ratio),
              overlay::FirstDevicePixelAt(100000, c.bound));
  }
}

}  // namespace
