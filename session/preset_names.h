// The names the presets' choices have (the words of --view chart and
// ?profile=projector), for what crosses from the module to the page's
// script: a choice goes by its name, never by a number both sides would
// have to agree on.
//
// Standard C++ only.
#pragma once

#include <optional>
#include <string_view>

#include "presets.h"

namespace session {

constexpr std::string_view ViewName(model::StartView view) {
  return view == model::StartView::kChart ? "chart" : "info";
}

constexpr std::string_view ProfileName(model::ColourProfile profile) {
  return profile == model::ColourProfile::kProjector ? "projector" : "standard";
}

constexpr std::string_view FitName(bool shown) { return shown ? "on" : "off"; }

constexpr std::string_view AnswerName(model::Answer answer) {
  return answer == model::Answer::kHidden ? "hidden" : "shown";
}

// The profile of `name`; none for a name no profile has.
constexpr std::optional<model::ColourProfile> ProfileNamed(std::string_view name) {
  for (const model::ColourProfile profile :
       {model::ColourProfile::kStandard, model::ColourProfile::kProjector})
    if (ProfileName(profile) == name) return profile;
  return std::nullopt;
}

}  // namespace session
