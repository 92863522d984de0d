// The catalogue texts that carry a decimal number, with the number written
// in the user's decimal separator rather than in the language's: the
// language governs the words, the user's number format governs the numbers
// (as operating systems keep LC_MESSAGES apart from LC_NUMERIC), so that a
// German under English words, or an English reader under a German region,
// sees one decimal mark on the screen: the value box's. Each number is
// written by model::ValueText, as the value box writes its own.
//
// Standard C++ only, UTF-8; the window and the browser edition both take
// these texts from here.
#pragma once

#include <string>
#include <string_view>

#include "presets.h"

namespace number_texts {

// The literature value on the panel: "Literaturwert: dP/dt = 2,423E-12".
std::string LiteratureLabel(std::string_view language, std::string_view separator);

// The slider's accessible description, whose step is "0,001 mal 10 hoch
// minus 12" with `separator` ",".
std::string SliderDescription(std::string_view language, std::string_view separator);

// The note for a start value `value` (as given) outside the slider's range,
// whose ends it names as period derivatives ("1,003E-12 bis 4,003E-12").
std::string OutOfRangeNote(std::string_view language, std::string_view value,
                           std::string_view separator);

// The line that says which preset was left out and why, in `language`, as
// both editions write it: what it quotes of the name and value readable and
// short (model::ShownText), the slider's ends in `separator`.
std::string PresetNote(std::string_view language, const model::IgnoredPreset& ignored,
                       std::string_view separator);

}  // namespace number_texts
