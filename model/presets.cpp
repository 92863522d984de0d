#include "presets.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "curve_model.h"

namespace model {
namespace {

bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// A decimal number with an exponent, such as 2.423E-12: digits, at most one
// decimal mark, then e or E and a signed whole exponent. Nothing else, so
// that "inf", hexadecimal or a trailing word never pass.
std::optional<double> ScientificNumber(std::string text) {
  const std::size_t e = text.find_first_of("eE");
  if (e == std::string::npos || e == 0) return std::nullopt;
  std::string mantissa = text.substr(0, e), exponent = text.substr(e + 1);
  int marks = 0;
  for (char& c : mantissa) {
    if (c == ',' || c == '.') {
      c = '.';
      ++marks;
    } else if (!std::isdigit(static_cast<unsigned char>(c))) {
      return std::nullopt;
    }
  }
  if (marks > 1 || mantissa == ".") return std::nullopt;
  if (!exponent.empty() && (exponent[0] == '-' || exponent[0] == '+')) exponent.erase(0, 1);
  if (!AllDigits(exponent) || exponent.size() > 3) return std::nullopt;
  // strtod reads the full stop in the "C" locale, which a program keeps
  // unless it sets another.
  return std::strtod((mantissa + "e" + text.substr(e + 1)).c_str(), nullptr);
}

}  // namespace

std::optional<int> ParseStartValue(const std::string& text, bool& out_of_range) {
  out_of_range = false;
  long long position = 0;
  if (AllDigits(text)) {
    if (text.size() > 6) {
      out_of_range = true;
      return std::nullopt;
    }
    // Not std::stoll: its exceptions would bring the C library's stderr
    // into the browser edition's module, which has no files.
    position = std::strtoll(text.c_str(), nullptr, 10);
  } else if (const std::optional<double> pdot = ScientificNumber(text)) {
    // Positions are thousandths of 10^-12 s/s.
    const double steps = *pdot * 1e15;
    if (!(steps >= kMinPosition - 0.5 && steps < kMaxPosition + 0.5)) {
      out_of_range = true;
      return std::nullopt;
    }
    position = std::llround(steps);
  } else {
    return std::nullopt;
  }
  if (position < kMinPosition || position > kMaxPosition) {
    out_of_range = true;
    return std::nullopt;
  }
  return static_cast<int>(position);
}

bool IsLanguageTag(const std::string& text) {
  // A primary subtag of two or three letters, then subtags of one to eight
  // letters and digits, each after a '-' or '_'.
  std::size_t start = 0;
  for (bool primary = true;; primary = false) {
    std::size_t end = text.find_first_of("-_", start);
    if (end == std::string::npos) end = text.size();
    const std::size_t length = end - start;
    if (primary ? length < 2 || length > 3 : length < 1 || length > 8) return false;
    for (std::size_t i = start; i < end; ++i) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      if (primary ? !std::isalpha(c) : !std::isalnum(c)) return false;
    }
    if (end == text.size()) return true;
    start = end + 1;
  }
}

Presets ParsePresets(const std::vector<std::pair<std::string, std::string>>& given,
                     std::vector<IgnoredPreset>& ignored) {
  Presets presets;
  for (const auto& pair : given) {
    // Named copies: clang 14 cannot capture a structured binding.
    const std::string& name = pair.first;
    const std::string& value = pair.second;
    const auto leave_out = [&](PresetFault fault) { ignored.push_back({name, value, fault}); };
    if (name != "lang" && name != "view" && name != "value" && name != "profile" && name != "fit") {
      leave_out(PresetFault::kUnknownName);
    } else if (value.empty()) {
      leave_out(PresetFault::kMissingValue);
    } else if (name == "lang") {
      if (IsLanguageTag(value))
        presets.language = value;
      else
        leave_out(PresetFault::kBadValue);
    } else if (name == "view") {
      if (value == "info")
        presets.view = StartView::kInformation;
      else if (value == "chart")
        presets.view = StartView::kChart;
      else
        leave_out(PresetFault::kBadValue);
    } else if (name == "profile") {
      if (value == "standard")
        presets.profile = ColourProfile::kStandard;
      else if (value == "projector")
        presets.profile = ColourProfile::kProjector;
      else
        leave_out(PresetFault::kBadValue);
    } else if (name == "fit") {
      if (value == "on")
        presets.fit = true;
      else if (value == "off")
        presets.fit = false;
      else
        leave_out(PresetFault::kBadValue);
    } else {
      bool out_of_range = false;
      if (const std::optional<int> position = ParseStartValue(value, out_of_range))
        presets.position = *position;
      else
        leave_out(out_of_range ? PresetFault::kOutOfRange : PresetFault::kBadValue);
    }
  }
  return presets;
}

}  // namespace model
