// The periastron-shift curve of PSR B1913+16, in the chart picture's pixels.
//
// The orbital period shrinks by a fixed amount each orbit, so the shift per
// orbit is dT_U = Pdot * T_U and after N orbits the periastron passage comes
// early by 1/2 * dT_U * N^2. N grows linearly with time (N = K * t), so the
// cumulative shift g(t) = (K t)^2 * (1/2 dT_U) is a parabola in time.
//
// The chart frame (the constants below): t = 0 at column 111, 44/3 px per
// year to the right; zero shift at row 24, 9 px per second of shift
// downwards (a larger shift, an earlier passage, lies lower, as on the
// printed chart).
#pragma once

#include <vector>

namespace model {

// The chart frame, each constant in the precision the curve is computed in.
inline constexpr long double kPixelsPerYear = 44.0L / 3.0L;
inline constexpr int kOriginColumn = 111;  // t = 0
inline constexpr float kPixelsPerSecond = 9.0f;
inline constexpr int kOriginRow = 24;  // zero shift

// Slider range, in thousandths of 10^-12 s/s.
inline constexpr int kMinPosition = 1003;
inline constexpr int kMaxPosition = 4003;
inline constexpr int kLiteraturePosition = 2423;
// The literature value of dP/dt in s/s, which the panel shows beside the
// slider; the slider's position kLiteraturePosition stands for it.
inline constexpr double kLiteraturePdot = 2.423e-12;

// Samples t = 0.00, 0.01, ... 39.99 years: the accumulated t passes 40.0 by
// rounding just where 40.00 would be, so there is no 4001st sample.
inline constexpr int kSampleCount = 4000;

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// Where the pen stands before the first line: one pixel left of t = 0.
inline constexpr Point kStartPoint{kOriginColumn - 1, kOriginRow};

// One emitted point of the chain and the sample index that reached it.
struct CurvePoint {
  int x = 0;
  int y = 0;
  int sample = 0;
  Point point() const { return {x, y}; }
};

// How the arithmetic is carried: long double between stored doubles (the
// 80-bit extended format where the compiler has it), or plain double
// throughout. Extended is the reference; both give the same points and the
// same value text at every slider position, so a redraw may take the
// cheaper Plain walk.
enum class Arithmetic { Extended, Plain };

// Period derivative in s/s: (p / 1000) * 1e-12, with only the product
// rounded to double.
double Pdot(int p, Arithmetic arithmetic = Arithmetic::Extended);

// Shift per orbit in seconds: T_U * Pdot.
double dT_U(double pdot, Arithmetic arithmetic = Arithmetic::Extended);

// The curve's cumulative shift in seconds, t years after the frame's origin,
// for slider position p: (K t)^2 * 1/2 dT_U, unrounded, in double.
double Shift(int p, double t);

// The time in years that chart column `x` stands for in the curve's frame.
double FrameTime(double x);

// The chain of distinct pixel points for slider position p, in order of
// increasing t; a sample landing on the same pixel as the one before is
// skipped. Points outside any drawing surface are kept: the drawing clips.
// `out` is cleared first and its capacity reused: once it has held the
// longest chain, computing another curve allocates no memory.
void CurvePoints(int p, std::vector<CurvePoint>& out, Arithmetic arithmetic = Arithmetic::Extended);
std::vector<CurvePoint> CurvePoints(int p, Arithmetic arithmetic = Arithmetic::Extended);

}  // namespace model
