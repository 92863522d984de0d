/*
 * Tries the preset against the catalogues first and falls back to the user's languages, keeping
 * note of a preset that was given but matched none.
 */
#include "language_choice.h"

#include "catalogue.h"

namespace session {

LanguageChoice ChooseLanguage(const std::optional<std::string>& preset,
                              const std::vector<std::string>& user_languages) {
  LanguageChoice choice;
  choice.preset_unknown = preset && catalogue::Match(*preset).empty();
  if (preset && !choice.preset_unknown) {
    choice.language = std::string(catalogue::Match(*preset));
    return choice;
  }
  choice.language = std::string(catalogue::Choose(user_languages));
  return choice;
}

}  // namespace session
