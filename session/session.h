// One student's session, the same in both editions: what the slider, the
// presets, the language, the colour profile, the fit display and the
// user's decimal separator are, and everything the student sees or hears
// that follows from them. The desktop's window and the page's module are
// views of it: they forward what happened (the slider moved, the separator
// changed) and show what it puts out. Each change works out the outputs it
// touches once, then tells every listener which kinds changed.
//
// Standard C++ only, UTF-8.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "answer_check.h"
#include "fit_deviation.h"
#include "presets.h"

namespace session {

// What a change touched, as bits of a listener's `changes`.
enum Change : unsigned {
  kPosition = 1u << 0,   // the student moved the slider: a redraw follows
  kStart = 1u << 1,      // a start's presets: position, view, profile, fit display, notes
  kSeparator = 1u << 2,  // every decimal number in its texts
  kLanguage = 1u << 3,   // every word in its texts
  kProfile = 1u << 4,    // the palette the views draw in
  kFit = 1u << 5,        // the fit display switched on or off
  kAnswer = 1u << 6,     // a hidden answer checked, or hidden again
};

// A teacher's start, read from the command line or the page's address.
struct Start {
  model::Presets presets;
  std::vector<model::IgnoredPreset> ignored;
};

class Session {
 public:
  using Listener = std::function<void(const Session& session, unsigned changes)>;

  explicit Session(std::string language = "de", std::string separator = ".");

  // Every change from now on, after its outputs are worked out.
  void Listen(Listener listener);

  // --- What happens --------------------------------------------------------

  // The slider at `position`, clamped to its range; false (and nothing
  // told) when it was there already.
  bool SetPosition(int position);
  // Back to the start's position, as at "Neu starten"; told as a move.
  void Restart();
  void SetSeparator(std::string separator);
  // The user's languages have changed (or the page chose one): the
  // language is the preset's, where it has a catalogue, else the first of
  // `user_languages` that has one, German where none.
  void ChooseLanguage(const std::vector<std::string>& user_languages);
  void SetProfile(model::ColourProfile profile);
  void ShowFit(bool shown);
  // A teacher's start: the language chosen as ChooseLanguage does, the
  // slider at the preset position (told as a start, not a move), and the
  // profile and fit display where the presets name them.
  void ApplyStart(const Start& start, const std::vector<std::string>& user_languages);
  // With the answer hidden: "Prüfen" checks the slider's value against the
  // measured points and shows what was hidden; "Nochmal" hides it again
  // and puts the slider back to its start. Each is told as kAnswer (and a
  // move, when the slider moved); with the answer shown they do nothing.
  void Check();
  void TryAgain();

  // --- The state -----------------------------------------------------------

  int position() const { return position_; }
  int start_position() const { return start_position_; }
  const std::string& language() const { return language_; }
  const std::string& separator() const { return separator_; }
  model::ColourProfile profile() const { return profile_; }
  bool fit_shown() const { return fit_shown_; }
  const model::Presets& presets() const { return start_.presets; }
  // The teacher hid the literature value and the printed prediction.
  bool answer_hidden() const { return start_.presets.answer == model::Answer::kHidden; }
  // The student has checked a value since the answer was last hidden.
  bool checked() const { return checked_; }
  // Whether the literature value and the printed prediction (its curve and
  // label on the chart) are to be seen: always, unless the answer is hidden
  // and not checked.
  bool answer_shown() const { return !answer_hidden() || checked_; }

  // --- What follows from it ----------------------------------------------

  // The value box's text, "2,423E-12".
  const std::string& value_text() const { return value_text_; }
  // The value with its unit, in words.
  const std::string& spoken_value() const { return spoken_value_; }
  // How far the curve lies from the measured points, in words.
  const std::string& spoken_deviation() const { return spoken_deviation_; }
  // The slider's whole spoken text: the value, then the deviation.
  const std::string& slider_spoken_text() const { return slider_spoken_text_; }
  // The slider's accessible description, its step in the separator.
  const std::string& slider_description() const { return slider_description_; }
  // The literature value's label beside the value box, whole.
  const std::string& literature_label() const { return literature_label_; }
  const model::FitDeviation& fit() const { return fit_; }
  // What the chart shows, in words: with or without the printed prediction.
  const std::string& chart_description() const { return chart_description_; }
  // The check's result, one line each, and the same as a screen reader
  // says it; empty until checked. It follows the slider while it stands.
  const std::vector<std::string>& check_lines() const { return check_.lines; }
  const std::string& check_spoken() const { return check_.spoken; }
  // The preset notes, one line each, in the language and the separator.
  const std::vector<std::string>& notes() const { return notes_; }

  // The fit display's outputs; empty while it is not shown.
  // The deviation as the panel shows it ("0,15 s"), and in words.
  const std::string& fit_number() const { return fit_number_; }
  const std::string& fit_spoken() const { return fit_spoken_; }
  // Each measured point's residual in seconds, in order of the years.
  const std::vector<double>& residuals() const { return residuals_; }
  // The residual view described for a screen reader.
  const std::string& residual_description() const { return residual_description_; }

 private:
  void WorkOut(unsigned changes);
  void Tell(unsigned changes);

  int position_;
  int start_position_;
  std::string language_;
  std::string separator_;
  model::ColourProfile profile_ = model::ColourProfile::kStandard;
  bool fit_shown_ = false;
  bool checked_ = false;
  Start start_;
  std::optional<std::string> unknown_language_;  // a preset language without a catalogue
  std::vector<std::string> user_languages_;

  std::vector<model::MeasuredPoint> measured_;
  std::string value_text_;
  std::string spoken_value_;
  std::string spoken_deviation_;
  std::string slider_spoken_text_;
  std::string slider_description_;
  std::string literature_label_;
  model::FitDeviation fit_;
  std::vector<std::string> notes_;
  std::string chart_description_;
  std::optional<answer_check::BestFit> best_;  // worked out at the first check
  answer_check::Result check_;
  std::string fit_number_;
  std::string fit_spoken_;
  std::vector<double> residuals_;
  std::string residual_description_;

  std::vector<Listener> listeners_;
};

}  // namespace session
