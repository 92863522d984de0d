/*
 * Builds spoken sentences from the inside out: the number parts from model/ get their sign word,
 * then their power of ten, and the result becomes an argument of the value or deviation sentence.
 * SliderText nests those two once more. Digits travel as text throughout, so the decimal separator
 * survives.
 */
#include "spoken_words.h"

#include "catalogue.h"
#include "spoken_text.h"

namespace spoken_words {
namespace {

std::string Said(std::string_view language, const model::SignedDigits& number) {
  if (!number.negative) return number.digits;
  return catalogue::Text(language, "spoken.minus", {number.digits});
}

// "2,423E-12" has the mantissa "2,423" and the negative exponent "12", which becomes "minus 12"
// before both enter the power-of-ten text. Without an exponent the mantissa is the whole answer.
std::string Said(std::string_view language, const model::SpokenNumberParts& parts) {
  const std::string mantissa = Said(language, parts.mantissa);
  if (!parts.has_exponent) return mantissa;
  return catalogue::Text(language, "spoken.power_of_ten",
                         {mantissa, Said(language, parts.exponent)});
}

std::string_view SideKey(model::Side side) {
  switch (side) {
    case model::Side::Above:
      return "spoken.side_above";
    case model::Side::Below:
      return "spoken.side_below";
    case model::Side::Even:
      break;
  }
  // Even leaves the switch to arrive here, as would a value outside the enumeration, so a key
  // always comes back.
  return "spoken.side_even";
}

}  // namespace

std::string Number(std::string_view language, std::string_view value_text) {
  return Said(language, model::NumberParts(value_text));
}

std::string Value(std::string_view language, double pdot, std::string_view separator) {
  return catalogue::Text(language, "spoken.value",
                         {Said(language, model::ValueParts(pdot, separator))});
}

std::string Deviation(std::string_view language, const model::FitDeviation& fit, int point_count,
                      std::string_view separator) {
  const model::SpokenDeviationParts parts = model::DeviationParts(fit, point_count, separator);
  // The side is a catalogue text itself, looked up first and inserted as %3.
  return catalogue::Text(language, "spoken.deviation",
                         {Said(language, parts.rms), std::to_string(parts.point_count),
                          std::string(catalogue::Text(language, SideKey(parts.side)))});
}

std::string SliderText(std::string_view language, double pdot, const model::FitDeviation& fit,
                       int point_count, std::string_view separator) {
  return catalogue::Text(
      language, "spoken.slider",
      {Value(language, pdot, separator), Deviation(language, fit, point_count, separator)});
}

}  // namespace spoken_words
