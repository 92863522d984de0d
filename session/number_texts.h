// The catalogue texts that carry a decimal number, with the number written
// in the user's decimal separator rather than in the language's: the
// language governs the words, the user's number format governs the numbers
// (as operating systems keep LC_MESSAGES apart from LC_NUMERIC), so that a
// German under English words, or an English reader under a German region,
// sees one decimal mark on the screen: the value box's. Each number is
// written by model::ValueText, as the value box writes its own. The preset
// notes' numbers are written the same way (preset_notes.h).
//
// Standard C++ only, UTF-8; the window and the browser edition both take
// these texts from here.
#pragma once

#include <string>
#include <string_view>

namespace number_texts {

// The literature value on the panel: "Literaturwert: dP/dt = 2,423E-12".
std::string LiteratureLabel(std::string_view language, std::string_view separator);

// The slider's accessible description, whose step is "0,001 mal 10 hoch
// minus 12" with `separator` ",".
std::string SliderDescription(std::string_view language, std::string_view separator);

}  // namespace number_texts
