// What a teacher can hand out as a start: the same names as command-line
// options of the desktop program (--view chart) and as parameters of the
// page's address (?view=chart). A value that is not understood is never an
// error: it is left out, noted, and the default stands.
//
// Standard C++ only; the words of the notes are the caller's.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace model {

enum class StartView { kInformation, kChart };

// The colour profile: the window's own look, or the light one made for a
// projector.
enum class ColourProfile { kStandard, kProjector };

// Whether the literature value and the printed prediction stand on the
// chart from the start, or stay hidden until the student checks a value.
enum class Answer { kShown, kHidden };

struct Presets {
  std::optional<std::string> language;  // as given, e.g. "en" or "en-GB"
  std::optional<StartView> view;
  std::optional<int> position;  // the slider's start position
  std::optional<ColourProfile> profile;
  std::optional<bool> fit;  // whether the numbers behind the fit are shown
  std::optional<Answer> answer;
};

// Why a preset was left out.
enum class PresetFault {
  kUnknownName,   // no such preset
  kBadValue,      // the preset's value is not one it takes
  kOutOfRange,    // a start value outside the slider's range
  kMissingValue,  // a name with no value
};

struct IgnoredPreset {
  std::string name;
  std::string value;
  PresetFault fault;
};

// The presets in `given` (name and value pairs, in order; a later one wins),
// and, in `ignored`, each pair that was left out and why.
Presets ParsePresets(const std::vector<std::pair<std::string, std::string>>& given,
                     std::vector<IgnoredPreset>& ignored);

// A start value: a slider position, 1003 to 4003 ("2423"), or a period
// derivative in s/s with either decimal mark ("2.423E-12", "2,0e-12"),
// rounded to the slider's step. Empty for what is neither, and `out_of_range`
// set for a number the slider cannot reach.
std::optional<int> ParseStartValue(const std::string& text, bool& out_of_range);

// A name or value as a note may quote it: every control character (a NUL,
// a line feed, an escape that a terminal would act on, C1 controls too) and
// every byte that is not UTF-8 written visibly as \xNN or \uNNNN, and a text
// longer than kShownCharacters characters cut there and ended with "…". So
// a note is never cut short, never moves a terminal's cursor, and never
// echoes two megabytes.
inline constexpr std::size_t kShownCharacters = 40;
std::string ShownText(const std::string& text);

// Whether `text` has the shape of a language tag ("de", "en-US", "pt_BR").
bool IsLanguageTag(const std::string& text);

}  // namespace model
