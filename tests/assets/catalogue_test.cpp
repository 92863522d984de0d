// The text catalogues against the window description: every caption the
// description names exists in the program's own language, every further
// catalogue translates only texts that exist, and a text missing from a
// catalogue falls back to German.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "catalogue.h"
#include "window_description.h"

namespace {

namespace wd = window_description;

std::set<std::string> DescribedKeys() {
  std::set<std::string> keys{std::string(wd::kCaption)};
  for (const auto& controls : {std::span<const wd::Control>(wd::kControls),
                               std::span<const wd::Control>(wd::kFitControls)})
    for (const wd::Control& control : controls)
      if (!control.text.empty()) keys.insert(std::string(control.text));
  return keys;
}

TEST(CatalogueTest, GermanHasEveryDescribedCaption) {
  const std::set<std::string> keys = DescribedKeys();
  ASSERT_GE(keys.size(), 8u);
  for (const std::string& key : keys)
    EXPECT_FALSE(catalogue::Text(catalogue::kDefaultLanguage, key).empty()) << key;
}

TEST(CatalogueTest, EveryCatalogueTranslatesOnlyGermanTexts) {
  const auto german = catalogue::Keys(catalogue::kDefaultLanguage);
  ASSERT_FALSE(german.empty());
  const std::set<std::string_view> known(german.begin(), german.end());
  // A key given twice in a file cannot reach the program: the JSON reader
  // keeps one, and the build stops at it (assets_catalogue_faults_stop_the_build).
  for (std::string_view language : catalogue::Languages()) {
    const auto keys = catalogue::Keys(language);
    for (std::string_view key : keys) EXPECT_TRUE(known.count(key)) << language << ": " << key;
  }
}

TEST(CatalogueTest, LanguagesStartWithGerman) {
  ASSERT_FALSE(catalogue::Languages().empty());
  EXPECT_EQ(catalogue::Languages().front(), "de");
  EXPECT_TRUE(catalogue::Has("de"));
  EXPECT_FALSE(catalogue::Has("xx"));
}

TEST(CatalogueTest, UnknownLanguageAndKeyFallBack) {
  struct Case {
    const char* language;
    const char* key;
    std::string_view expected;
  };
  const Case cases[] = {
      {"xx", "Button3.caption", "Ende"},
      {"", "Button4.caption", "zum Programm"},
      {"de", "no.such.key", ""},
      {"de", "Label1.caption", "Periastron Delay (s/s) "},  // its trailing blank kept
  };
  for (const Case& c : cases)
    EXPECT_EQ(catalogue::Text(c.language, c.key), c.expected) << c.language << " " << c.key;
}

// The %1 ... %9 a text holds, each once however often it stands there.
std::set<char> Placeholders(std::string_view text) {
  std::set<char> found;
  for (std::size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') found.insert(text[i + 1]);
  return found;
}

TEST(CatalogueTest, PlaceholdersCountsEachNumberOnce) {
  EXPECT_EQ(Placeholders("%1 von %2 bis %1, 100%"), (std::set<char>{'1', '2'}));
  EXPECT_TRUE(Placeholders("kein % hier").empty());
}

// A translation that lacks a key would quietly fall back to German, and one
// that drops or adds a %n would lose or garble a number.
TEST(CatalogueTest, EveryCatalogueHasEveryKeyWithItsPlaceholders) {
  const auto german = catalogue::Keys(catalogue::kDefaultLanguage);
  ASSERT_GE(catalogue::Languages().size(), 2u);
  for (std::string_view language : catalogue::Languages()) {
    const auto keys = catalogue::Keys(language);
    const std::set<std::string_view> present(keys.begin(), keys.end());
    for (std::string_view key : german) {
      ASSERT_TRUE(present.count(key)) << language << " lacks " << key;
      const std::string_view text = catalogue::Text(language, key);
      // A list of rules may be empty: English writes no abbreviation that a
      // screen reader must hear spelled out.
      if (key != "info.spoken.abbreviations") EXPECT_FALSE(text.empty()) << language << ": " << key;
      EXPECT_EQ(Placeholders(text), Placeholders(catalogue::Text("de", key)))
          << language << ": " << key << " = " << text;
    }
  }
}

// No text the window or the page shows or speaks at run time writes a
// decimal number itself: its numbers are put in (number_texts.h), in the
// user's decimal separator, whatever the language. A number written into a
// catalogue would carry the language's mark beside the value box's. Left out
// are the texts made into files at build time, in the language's own
// notation: the information page (set as a picture), the manual page, the
// desktop entry, the AppStream data, the package, the measured points'
// CSV (with its own marks) and the teacher's page, a document whose figures
// from the literature are written as its language writes them.
TEST(CatalogueTest, NoShownOrSpokenTextWritesADecimalNumber) {
  const std::vector<std::string_view> build_time = {"info.",    "man.",    "desktop.", "appstream.",
                                                    "package.", "points.", "teacher."};
  int checked = 0;
  for (std::string_view language : catalogue::Languages()) {
    for (std::string_view key : catalogue::Keys(language)) {
      if (std::any_of(build_time.begin(), build_time.end(),
                      [&](std::string_view prefix) { return key.starts_with(prefix); }))
        continue;
      ++checked;
      const std::string_view text = catalogue::Text(language, key);
      for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        const auto digit = [&](std::size_t at) { return text[at] >= '0' && text[at] <= '9'; };
        EXPECT_FALSE((text[i] == ',' || text[i] == '.') && digit(i - 1) && digit(i + 1))
            << language << ": " << key << " = " << text;
      }
    }
  }
  EXPECT_GT(checked, 80);
}

TEST(CatalogueTest, FormatFillsEachPlaceholderInOnePass) {
  struct Case {
    const char* pattern;
    std::vector<std::string> args;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"%1 mal 10 hoch %2", {"2,423", "minus 12"}, "2,423 mal 10 hoch minus 12"},
      {"%2 vor %1", {"a", "b"}, "b vor a"},
      {"%1", {"%2"}, "%2"},  // an argument is not read again
      {"%1 und %2", {"x"}, "x und %2"},
      {"100% von %1", {"29"}, "100% von 29"},
      {"%1%1", {"ab"}, "abab"},
  };
  for (const Case& c : cases) EXPECT_EQ(catalogue::Format(c.pattern, c.args), c.expected);
}

}  // namespace
