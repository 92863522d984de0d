// What a screen reader says for the slider's value and for how far the curve
// lies from the measured points: German words that survive speech synthesis.
// A synthesizer reads "2,423E-12" without the exponent's minus sign and
// spells out symbols such as "/", ";" or "(", so the spoken texts carry the
// value text's digits and decimal separator, but say "mal 10 hoch minus 12"
// and "Sekunden pro Sekunde".
//
// Standard C++ only, UTF-8 throughout; the window and the browser edition
// both take their spoken texts from here.
#pragma once

#include <string>
#include <string_view>

#include "fit_deviation.h"

namespace model {

// A value text (ValueText) read out: "2,423E-12" becomes
// "2,423 mal 10 hoch minus 12", "-1,5E15" "minus 1,5 mal 10 hoch 15";
// a text in fixed notation keeps its digits, "-0,25" becomes "minus 0,25".
std::string SpokenNumber(std::string_view value_text);

// The period derivative `pdot` in s/s as the value box shows it, read out with
// its unit: "2,423 mal 10 hoch minus 12 Sekunden pro Sekunde".
std::string SpokenValue(double pdot, std::string_view separator);

// How far the curve lies from `point_count` measured points, with
// `separator` as decimal separator: "Die blaue Kurve weicht im
// quadratischen Mittel 0,15 Sekunden von den 29 Messpunkten ab und liegt
// überwiegend über ihnen."
std::string SpokenDeviation(const FitDeviation& fit, int point_count, std::string_view separator);

// The slider's spoken description: the value, then the deviation.
std::string SpokenSliderText(double pdot, const FitDeviation& fit, int point_count,
                             std::string_view separator);

}  // namespace model
