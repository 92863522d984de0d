#include "line_rule.h"

#include "curve_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

using model::Point;
using overlay::LinePixels;

__extension__ using Wide = __int128;

// Whether the pen sets pixel p for the line from `from` to `to`, decided on
// its own: p must lie in the half-open major range [start, end) and within
// half a pixel of the ideal line across the major axis, an exact half
// counting only for the pixel with the smaller coordinate.
bool RuleSets(Point from, Point to, Point p) {
  const Wide dx = Wide{to.x} - from.x;
  const Wide dy = Wide{to.y} - from.y;
  const Wide adx = dx < 0 ? -dx : dx;
  const Wide ady = dy < 0 ? -dy : dy;
  const bool xMajor = adx >= ady;
  const Wide n = xMajor ? adx : ady;
  if (n == 0) return false;
  const Wide majorDelta = xMajor ? dx : dy;
  const Wide minorDelta = xMajor ? dy : dx;
  const Wide along = (xMajor ? Wide{p.x} - from.x : Wide{p.y} - from.y) * (majorDelta > 0 ? 1 : -1);
  if (along < 0 || along >= n) return false;
  const Wide across = xMajor ? Wide{p.y} - from.y : Wide{p.x} - from.x;
  // 2n times the distance of p from the ideal line, across the major axis.
  const Wide e = 2 * (across * n - along * minorDelta);
  return -n <= e && e < n;
}

std::set<std::pair<int, int>> RuleSetInClip(Point from, Point to, int width, int height) {
  std::set<std::pair<int, int>> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (RuleSets(from, to, {x, y})) pixels.insert({x, y});
  return pixels;
}

// What the drawing must look like beyond being the right set: no pixel
// twice, and each next one a single step along the major axis.
void ExpectOrderedRun(Point from, Point to, const std::vector<Point>& pixels) {
  const bool xMajor =
      std::abs(std::int64_t{to.x} - from.x) >= std::abs(std::int64_t{to.y} - from.y);
  for (std::size_t i = 1; i < pixels.size(); ++i) {
    const int stepX = pixels[i].x - pixels[i - 1].x;
    const int stepY = pixels[i].y - pixels[i - 1].y;
    const int major = xMajor ? stepX : stepY;
    const int minor = xMajor ? stepY : stepX;
    ASSERT_EQ(major, (xMajor ? to.x > from.x : to.y > from.y) ? 1 : -1) << "pixel " << i;
    ASSERT_LE(std::abs(minor), 1) << "pixel " << i;
  }
}

struct HandCase {
  Point from;
  Point to;
  std::vector<Point> pixels;
};

// Worked out by hand from the rule; around (10, 10) so all lie in the clip.
const HandCase kHandCases[] = {
    {{10, 10}, {13, 10}, {{10, 10}, {11, 10}, {12, 10}}},
    {{13, 10}, {10, 10}, {{13, 10}, {12, 10}, {11, 10}}},
    {{10, 10}, {10, 13}, {{10, 10}, {10, 11}, {10, 12}}},
    {{10, 10}, {10, 7}, {{10, 10}, {10, 9}, {10, 8}}},
    {{10, 10}, {11, 10}, {{10, 10}}},
    {{10, 10}, {10, 10}, {}},
    {{10, 10}, {13, 13}, {{10, 10}, {11, 11}, {12, 12}}},
    {{10, 10}, {7, 13}, {{10, 10}, {9, 11}, {8, 12}}},
    // Exactly half way at x = 11: the upper pixel, in both directions.
    {{10, 10}, {12, 11}, {{10, 10}, {11, 10}}},
    {{12, 11}, {10, 10}, {{12, 11}, {11, 10}}},
    {{10, 10}, {12, 9}, {{10, 10}, {11, 9}}},
    {{12, 9}, {10, 10}, {{12, 9}, {11, 9}}},
    // Exactly half way at y = 11: the left pixel, in both directions.
    {{10, 10}, {11, 12}, {{10, 10}, {10, 11}}},
    {{11, 12}, {10, 10}, {{11, 12}, {10, 11}}},
    {{10, 10}, {9, 12}, {{10, 10}, {9, 11}}},
    {{10, 10}, {14, 11}, {{10, 10}, {11, 10}, {12, 10}, {13, 11}}},
    {{10, 10}, {14, 9}, {{10, 10}, {11, 10}, {12, 9}, {13, 9}}},
    {{10, 10}, {6, 11}, {{10, 10}, {9, 10}, {8, 10}, {7, 11}}},
    // Steep: one pixel per row, the column rounded.
    {{10, 10}, {11, 13}, {{10, 10}, {10, 11}, {11, 12}}},
    {{10, 10}, {12, 5}, {{10, 10}, {10, 9}, {11, 8}, {11, 7}, {12, 6}}},
    {{10, 10}, {11, 16}, {{10, 10}, {10, 11}, {10, 12}, {10, 13}, {11, 14}, {11, 15}}},
};

