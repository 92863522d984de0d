// The spoken value and fit in each language: the words a synthesizer gets
// must keep every digit, the decimal separator and both signs, and hold no
// symbol it would spell out.
#include "spoken_sentences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue.h"
#include "curve_model.h"
#include "spoken_text.h"
#include "value_text.h"

namespace {

// The number arrives as text and is turned into words without being parsed, so its decimal
// separator comes through untouched even when it isn't the language's usual one: "4.003E-12" in
// German keeps its point. Only a minus gets a word, so the exponent of "-1,5E15" is spoken as
// plain 15, and a text without an exponent, such as "0,25", gets no power of ten.
TEST(SpokenText, NumbersInWords) {
  struct Case {
    const char* language;
    const char* text;
    const char* spoken;
  };
  // The loop's range holds the temporary vector itself, which keeps the rows alive until the loop
  // ends.
  for (const Case& c : std::vector<Case>{
           {"de", "2,423E-12", "2,423 mal 10 hoch minus 12"},
           {"de", "1E-12", "1 mal 10 hoch minus 12"},
           {"de", "-1,5E15", "minus 1,5 mal 10 hoch 15"},
           {"de", "4.003E-12", "4.003 mal 10 hoch minus 12"},
           {"de", "0,25", "0,25"},
           {"de", "-0,25", "minus 0,25"},
           {"en", "2.423E-12", "2.423 times 10 to the minus 12"},
           {"en", "-1.5E15", "minus 1.5 times 10 to the 15"},
           {"en", "2,423E-12", "2,423 times 10 to the minus 12"},
           {"en", "-0.25", "minus 0.25"},
           {"xx", "-1,5E15", "minus 1,5 mal 10 hoch 15"},  // no catalogue: German
       })
    EXPECT_EQ(spoken_sentences::Number(c.language, c.text), c.spoken)
        << c.language << " " << c.text;
}

// model/ takes the number apart without a word: signs as flags.
TEST(SpokenText, NumberPartsHoldNoWords) {
  // Both signs are negative here, so a sign left in the digits or credited to the wrong part would
  // show. The digits stay text, with the comma as given.
  const model::SpokenNumberParts parts = model::NumberParts("-1,5E-15");
  EXPECT_TRUE(parts.mantissa.negative);
  EXPECT_EQ(parts.mantissa.digits, "1,5");
  EXPECT_TRUE(parts.has_exponent);
  EXPECT_TRUE(parts.exponent.negative);
  EXPECT_EQ(parts.exponent.digits, "15");
  // Without an exponent the flag alone says so; the mantissa then carries the whole number, point
  // included.
  const model::SpokenNumberParts fixed = model::NumberParts("0.25");
  EXPECT_FALSE(fixed.mantissa.negative);
  EXPECT_EQ(fixed.mantissa.digits, "0.25");
  EXPECT_FALSE(fixed.has_exponent);
}

TEST(SpokenText, ValueAsTheBoxShowsIt) {
  struct Case {
    const char* language;
    // Counted in steps of 0.001E-12, so 2423 stands for 2.423E-12.
    int position;
    const char* separator;
    const char* spoken;
  };
  // Position 2500 is spoken as 2.5 because the box drops trailing zeros. The Arabic separator
  // takes two bytes in UTF-8, so these rows fail if the code treats the separator as a single
  // character.
  for (const Case& c : std::vector<Case>{
           {"de", 1003, ",", "1,003 mal 10 hoch minus 12 Sekunden pro Sekunde"},
           {"de", 2423, ",", "2,423 mal 10 hoch minus 12 Sekunden pro Sekunde"},
           {"de", 2500, ".", "2.5 mal 10 hoch minus 12 Sekunden pro Sekunde"},
           {"de", 4003, "\u066b", "4\u066b003 mal 10 hoch minus 12 Sekunden pro Sekunde"},
           {"en", 2423, ".", "2.423 times 10 to the minus 12 seconds per second"},
           {"en", 1003, ",", "1,003 times 10 to the minus 12 seconds per second"},
           {"en", 4003, "\u066b", "4\u066b003 times 10 to the minus 12 seconds per second"},
       })
    EXPECT_EQ(spoken_sentences::Value(c.language, model::Pdot(c.position), c.separator), c.spoken)
        << c.language << " " << c.position;
}

// Every slider position in every language: the box's digits and separator
// are all there, the exponent's sign is a word, and nothing a synthesizer
// spells out is left.
TEST(SpokenText, EveryPositionReadsWell) {
  struct Case {
    const char* language;
    const char* separator;
    // One fixed ending serves the whole sweep because the exponent stays at minus 12 from
    // 1.003E-12 to 4.003E-12.
    const char* rest;
  };
  for (const Case& c : std::vector<Case>{
           {"de", ",", " mal 10 hoch minus 12 Sekunden pro Sekunde"},
           {"en", ".", " times 10 to the minus 12 seconds per second"},
       }) {
    // Both ends belong to the slider's range, hence the inclusive bound.
    for (int p = model::kMinPosition; p <= model::kMaxPosition; ++p) {
      const std::string box = model::ValueText(model::Pdot(p), c.separator);
      const std::string spoken = spoken_sentences::Value(c.language, model::Pdot(p), c.separator);
      // Cuts "2,423E-12" down to "2,423", and "3E-12" at position 3000 down to "3", so the
      // expected digits come from the box's text and not from a second formatting.
      const std::string mantissa = box.substr(0, box.find('E'));
      // An assertion that stops the test at the first bad position, since a wrong word would
      // otherwise be reported for thousands of them.
      ASSERT_EQ(spoken, mantissa + c.rest) << c.language << " " << p << ": " << box;
      ASSERT_EQ(spoken.find_first_of("/;:()E-"), std::string::npos) << p << ": " << spoken;
    }
  }
}

// The deviation in words, with no symbol a synthesizer spells out.
TEST(SpokenText, DeviationInWords) {
  struct Case {
    const char* language;
    // In order: the root mean square in seconds, then the number of points the curve lies above
    // and the number it lies below.
    model::FitDeviation fit;
    const char* separator;
    const char* spoken;
  };
  // The rows cover each ending: mostly above, mostly below and a tie, which takes an even count
  // such as 14 and 14. The seconds always show two decimals: 0.996 carries over to 1.00, and
  // 13.4749 gives 13.47, where rounding first to 13.475 could end at 13.48.
  for (
      const Case& c : std::vector<Case>{
          {"de",
           {0.154, 20, 9},
           ",",
           "Die blaue Kurve weicht im quadratischen Mittel 0,15 Sekunden von den 29 Messpunkten ab "
           "und liegt überwiegend über ihnen."},
          {"de",
           {13.4749, 3, 26},
           ".",
           "Die blaue Kurve weicht im quadratischen Mittel 13.47 Sekunden von den 29 Messpunkten "
           "ab "
           "und liegt überwiegend unter ihnen."},
          {"de",
           {0.996, 14, 14},
           ",",
           "Die blaue Kurve weicht im quadratischen Mittel 1,00 Sekunden von den 28 Messpunkten ab "
           "und liegt ebenso oft über wie unter ihnen."},
          {"en",
           {0.154, 20, 9},
           ".",
           "The root mean square deviation of the blue curve from the 29 measured points is 0.15 "
           "seconds, and the curve lies mostly above them."},
          {"en",
           {13.4749, 3, 26},
           ",",
           "The root mean square deviation of the blue curve from the 29 measured points is 13,47 "
           "seconds, and the curve lies mostly below them."},
          {"en",
           {0.996, 14, 14},
           ".",
           "The root mean square deviation of the blue curve from the 28 measured points is 1.00 "
           "seconds, and the curve lies above them as often as below them."},
      }) {
    const std::string spoken =
        spoken_sentences::Deviation(c.language, c.fit, c.fit.above + c.fit.below, c.separator);
    EXPECT_EQ(spoken, c.spoken) << c.language;
    // A synthesizer would say "dash" or "slash" for these.
    EXPECT_EQ(spoken.find_first_of("/;:()-"), std::string::npos) << spoken;
  }
}

// The two sentences are joined by a full stop and a space, and the separator given applies to the
// numbers in both.
TEST(SpokenText, SliderTextIsValueThenDeviation) {
  const model::FitDeviation fit{0.55, 10, 19};
  EXPECT_EQ(spoken_sentences::SliderText("de", model::Pdot(2500), fit, 29, ","),
            "2,5 mal 10 hoch minus 12 Sekunden pro Sekunde. Die blaue Kurve weicht im "
            "quadratischen Mittel 0,55 Sekunden von den 29 Messpunkten ab und liegt überwiegend "
            "unter ihnen.");
  EXPECT_EQ(spoken_sentences::SliderText("en", model::Pdot(2500), fit, 29, "."),
            "2.5 times 10 to the minus 12 seconds per second. The root mean square deviation of "
            "the blue curve from the 29 measured points is 0.55 seconds, and the curve lies "
            "mostly below them.");
}

}  // namespace
