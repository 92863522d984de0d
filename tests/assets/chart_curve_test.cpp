// The printed prediction curve against the overlay's parabola at the
// literature value, and the overlay's fit to the chart.
#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "chart_geometry.h"
#include "curve_model.h"
#include "pictures.h"

namespace {

using pictures::Ink;
using pictures::Level;

const QImage& C() { return pictures::Chart(); }

// A chart pixel counts as dark up to the zero line's grey.
constexpr int kDark = 128;

// The overlay's curve at 2.423E-12 s/s, for column x.
double Parabola(double x) { return 24 + 0.0017995 * (x - 111) * (x - 111); }

double YearToColumn(double year) { return 112.89 + 14.677 * (year - 1975); }

// Columns where something else than the curve is near it: the measured
// points, and the leader that ends on the curve at (488, 281).
bool Obstructed(int x) {
  const double points[] = {109.5, 111.9, 141.3, 151.0, 156.4, 160.5, 163.2, 168.9, 176.3, 187.8,
                           194.9, 203.2, 214.4, 223.8, 238.6, 252.6, 267.1, 291.8, 311.6, 327.4,
                           346.7, 366.9, 459.2, 473.4, 503.8, 530.6, 576.6, 626.4, 668.2};
  for (double p : points)
    if (std::abs(x - p) < 4.7) return true;  // a disc's ink reaches 4.2 px
  return x >= 462 && x <= 490;
}

// Centre row of the curve in column x: ink-weighted over a window around
// the parabola wide enough for the steep end.
double CurveRow(int x) {
  const int centre = int(std::lround(Parabola(x)));
  double sum = 0, weight = 0;
  for (int y = std::max(centre - 4, 25); y <= centre + 5; ++y) {  // below the zero line
    if (y > 607) continue;
    sum += y * Ink(C(), x, y);
    weight += Ink(C(), x, y);
  }
  return weight > 0 ? sum / weight : NAN;
}

struct Span {
  double fromYear, toYear;
  double low, high;          // bounds for every column
  double meanLow, meanHigh;  // bounds for the span's average
};

// Printed curve minus the overlay's parabola, in rows, per span of years.
// The first span starts where the curve lies clear of the zero line, more
// than a row below it; before that the two run together.
constexpr Span kSpans[] = {
    {1977.5, 1983, -0.15, 0.95, -0.15, 0.95}, {1983, 2000, 0.75, 1.35, 0.9, 1.1},
    {2001, 2003, 0.65, 0.95, 0.7, 0.9},       {2004, 2007, 0.4, 0.7, 0.45, 0.65},
    {2008, 2010, 0.2, 0.5, 0.3, 0.4},         {2011, 2013.45, -0.5, 0.5, -0.5, 0.5},
};

// The generator draws the printed prediction from its coefficient: it must
// be the overlay's parabola at the literature value, in rows per squared
// column of the curve's frame (9 px per second, 44/3 px per year), to the
// five digits it is written with.
TEST(PrintedCurve, CoefficientIsTheModelsParabolaAtTheLiteratureValue) {
  const double perYear = double(model::kPixelsPerYear);
  const double rowsPerSquaredColumn = double(model::kPixelsPerSecond) *
                                      model::Shift(model::kLiteraturePosition, 1.0) /
                                      (perYear * perYear);
  EXPECT_NEAR(chart_geometry::kParabolaA, rowsPerSquaredColumn, 5e-8);
}

TEST(PrintedCurve, FollowsTheParabolaWithinTheOffsetOfEachSpan) {
  for (const Span& span : kSpans) {
    const int x0 = int(std::ceil(YearToColumn(span.fromYear)));
    const int x1 = int(std::floor(YearToColumn(span.toYear)));
    double total = 0;
    int columns = 0;
    for (int x = x0; x <= x1; ++x) {
      if (Obstructed(x)) {
        continue;
      }
      const double d = CurveRow(x) - Parabola(x);
      EXPECT_GE(d, span.low) << "column " << x << " (" << span.fromYear << ")";
      EXPECT_LE(d, span.high) << "column " << x << " (" << span.fromYear << ")";
      total += d;
      ++columns;
    }
    ASSERT_GT(columns, 5) << span.fromYear;
    EXPECT_GE(total / columns, span.meanLow) << span.fromYear;
    EXPECT_LE(total / columns, span.meanHigh) << span.fromYear;
  }
}

TEST(PrintedCurve, IsThinDarkAndSmooth) {
  double previous = NAN;
  for (int x = 240; x <= 670; ++x) {
    if (Obstructed(x)) {
      previous = NAN;
      continue;
    }
    const int row = int(std::lround(CurveRow(x)));
    int darkest = 255;
    for (int y = row - 1; y <= row + 1; ++y) darkest = std::min(darkest, Level(C(), x, y));
    EXPECT_LT(darkest, 80) << "column " << x;
    // No ink 4 rows off the curve where it is flat enough to tell.
    if (x < 400) {
      EXPECT_EQ(Level(C(), x, row - 4), 255) << x;
      EXPECT_EQ(Level(C(), x, row + 4), 255) << x;
    }
    // Smooth: the centre row's step changes slowly from column to column.
    const double here = CurveRow(x) - Parabola(x);
    if (!std::isnan(previous)) {
      EXPECT_LT(std::abs(here - previous), 0.3) << x;
    }
    previous = here;
  }
}

TEST(PrintedCurve, StartsOnTheZeroLineAndLeavesThroughTheBottomAtColumn681) {
  // Left of where it parts, the zero line is darkened by the curve lying on
  // it, and nothing lies beside it.
  for (int x = 100; x <= 104; ++x) {
    EXPECT_LT(Level(C(), x, 24), 118) << x;
    EXPECT_EQ(Level(C(), x, 22), 255) << x;
    EXPECT_EQ(Level(C(), x, 26), 255) << x;
  }
  // Past column 120 it has parted from the zero line: in column 133 it is
  // centred on row 25.
  EXPECT_LT(Level(C(), 133, 25), 100);
  EXPECT_EQ(Level(C(), 133, 27), 255);
  // It reaches row 607 in column 680 and the bottom line in 681; nothing of
  // it remains further right inside the frame.
  EXPECT_LT(Level(C(), 680, 607), 128);
  EXPECT_GT(Level(C(), 679, 607), 200);
  EXPECT_LT(Level(C(), 681, 607), 200);
  for (int x = 683; x <= 684; ++x)
    for (int y = 601; y <= 607; ++y) EXPECT_EQ(Level(C(), x, y), 255) << x << "," << y;
}

// Overlay pixels inside the frame that have no dark chart pixel on or next
// to them (diagonals included), for slider position p.
int LonelyOverlayPixels(int p, std::vector<model::Point>* lonely = nullptr) {
  std::vector<model::Point> pixels{model::kStartPoint};
  for (const model::CurvePoint& c : model::CurvePoints(p)) pixels.push_back(c.point());
  int count = 0;
  for (const model::Point& q : pixels) {
    if (q.x < 84 || q.x > 684 || q.y < 7 || q.y > 607) continue;
    int darkest = 255;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) darkest = std::min(darkest, Level(C(), q.x + dx, q.y + dy));
    if (darkest > kDark) {
      ++count;
      if (lonely) lonely->push_back(q);
    }
  }
  return count;
}

