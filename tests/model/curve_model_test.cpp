#include "curve_model.h"
#include "value_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>

namespace {

using model::Arithmetic;
using model::CurvePoint;
using model::CurvePoints;
using model::Point;

constexpr int kSurfaceWidth = 685;  // the paint box the curve is drawn on
constexpr int kSurfaceHeight = 608;

bool Inside(const CurvePoint& c) {
  return c.x >= 0 && c.x < kSurfaceWidth && c.y >= 0 && c.y < kSurfaceHeight;
}

struct CurveCase {
  int p;
  double pdot;
  double dtu;
  std::size_t emitted;
  std::size_t inside;
  int lowestRow;
  Point last;
  // First emitted point below the surface's last row (row 607), the sample
  // that reaches it and the point before it; none for curves that leave
  // through the right edge.
  std::optional<int> firstBelowSample;
  Point firstBelow;
  Point beforeFirstBelow;
};

class CurveFigures : public testing::TestWithParam<CurveCase> {};

TEST_P(CurveFigures, MatchTheKnownCurve) {
  const CurveCase& c = GetParam();
  EXPECT_EQ(model::Pdot(c.p), c.pdot);
  EXPECT_EQ(model::dT_U(model::Pdot(c.p)), c.dtu);

  const auto pts = CurvePoints(c.p);
  ASSERT_EQ(pts.size(), c.emitted);
  EXPECT_EQ(std::count_if(pts.begin(), pts.end(), Inside), static_cast<long>(c.inside));
  EXPECT_EQ(pts.back().point(), c.last);
  EXPECT_EQ(pts.back().sample, model::kSampleCount - 1);
  EXPECT_EQ(std::max_element(pts.begin(), pts.end(), [](auto& a, auto& b) { return a.y < b.y; })->y,
            c.lowestRow);

  // The chain starts one pixel right of the start point, the same way for
  // every slope.
  const CurvePoint head[] = {
      {111, 24, 0}, {112, 24, 4}, {113, 24, 11}, {114, 24, 18}, {115, 24, 24}};
  for (std::size_t i = 0; i < std::size(head); ++i) {
    EXPECT_EQ(pts[i].point(), head[i].point()) << "point " << i;
    EXPECT_EQ(pts[i].sample, head[i].sample) << "point " << i;
  }
  EXPECT_EQ(model::kStartPoint, (Point{110, 24}));

  // Whatever the slope, the column first passes 684 at sample 3911.
  auto right = std::find_if(pts.begin(), pts.end(), [](auto& q) { return q.x > 684; });
  ASSERT_NE(right, pts.end());
  EXPECT_EQ(right->sample, 3911);
  EXPECT_EQ(right->x, 685);

  auto below = std::find_if(pts.begin(), pts.end(), [](auto& q) { return q.y > 607; });
  if (!c.firstBelowSample) {
    EXPECT_EQ(below, pts.end());
    return;
  }
  ASSERT_NE(below, pts.end());
  EXPECT_EQ(below->sample, *c.firstBelowSample);
  EXPECT_EQ(below->point(), c.firstBelow);
  EXPECT_EQ(std::prev(below)->point(), c.beforeFirstBelow);
}

INSTANTIATE_TEST_SUITE_P(KnownPositions, CurveFigures,
                         testing::Values(CurveCase{1003,
                                                   1.003e-12,
                                                   2.7990721000000003e-08,
                                                   807,
                                                   784,
                                                   280,
                                                   {698, 280},
                                                   std::nullopt,
                                                   {},
                                                   {}},
                                         CurveCase{2423,
                                                   2.423e-12,
                                                   6.7618661e-08,
                                                   1114,
                                                   1065,
                                                   643,
                                                   {698, 643},
                                                   3883,
                                                   {681, 608},
                                                   {680, 607}},
                                         CurveCase{4003,
                                                   4.003e-12,
                                                   1.11711721e-07,
                                                   1459,
                                                   942,
                                                   1047,
                                                   {698, 1047},
                                                   3021,
                                                   {554, 608},
                                                   {554, 607}}),
                         [](const auto& info) { return "p" + std::to_string(info.param.p); });

TEST(CurveModel, LowerSlopesLeaveThroughTheRightEdge) {
  // At the smallest slope the curve crosses column 684 at row 269.
  const auto pts = CurvePoints(1003);
  auto last = std::find_if(pts.rbegin(), pts.rend(), [](auto& q) { return q.x == 684; });
  ASSERT_NE(last, pts.rend());
  EXPECT_EQ(last->y, 269);
}

TEST(CurveModel, LiteratureCurvePassesThePrintedPrediction) {
  const auto pts = CurvePoints(model::kLiteraturePosition);
  for (Point want : {Point{184, 34}, Point{404, 179}, Point{551, 372}, Point{624, 498}}) {
    EXPECT_TRUE(std::any_of(pts.begin(), pts.end(), [&](auto& q) { return q.point() == want; }))
        << want.x << "," << want.y;
  }
}

// Over the whole slider range: plain doubles give the same chain and text as
// the extended arithmetic; the chain never repeats a pixel back to back and
// never exceeds one point per sample.
TEST(CurveModel, EveryPositionAgreesInBothArithmetics) {
  std::vector<CurvePoint> extended, plain;
  for (int p = model::kMinPosition; p <= model::kMaxPosition; ++p) {
    CurvePoints(p, extended, Arithmetic::Extended);
    CurvePoints(p, plain, Arithmetic::Plain);
    ASSERT_EQ(extended.size(), plain.size()) << "p=" << p;
    ASSERT_LE(extended.size(), static_cast<std::size_t>(model::kSampleCount));
    for (std::size_t i = 0; i < extended.size(); ++i) {
      ASSERT_EQ(extended[i].point(), plain[i].point()) << "p=" << p << " i=" << i;
      ASSERT_EQ(extended[i].sample, plain[i].sample) << "p=" << p << " i=" << i;
      if (i > 0) {
        ASSERT_FALSE(extended[i].point() == extended[i - 1].point()) << "p=" << p;
      }
    }
    ASSERT_EQ(extended.back().sample, model::kSampleCount - 1) << "p=" << p;
    EXPECT_EQ(model::ValueText(model::Pdot(p, Arithmetic::Extended), ","),
              model::ValueText(model::Pdot(p, Arithmetic::Plain), ","))
        << "p=" << p;
  }
}

// Positions never leave 1003..4003 in the program, but no int may break the model.
TEST(CurveModel, AnyIntStaysWithinBounds) {
  for (int p : {INT_MIN, INT_MIN + 1, -4003, -1, 0, 1, 4004, 1'000'000, INT_MAX}) {
    const auto pts = CurvePoints(p);
    EXPECT_FALSE(pts.empty()) << p;
    EXPECT_LE(pts.size(), static_cast<std::size_t>(model::kSampleCount)) << p;
    EXPECT_EQ(pts.front().point(), (Point{111, 24})) << p;
    EXPECT_FALSE(model::ValueText(model::Pdot(p), ",").empty()) << p;
  }
}

// The plain walk converts rows to int four at a time without a clamp. Even
// the extreme int positions keep the rows far inside int (about 5.5e8 rows
// off the zero line at the last sample), so it gives the very points of the
// extended walk, which saturates; a row past int would come out of the
// vector conversion as INT_MIN instead.
TEST(CurveModel, PlainWalkNeedsNoClampAtAnyInt) {
  for (int p : {INT_MIN, INT_MIN + 1, -1'000'000, 1'000'000, INT_MAX - 1, INT_MAX}) {
    const auto extended = CurvePoints(p, Arithmetic::Extended);
    const auto plain = CurvePoints(p, Arithmetic::Plain);
    ASSERT_EQ(plain.size(), extended.size()) << "p=" << p;
    for (std::size_t i = 0; i < plain.size(); ++i) {
      ASSERT_EQ(plain[i].point(), extended[i].point()) << "p=" << p << " i=" << i;
      ASSERT_EQ(plain[i].sample, extended[i].sample) << "p=" << p << " i=" << i;
    }
  }
  // The rows do get that far from the zero line at both ends of int.
  EXPECT_GT(CurvePoints(INT_MAX, Arithmetic::Plain).back().y, 500'000'000);
  EXPECT_LT(CurvePoints(INT_MIN, Arithmetic::Plain).back().y, -500'000'000);
}

}  // namespace
