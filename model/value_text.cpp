#include "value_text.h"

#include <charconv>
#include <cmath>

namespace model {
namespace {

// Digits printed first: correctly rounded by std::to_chars, they decide the
// 15-digit rounding unless the ten digits after the 15th read exactly
// 5000000000, when the value may sit on a true half.
constexpr int kQuickDigits = 25;
// Digits that settle every case: a double's full decimal expansion never
// has more than 767 significant digits.
constexpr int kExactDigits = 770;

// Exponent range kept in fixed notation.
constexpr int kLowestFixedExponent = -4;

// |value| printed with `precision` digits after the first; the digits go
// to `digits`, the exponent of the first one is returned. std::to_chars
// writes "d.ddde-12" whatever the C locale says, always with the one byte
// '.' as its point; a locale's point may be longer (Pashto's U+066B is two
// bytes in UTF-8).
int PrintDigits(double value, int precision, std::string& digits) {
  char buffer[kExactDigits + 32];
  const std::to_chars_result printed = std::to_chars(
      buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, precision);
  const std::string_view text(buffer, static_cast<std::size_t>(printed.ptr - buffer));
  const std::size_t e = text.find('e');
  digits.assign(1, text[0]);
  if (e > 2) digits.append(text.substr(2, e - 2));
  int exponent = 0;
  const char* sign = buffer + e + 1;
  std::from_chars(*sign == '+' ? sign + 1 : sign, printed.ptr, exponent);
  return exponent;
}

// The decimal digits of |value| rounded half-up to `count` significant
// digits, trailing zeros dropped, and the exponent of the first one.
void RoundedDigits(double value, int count, std::string& mantissa, int& exponent) {
  exponent = PrintDigits(value, kQuickDigits - 1, mantissa);
  if (mantissa.compare(count, std::string::npos, "5000000000", 0, kQuickDigits - count) == 0)
    exponent = PrintDigits(value, kExactDigits, mantissa);

  const bool roundUp = mantissa[count] >= '5';
  mantissa.resize(count);
  if (roundUp) {
    int i = count - 1;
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
