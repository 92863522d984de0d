/*
 * Writes each decimal number with model::ValueText in the caller's separator, then has
 * catalogue::Text put it into the language's sentence as %1, %2 and so on. The two choices
 * therefore stay independent. PresetNote picks the sentence by fault and leaves range faults to
 * OutOfRangeNote.
 */
#include "number_texts.h"

#include "catalogue.h"
#include "curve_model.h"
#include "value_text.h"
#include "window_description.h"

namespace number_texts {

std::string LiteratureLabel(std::string_view language, std::string_view separator) {
  return catalogue::Text(language, "Label2.caption",
                         {model::ValueText(model::kLiteraturePdot, separator)});
}

// The divisor is 1000.0 so that an integer small change keeps its fraction: a change of 1 gives
// 0.001, where 1 / 1000 would give 0.
std::string SliderDescription(std::string_view language, std::string_view separator) {
  // A position is a thousandth of 10^-12 s/s.
  const double step = window_description::kSliderSmallChange / 1000.0;
  return catalogue::Text(language, "ScrollBar1.description", {model::ValueText(step, separator)});
}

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
      // Here the value is %1 and the name %2.
      return catalogue::Text(language, "preset.bad_value", {value, name});
    case model::PresetFault::kOutOfRange:
      return OutOfRangeNote(language, value, separator);
    case model::PresetFault::kMissingValue:
      return catalogue::Text(language, "preset.missing_value", {name});
  }
  // Reached only when the fault is none of the cases above; the note is then empty.
  return {};
}

}  // namespace number_texts
