#include "spoken_text.h"

#include <charconv>

#include "value_text.h"

namespace model {
namespace {

// Decimals of the deviation in seconds: hundredths still change within a
// few slider steps of the best fit.
constexpr int kDeviationDecimals = 2;

SignedDigits Signed(std::string_view digits) {
  if (!digits.empty() && digits.front() == '-') return {true, std::string(digits.substr(1))};
  return {false, std::string(digits)};
}

}  // namespace

SpokenNumberParts NumberParts(std::string_view value_text) {
  const std::size_t e = value_text.find('E');
  if (e == std::string_view::npos) return {Signed(value_text), false, {}};
  return {Signed(value_text.substr(0, e)), true, Signed(value_text.substr(e + 1))};
}

SpokenNumberParts ValueParts(double pdot, std::string_view separator) {
  return NumberParts(ValueText(pdot, separator));
}

SpokenDeviationParts DeviationParts(const FitDeviation& fit, int point_count,
                                    std::string_view separator) {
  // std::to_chars prints '.' whatever the C locale says.
  char buffer[64];
  const std::to_chars_result printed = std::to_chars(buffer, buffer + sizeof buffer, fit.rms,
                                                     std::chars_format::fixed, kDeviationDecimals);
  std::string rms(buffer, printed.ptr);
  if (const std::size_t point = rms.find('.'); point != std::string::npos)
    rms.replace(point, 1, separator);
  return {Signed(rms), point_count, MostlyOn(fit)};
}

}  // namespace model