TEST(OverlayFit, AtTheLiteratureValueEveryOverlayPixelTouchesDarkChartInk) {
  // At this position the chain's points are 8-adjacent, so the points are
  // exactly the pixels the overlay's 1-pixel lines set.
  const std::vector<model::CurvePoint> chain = model::CurvePoints(2423);
  model::Point previous = model::kStartPoint;
  for (const model::CurvePoint& c : chain) {
    ASSERT_LE(std::abs(c.x - previous.x), 1) << c.x << "," << c.y;
    ASSERT_LE(std::abs(c.y - previous.y), 1) << c.x << "," << c.y;
    previous = c.point();
  }
  std::vector<model::Point> lonely;
  EXPECT_EQ(LonelyOverlayPixels(2423, &lonely), 0);
  for (std::size_t i = 0; i < lonely.size() && i < 10; ++i)
    ADD_FAILURE() << "no dark chart pixel next to " << lonely[i].x << "," << lonely[i].y;
}

TEST(OverlayFit, TheFitIsSpecificToTheLiteratureValue) {
  // A few thousandths away the overlay already leaves the printed curve:
  // the chart tells the literature value apart from its neighbours.
  EXPECT_GT(LonelyOverlayPixels(2380), 50);
  EXPECT_GT(LonelyOverlayPixels(2470), 50);
}

}  // namespace