TEST(LineRule, SetsThePixelsWorkedOutByHand) {
  for (const HandCase& c : kHandCases) {
    SCOPED_TRACE(testing::Message() << "(" << c.from.x << "," << c.from.y << ") -> (" << c.to.x
                                    << "," << c.to.y << ")");
    EXPECT_EQ(LinePixels(c.from, c.to, 100, 100), c.pixels);
  }
}

// Random segments, wholly inside, partly outside and wholly outside a small
// clip, each against the rule decided pixel by pixel over the whole clip.
TEST(LineRule, MatchesThePixelByPixelRuleInsideAndAcrossTheClip) {
  constexpr int kWidth = 37;
  constexpr int kHeight = 29;
  std::mt19937 random(1913);
  struct Range {
    int lo, hi;
  };
  const Range ranges[] = {{0, 28}, {-30, 70}, {-200, 240}};
  int visibleRuns = 0;
  for (const Range& range : ranges) {
    std::uniform_int_distribution<int> coordinate(range.lo, range.hi);
    for (int k = 0; k < 600; ++k) {
      const Point from{coordinate(random), coordinate(random)};
      const Point to{coordinate(random), coordinate(random)};
      SCOPED_TRACE(testing::Message()
                   << "(" << from.x << "," << from.y << ") -> (" << to.x << "," << to.y << ")");
      const std::vector<Point> pixels = LinePixels(from, to, kWidth, kHeight);
      std::set<std::pair<int, int>> got;
      for (const Point& p : pixels) got.insert({p.x, p.y});
      ASSERT_EQ(got.size(), pixels.size()) << "a pixel set twice";
      ASSERT_EQ(got, RuleSetInClip(from, to, kWidth, kHeight));
      ExpectOrderedRun(from, to, pixels);
      if (!pixels.empty()) ++visibleRuns;
    }
  }
  EXPECT_GT(visibleRuns, 600);  // the cases did reach into the clip
}

// A line never sets more than its length, never its end pixel, and a chain of
// lines has no gap: every pixel of a line touches the next line's start.
TEST(LineRule, SetsItsLengthInPixelsFromTheStartAndNotTheEnd) {
  std::mt19937 random(1974);
  std::uniform_int_distribution<int> coordinate(0, 300);
  for (int k = 0; k < 2000; ++k) {
    const Point from{coordinate(random), coordinate(random)};
    const Point to{coordinate(random), coordinate(random)};
    const std::vector<Point> pixels = LinePixels(from, to, 301, 301);
    const std::size_t length =
        static_cast<std::size_t>(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)));
    ASSERT_EQ(pixels.size(), length);
    if (length == 0) continue;
    EXPECT_EQ(pixels.front(), from);
    const Point last = pixels.back();
    EXPECT_LE(std::max(std::abs(last.x - to.x), std::abs(last.y - to.y)), 1);
    EXPECT_FALSE(last == to);
  }
}

