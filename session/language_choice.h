// The language a start speaks, as both editions choose it: the teacher's
// preset first, where its language has a catalogue, then the user's
// languages in order (the system's on the desktop; on the page, the
// language the page chose from the browser's before its first paint),
// German where none has one.
//
// Standard C++ only.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace session {

struct LanguageChoice {
  std::string language;         // a language with a catalogue
  bool preset_unknown = false;  // a preset was given whose language has none
};

LanguageChoice ChooseLanguage(const std::optional<std::string>& preset,
                              const std::vector<std::string>& user_languages);

}  // namespace session
