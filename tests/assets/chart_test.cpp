// The chart's frame, axes, labels and measured points where the overlay's
// fixed pixel frame expects them.
#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

#include "pictures.h"

namespace {

using pictures::Ink;
using pictures::Level;

const QImage& C() { return pictures::Chart(); }

// Ink-weighted mean column over columns [x0, x1] of row y.
double ColumnCentroid(int y, int x0, int x1) {
  double sum = 0, weight = 0;
  for (int x = x0; x <= x1; ++x) {
    sum += x * Ink(C(), x, y);
    weight += Ink(C(), x, y);
  }
  return weight > 0 ? sum / weight : NAN;
}

// Ink-weighted mean row over rows [y0, y1] of column x.
double RowCentroid(int x, int y0, int y1) {
  double sum = 0, weight = 0;
  for (int y = y0; y <= y1; ++y) {
    sum += y * Ink(C(), x, y);
    weight += Ink(C(), x, y);
  }
  return weight > 0 ? sum / weight : NAN;
}

struct Line {
  const char* name;
  int x0, y0, x1, y1;  // inclusive, horizontal or vertical
  int level;
};

TEST(ChartFrame, LinesLieOnTheirColumnsAndRowsAtTheirLevels) {
  // Tick marks sit on the lines' inner side, so the lines themselves are
  // uniform; the bottom line carries the -65 s ticks at its two ends.
  const Line lines[] = {
      {"left", 83, 6, 83, 608, 54},
      {"right", 685, 6, 685, 608, 54},
      {"top", 83, 6, 685, 6, 54},
      {"bottom", 97, 608, 671, 608, 118},
  };
  for (const Line& l : lines) {
    for (int y = l.y0; y <= l.y1; ++y)
      for (int x = l.x0; x <= l.x1; ++x)
        ASSERT_EQ(Level(C(), x, y), l.level) << l.name << " at " << x << "," << y;
  }
}

TEST(ChartFrame, InsideEdgesAndOutsideNeighboursAreClear) {
  // Between ticks, the pixels next to each line, inside and outside, are white.
  struct Probe {
    int x, y;
  } probes[] = {{84, 28},   {82, 28},   {84, 300},  {82, 300},  {684, 300},
                {686, 300}, {684, 28},  {105, 7},   {105, 5},   {300, 7},
                {300, 5},   {105, 607}, {300, 607}, {300, 609}, {684, 550}};
  for (const Probe& p : probes) EXPECT_EQ(Level(C(), p.x, p.y), 255) << p.x << "," << p.y;
}

TEST(ChartFrame, MarginsAreWhite) {
  struct Area {
    int x0, y0, x1, y1;
  } areas[] = {{0, 0, 8, 677}, {0, 0, 690, 5}, {686, 0, 690, 677}, {0, 658, 690, 677}};
  for (const Area& a : areas) {
    for (int y = a.y0; y <= a.y1; ++y)
      for (int x = a.x0; x <= a.x1; ++x) ASSERT_EQ(Level(C(), x, y), 255) << x << "," << y;
  }
}

// Columns of the year ticks: the labelled ones as printed, the others on the
// axis's own pitch of 14.677 px per year from 112.89 for 1975.
double ExpectedYearColumn(int year) {
  switch (year) {
    case 1975:
      return 113.0;
    case 1980:
      return 186.3;
    case 1985:
      return 259.7;
    case 1990:
      return 333.0;
    case 1995:
      return 406.7;
    case 2000:
      return 480.0;
    case 2005:
      return 553.0;
    case 2010:
      return 626.3;
    default:
      return 112.89 + 14.677 * (year - 1975);
  }
}

TEST(ChartAxes, YearTicksOnTopAndBottomAtTheAxisPitch) {
  for (int year = 1974; year <= 2013; ++year) {
    const double expected = ExpectedYearColumn(year);
    const bool labelled = year % 5 == 0;
    const int x0 = int(std::floor(expected)) - 3, x1 = int(std::ceil(expected)) + 3;
    // Rows 1 px inside the frame hold every tick; rows 10 px inside only
    // the long ones (13 px), not the short ones (6 px).
    for (int y : {7, 607}) {
      EXPECT_NEAR(ColumnCentroid(y, x0, x1), expected, 0.12) << year << " row " << y;
      EXPECT_NEAR(ColumnCentroid(y, x0, x1), 112.89 + 14.677 * (year - 1975), 0.4) << year;
    }
    for (int y : {7 + 9, 607 - 9}) {
      double ink = 0;
      for (int x = x0; x <= x1; ++x) ink += Ink(C(), x, y);
      if (labelled) {
        EXPECT_NEAR(ink, 201, 3) << year << " long tick at row " << y;
      } else {
        EXPECT_EQ(ink, 0) << year << " short tick at row " << y;
      }
    }
    // Long ticks end after 13 rows, short ones after 6.
    const int len = labelled ? 13 : 6;
    double beyond = 0;
    for (int x = x0; x <= x1; ++x) {
      beyond += Ink(C(), x, 607 - len);
      if (year != 1975) beyond += Ink(C(), x, 7 + len);  // point 1's disc lies under 1975
    }
    EXPECT_EQ(beyond, 0) << year;
  }
  // Nothing between the ticks.
  EXPECT_EQ(Level(C(), 120, 8), 255);
  EXPECT_EQ(Level(C(), 120, 606), 255);
}

TEST(ChartAxes, ShiftTicksNineRowsApartDownToMinus20ThenTheAxisOwnScale) {
  for (int k = -1; k <= 64; ++k) {
    if (k == 0) continue;  // lies on the zero line, checked there
    // Exactly 24 + 9k to -20 s; below, up to a pixel higher (8.985 px per s).
    const double nominal = 24 + 9.0 * k;
    for (int x : {85, 683}) {
      const double row = RowCentroid(x, int(nominal) - 4, int(nominal) + 4);
      if (k <= 20) {
        EXPECT_NEAR(row, nominal, 0.05) << k << " s at column " << x;
      } else {
        EXPECT_LE(row, nominal + 0.05) << k;
        EXPECT_GE(row, nominal - 1.05) << k;
        EXPECT_NEAR(row, 24 + 584.0 * k / 65, 0.35) << k;
      }
    }
  }
  EXPECT_NEAR(RowCentroid(85, 379, 388), 383.3, 0.15) << "-40 s";
  // Long ticks every fifth second reach 12 px into the frame, short ones 6.
  for (int k = 1; k <= 64; ++k) {
    const int row = int(std::lround(k <= 20 ? 24 + 9.0 * k : 24 + 584.0 * k / 65));
    const double far =
        Ink(C(), 84 + 11, row) + Ink(C(), 84 + 11, row - 1) + Ink(C(), 84 + 11, row + 1);
    const double near =
        Ink(C(), 84 + 5, row) + Ink(C(), 84 + 5, row - 1) + Ink(C(), 84 + 5, row + 1);
    EXPECT_GT(near, 150) << k;
    if (k % 5 == 0) {
      EXPECT_GT(far, 150) << k;
    } else {
      EXPECT_EQ(far, 0) << k;
    }
  }
}

TEST(ChartAxes, ZeroLineRunsAcrossTheInsideOnRow24) {
  // Away from the points, the curve and the ticks, the zero line is the
  // only ink in its neighbourhood.
  for (int x = 200; x <= 670; ++x) {
    if (x >= 300 && x <= 330) continue;  // the annotation's leader comes near
    ASSERT_EQ(Level(C(), x, 24), 118) << x;
    ASSERT_EQ(Level(C(), x, 23), 255) << x;
    ASSERT_EQ(Level(C(), x, 25), 255) << x;
  }
  // It reaches the frame on both sides (under the 0 s tick).
  EXPECT_LT(Level(C(), 84, 24), 118);
  EXPECT_LT(Level(C(), 684, 24), 118);
}

// Bounding box of the ink (level < 200) in an area.
using pictures::Bounds;
Bounds InkBounds(int x0, int y0, int x1, int y1, int threshold = 200) {
  return pictures::InkBounds(C(), x0, y0, x1, y1, threshold);
}

TEST(ChartLabels, YearLabelsCentredUnderTheirTicks) {
  const int years[] = {1975, 1980, 1985, 1990, 1995, 2000, 2005, 2010};
  for (int year : years) {
    const double tick = ExpectedYearColumn(year);
    const Bounds b = InkBounds(int(tick) - 30, 612, int(tick) + 30, 640);
    EXPECT_EQ(b.top, 619) << year;
    EXPECT_EQ(b.bottom, 633) << year;
    EXPECT_NEAR((b.left + b.right) / 2.0, tick, 1.0) << year;
    EXPECT_GT(b.right - b.left, 35) << year << ": four digits";
  }
}

TEST(ChartLabels, ShiftLabelsEndAtColumn70CentredOnTheirTicks) {
  for (int s = 0; s <= 65; s += 5) {
    const double tick = s <= 20 ? 24 + 9.0 * s : 24 + 584.0 * s / 65;
    const int row = int(std::lround(tick));
    const Bounds b = InkBounds(30, row - 10, 80, row + 10);
    EXPECT_EQ(b.right, 70) << -s;
    EXPECT_EQ(b.top, row - 7) << -s << ": 15 rows centred on the tick's row";
    EXPECT_EQ(b.bottom, row + 7) << -s;
    // The minus sign: a dash of 11 to 12 px on the middle row, left of the digits.
    if (s > 0) {
      int x = b.left;
      while (Level(C(), x, row) >= 128) ++x;  // a lighter smoothed end
      int run = 0;
      while (Level(C(), x + run, row) < 128) ++run;
      EXPECT_GE(run, 11) << -s;
      EXPECT_LE(run, 12) << -s;
      EXPECT_GT(Level(C(), b.left + 5, row - 3), 200) << -s << ": the dash is thin";
    }
  }
}

TEST(ChartLabels, TitlesAndAnnotationsFillTheirBoxes) {
  // Each text's ink, searched for in an area around it that holds no other
  // ink, fills exactly its box.
  struct Box {
    const char* name;
    int left, top, right, bottom;  // the box the ink fills
    int search_x0, search_y0, search_x1, search_y1;
  } boxes[] = {
      {"Year", 365, 644, 404, 657, 300, 640, 470, 662},  // centred under column 384.5
      {"shift title", 9, 95, 29, 520, 0, 60, 32, 560},
      {"zero annotation", 334, 38, 618, 56, 330, 34, 622, 60},
      {"prediction annotation", 144, 289, 454, 307, 140, 285, 458, 311},
  };
  for (const Box& box : boxes) {
    const Bounds b = InkBounds(box.search_x0, box.search_y0, box.search_x1, box.search_y1);
    EXPECT_EQ(b.left, box.left) << box.name;
    EXPECT_EQ(b.top, box.top) << box.name;
    EXPECT_EQ(b.right, box.right) << box.name;
    EXPECT_EQ(b.bottom, box.bottom) << box.name;
  }
  // The shift title is turned to read upwards: the tall glyph tops face the
  // edge and the descender of "p" (periastron) the axis. Its ascenders reach
  // column 9 over far more rows than its descenders reach column 29.
  int tops = 0, descenders = 0;
  for (int y = 95; y <= 520; ++y) {
    tops += Level(C(), 10, y) < 128;
    descenders += Level(C(), 28, y) < 128;
  }
  EXPECT_GT(tops, 3 * descenders);
  EXPECT_GT(descenders, 0);
}

TEST(ChartLabels, LeaderLinesJoinTheirEnds) {
  struct Leader {
    double x0, y0, x1, y1;
  } leaders[] = {{328, 44, 307, 28}, {465, 293, 488, 281}};
  for (const Leader& l : leaders) {
    for (double s = 0.1; s <= 0.9; s += 0.1) {
      const int x = int(std::lround(l.x0 + s * (l.x1 - l.x0)));
      const double y = l.y0 + s * (l.y1 - l.y0);
      double best = 255;
      for (int dy = -1; dy <= 1; ++dy)
        best = std::min<double>(best, Level(C(), x, int(std::lround(y)) + dy));
      EXPECT_LT(best, 130) << "leader at " << x << "," << y;
    }
  }
}

struct Point {
  int number;
  double x, y;
};

// The measured points that stand alone (no other disc within reach).
constexpr Point kAlone[] = {
    {3, 141.3, 27.3},   {9, 176.3, 32.4},   {12, 203.2, 40.0},  {13, 214.4, 43.8},
    {14, 223.8, 47.6},  {15, 238.6, 54.1},  {16, 252.6, 60.7},  {17, 267.1, 68.5},
    {18, 291.8, 83.5},  {19, 311.6, 97.3},  {20, 327.4, 109.0}, {21, 346.7, 124.9},
    {22, 366.9, 142.9}, {23, 459.2, 243.4}, {24, 473.4, 261.6}, {25, 503.8, 303.1},
    {26, 530.6, 342.1}, {27, 576.6, 415.5}, {28, 626.4, 503.4}, {29, 668.2, 584.1},
};

TEST(ChartPoints, StandAloneDiscsAreCentredOnTheTable) {
  // A disc of radius 3.7 is black in its core; its centroid is taken over
  // the dark pixels, which the thin curve through it barely shifts.
  for (const Point& p : kAlone) {
    double sx = 0, sy = 0, w = 0;
    for (int y = int(p.y) - 6; y <= int(p.y) + 6; ++y)
      for (int x = int(p.x) - 6; x <= int(p.x) + 6; ++x) {
        if (std::hypot(x - p.x, y - p.y) > 5.0) continue;
        const double ink = std::max(0.0, Ink(C(), x, y) - 128);
        sx += x * ink;
        sy += y * ink;
        w += ink;
      }
    ASSERT_GT(w, 0) << "point " << p.number;
    EXPECT_NEAR(sx / w, p.x, 0.5) << "point " << p.number;
    EXPECT_NEAR(sy / w, p.y, 0.5) << "point " << p.number;
    // Black in the core, about 7.4 px across.
    EXPECT_LE(Level(C(), int(std::lround(p.x)), int(std::lround(p.y))), 1) << "point " << p.number;
    EXPECT_EQ(Level(C(), int(std::lround(p.x)) + 6, int(std::lround(p.y)) - 6), 255)
        << "point " << p.number;
  }
}

TEST(ChartPoints, OverlappingPointsHaveBlackCoresAtTheirCentres) {
  // Points 1-2, 4-8 and 10-11 run together, so no centroid of their own;
  // each still has its black core where the table puts it.
  const Point joined[] = {{1, 109.5, 22.6}, {2, 111.9, 24.1},  {4, 151.0, 25.3},
                          {5, 156.4, 29.8}, {6, 160.5, 28.4},  {7, 163.2, 29.5},
                          {8, 168.9, 30.1}, {10, 187.8, 36.1}, {11, 194.9, 37.5}};
  for (const Point& p : joined) {
    for (int y = int(p.y) - 3; y <= int(p.y) + 3; ++y)
      for (int x = int(p.x) - 3; x <= int(p.x) + 3; ++x)
        if (std::hypot(x - p.x, y - p.y) <= 2.7) {
          EXPECT_LE(Level(C(), x, y), 1) << "point " << p.number << " at " << x << "," << y;
        }
  }
}

}  // namespace