// Coordinates anywhere in int: far-off ends, lines crossing the clip from
// one extreme to the other, and lines that pass it by.
TEST(LineRule, ClipsLinesWithFarOffEnds) {
  constexpr int kWidth = 41;
  constexpr int kHeight = 23;
  struct FarCase {
    Point from, to;
    bool visible;
  };
  const FarCase cases[] = {
      {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, true},
      {{INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, true},
      {{INT_MIN, 5}, {INT_MAX, 17}, true},
      {{INT_MAX, 17}, {INT_MIN, 5}, true},
      {{-2000000000, -3}, {2000000000, 30}, true},
      {{20, INT_MIN}, {21, INT_MAX}, true},
      {{INT_MAX, 0}, {INT_MIN, 1}, true},
      {{10, -1000000}, {12, 1000000}, true},
      {{-1000000, 11}, {1000000, 11}, true},
      {{INT_MIN, -1}, {INT_MAX, -1}, false},
      {{-1, INT_MIN}, {-1, INT_MAX}, false},
      {{INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}, false},  // passes the clip's corner by
      {{1000, 1000}, {2000, 2500}, false},
  };
  for (const FarCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.from.x << "," << c.from.y << ") -> (" << c.to.x
                                    << "," << c.to.y << ")");
    const std::vector<Point> pixels = LinePixels(c.from, c.to, kWidth, kHeight);
    std::set<std::pair<int, int>> got;
    for (const Point& p : pixels) got.insert({p.x, p.y});
    EXPECT_EQ(got, RuleSetInClip(c.from, c.to, kWidth, kHeight));
    EXPECT_EQ(!pixels.empty(), c.visible);
    ExpectOrderedRun(c.from, c.to, pixels);
  }
}

// The projector's pen, two pixels wide, stated on its own: a pixel q of the
// canvas is set when the 1-pixel rule sets q, or the pixel left of q, above
// q, or above-left of q, that pixel lying in the canvas too. Random chains
// on a small canvas, many crossing its edges, against that, pixel by pixel;
// the 1-pixel pen on the same canvas against the rule itself.
TEST(LineRule, TheCanvasPensAtOneAndTwoPixels) {
  constexpr int kWidth = 23;
  constexpr int kHeight = 19;
  constexpr std::uint32_t kGround = 0xff102030u, kInk = 0xff0000aau;
  std::mt19937 random(1916);
  std::uniform_int_distribution<int> coordinate(-8, 30);
  int thick_pixels = 0;
  for (const int width : {1, 2}) {
    for (int k = 0; k < 300; ++k) {
      std::vector<Point> chain(4);
      for (Point& p : chain) p = {coordinate(random), coordinate(random)};
      std::vector<std::uint32_t> pixels(kWidth * kHeight, kGround);
      overlay::CurveCanvas canvas(kWidth, kHeight, kGround);
      canvas.SetPenColor(kInk);
      canvas.SetPenWidth(width);
      const overlay::PixelSurface surface{pixels.data(), kWidth};
      canvas.MoveTo(chain[0]);
      for (std::size_t i = 1; i < chain.size(); ++i) canvas.LineTo(surface, chain[i]);

      const auto rule_sets = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return false;
        for (std::size_t i = 1; i < chain.size(); ++i)
          if (RuleSets(chain[i - 1], chain[i], {x, y})) return true;
        return false;
      };
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
          const bool wanted = width == 1 ? rule_sets(x, y)
                                         : rule_sets(x, y) || rule_sets(x - 1, y) ||
                                               rule_sets(x, y - 1) || rule_sets(x - 1, y - 1);
          ASSERT_EQ(pixels[y * kWidth + x] == kInk, wanted)
              << "width " << width << ", chain " << k << ", pixel " << x << "," << y;
          if (wanted && width == 2) ++thick_pixels;
        }
      // And the restore takes every pixel of it away again.
      canvas.RestoreChart(surface);
      ASSERT_EQ(std::count(pixels.begin(), pixels.end(), kGround), kWidth * kHeight) << k;
    }
  }
  EXPECT_GT(thick_pixels, 3000);  // the chains did reach into the canvas
}

TEST(LineRule, AnEmptyClipSetsNothing) {
  EXPECT_TRUE(LinePixels({0, 0}, {5, 3}, 0, 10).empty());
  EXPECT_TRUE(LinePixels({0, 0}, {5, 3}, 10, 0).empty());
  EXPECT_TRUE(LinePixels({0, 0}, {5, 3}, -4, -4).empty());
}

}  // namespace
