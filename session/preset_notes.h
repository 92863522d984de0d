// The lines that say which of a teacher's presets were left out and why,
// as both editions write them (on standard error and under the window's
// controls; on the page, in its status line): what they quote of a name
// or value readable and short (model::ShownText), the slider's ends in the
// user's decimal separator.
//
// Standard C++ only, UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "presets.h"

namespace session {

// The note for one preset left out, in `language`.
std::string PresetNote(std::string_view language, const model::IgnoredPreset& ignored,
                       std::string_view separator);

// The note for a start value `value` (as given) outside the slider's range,
// whose ends it names as period derivatives ("1,003E-12 bis 4,003E-12").
std::string OutOfRangeNote(std::string_view language, std::string_view value,
                           std::string_view separator);

// Every note of a start, in order: one for each of `ignored`, then one for
// a language preset `unknown_language` that has no catalogue, if any.
std::vector<std::string> PresetNotes(std::string_view language,
                                     const std::vector<model::IgnoredPreset>& ignored,
                                     const std::optional<std::string>& unknown_language,
                                     std::string_view separator);

}  // namespace session
