#include "spoken_text.h"

#include <charconv>

#include "value_text.h"

namespace model {
namespace {

// Decimals of the deviation in seconds: hundredths still change within a
// few slider steps of the best fit.
constexpr int kDeviationDecimals = 2;

// A leading minus sign as a word.
std::string SignedWords(std::string_view digits) {
  if (!digits.empty() && digits.front() == '-') return "minus " + std::string(digits.substr(1));
  return std::string(digits);
}

}  // namespace

std::string SpokenNumber(std::string_view value_text) {
  const std::size_t e = value_text.find('E');
  if (e == std::string_view::npos) return SignedWords(value_text);
  return SignedWords(value_text.substr(0, e)) + " mal 10 hoch " +
         SignedWords(value_text.substr(e + 1));
}

std::string SpokenValue(double pdot, std::string_view separator) {
  return SpokenNumber(ValueText(pdot, separator)) + " Sekunden pro Sekunde";
}

std::string SpokenDeviation(const FitDeviation& fit, int point_count, std::string_view separator) {
  // std::to_chars prints '.' whatever the C locale says.
  char buffer[64];
  const std::to_chars_result printed = std::to_chars(buffer, buffer + sizeof buffer, fit.rms,
                                                     std::chars_format::fixed, kDeviationDecimals);
  std::string rms(buffer, printed.ptr);
  if (const std::size_t point = rms.find('.'); point != std::string::npos)
    rms.replace(point, 1, separator);

  std::string side;
  switch (MostlyOn(fit)) {
    case Side::Above:
      side = "liegt überwiegend über ihnen";
      break;
    case Side::Below:
      side = "liegt überwiegend unter ihnen";
      break;
    case Side::Even:
      side = "liegt ebenso oft über wie unter ihnen";
      break;
  }
  return "Die blaue Kurve weicht im quadratischen Mittel " + SignedWords(rms) +
         " Sekunden von den " + std::to_string(point_count) + " Messpunkten ab und " + side + ".";
}

std::string SpokenSliderText(double pdot, const FitDeviation& fit, int point_count,
                             std::string_view separator) {
  return SpokenValue(pdot, separator) + ". " + SpokenDeviation(fit, point_count, separator);
}

}  // namespace model
