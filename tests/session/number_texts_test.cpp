// The texts that carry a decimal number, in each language under each
// separator: the words the language's, the number in the separator given,
// as the value box writes it. The expected texts are written out here.
#include <gtest/gtest.h>

#include <string>

#include "number_texts.h"
#include "preset_notes.h"

namespace {

struct Case {
  const char* language;
  const char* separator;
  const char* label;
  const char* slider_step;  // the slider description's step, in its words
  const char* range;        // the out-of-range note's range
};

TEST(NumberTexts, TheNumbersTakeTheSeparatorTheWordsTheLanguage) {
  const Case cases[] = {
      {"de", ",", "Literaturwert: dP/dt = 2,423E-12", "in Schritten von 0,001 mal 10 hoch minus 12",
       "(1,003E-12 bis 4,003E-12 s/s)"},
      {"de", ".", "Literaturwert: dP/dt = 2.423E-12", "in Schritten von 0.001 mal 10 hoch minus 12",
       "(1.003E-12 bis 4.003E-12 s/s)"},
      {"en", ",", "Literature value: dP/dt = 2,423E-12",
       "in steps of 0,001 times 10 to the minus 12", "(1,003E-12 to 4,003E-12 s/s)"},
      {"en", ".", "Literature value: dP/dt = 2.423E-12",
       "in steps of 0.001 times 10 to the minus 12", "(1.003E-12 to 4.003E-12 s/s)"},
      // Any separator as it is, Arabic's two-byte mark too.
      {"en", "\xD9\xAB",
       "Literature value: dP/dt = 2\xD9\xAB"
       "423E-12",
       "in steps of 0\xD9\xAB"
       "001 times 10",
       "(1\xD9\xAB"
       "003E-12 to 4\xD9\xAB"
       "003E-12 s/s)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " with " + c.separator);
    EXPECT_EQ(number_texts::LiteratureLabel(c.language, c.separator), c.label);
    const std::string description = number_texts::SliderDescription(c.language, c.separator);
    EXPECT_NE(description.find(c.slider_step), std::string::npos) << description;
    const std::string note = session::OutOfRangeNote(c.language, "9999", c.separator);
    EXPECT_NE(note.find(c.range), std::string::npos) << note;
    EXPECT_NE(note.find("9999"), std::string::npos) << note;
    EXPECT_EQ(note.find('%'), std::string::npos) << note;
  }
}

}  // namespace
