/*
 * Checks how a double is written as text with up to fifteen significant digits and a separator
 * chosen by the caller. Tables of values run through one parameterized test, which formats each
 * value with a comma and with a full stop. Separate tests cover rounding at the last digit, a
 * separator of two bytes and the whole slider range, where the expected text is built from the
 * position's decimal digits. The tests share no state and can run in any order.
 */
#include "curve_model.h"
#include "value_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct TextCase {
  const char* name;
  double value;
  const char* comma;
  const char* point;
};

class ValueTextCases : public testing::TestWithParam<TextCase> {};

// GoogleTest appends this to the test's name, so a row's name must be unique within its suite and
// free of blanks and punctuation.
std::string CaseName(const testing::TestParamInfo<TextCase>& info) { return info.param.name; }

// Fixed notation runs from 0.0001 up to fifteen integer digits; smaller and larger magnitudes get
// an exponent without padding or plus sign, as in 1E-5 and 1E15. Where no fraction remains, both
// columns hold the same text.
TEST_P(ValueTextCases, UnderCommaAndFullStop) {
  const TextCase& c = GetParam();
  EXPECT_EQ(model::ValueText(c.value, ","), c.comma);
  EXPECT_EQ(model::ValueText(c.value, "."), c.point);
}

INSTANTIATE_TEST_SUITE_P(
    SliderPositions, ValueTextCases,
    testing::Values(TextCase{"P1003", model::Pdot(1003), "1,003E-12", "1.003E-12"},
                    TextCase{"P2000", model::Pdot(2000), "2E-12", "2E-12"},
                    TextCase{"P2420", model::Pdot(2420), "2,42E-12", "2.42E-12"},
                    TextCase{"P2423", model::Pdot(2423), "2,423E-12", "2.423E-12"},
                    TextCase{"P4003", model::Pdot(4003), "4,003E-12", "4.003E-12"},
                    TextCase{"P1010", model::Pdot(1010), "1,01E-12", "1.01E-12"},
                    TextCase{"P1100", model::Pdot(1100), "1,1E-12", "1.1E-12"},
                    TextCase{"P3000", model::Pdot(3000), "3E-12", "3E-12"}),
    CaseName);

// The other branches of the general format, for values the slider never gives.
INSTANTIATE_TEST_SUITE_P(
    GeneralFormat, ValueTextCases,
    testing::Values(
        TextCase{"Zero", 0.0, "0", "0"}, TextCase{"NegativeZero", -0.0, "0", "0"},
        TextCase{"One", 1.0, "1", "1"}, TextCase{"NegativeTwoAndAHalf", -2.5, "-2,5", "-2.5"},
        TextCase{"LowestFixedExponent", 0.0001, "0,0001", "0.0001"},
        TextCase{"FirstScientificBelow", 0.00001, "1E-5", "1E-5"},
        TextCase{"FifteenIntegerDigits", 123456789012345.0, "123456789012345", "123456789012345"},
        TextCase{"SixteenIntegerDigits", 1e15, "1E15", "1E15"},
        TextCase{"OneThird", 1.0 / 3.0, "0,333333333333333", "0.333333333333333"},
        TextCase{"TwoThirds", 2.0 / 3.0, "0,666666666666667", "0.666666666666667"},
        TextCase{"CarryIntoANewDigit", 9.9999999999999995, "10", "10"},
        TextCase{"OneHalf", 0.5, "0,5", "0.5"},
        TextCase{"TinyNegative", -1.5e-300, "-1,5E-300", "-1.5E-300"},
        TextCase{"LargestDouble", std::numeric_limits<double>::max(), "1,79769313486232E308",
                 "1.79769313486232E308"},
        TextCase{"SmallestDenormal", std::numeric_limits<double>::denorm_min(),
                 "4,94065645841247E-324", "4.94065645841247E-324"},
        TextCase{"Infinity", std::numeric_limits<double>::infinity(), "INF", "INF"},
        TextCase{"NegativeInfinity", -std::numeric_limits<double>::infinity(), "-INF", "-INF"},
        TextCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), "NAN", "NAN"}),
    CaseName);

// An exact half at the 16th digit goes up, away from zero, not to even;
// the values are exact in binary, so the half is real.
TEST(ValueText, HalvesRoundUp) {
  EXPECT_EQ(model::ValueText(1.0 + std::ldexp(1.0, -47), "."), "1.00000000000001");  // ...0071
  // Thirteen digits stand before the point, so fifteen leave two after it, and the dropped digit
  // is exactly 5. Rounding to even would keep .12.
  EXPECT_EQ(model::ValueText(1234567890123.125, "."), "1234567890123.13");    // exact half, up
  EXPECT_EQ(model::ValueText(-1234567890123.125, "."), "-1234567890123.13");  // away from zero
  EXPECT_EQ(model::ValueText(1234567890122.125, "."), "1234567890122.13");    // not to even
}

TEST(ValueText, SeparatorIsTakenAsGiven) {
  // The literal is split because a hex escape takes in all hex digits that follow, and 423E would
  // join the AB.
  EXPECT_EQ(model::ValueText(model::Pdot(2423), "\xD9\xAB"),
            "2\xD9\xAB"
            "423E-12");  // Arabic
}

// Across the whole slider range the text is the position's digits with the
// separator after the first and trailing zeros dropped, followed by E-12.
TEST(ValueText, EveryPositionReadsAsItsDigits) {
  for (int p = model::kMinPosition; p <= model::kMaxPosition; ++p) {
    std::string digits = std::to_string(p);
    std::string want(1, digits[0]);
    // 2420 leaves 420, cut to 42, and gives 2,42E-12; 3000 leaves nothing, so no separator is
    // written and the text is 3E-12.
    std::string rest = digits.substr(1);
    while (!rest.empty() && rest.back() == '0') rest.pop_back();
    if (!rest.empty()) want += "," + rest;
    want += "E-12";
    ASSERT_EQ(model::ValueText(model::Pdot(p), ","), want) << "p=" << p;
  }
}

}  // namespace
