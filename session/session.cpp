/*
 * Keeps the student's state and derives from it the texts and numbers the views show. A change is
 * stored first, then WorkOut brings the outputs up to date, then Tell passes the change bits on,
 * so a listener finds finished outputs when it is called. SetProfile goes straight to Tell, since
 * no output here depends on the palette. The measured points are loaded once, in the constructor,
 * and stay the same for the session's life.
 */
#include "session.h"

#include <algorithm>
#include <utility>

#include "catalogue.h"
#include "chart_description.h"
#include "chart_points.h"
#include "curve_model.h"
#include "fit_display.h"
#include "language_choice.h"
#include "number_texts.h"
#include "preset_notes.h"
#include "residual_picture.h"
#include "spoken_sentences.h"
#include "value_text.h"
#include "window_description.h"

namespace session {
namespace {

// The residual view's size, on which its marks stand on or off the scale.
constexpr window_description::Rect kResidualView = window_description::FindFit("Image3").rect;

// Lays the marks out at the size of the real view and counts the flagged ones, so the spoken count
// follows the rule of the picture.
int OffScale(const std::vector<double>& residuals) {
  const std::vector<overlay::ResidualMark> marks =
      overlay::ResidualMarks(residuals, kResidualView.width, kResidualView.height);
  return int(std::count_if(marks.begin(), marks.end(),
                           [](const overlay::ResidualMark& mark) { return mark.off_scale; }));
}

}  // namespace

Session::Session(std::string language, std::string separator)
    : position_(model::kMinPosition),
      start_position_(model::kMinPosition),
      language_(std::move(language)),
      separator_(std::move(separator)),
      measured_(model::ChartMeasuredPoints()) {
  WorkOut(kStart | kSeparator | kLanguage);
}

void Session::Listen(Listener listener) { listeners_.push_back(std::move(listener)); }

// A listener must not add another through Listen while it is being called: the vector could
// reallocate under this loop.
void Session::Tell(unsigned changes) {
  for (const Listener& listener : listeners_) listener(*this, changes);
}

bool Session::SetPosition(int position) {
  // Clamped before the comparison, so a request beyond the end at which the slider already stands
  // counts as no move.
  position = std::clamp(position, model::kMinPosition, model::kMaxPosition);
  if (position == position_) return false;
  position_ = position;
  WorkOut(kPosition);
  Tell(kPosition);
  return true;
}

void Session::Restart() {
  if (position_ == start_position_) return;
  position_ = start_position_;
  WorkOut(kPosition);
  Tell(kPosition);
}

void Session::SetSeparator(std::string separator) {
  if (separator == separator_) return;
  separator_ = std::move(separator);
  WorkOut(kSeparator);
  Tell(kSeparator);
}

void Session::ChooseLanguage(const std::vector<std::string>& user_languages) {
  user_languages_ = user_languages;
  const LanguageChoice choice = session::ChooseLanguage(start_.presets.language, user_languages);
  // Cleared first, so that a name from an earlier choice does not stay in the notes, which WorkOut
  // rebuilds below.
  unknown_language_.reset();
  if (choice.preset_unknown) unknown_language_ = start_.presets.language;
  language_ = choice.language;
  WorkOut(kLanguage);
  Tell(kLanguage);
}

void Session::SetProfile(model::ColourProfile profile) {
  // Told even when it stays: a view may lay its palette out again.
  profile_ = profile;
  Tell(kProfile);
}

void Session::ShowFit(bool shown) {
  if (shown == fit_shown_) return;
  fit_shown_ = shown;
  WorkOut(kFit);
  Tell(kFit);
}

void Session::ApplyStart(const Start& start, const std::vector<std::string>& user_languages) {
  start_ = start;
  user_languages_ = user_languages;
  const LanguageChoice choice = session::ChooseLanguage(start_.presets.language, user_languages);
  language_ = choice.language;
  unknown_language_.reset();
  if (choice.preset_unknown) unknown_language_ = start_.presets.language;
  // The preset also becomes the place to which Restart and TryAgain return.
  start_position_ = position_ = start_.presets.position.value_or(model::kMinPosition);
  checked_ = false;
  if (start_.presets.profile) profile_ = *start_.presets.profile;
  if (start_.presets.fit) fit_shown_ = *start_.presets.fit;
  WorkOut(kStart | kLanguage);
  // Told once with all bits together: 2 | 8 = 10 for a start alone, 10 | 16 | 32 = 58 when it also
  // presets the profile and the fit display.
  Tell(kStart | kLanguage | (start_.presets.profile ? kProfile : 0u) |
       (start_.presets.fit ? kFit : 0u));
}

void Session::Check() {
  if (!answer_hidden() || checked_) return;
  // The search over all positions runs once, as the points do not change. It must come before
  // WorkOut, which dereferences best_ as soon as checked_ is set.
  if (!best_) best_ = answer_check::BestPosition(measured_);
  checked_ = true;
  WorkOut(kAnswer);
  Tell(kAnswer);
}

void Session::TryAgain() {
  if (!answer_hidden() || !checked_) return;
  checked_ = false;
  // Compared before the position is put back, or the move would go unnoticed. Listeners get one
  // call, with 64 | 1 = 65 if the slider moved and 64 if not.
  const bool moved = position_ != start_position_;
  position_ = start_position_;
  WorkOut(kAnswer | (moved ? kPosition : 0u));
  Tell(kAnswer | (moved ? kPosition : 0u));
}

void Session::WorkOut(unsigned changes) {
  const bool words = changes & (kSeparator | kLanguage | kStart);
  if (words) {
    literature_label_ = number_texts::LiteratureLabel(language_, separator_);
    slider_description_ = number_texts::SliderDescription(language_, separator_);
    notes_ = PresetNotes(language_, start_.ignored, unknown_language_, separator_);
  }
  if (words || (changes & kAnswer))
    chart_description_ = chart_description::ChartDescription(language_, answer_shown());
  const double pdot = model::Pdot(position_);
  const int count = int(measured_.size());
  // The deviation depends on the position alone, so a change of words or separator keeps it. It
  // has to precede the spoken texts and the check below, which read it.
  if (changes & (kPosition | kStart)) fit_ = model::Deviation(position_, measured_);
  value_text_ = model::ValueText(pdot, separator_);
  spoken_value_ = spoken_sentences::Value(language_, pdot, separator_);
  spoken_deviation_ = spoken_sentences::Deviation(language_, fit_, count, separator_);
  slider_spoken_text_ = spoken_sentences::SliderText(language_, spoken_value_, spoken_deviation_);
  if (checked_)
    check_ = answer_check::Check(language_, position_, fit_, *best_, count, separator_);
  else
    check_ = {};

  // Without the fit display the work ends here, so outputs that do not belong to it must be worked
  // out above this return.
  if (!fit_shown_) {
    fit_number_.clear();
    fit_spoken_.clear();
    residuals_.clear();
    residual_description_.clear();
    return;
  }
  const std::string digits = model::DeviationNumber(fit_.rms, separator_);
  fit_number_ = catalogue::Text(language_, "fit.seconds", {digits});
  fit_spoken_ = catalogue::Text(language_, "fit.seconds_spoken", {digits});
  // Switching the display off emptied the list, so kFit fills it again; a new language or
  // separator reuses the numbers and only rewrites the description.
  if (changes & (kPosition | kStart | kFit) || residuals_.empty())
    residuals_ = model::Residuals(position_, measured_);
  residual_description_ =
      catalogue::Text(language_, "fit.residuals_description",
                      {std::to_string(residuals_.size()), std::to_string(fit_.above),
                       std::to_string(fit_.below), std::to_string(OffScale(residuals_))});
}

}  // namespace session
