#include "curve_model.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

// SSE2 belongs to every x86-64 processor. GCC, Clang and MinGW announce it
// with __SSE2__; MSVC only through the target macros.
#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#define GW_HAVE_SSE2 1
#include <emmintrin.h>
#endif

namespace model {
namespace {

// Physical constants of the system and of the sampling, each held in the
// precision the reference walk computes with (the frame's are in the header).
constexpr float kDivisor = 1000.0f;
constexpr long double kScale = 1e-12L;  // s/s per slider unit * 1000
constexpr float T_U = 27907.0f;         // orbital period, s (7.752 h)
// Orbits per year. Not 365.25 d / T_U (= 1130.81): this value puts the curve
// at the literature Pdot onto the chart's printed prediction.
constexpr double K = 1127.9028200809832;
constexpr float kHalf = 0.5f;
constexpr long double kTimeStep = 0.01L;  // years per sample
constexpr float kTimeLimit = 40.0f;       // years

// origin + v rounded to the nearest integer (ties to even, the default
// rounding mode). The origin is added before the result is saturated to
// int, so that no input can make the conversion or the sum undefined.
int RoundToPixel(long double v, int origin) {
  const long double r = std::rintl(v) + origin;
  if (!(r >= std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (!(r <= std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(r);
}

// The reference walk, sample by sample in long double: the 80-bit x87
// extended format with GCC and MinGW on x86, wider or plain double elsewhere.
void ExtendedWalk(int p, std::vector<CurvePoint>& out) {
  using Real = long double;
  const double pdot = Pdot(p, Arithmetic::Extended);
  const double dtu = dT_U(pdot, Arithmetic::Extended);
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

// In plain double only the row of a sample depends on the slider: its time,
// its column and the square of the orbits since t = 0 are the same at every
// position. They are worked out once, with the very operations a sample by
// sample walk would do, so that a walk costs two products and one rounding
// per sample, four samples at a time.
constexpr int kGroup = 4;      // samples per vector step
constexpr int kWordBits = 64;  // samples per emission word
constexpr int kWords = (kSampleCount + kWordBits - 1) / kWordBits;
static_assert(kSampleCount % kGroup == 0 && kWordBits % kGroup == 0);

struct PlainFrame {
  int count = 0;  // kSampleCount, as the accumulated t gives it
  alignas(16) double orbitsSquared[kSampleCount];
  int column[kSampleCount];
  // Bit i of word i / 64 is set where sample i lands in another column than
  // sample i - 1 (and for sample 0, which has no predecessor).
  std::uint64_t newColumn[kWords];
};

const PlainFrame& Frame() {
  static const PlainFrame frame = [] {
    PlainFrame f{};
    const double pixelsPerYear = double(kPixelsPerYear);
    const double step = double(kTimeStep);
    double t = 0.0;
    int i = 0;
    while (t <= kTimeLimit && i < kSampleCount) {
      const double n = t * K;
      f.orbitsSquared[i] = n * n;
      f.column[i] = RoundToPixel(pixelsPerYear * t, kOriginColumn);
      if (i == 0 || f.column[i] != f.column[i - 1])
        f.newColumn[i / kWordBits] |= std::uint64_t{1} << (i % kWordBits);
      t = t + step;
      ++i;
    }
    f.count = i;
    return f;
  }();
  return frame;
}

// Rows of the samples of `frame` for the given half shift per orbit, and the
// words whose bits mark the samples that begin a new point; `emit` comes
// in zeroed.
void PlainRows(const PlainFrame& frame, double halfShift, int* rows, std::uint64_t* emit) {
  int done = 0;  // samples already worked out four at a time
#if defined(GW_HAVE_SSE2)
  // _mm_cvtpd_epi32 rounds in the current mode, to nearest with ties to
  // even, as rint does. No clamp is needed: for any int position the shift
  // stays below 6.2e7 s, so every row fits an int by far.
  const __m128d half = _mm_set1_pd(halfShift);
  const __m128d perSecond = _mm_set1_pd(double(kPixelsPerSecond));
  const __m128i originRow = _mm_set1_epi32(kOriginRow);
  __m128i previous = _mm_setzero_si128();
  const int groups = frame.count / kGroup;
  constexpr int kGroupsPerWord = kWordBits / kGroup;
  for (int g = 0; g < groups;) {
    const int end = std::min(g + kGroupsPerWord, groups);
    std::uint64_t word = 0;
    for (int slot = 0; g < end; ++g, ++slot) {
      const double* sq = frame.orbitsSquared + g * kGroup;
      const __m128d a = _mm_mul_pd(_mm_mul_pd(_mm_load_pd(sq), half), perSecond);
      const __m128d b = _mm_mul_pd(_mm_mul_pd(_mm_load_pd(sq + 2), half), perSecond);
      const __m128i row =
          _mm_add_epi32(_mm_unpacklo_epi64(_mm_cvtpd_epi32(a), _mm_cvtpd_epi32(b)), originRow);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(rows + g * kGroup), row);
      // Each sample's row against the one before it.
      const __m128i before = _mm_or_si128(_mm_slli_si128(row, 4), _mm_srli_si128(previous, 12));
      const int same = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(row, before)));
      word |= std::uint64_t(~same & 0xF) << (slot * kGroup);
      previous = row;
    }
    emit[(g - 1) / kGroupsPerWord] |= word;
  }
  done = groups * kGroup;
#endif
  for (int i = done; i < frame.count; ++i) {
    const double g = frame.orbitsSquared[i] * halfShift;
    rows[i] = RoundToPixel(double(kPixelsPerSecond) * g, kOriginRow);
    if (i > 0 && rows[i] != rows[i - 1]) emit[i / kWordBits] |= std::uint64_t{1} << (i % kWordBits);
  }
  for (int w = 0; w < kWords; ++w) emit[w] |= frame.newColumn[w];
}

void PlainWalk(int p, std::vector<CurvePoint>& out) {
  const PlainFrame& frame = Frame();
  const double halfShift = double(kHalf) * dT_U(Pdot(p, Arithmetic::Plain), Arithmetic::Plain);
  alignas(16) int rows[kSampleCount];
  std::uint64_t emit[kWords] = {};
  PlainRows(frame, halfShift, rows, emit);

  std::size_t count = 0;
  for (const std::uint64_t word : emit) count += static_cast<std::size_t>(std::popcount(word));
  out.resize(count);
  CurvePoint* point = out.data();
  for (int w = 0; w < kWords; ++w)
    for (std::uint64_t word = emit[w]; word != 0; word &= word - 1) {
      const int i = w * kWordBits + std::countr_zero(word);
      *point++ = {frame.column[i], rows[i], i};
    }
}

}  // namespace

double Pdot(int p, Arithmetic arithmetic) {
  if (arithmetic == Arithmetic::Plain) return (p / double(kDivisor)) * double(kScale);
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
    PlainWalk(p, out);
  else
    ExtendedWalk(p, out);
}

std::vector<CurvePoint> CurvePoints(int p, Arithmetic arithmetic) {
  std::vector<CurvePoint> out;
  out.reserve(kSampleCount);
  CurvePoints(p, out, arithmetic);
  return out;
}

}  // namespace model
