// The program's texts, one catalogue per language: each a file
// texts/catalogues/<language>.json of keys and UTF-8 texts, compiled in at build
// time. German is the program's own language and has every text.
//
// Standard C++ only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

inline constexpr std::string_view kDefaultLanguage = "de";

// The languages that have a catalogue, the default first.
const std::vector<std::string_view>& Languages();

// Whether `language` has a catalogue.
bool Has(std::string_view language);

// The language of `tag` ("en-US", "pt_BR", "de") that has a catalogue, by
// its primary language; empty when there is none.
std::string_view Match(const std::string& tag);

// The first of `wanted` (the user's languages in order of preference, as
// tags such as "en-US", "fr" or "pt_BR") whose language has a catalogue: a
// tag counts by its primary language. With none, the default language.
std::string_view Choose(const std::vector<std::string>& wanted);

// The keys `language`'s catalogue has, in the order of its file.
std::vector<std::string_view> Keys(std::string_view language);

// The text of `key` in `language`; where that catalogue lacks it, or there is
// no such catalogue, the default language's; where that lacks it too, empty.
std::string_view Text(std::string_view language, std::string_view key);

// `pattern` with %1, %2 ... replaced by `args` in order, in one pass (a "%2"
// inside the first argument stays as it is); a % with no argument of its
// number stays too.
std::string Format(std::string_view pattern, const std::vector<std::string>& args);

// The text of `key` in `language` (as Text), formatted with `args`.
std::string Text(std::string_view language, std::string_view key,
                 const std::vector<std::string>& args);

}  // namespace catalogue
