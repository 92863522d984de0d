// Where everything on the chart picture lies. The overlay computes in this
// pixel frame with fixed constants, so these numbers are what keeps the blue
// curve registered with the printed chart.
//
// Positions are pixel centres: column x from 0 at the left, row y from 0 at
// the top. A fractional position is the centre of a smoothed line that falls
// between two pixel centres.
#pragma once

#include <array>

namespace chart_geometry {

inline constexpr int kWidth = 691;
inline constexpr int kHeight = 678;

// Grey levels (0 black, 255 white).
inline constexpr int kLevelBackground = 255;
inline constexpr int kLevelFrame = 54;  // top, left and right frame lines
inline constexpr int kLevelTick = 54;
inline constexpr int kLevelBottomLine = 118;
inline constexpr int kLevelZeroLine = 118;
inline constexpr int kLevelInk = 0;  // points, texts, curve, leaders

// The plot frame: 1-pixel lines, inside is 84..684 x 7..607.
inline constexpr int kFrameLeft = 83;
inline constexpr int kFrameRight = 685;
inline constexpr int kFrameTop = 6;
inline constexpr int kFrameBottom = 608;

// Time axis: calendar years, ticks every year on the top and bottom lines.
inline constexpr int kYearTickOriginYear = 1975;
inline constexpr double kYearTickOrigin = 112.89;  // column of kYearTickOriginYear
inline constexpr double kYearPitch = 14.677;       // px per year
inline constexpr int kFirstTickYear = 1974;
inline constexpr int kLastTickYear = 2013;
inline constexpr double kLongYearTickLength = 13;
inline constexpr double kShortYearTickLength = 6;

struct LongYearTick {
  int year;
  double column;
};
// The labelled years; their ticks are long and carry the label centred below.
inline constexpr std::array<LongYearTick, 8> kLongYearTicks{{
    {1975, 113.0},
    {1980, 186.3},
    {1985, 259.7},
    {1990, 333.0},
    {1995, 406.7},
    {2000, 480.0},
    {2005, 553.0},
    {2010, 626.3},
}};

// Ink rows of the year labels (digits only, no descenders).
inline constexpr int kYearLabelTop = 619;
inline constexpr int kYearLabelBottom = 633;

// The time-axis title, centred under the frame.
inline constexpr double kYearTitleCentre = 384;
inline constexpr int kYearTitleTop = 644;
inline constexpr int kYearTitleBottom = 657;

// Shift axis: 0 s at row 24, 9 px per second down to -20 s; below that the
// axis keeps its own 584 px for 65 s so that -65 s lands on the bottom line.
inline constexpr double kZeroRow = 24;
inline constexpr double kShiftPitchTop = 9.0;
inline constexpr int kShiftExactSeconds = 20;
inline constexpr double kShiftAxisSpan = 584;
inline constexpr int kShiftAxisSeconds = 65;
inline constexpr int kFirstShiftTick = -1;  // +1 s, one tick above the zero line
inline constexpr int kLastShiftTick = 65;   // -65 s, on the bottom frame line
inline constexpr double kLongShiftTickLength = 13;
inline constexpr double kShortShiftTickLength = 7;

// The shift axis's scale over its whole span, px per second: the scale the
// measured points' shifts are read with.
inline constexpr double kShiftAxisPitch = kShiftAxisSpan / kShiftAxisSeconds;

// Row of the tick for k seconds below zero (k = -1 is +1 s).
constexpr double ShiftTickRow(int k) {
  return k <= kShiftExactSeconds ? kZeroRow + kShiftPitchTop * k
                                 : kZeroRow + kShiftAxisSpan * k / kShiftAxisSeconds;
}

// Shift labels 0, -5, ... -65: the last digit ends at column 70; 15-row digits
// centred on the tick's (rounded) row; the minus sign a dash at mid-height.
inline constexpr int kShiftLabelRight = 70;
inline constexpr double kDigitHeight = 15;
inline constexpr double kMinusLength = 11.5;
inline constexpr double kMinusThickness = 1.9;
inline constexpr double kMinusGap = 1.6;  // dash to first digit

// The shift-axis title, turned to read from bottom to top.
inline constexpr int kShiftTitleLeft = 9;
inline constexpr int kShiftTitleRight = 29;
inline constexpr int kShiftTitleTop = 95;
inline constexpr int kShiftTitleBottom = 520;

struct Box {
  int left, top, right, bottom;  // inclusive ink rows and columns
};
struct Segment {
  double x0, y0, x1, y1;
};

inline constexpr Box kZeroAnnotation{334, 38, 618, 56};
inline constexpr Segment kZeroLeader{328, 44, 307, 28};
inline constexpr Box kPredictionAnnotation{144, 289, 454, 307};
inline constexpr Segment kPredictionLeader{465, 293, 488, 281};
inline constexpr double kLeaderWidth = 1.1;

// The printed prediction curve: the overlay's parabola at 2.423E-12 s/s,
// row 24 + a * (x - 111)^2, plus a small smooth offset (printed minus
// overlay, in rows). Until it parts from the zero line it runs along it.
inline constexpr double kParabolaA = 0.0017995;
inline constexpr double kParabolaX0 = 111;
inline constexpr double kCurveStart = 100;  // on the zero line
inline constexpr double kCurveParts = 120;  // leaves the zero line (1975.5)
inline constexpr double kCurveEnd = 684;    // clipped by the frame's inside
inline constexpr double kCurveWidth = 1.35;

struct OffsetKnot {
  double column;
  double rows;
};
// Knots of the offset, joined by a monotone cubic. The first knot puts the
// curve exactly on the zero line where it parts from it.
inline constexpr std::array<OffsetKnot, 16> kCurveOffset{{
    {120, -kParabolaA * 81},  // = zero line at column 120
    {135, 0.10},
    {170, 0.45},
    {230, 0.90},
    {300, 1.05},
    {400, 1.10},
    {470, 1.00},
    {494, 0.85},
    {524, 0.78},
    {540, 0.58},
    {582, 0.52},
    {598, 0.40},
    {627, 0.32},
    {642, 0.15},
    {660, 0.05},
    {684, 0.00},
}};

// Measured points: filled black discs.
inline constexpr double kPointRadius = 3.7;
struct PointCentre {
  double x, y;
};
inline constexpr std::array<PointCentre, 29> kPoints{{
    {109.5, 22.6},  {111.9, 24.1},  {141.3, 27.3},  {151.0, 25.3},  {156.4, 29.8},  {160.5, 28.4},
    {163.2, 29.5},  {168.9, 30.1},  {176.3, 32.4},  {187.8, 36.1},  {194.9, 37.5},  {203.2, 40.0},
    {214.4, 43.8},  {223.8, 47.6},  {238.6, 54.1},  {252.6, 60.7},  {267.1, 68.5},  {291.8, 83.5},
    {311.6, 97.3},  {327.4, 109.0}, {346.7, 124.9}, {366.9, 142.9}, {459.2, 243.4}, {473.4, 261.6},
    {503.8, 303.1}, {530.6, 342.1}, {576.6, 415.5}, {626.4, 503.4}, {668.2, 584.1},
}};

}  // namespace chart_geometry
