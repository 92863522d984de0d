/*
 * Takes already formatted number text apart at the exponent letter and at leading minus signs, so
 * the spoken digits are the formatted ones, not recomputed.
 */
#include "spoken_text.h"

#include "fit_display.h"
#include "value_text.h"

namespace model {
namespace {

// The digits are copied, so the result outlives the viewed text; a leading '+' would stay among
// them.
SignedDigits Signed(std::string_view digits) {
  if (!digits.empty() && digits.front() == '-') return {true, std::string(digits.substr(1))};
  return {false, std::string(digits)};
}

}  // namespace

SpokenNumberParts NumberParts(std::string_view value_text) {
  // Only a capital E splits: in "2,423E-12" it is at index 5, leaving "-12" for Signed.
  const std::size_t e = value_text.find('E');
  if (e == std::string_view::npos) return {Signed(value_text), false, {}};
  return {Signed(value_text.substr(0, e)), true, Signed(value_text.substr(e + 1))};
}

SpokenNumberParts ValueParts(double pdot, std::string_view separator) {
  return NumberParts(ValueText(pdot, separator));
}

SpokenDeviationParts DeviationParts(const FitDeviation& fit, int point_count,
                                    std::string_view separator) {
  // The digits the panel shows: what is heard is what is seen.
  return {Signed(DeviationNumber(fit.rms, separator)), point_count, MostlyOn(fit)};
}

}  // namespace model
