// The teacher's presets, as names and values from a command line or an
// address: what is taken, and what is left out and why.
#include "presets.h"

#include <gtest/gtest.h>

#include <optional>

#include <string>

namespace {

using model::PresetFault;
using model::StartView;

// Every start value, with the answer worked out by hand; the test runs under
// the German locale, as the program reads them once Qt has set it.
TEST(PresetsTest, StartValues) {
  struct Case {
    const char* text;
    std::optional<int> position;
    bool out_of_range;
  };
  const Case cases[] = {
      {"2423", 2423, false},
      {"1003", 1003, false},
      {"4003", 4003, false},
      {"1002", {}, true},
      {"4004", {}, true},
      {"99999999999", {}, true},
      {"2.0E-12", 2000, false},
      {"2,423E-12", 2423, false},
      {"2.423e-12", 2423, false},
      {"1.003E-12", 1003, false},
      {"4.003E-12", 4003, false},
      {"4.0036E-12", {}, true},
      {"1.0E-11", {}, true},
      {"2.4236E-12", 2424, false},
      {"24.23E-13", 2423, false},
      {"abc", {}, false},
      {"", {}, false},
      {"2.4.2E-12", {}, false},
      {"2.423E", {}, false},
      {"E-12", {}, false},
      {"-2423", {}, false},
      {"2423 ", {}, false},
      {"0x97F", {}, false},
      {"inf", {}, false},
      {"2.423E-12s", {}, false},
      {"2.423E-1234", {}, false},
      // Leading zeros never count, wherever they stand.
      {"002423", 2423, false},
      {"0002423", 2423, false},
      {"00000000002423", 2423, false},
      {"02.423E-12", 2423, false},
      {"2.423E-012", 2423, false},
      {"0.002423E-9", 2423, false},
      {"0", {}, true},
      {"0.0E-12", {}, true},
      // A true half of a step rounds up, as written; floating point would
      // leave 2.4235E-12 a hair below the half.
      {"2.4235E-12", 2424, false},
      {"2.42349999E-12", 2423, false},
      {"1.0025E-12", 1003, false},
      {"4.0035E-12", {}, true},
      {"2423E-15", 2423, false},
      {",5E-9", {}, true},
      {"2.423E+5", {}, true},
      {"2.423E-999", {}, true},
      {".", {}, false},
      {".E-12", {}, false},
      {"2.423E+-12", {}, false},
  };
  for (const Case& c : cases) {
    bool out_of_range = false;
    EXPECT_EQ(model::ParseStartValue(c.text, out_of_range), c.position) << c.text;
    EXPECT_EQ(out_of_range, c.out_of_range) << c.text;
  }
  // Two megabytes of digits are out of range, quickly and without overflow.
  bool out_of_range = false;
  EXPECT_EQ(model::ParseStartValue(std::string(1 << 21, '9'), out_of_range), std::nullopt);
  EXPECT_TRUE(out_of_range);
  EXPECT_EQ(model::ParseStartValue("2." + std::string(1 << 21, '4') + "E-12", out_of_range), 2444);
}

// The accepted tags start with two or three letters; further parts follow a hyphen or an
// underscore and may not be empty, so en- and en--US fail.
TEST(PresetsTest, LanguageTags) {
  for (const char* good : {"de", "en", "en-US", "pt_BR", "zh-Hant-TW", "fil"})
    EXPECT_TRUE(model::IsLanguageTag(good)) << good;
  for (const char* bad : {"", "e", "english", "en-", "en--US", "de;rm -rf", "../de", "1de"})
    EXPECT_FALSE(model::IsLanguageTag(bad)) << bad;
}

// Twelve pairs go in, five are taken and seven are reported. A refused pair leaves the earlier
// good one of the same name standing: view stays at chart after big, and value at 2000 after both
// 5000 and zwei.
TEST(PresetsTest, GoodAndBadTogether) {
  std::vector<model::IgnoredPreset> ignored;
  const model::Presets presets = model::ParsePresets({{"view", "chart"},
                                                      {"value", "2.0E-12"},
                                                      {"lang", "en"},
                                                      {"colour", "red"},
                                                      {"view", "big"},
                                                      {"value", "5000"},
                                                      {"value", "zwei"},
                                                      {"lang", ""},
                                                      {"profile", "projector"},
                                                      {"fit", "on"},
                                                      {"profile", "dark"},
                                                      {"fit", "yes"}},
                                                     ignored);
  EXPECT_EQ(presets.view, StartView::kChart);
  EXPECT_EQ(presets.position, 2000);
  EXPECT_EQ(presets.language, "en");
  EXPECT_EQ(presets.profile, model::ColourProfile::kProjector);
  EXPECT_EQ(presets.fit, true);
  // A fatal check, since the loop below indexes the seven expected faults with the same counter.
  ASSERT_EQ(ignored.size(), 7u);
  // The faults come in the order of the input. A number off the slider, 5000, is told apart from a
  // word, zwei, and an empty text counts as missing rather than bad.
  const PresetFault faults[] = {PresetFault::kUnknownName,  PresetFault::kBadValue,
                                PresetFault::kOutOfRange,   PresetFault::kBadValue,
                                PresetFault::kMissingValue, PresetFault::kBadValue,
                                PresetFault::kBadValue};
  for (std::size_t i = 0; i < ignored.size(); ++i) EXPECT_EQ(ignored[i].fault, faults[i]) << i;
  EXPECT_EQ(ignored[0].name, "colour");
  EXPECT_EQ(ignored[2].value, "5000");
}

TEST(PresetsTest, NothingGivenKeepsEveryDefault) {
  std::vector<model::IgnoredPreset> ignored;
  const model::Presets presets = model::ParsePresets({}, ignored);
  EXPECT_FALSE(presets.view.has_value());
  EXPECT_FALSE(presets.position.has_value());
  EXPECT_FALSE(presets.language.has_value());
  EXPECT_FALSE(presets.profile.has_value());
  EXPECT_FALSE(presets.fit.has_value());
  EXPECT_TRUE(ignored.empty());
  EXPECT_EQ(model::ParsePresets({{"view", "info"}}, ignored).view, StartView::kInformation);
  EXPECT_EQ(model::ParsePresets({{"profile", "standard"}}, ignored).profile,
            model::ColourProfile::kStandard);
  // An explicit off is a stored false, not an empty optional, so it can be told from no fit preset
  // at all.
  EXPECT_EQ(model::ParsePresets({{"fit", "off"}}, ignored).fit, false);
}

TEST(PresetsTest, Answer) {
  struct Case {
    const char* value;
    std::optional<model::Answer> answer;
    std::optional<PresetFault> fault;
  };
  const Case cases[] = {
      {"hidden", model::Answer::kHidden, std::nullopt},
      {"shown", model::Answer::kShown, std::nullopt},
      {"Hidden", std::nullopt, PresetFault::kBadValue},
      {"hide", std::nullopt, PresetFault::kBadValue},
      {"on", std::nullopt, PresetFault::kBadValue},
      {"", std::nullopt, PresetFault::kMissingValue},
  };
  for (const Case& c : cases) {
    std::vector<model::IgnoredPreset> ignored;
    const model::Presets presets = model::ParsePresets({{"answer", c.value}}, ignored);
    EXPECT_EQ(presets.answer, c.answer) << c.value;
    ASSERT_EQ(ignored.size(), c.fault ? 1u : 0u) << c.value;
    if (c.fault) {
      EXPECT_EQ(ignored[0].fault, *c.fault) << c.value;
      EXPECT_EQ(ignored[0].name, "answer");
    }
  }
  // A later one wins; without it, no answer preset at all.
  std::vector<model::IgnoredPreset> ignored;
  EXPECT_EQ(model::ParsePresets({{"answer", "hidden"}, {"answer", "shown"}}, ignored).answer,
            model::Answer::kShown);
  EXPECT_FALSE(model::ParsePresets({{"fit", "on"}}, ignored).answer.has_value());
}

// What a note quotes of a name or value: readable, whole and short.
TEST(PresetsTest, ShownText) {
  struct Case {
    std::string given, shown;
  };
  const Case cases[] = {
      {"chart", "chart"},
      {"größe", "größe"},
      {std::string("\0chart", 6), "\\x00chart"},
      {"\x1B[2J", "\\x1B[2J"},
      {"a\nb\tc\x7F", "a\\x0Ab\\x09c\\x7F"},
      {"\xC2\x85", "\\u0085"},  // NEL, a C1 control
      {"\xE2\x80\xAE"
       "dlrow",
       "\\u202Edlrow"},                          // right-to-left override
      {"\xFF\xC3", "\\xFF\\xC3"},                // no UTF-8
      {"\xC0\xAF", "\\xC0\\xAF"},                // an overlong '/'
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},       // a surrogate
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // an emoji is a character
      {std::string(40, 'x'), std::string(40, 'x')},
      {std::string(41, 'x'), std::string(40, 'x') + "\xE2\x80\xA6"},
      {std::string(40, 'x') + "\xC3\xA4", std::string(40, 'x') + "\xE2\x80\xA6"},
      {std::string(39, 'x') + "\xC3\xA4", std::string(39, 'x') + "\xC3\xA4"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(model::ShownText(c.given), c.shown) << c.given;
  // Two megabytes come back as forty characters and the ellipsis.
  EXPECT_EQ(model::ShownText(std::string(1 << 21, '7')), std::string(40, '7') + "\xE2\x80\xA6");
}

}  // namespace
