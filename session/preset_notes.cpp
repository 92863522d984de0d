/*
 * Turns each preset that was left out into a sentence from the catalogue, the fault choosing the
 * template. PresetNotes walks the list and calls PresetNote for each entry, which hands a value
 * beyond the slider's ends on to OutOfRangeNote.
 */
#include "preset_notes.h"

#include "catalogue.h"
#include "curve_model.h"
#include "value_text.h"

namespace session {

// Puts `value` in as it comes, so a caller that wants it shortened does that first, as PresetNote
// does.
std::string OutOfRangeNote(std::string_view language, std::string_view value,
                           std::string_view separator) {
  return catalogue::Text(
      language, "preset.out_of_range",
      {std::string(value), model::ValueText(model::Pdot(model::kMinPosition), separator),
       model::ValueText(model::Pdot(model::kMaxPosition), separator)});
}

std::string PresetNote(std::string_view language, const model::IgnoredPreset& ignored,
                       std::string_view separator) {
  const std::string name = model::ShownText(ignored.name);
  const std::string value = model::ShownText(ignored.value);
  switch (ignored.fault) {
    case model::PresetFault::kUnknownName:
      return catalogue::Text(language, "preset.unknown_name", {name});
    case model::PresetFault::kBadValue:
      return catalogue::Text(language, "preset.bad_value", {value, name});
    case model::PresetFault::kOutOfRange:
      return OutOfRangeNote(language, value, separator);
    case model::PresetFault::kMissingValue:
      return catalogue::Text(language, "preset.missing_value", {name});
  }
  // Reached only for a fault with no case above. PresetNotes would still append the empty note, so
  // a new fault needs its own case.
  return {};
}

std::vector<std::string> PresetNotes(std::string_view language,
                                     const std::vector<model::IgnoredPreset>& ignored,
                                     const std::optional<std::string>& unknown_language,
                                     std::string_view separator) {
  std::vector<std::string> notes;
  for (const model::IgnoredPreset& entry : ignored)
    notes.push_back(PresetNote(language, entry, separator));
  if (unknown_language)
    notes.push_back(catalogue::Text(language, "preset.unknown_language", {*unknown_language}));
  return notes;
}

}  // namespace session
