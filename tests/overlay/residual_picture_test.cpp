// The residual view against a reference written out pixel by pixel from the
// view's description (zero line, stems, marks), and at device pixels against
// the centre rule worked out in whole numbers: 313 x 161 pixels, 29 points,
// columns 16, 26, ... 296, zero line on row 80, 20 rows per second, marks at
// most 77 rows from the line.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "chart_points.h"
#include "curve_model.h"
#include "device_picture.h"
#include "fit_deviation.h"
#include "fit_display.h"
#include "residual_picture.h"

namespace {

constexpr int kWidth = 313, kHeight = 161, kZero = 80, kReach = 77;
constexpr std::uint32_t kGround = 0xffffffff, kLine = 0xff555555, kMark = 0xff0000ff;

struct ExpectedMark {
  int x, y;
  bool off;
};

// Where a mark must stand, by hand: nearest row, halves away from zero.
ExpectedMark MarkOf(int i, double seconds) {
  const double rows = seconds * 20;
  const bool off = std::fabs(rows) >= kReach + 0.5;
  int offset = off ? kReach : int(std::floor(std::fabs(rows) + 0.5));
  if (rows < 0) offset = -offset;
  return {16 + 10 * i, kZero + offset, off};
}

std::uint32_t ExpectedPixel(const std::vector<ExpectedMark>& marks, int x, int y) {
  for (const ExpectedMark& m : marks) {
    const int dx = x - m.x, dy = y - m.y;
    if (std::abs(dx) <= 2 && std::abs(dy) <= 2) {
      const bool inside = std::abs(dx) < 2 && std::abs(dy) < 2;
      return m.off && inside ? kGround : kMark;
    }
  }
  for (const ExpectedMark& m : marks)
    if (x == m.x && y >= std::min(kZero, m.y) && y <= std::max(kZero, m.y)) return kMark;
  return y == kZero ? kLine : kGround;
}

std::vector<std::uint32_t> Drawn(const std::vector<double>& residuals, int* off_scale) {
  std::vector<std::uint32_t> pixels(std::size_t{kWidth} * kHeight, 0x12345678);
  *off_scale = overlay::DrawResiduals(residuals, {pixels.data(), kWidth}, kWidth, kHeight,
                                      {kGround, kLine, kMark});
  return pixels;
}

struct Case {
  std::string name;
  std::vector<double> residuals;
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  const std::vector<model::MeasuredPoint> points = model::ChartMeasuredPoints();
  for (int p : {1003, 2423, 4003})
    cases.push_back({"position" + std::to_string(p), model::Residuals(p, points)});
  // Halves and the edge of the scale, in numbers a double holds exactly.
  std::vector<double> edges(29, 0.0);
  const double table[] = {0.125,  -0.125, -0.375, 3.84375, -3.84375, 3.875,
                          -3.875, 1e300,  -1e300, 0.0,     0.0249,   2.0};
  for (std::size_t i = 0; i < std::size(table); ++i) edges[2 * i] = table[i];
  cases.push_back({"edges", edges});
  return cases;
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ResidualPictureTest : public ::testing::TestWithParam<Case> {};

TEST_P(ResidualPictureTest, MatchesTheDescribedPicture) {
  const std::vector<double>& residuals = GetParam().residuals;
  ASSERT_EQ(residuals.size(), 29u);
  std::vector<ExpectedMark> marks;
  int expected_off = 0;
  for (std::size_t i = 0; i < residuals.size(); ++i) {
    marks.push_back(MarkOf(int(i), residuals[i]));
    expected_off += marks.back().off;
  }
  int off_scale = -1;
  const std::vector<std::uint32_t> pixels = Drawn(residuals, &off_scale);
  EXPECT_EQ(off_scale, expected_off);
  int wrong = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (pixels[std::size_t(y) * kWidth + x] != ExpectedPixel(marks, x, y) && wrong++ < 3)
        ADD_FAILURE() << "pixel " << x << "," << y;
  EXPECT_EQ(wrong, 0);
}

// The picture placed at the window's (704, 235): device pixel d shows the
// logical pixel under its centre, floor((d + 1/2) * den / num) for the
// ratio num / den.
TEST_P(ResidualPictureTest, ExactAtEveryRatio) {
  int off_scale = 0;
  const std::vector<std::uint32_t> pixels = Drawn(GetParam().residuals, &off_scale);
  const overlay::PixelRows rows{pixels.data(), kWidth, kHeight, kWidth};
  struct Ratio {
    int num, den;
  };
  const Ratio ratios[] = {{1, 1}, {11, 10}, {13, 10}, {2, 1}, {5, 4}, {7, 4}};
  for (const auto& r : ratios) {
    const double ratio = double(r.num) / r.den;
    SCOPED_TRACE(ratio);
    const auto under = [&](int d) { return int((2 * d + 1) * r.den / (2 * r.num)); };
    // The device pixels whose centres lie on the picture.
    int left = 0, top = 0;
    while (under(left) < 704) ++left;
    while (under(top) < 235) ++top;
    int right = left, bottom = top;
    while (under(right) < 704 + kWidth) ++right;
    while (under(bottom) < 235 + kHeight) ++bottom;
    const overlay::DeviceRect rect = overlay::DevicePixelsOf(704, 235, kWidth, kHeight, ratio);
    ASSERT_EQ(rect.left, left);
    ASSERT_EQ(rect.top, top);
    ASSERT_EQ(rect.right, right);
    ASSERT_EQ(rect.bottom, bottom);
    const int w = right - left, h = bottom - top;
    std::vector<std::uint32_t> device(std::size_t(w) * h, 0);
    overlay::ToDevicePixels(rows, 704, 235, ratio, rect, device.data(), w);
    int wrong = 0;
    for (int dy = top; dy < bottom; ++dy)
      for (int dx = left; dx < right; ++dx) {
        const std::uint32_t want =
            pixels[std::size_t(under(dy) - 235) * kWidth + std::size_t(under(dx) - 704)];
        if (device[std::size_t(dy - top) * w + (dx - left)] != want) ++wrong;
      }
    EXPECT_EQ(wrong, 0);
  }
}

// How many device pixels wide each stem is that runs two rows or more past
// the zero line, counted on a device row two logical rows from the line:
// width -> how many stems have it. Places by hand: the device pixel whose
// centre lies half a logical pixel into row or column v is (v + 1/2) * ratio.
std::map<int, int> StemWidths(const std::vector<double>& residuals,
                              const std::vector<std::uint32_t>& device,
                              const overlay::DeviceRect& rect, int x, int y, double ratio) {
  std::map<int, int> widths;
  const int w = rect.right - rect.left;
  for (std::size_t i = 0; i < residuals.size(); ++i) {
    const ExpectedMark mark = MarkOf(int(i), residuals[i]);
    if (std::abs(mark.y - kZero) < 5) continue;
    const int row = kZero + (mark.y > kZero ? 2 : -2);
    const int dy = int((y + row + 0.5) * ratio) - rect.top;
    int count = 0;
    for (int dx = int((x + mark.x - 4 + 0.5) * ratio); dx < int((x + mark.x + 5 + 0.5) * ratio);
         ++dx)
      count += device[std::size_t(dy) * w + std::size_t(dx - rect.left)] == kMark;
    ++widths[count];
  }
  return widths;
}

// Laid out at device pixels, every stem is as wide as every other, at any
// ratio and place; where ten logical pixels are whole device pixels the
// picture is the centre rule's own, device pixel for device pixel.
TEST_P(ResidualPictureTest, StemsOfOneWidthAtEveryRatio) {
  int off_scale = 0;
  const std::vector<double>& residuals = GetParam().residuals;
  const std::vector<std::uint32_t> pixels = Drawn(residuals, &off_scale);
  const overlay::PixelRows rows{pixels.data(), kWidth, kHeight, kWidth};
  const struct {
    double ratio;
    bool whole_pitch;  // 10 logical pixels are whole device pixels
  } ratios[] = {{1, true},     {1.1, true},   {1.3, true},   {1.5, true},
                {2, true},     {1.25, false}, {1.53, false}, {1.37, false},
                {0.87, false}, {0.6, false},  {2.37, false}, {1.0417, false}};
  struct Place {
    int x, y;
  };
  const Place places[] = {{704, 235}, {0, 0}, {13, 7}};
  for (const auto& r : ratios)
    for (const auto& place : places) {
      SCOPED_TRACE(::testing::Message()
                   << "ratio " << r.ratio << " at " << place.x << "," << place.y);
      const overlay::DeviceRect rect =
          overlay::DevicePixelsOf(place.x, place.y, kWidth, kHeight, r.ratio);
      const int w = rect.right - rect.left, h = rect.bottom - rect.top;
      std::vector<std::uint32_t> rule(std::size_t(w) * h, 0);
      overlay::ToDevicePixels(rows, place.x, place.y, r.ratio, rect, rule.data(), w);
      std::vector<std::uint32_t> device = rule;
      overlay::RedrawResidualsAtDevice(residuals, kWidth, kHeight, {kGround, kLine, kMark}, place.x,
                                       place.y, r.ratio, rect, device.data(), w);
      const std::map<int, int> widths =
          StemWidths(residuals, device, rect, place.x, place.y, r.ratio);
      ASSERT_FALSE(widths.empty()) << "no stem found";
      EXPECT_EQ(widths.size(), 1u) << "stems " << widths.begin()->first << " and "
                                   << widths.rbegin()->first << " device pixels wide";
      // At least as wide as a logical pixel rounded down, and never none.
      EXPECT_GE(widths.begin()->first, std::max(1, int(r.ratio)));
      EXPECT_LE(widths.rbegin()->first, int(r.ratio) + 1);
      if (r.whole_pitch) EXPECT_TRUE(device == rule) << "not the rule's picture";
      // Below 1 the rule may give a stem no column at all; from 1 up the
      // picture's other pixels stay the rule's: the ground, the zero
      // line, and a mark's colour only where the rule has one a column away.
      if (r.ratio < 1) continue;
      int strays = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const std::uint32_t seen = device[std::size_t(y) * w + x];
          if (seen == rule[std::size_t(y) * w + x]) continue;
          const auto at = [&](int dx) {
            const int c = x + dx;
            return c >= 0 && c < w && rule[std::size_t(y) * w + c] == seen;
          };
          if (!at(-1) && !at(1)) ++strays;
        }
      EXPECT_EQ(strays, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ResidualPictureTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

// The residuals are the deviation's: their root mean square and their signs
// are what model::Deviation gives, and the number shown has two decimals.
TEST(ResidualsTest, AgreeWithTheDeviation) {
  const std::vector<model::MeasuredPoint> points = model::ChartMeasuredPoints();
  for (int p : {1003, 1500, 2423, 3000, 4003}) {
    const std::vector<double> residuals = model::Residuals(p, points);
    const model::FitDeviation fit = model::Deviation(p, points);
    double squares = 0;
    int above = 0, below = 0;
    for (double d : residuals) {
      squares += d * d;
      above += d < 0;
      below += d > 0;
    }
    EXPECT_NEAR(std::sqrt(squares / double(residuals.size())), fit.rms, 1e-12) << p;
    EXPECT_EQ(above, fit.above) << p;
    EXPECT_EQ(below, fit.below) << p;
  }
}

TEST(ResidualsTest, DeviationNumber) {
  const struct {
    double seconds;
    const char* separator;
    const char* text;
  } cases[] = {{0.15, ",", "0,15"},          {12.3456, ".", "12.35"}, {0, ",", "0,00"},
               {7.0, "\u066b", "7\u066b00"}, {0.004, ",", "0,00"},    {123.999, ",", "124,00"}};
  for (const auto& c : cases)
    EXPECT_EQ(model::DeviationNumber(c.seconds, c.separator), c.text) << c.seconds;
}

}  // namespace
