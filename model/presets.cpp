#include "presets.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "curve_model.h"

namespace model {
namespace {

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Leading zeros never count, in a position, a mantissa or an exponent:
// "0002423" is 2423 as "2423" is.
std::string_view WithoutLeadingZeros(std::string_view digits) {
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  return digits;
}

// Positions beyond this many significant digits are out of range anyway,
// and a string of them must not overflow anything on the way.
constexpr std::size_t kMostPositionDigits = 7;

// The whole number of `digits` (at most kMostPositionDigits of them).
long long WholeNumber(std::string_view digits) {
  long long number = 0;
  for (char c : digits) number = number * 10 + (c - '0');
  return number;
}

// A period derivative such as 2.423E-12 as a slider position, worked out on
// its decimal digits: digits, at most one decimal mark ('.' or ','), then e
// or E and a signed whole exponent of at most three digits; nothing else, so
// that "inf", hexadecimal or a trailing word never pass. No floating point
// and no C library: its locale (a comma in German, once Qt has set it from
// the environment) decides nothing, and a value on a true half of a step
// rounds up, as written.
std::optional<long long> ScientificPosition(std::string_view text, bool& out_of_range) {
  const std::size_t e = text.find_first_of("eE");
  if (e == std::string_view::npos || e == 0) return std::nullopt;
  const std::string_view mantissa = text.substr(0, e);
  std::string_view exponent = text.substr(e + 1);
  std::string digits;
  std::size_t before_mark = std::string::npos;
  for (char c : mantissa) {
    if (c == ',' || c == '.') {
      if (before_mark != std::string::npos) return std::nullopt;
      before_mark = digits.size();
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      digits += c;
    } else {
      return std::nullopt;
    }
  }
  if (digits.empty()) return std::nullopt;
  if (before_mark == std::string::npos) before_mark = digits.size();
  bool negative = false;
  if (!exponent.empty() && (exponent[0] == '-' || exponent[0] == '+')) {
    negative = exponent[0] == '-';
    exponent.remove_prefix(1);
  }
  if (!AllDigits(exponent)) return std::nullopt;
  exponent = WithoutLeadingZeros(exponent);
  if (exponent.size() > 3) return std::nullopt;
  const long long power = (negative ? -1 : 1) * WholeNumber(exponent);

  // Positions are thousandths of 10^-12 s/s: the number times 10^15, whose
  // whole part is the digits before the point moved `shift` places on.
  const long long shift = static_cast<long long>(before_mark) + power + 15;
  std::string whole;
  int next = 0;  // the first digit after the point, which rounds
  if (shift > 0) {
    const std::size_t taken = std::min<std::size_t>(digits.size(), static_cast<std::size_t>(shift));
    whole = WithoutLeadingZeros(std::string_view(digits).substr(0, taken));
    // Zeros standing in for digits not written, once a digit is nonzero.
    const std::size_t padding = static_cast<std::size_t>(shift) - taken;
    if (whole != "0" && whole.size() + padding > kMostPositionDigits) {
      out_of_range = true;
      return std::nullopt;
    }
    if (whole != "0") whole.append(padding, '0');
    if (taken < digits.size()) next = digits[taken] - '0';
  } else {
    whole = "0";
    if (shift == 0) next = digits[0] - '0';
  }
  if (whole.size() > kMostPositionDigits) {
    out_of_range = true;
    return std::nullopt;
  }
  return WholeNumber(whole) + (next >= 5 ? 1 : 0);
}

}  // namespace

std::optional<int> ParseStartValue(const std::string& text, bool& out_of_range) {
  out_of_range = false;
  long long position = 0;
  if (AllDigits(text)) {
    const std::string_view digits = WithoutLeadingZeros(text);
    if (digits.size() > kMostPositionDigits) {
      out_of_range = true;
      return std::nullopt;
    }
    position = WholeNumber(digits);
  } else if (const std::optional<long long> steps = ScientificPosition(text, out_of_range)) {
    position = *steps;
  } else {
    return std::nullopt;
  }
  if (position < kMinPosition || position > kMaxPosition) {
    out_of_range = true;
    return std::nullopt;
  }
  return static_cast<int>(position);
}

namespace {

// Characters that turn the direction of the text after them or break its
// line without being seen: a value could make a note read backwards.
bool IsInvisibleFormatting(unsigned code) {
  return code == 0x200E || code == 0x200F || (code >= 0x2028 && code <= 0x202E) ||
         (code >= 0x2066 && code <= 0x2069) || code == 0xFEFF;
}

}  // namespace

std::string ShownText(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const auto escaped = [](std::string& out, const char* prefix, unsigned value, int digits) {
    out += prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHex[(value >> shift) & 15];
  };
  std::string shown;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++characters) {
    if (characters == kShownCharacters) {
      shown += "\xE2\x80\xA6";  // …
      break;
    }
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    // The length of a well-formed UTF-8 sequence starting here, or 0.
    std::size_t length = lead < 0x80                   ? 1
                         : lead >= 0xC2 && lead < 0xE0 ? 2
                         : lead >= 0xE0 && lead < 0xF0 ? 3
                         : lead >= 0xF0 && lead < 0xF5 ? 4
                                                       : 0;
    if (length > text.size() - i) length = 0;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) length = 0;
    unsigned code = 0;
    if (length == 1) {
      code = lead;
    } else if (length > 1) {
      code = lead & (0x7F >> length);
      for (std::size_t k = 1; k < length; ++k)
        code = code << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
      // Overlong forms, surrogates and code points beyond Unicode are no
      // characters.
      static constexpr unsigned kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
      if (code < kLeast[length] || (code >= 0xD800 && code < 0xE000) || code > 0x10FFFF) length = 0;
    }
    if (length == 0) {
      escaped(shown, "\\x", lead, 2);
      ++i;
    } else if (code < 0x20 || code == 0x7F) {
      escaped(shown, "\\x", code, 2);
      ++i;
    } else if ((code >= 0x80 && code < 0xA0) || IsInvisibleFormatting(code)) {
      escaped(shown, "\\u", code, 4);
      i += length;
    } else {
      shown.append(text, i, length);
      i += length;
    }
  }
  return shown;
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
    if (name != "lang" && name != "view" && name != "value" && name != "profile" && name != "fit" &&
        name != "answer") {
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
    } else if (name == "answer") {
      if (value == "shown")
        presets.answer = Answer::kShown;
      else if (value == "hidden")
        presets.answer = Answer::kHidden;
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
