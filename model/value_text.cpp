#include "value_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace model {
namespace {

// Digits printed to decide the 15-digit rounding exactly: a double's full
// decimal expansion never has more than 767 significant digits.
constexpr int kExactDigits = 770;

// Exponent range kept in fixed notation.
constexpr int kLowestFixedExponent = -4;

// The decimal digits of |value| rounded half-up to `digits` significant
// digits, and the exponent of the first one.
void RoundedDigits(double value, int digits, std::string& mantissa, int& exponent) {
  char buffer[kExactDigits + 32];
  // glibc prints the exact binary value, so every digit here is true.
  std::snprintf(buffer, sizeof buffer, "%.*e", kExactDigits, std::fabs(value));
  const std::string_view text(buffer);
  const std::size_t e = text.find('e');
  exponent = std::atoi(buffer + e + 1);

  mantissa.clear();
  mantissa.push_back(text[0]);
  for (std::size_t i = 2; i < e && static_cast<int>(mantissa.size()) < digits + 1; ++i)
    mantissa.push_back(text[i]);
  const bool roundUp = mantissa.size() > static_cast<std::size_t>(digits) && mantissa.back() >= '5';
  mantissa.resize(digits);
  if (roundUp) {
    int i = digits - 1;
    while (i >= 0 && mantissa[i] == '9') mantissa[i--] = '0';
    if (i >= 0) {
      ++mantissa[i];
    } else {  // 9.99...9 carried over into a new leading digit
      mantissa.insert(mantissa.begin(), '1');
      mantissa.pop_back();
      ++exponent;
    }
  }
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
}

}  // namespace

std::string ValueText(double value, std::string_view separator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0.0) return "0";

  std::string digits;
  int exponent = 0;
  RoundedDigits(value, kValueTextDigits, digits, exponent);

  std::string text = std::signbit(value) ? "-" : "";
  if (exponent < kLowestFixedExponent || exponent >= kValueTextDigits) {
    text += digits[0];
    if (digits.size() > 1) {
      text += separator;
      text.append(digits, 1);
    }
    text += 'E';
    text += std::to_string(exponent);  // "-12", "15": sign only when negative
    return text;
  }
  if (exponent < 0) {
    text += '0';
    text += separator;
    text.append(static_cast<std::size_t>(-exponent - 1), '0');
    text += digits;
    return text;
  }
  const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= integerDigits) {
    text += digits;
    text.append(integerDigits - digits.size(), '0');
  } else {
    text.append(digits, 0, integerDigits);
    text += separator;
    text.append(digits, integerDigits);
  }
  return text;
}

}  // namespace model
