// The text that shows a period derivative in the value box.
#pragma once

#include <string>
#include <string_view>

namespace model {

// Significant digits of the value text.
inline constexpr int kValueTextDigits = 15;

// `value` in the general floating-point format with 15 significant digits:
// rounded to 15 digits (halves up, away from zero), trailing zeros of the
// mantissa dropped together with a separator left bare. Fixed notation
// while the decimal exponent lies in -4 .. 14, otherwise scientific:
// mantissa, "E", a minus sign for negative exponents, no leading zeros
// ("2,423E-12", "1E15"). Zero is "0"; NaN and infinities are "NAN", "INF",
// "-INF". `separator` is put where the decimal point goes (UTF-8, any length);
// the C locale plays no part.
std::string ValueText(double value, std::string_view separator);

}  // namespace model
