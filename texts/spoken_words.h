// What a screen reader says for the slider's value and for how far the curve
// lies from the measured points, in the words of a language's catalogue
// around the numbers model/ takes apart (spoken_text.h): words that survive
// speech synthesis. The value text's digits and decimal separator stay, the
// exponent's minus becomes a word ("mal 10 hoch minus 12", "times 10 to the
// minus 12") and the unit is spoken, not written as "s/s", which a
// synthesizer would spell out.
//
// Standard C++ only, UTF-8; the window and the browser edition both take
// their spoken texts from here.
#pragma once

#include <string>
#include <string_view>

#include "fit_deviation.h"

namespace spoken_words {

// A value text (ValueText) read out: in German "2,423E-12" becomes
// "2,423 mal 10 hoch minus 12", "-1,5E15" "minus 1,5 mal 10 hoch 15"; a text
// in fixed notation keeps its digits, "-0,25" becomes "minus 0,25".
std::string Number(std::string_view language, std::string_view value_text);

// The period derivative `pdot` in s/s as the value box shows it, read out with
// its unit: "2,423 mal 10 hoch minus 12 Sekunden pro Sekunde".
std::string Value(std::string_view language, double pdot, std::string_view separator);

// How far the curve lies from `point_count` measured points, with `separator`
// as decimal separator: "Die blaue Kurve weicht im quadratischen Mittel 0,15
// Sekunden von den 29 Messpunkten ab und liegt überwiegend über ihnen."
std::string Deviation(std::string_view language, const model::FitDeviation& fit, int point_count,
                      std::string_view separator);

// The slider's spoken description: the value, then the deviation.
std::string SliderText(std::string_view language, double pdot, const model::FitDeviation& fit,
                       int point_count, std::string_view separator);

}  // namespace spoken_words
