#include "catalogue.h"

#include <algorithm>

namespace catalogue {
namespace {

struct Entry {
  std::string_view language;
  std::string_view key;
  std::string_view text;
};

// Made at configure time from texts/catalogues/*.json.
constexpr Entry kEntries[] = {
#include "catalogue_entries.inc"
};

}  // namespace

const std::vector<std::string_view>& Languages() {
  static const std::vector<std::string_view> languages = [] {
    std::vector<std::string_view> found{kDefaultLanguage};
    for (const Entry& entry : kEntries)
      if (std::find(found.begin(), found.end(), entry.language) == found.end())
        found.push_back(entry.language);
    return found;
  }();
  return languages;
}

bool Has(std::string_view language) {
  const auto& all = Languages();
  return std::find(all.begin(), all.end(), language) != all.end();
}

std::string_view Match(const std::string& tag) {
  std::string primary = tag.substr(0, tag.find_first_of("-_."));
  for (char& c : primary)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  for (std::string_view language : Languages())
    if (language == primary) return language;
  return {};
}

std::string_view Choose(const std::vector<std::string>& wanted) {
  for (const std::string& tag : wanted)
    if (const std::string_view language = Match(tag); !language.empty()) return language;
  return kDefaultLanguage;
}

std::vector<std::string_view> Keys(std::string_view language) {
  std::vector<std::string_view> keys;
  for (const Entry& entry : kEntries)
    if (entry.language == language) keys.push_back(entry.key);
  return keys;
}

std::string_view Text(std::string_view language, std::string_view key) {
  for (std::string_view wanted : {language, kDefaultLanguage})
    for (const Entry& entry : kEntries)
      if (entry.language == wanted && entry.key == key) return entry.text;
  return {};
}

std::string Format(std::string_view pattern, const std::vector<std::string>& args) {
  std::string result;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const int n = next >= '1' && next <= '9' ? next - '0' : -1;
    if (pattern[i] == '%' && n >= 1 && std::size_t(n) <= args.size()) {
      result += args[std::size_t(n) - 1];
      ++i;
    } else {
      result += pattern[i];
    }
  }
  return result;
}

std::string Text(std::string_view language, std::string_view key,
                 const std::vector<std::string>& args) {
  return Format(Text(language, key), args);
}

}  // namespace catalogue
