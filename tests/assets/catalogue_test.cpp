// The text catalogues against the window description: every caption the
// description names exists in the program's own language, every further
// catalogue translates only texts that exist, and a text missing from a
// catalogue falls back to German.
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>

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
  const std::set<std::string_view> known(german.begin(), german.end());
  ASSERT_EQ(known.size(), german.size()) << "a key twice in the German catalogue";
  for (std::string_view language : catalogue::Languages()) {
    const auto keys = catalogue::Keys(language);
    EXPECT_EQ(std::set<std::string_view>(keys.begin(), keys.end()).size(), keys.size())
        << language << ": a key twice";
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

}  // namespace
