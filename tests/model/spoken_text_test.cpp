// The spoken value and fit: the words a synthesizer gets must keep every
// digit, the decimal separator and both signs, and hold no symbol it would
// spell out.
#include "spoken_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "curve_model.h"
#include "value_text.h"

namespace {

// The E turns into words, a minus sign before the mantissa or the exponent becomes the word, and
// the digits pass through untouched with whichever separator they hold. Text without an exponent
// gains only the word for its sign.
TEST(SpokenText, NumbersInWords) {
  struct Case {
    const char* text;
    const char* spoken;
  };
  for (const Case& c : std::vector<Case>{
           {"2,423E-12", "2,423 mal 10 hoch minus 12"},
           {"1E-12", "1 mal 10 hoch minus 12"},
           {"-1,5E15", "minus 1,5 mal 10 hoch 15"},
           {"4.003E-12", "4.003 mal 10 hoch minus 12"},
           {"0,25", "0,25"},
           {"-0,25", "minus 0,25"},
       })
    EXPECT_EQ(model::SpokenNumber(c.text), c.spoken) << c.text;
}

// The separator is a string, not a single char, because U+066B takes more than one byte in UTF-8.
// Trailing zeros are dropped as in the box: 2500 is spoken as 2.5.
TEST(SpokenText, ValueAsTheBoxShowsIt) {
  struct Case {
    int position;
    const char* separator;
    const char* spoken;
  };
  for (const Case& c : std::vector<Case>{
           {1003, ",", "1,003 mal 10 hoch minus 12 Sekunden pro Sekunde"},
           {2423, ",", "2,423 mal 10 hoch minus 12 Sekunden pro Sekunde"},
           {2500, ".", "2.5 mal 10 hoch minus 12 Sekunden pro Sekunde"},
           {4003, "\u066b", "4\u066b003 mal 10 hoch minus 12 Sekunden pro Sekunde"},
       })
    EXPECT_EQ(model::SpokenValue(model::Pdot(c.position), c.separator), c.spoken) << c.position;
}

// Every slider position: the box's digits and separator are all there, the
// exponent's sign is a word, and nothing a synthesizer spells out is left.
TEST(SpokenText, EveryPositionReadsWell) {
  for (int p = model::kMinPosition; p <= model::kMaxPosition; ++p) {
    const std::string box = model::ValueText(model::Pdot(p), ",");
    const std::string spoken = model::SpokenValue(model::Pdot(p), ",");
    // Everything before the E, such as 2,423 from 2,423E-12.
    const std::string mantissa = box.substr(0, box.find('E'));
    // rfind from position 0 can match only at the start, so this is a starts-with test; it yields
    // npos, not 0, when the words differ.
    ASSERT_EQ(spoken.rfind(mantissa + " mal 10 hoch minus 12 Sekunden pro Sekunde", 0), 0u)
        << p << ": " << box << " spoken " << spoken;
    ASSERT_EQ(spoken.find_first_of("/;:()E-"), std::string::npos) << p << ": " << spoken;
  }
}

// The deviation is rounded to two decimals and keeps its zeros, unlike the value: 0.996 is spoken
// as 1,00. The larger count picks the side, 20 against 9 giving über, and equal counts get a
// wording of their own.
TEST(SpokenText, DeviationInWords) {
  struct Case {
    model::FitDeviation fit;
    const char* separator;
    const char* spoken;
  };
  for (
      const Case& c : std::vector<Case>{
          {{0.154, 20, 9},
           ",",
           "Die blaue Kurve weicht im quadratischen Mittel 0,15 Sekunden von den 29 Messpunkten ab "
           "und liegt überwiegend über ihnen."},
          {{13.4749, 3, 26},
           ".",
           "Die blaue Kurve weicht im quadratischen Mittel 13.47 Sekunden von den 29 Messpunkten "
           "ab "
           "und liegt überwiegend unter ihnen."},
          {{0.996, 14, 14},
           ",",
           "Die blaue Kurve weicht im quadratischen Mittel 1,00 Sekunden von den 28 Messpunkten ab "
           "und liegt ebenso oft über wie unter ihnen."},
      })
    EXPECT_EQ(model::SpokenDeviation(c.fit, c.fit.above + c.fit.below, c.separator), c.spoken);
}

// The same separator serves both halves, 2,5 and 0,55, and a full stop and a blank join them.
TEST(SpokenText, SliderTextIsValueThenDeviation) {
  const model::FitDeviation fit{0.55, 10, 19};
  EXPECT_EQ(model::SpokenSliderText(model::Pdot(2500), fit, 29, ","),
            "2,5 mal 10 hoch minus 12 Sekunden pro Sekunde. Die blaue Kurve weicht im "
            "quadratischen Mittel 0,55 Sekunden von den 29 Messpunkten ab und liegt überwiegend "
            "unter ihnen.");
}

}  // namespace
