#include "curve_model.h"

#include <cmath>
#include <limits>

namespace model {
namespace {

// Physical constants of the system and of the chart frame, each held in the
// precision the curve has always been computed with.
constexpr float kDivisor = 1000.0f;
constexpr long double kScale = 1e-12L;           // s/s per slider unit * 1000
constexpr float T_U = 27907.0f;                  // orbital period, s (7.752 h)
// Orbits per year. Not 365.25 d / T_U (= 1130.81): this value puts the curve
// at the literature Pdot onto the chart's printed prediction.
constexpr double K = 1127.9028200809832;
constexpr float kHalf = 0.5f;
constexpr long double kTimeStep = 0.01L;         // years per sample
constexpr float kTimeLimit = 40.0f;              // years
constexpr long double kPixelsPerYear = 44.0L / 3.0L;
constexpr int kOriginColumn = 111;               // t = 0
constexpr float kPixelsPerSecond = 9.0f;
constexpr int kOriginRow = 24;                   // zero shift

// origin + v rounded to the nearest integer (ties to even, the default
// rounding mode). The origin is added before the result is saturated to
// int, so that no input can make the conversion or the sum undefined.
int RoundToPixel(long double v, int origin) {
  const long double r = std::rintl(v) + origin;
  if (!(r >= std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (!(r <= std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(r);
}

template <typename Real>
void Walk(int p, std::vector<CurvePoint>& out, Arithmetic arithmetic) {
  const double pdot = Pdot(p, arithmetic);
  const double dtu = dT_U(pdot, arithmetic);
  const Real halfShift = Real(kHalf) * Real(dtu);
  const Real pixelsPerYear = Real(kPixelsPerYear);
  const Real step = Real(kTimeStep);

  out.clear();
  bool havePrevious = false;
  Point previous;
  int sample = 0;
  double t = 0.0;
  while (t <= kTimeLimit) {
    const Real n = Real(t) * Real(K);  // orbits since t = 0
    const double g = static_cast<double>(n * n * halfShift);
    const Point pt{RoundToPixel(pixelsPerYear * Real(t), kOriginColumn),
                   RoundToPixel(Real(kPixelsPerSecond) * Real(g), kOriginRow)};
    if (!havePrevious || !(pt == previous)) out.push_back({pt.x, pt.y, sample});
    previous = pt;
    havePrevious = true;
    t = static_cast<double>(Real(t) + step);
    ++sample;
  }
}

}  // namespace

double Pdot(int p, Arithmetic arithmetic) {
  if (arithmetic == Arithmetic::Plain)
    return (p / double(kDivisor)) * double(kScale);
  return static_cast<double>((p / static_cast<long double>(kDivisor)) * kScale);
}

double dT_U(double pdot, Arithmetic arithmetic) {
  if (arithmetic == Arithmetic::Plain) return double(T_U) * pdot;
  return static_cast<double>(static_cast<long double>(T_U) * pdot);
}

double Shift(int p, double t) {
  const double n = t * K;
  return n * n * (double(kHalf) * dT_U(Pdot(p, Arithmetic::Plain), Arithmetic::Plain));
}

double FrameTime(double x) { return (x - kOriginColumn) / double(kPixelsPerYear); }

void CurvePoints(int p, std::vector<CurvePoint>& out, Arithmetic arithmetic) {
  if (arithmetic == Arithmetic::Plain)
    Walk<double>(p, out, arithmetic);
  else
    Walk<long double>(p, out, arithmetic);
}

std::vector<CurvePoint> CurvePoints(int p, Arithmetic arithmetic) {
  std::vector<CurvePoint> out;
  out.reserve(kSampleCount);
  CurvePoints(p, out, arithmetic);
  return out;
}

}  // namespace model
