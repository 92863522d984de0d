// The session without a window: for a position, a language and a separator,
// the texts a student sees and hears; for presets, the notes; and what it
// tells its listeners. The expected texts are written out here, from the
// catalogues' words and the value box's notation.
#include "session.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "preset_notes.h"
#include "presets.h"

namespace {

struct TextCase {
  int position;
  const char* language;
  const char* separator;
  const char* value;         // the value box
  const char* spoken_value;  // the value in words
  const char* literature;    // the label beside the value box
  const char* step;          // the slider description's step
  const char* points;        // how the deviation names the measured points
};

TEST(Session, TextsForPositionLanguageAndSeparator) {
  const TextCase cases[] = {
      {2423, "de", ",", "2,423E-12", "2,423 mal 10 hoch minus 12 Sekunden pro Sekunde",
       "Literaturwert: dP/dt = 2,423E-12", "Schritten von 0,001 mal 10 hoch minus 12",
       "von den 29 Messpunkten"},
      {2423, "en", ".", "2.423E-12", "2.423 times 10 to the minus 12 seconds per second",
       "Literature value: dP/dt = 2.423E-12", "steps of 0.001 times 10 to the minus 12",
       "from the 29 measured points"},
      // The words the language's, the number the user's separator.
      {1003, "en", ",", "1,003E-12", "1,003 times 10 to the minus 12 seconds per second",
       "Literature value: dP/dt = 2,423E-12", "steps of 0,001 times", "the 29 measured points"},
      {4003, "de", ".", "4.003E-12", "4.003 mal 10 hoch minus 12 Sekunden pro Sekunde",
       "Literaturwert: dP/dt = 2.423E-12", "Schritten von 0.001 mal", "29 Messpunkten"},
      {3000, "de", "\xD9\xAB", "3E-12", "3 mal 10 hoch minus 12 Sekunden pro Sekunde",
       "Literaturwert: dP/dt = 2\xD9\xAB"
       "423E-12",
       "Schritten von 0\xD9\xAB"
       "001 mal",
       "29 Messpunkten"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.position) + " " + c.language + " " + c.separator);
    session::Session s(c.language, c.separator);
    s.ShowFit(true);
    s.SetPosition(c.position);
    EXPECT_EQ(s.position(), c.position);
    EXPECT_EQ(s.value_text(), c.value);
    EXPECT_EQ(s.spoken_value(), c.spoken_value);
    EXPECT_EQ(s.literature_label(), c.literature);
    EXPECT_NE(s.slider_description().find(c.step), std::string::npos) << s.slider_description();
    EXPECT_NE(s.spoken_deviation().find(c.points), std::string::npos) << s.spoken_deviation();
    EXPECT_EQ(s.slider_spoken_text(), s.spoken_value() + ". " + s.spoken_deviation());
    // What is heard is what is seen: the deviation's digits in the panel's
    // number ("0,15 s") are the ones the slider's words say.
    const std::string& number = s.fit_number();
    ASSERT_GT(number.size(), 2u);
    ASSERT_EQ(number.substr(number.size() - 2), " s");
    const std::string digits = number.substr(0, number.size() - 2);
    EXPECT_NE(digits.find(c.separator), std::string::npos) << number;
    EXPECT_NE(s.spoken_deviation().find(" " + digits + " "), std::string::npos)
        << s.spoken_deviation();
    EXPECT_NE(s.fit_spoken().find(digits), std::string::npos) << s.fit_spoken();
    EXPECT_EQ(s.residuals().size(), 29u);
    EXPECT_NE(s.residual_description().find("29"), std::string::npos);
  }
}

TEST(Session, TheFitDisplayHasNoOutputsWhileHidden) {
  session::Session s("de", ",");
  s.SetPosition(2423);
  EXPECT_TRUE(s.fit_number().empty());
  EXPECT_TRUE(s.residuals().empty());
  EXPECT_TRUE(s.residual_description().empty());
  s.ShowFit(true);
  EXPECT_EQ(s.residuals().size(), 29u);
  // At the literature value every point lies within the view's 4 seconds.
  EXPECT_NE(s.residual_description().find("; 0 liegen mehr als 4 Sekunden"), std::string::npos)
      << s.residual_description();
  // At the slider's end most points are off the view's scale.
  s.SetPosition(4003);
  EXPECT_EQ(s.residual_description().find("; 0 liegen"), std::string::npos)
      << s.residual_description();
}

TEST(Session, ListenersHearEachChangeOnceAndNothingElse) {
  session::Session s("de", ",");
  std::vector<unsigned> heard;
  std::vector<std::string> values;
  s.Listen([&](const session::Session& told, unsigned changes) {
    heard.push_back(changes);
    values.push_back(told.value_text());
  });
  EXPECT_TRUE(s.SetPosition(2423));
  EXPECT_FALSE(s.SetPosition(2423));  // no move, nothing told
  EXPECT_TRUE(s.SetPosition(99999));  // clamped to the slider's end
  EXPECT_EQ(s.position(), 4003);
  EXPECT_FALSE(s.SetPosition(4004));
  s.SetSeparator(",");  // the same: nothing told
  s.SetSeparator(".");
  s.Restart();  // back to the start's position, 1003
  const std::vector<unsigned> want = {session::kPosition, session::kPosition, session::kSeparator,
                                      session::kPosition};
  EXPECT_EQ(heard, want);
  const std::vector<std::string> want_values = {"2,423E-12", "4,003E-12", "4.003E-12", "1.003E-12"};
  EXPECT_EQ(values, want_values);
}

struct NotesCase {
  std::vector<std::pair<std::string, std::string>> given;
  std::vector<std::string> languages;  // the user's
  const char* separator;
  const char* language;  // chosen
  int position;          // the start's
  std::vector<std::string> notes;
};

TEST(Session, PresetsGiveTheStartAndItsNotes) {
  const NotesCase cases[] = {
      {{{"view", "chart"}, {"value", "2.0E-12"}}, {"de"}, ",", "de", 2000, {}},
      {{{"value", "9999"}},
       {"de-DE"},
       ",",
       "de",
       1003,
       {"Hinweis: Der Startwert \xE2\x80\x9E"
        "9999\xE2\x80\x9C liegt au\xC3\x9F"
        "erhalb von 1003 "
        "bis 4003 (1,003E-12 bis 4,003E-12 s/s); es gilt die Grundeinstellung."}},
      {{{"value", "9999"}, {"lang", "en"}},
       {"de"},
       ".",
       "en",
       1003,
       {"Note: The start value \xE2\x80\x9C"
        "9999\xE2\x80\x9D lies outside 1003 to 4003 "
        "(1.003E-12 to 4.003E-12 s/s); the default applies."}},
      {{{"colour", "blue"}, {"view", "map"}, {"fit", ""}, {"lang", "fr"}},
       {"en-GB"},
       ".",
       "en",
       1003,
       {"Note: There is no preset \xE2\x80\x9C"
        "colour\xE2\x80\x9D; it is left out.",
        "Note: The value \xE2\x80\x9C"
        "map\xE2\x80\x9D does not suit the preset "
        "\xE2\x80\x9C"
        "view\xE2\x80\x9D; the default applies.",
        "Note: The preset \xE2\x80\x9C"
        "fit\xE2\x80\x9D has no value; it is left out.",
        "Note: The program has no language \xE2\x80\x9C"
        "fr\xE2\x80\x9D; the system's language "
        "or German applies."}},
  };
  for (const NotesCase& c : cases) {
    SCOPED_TRACE(c.language);
    session::Start start;
    start.presets = model::ParsePresets(c.given, start.ignored);
    session::Session s("de", c.separator);
    unsigned heard = 0;
    s.Listen([&](const session::Session&, unsigned changes) { heard |= changes; });
    s.ApplyStart(start, c.languages);
    EXPECT_EQ(s.language(), c.language);
    EXPECT_EQ(s.position(), c.position);
    EXPECT_EQ(s.start_position(), c.position);
    EXPECT_EQ(s.notes(), c.notes);
    EXPECT_TRUE(heard & session::kStart);
    // A start is no move of the student's: no redraw is asked for.
    EXPECT_FALSE(heard & session::kPosition);
  }
}

TEST(Session, NotesFollowTheSeparatorAndTheLanguage) {
  session::Start start;
  start.presets = model::ParsePresets({{"value", "0"}}, start.ignored);
  session::Session s("de", ",");
  s.ApplyStart(start, {"de"});
  ASSERT_EQ(s.notes().size(), 1u);
  EXPECT_NE(s.notes()[0].find("(1,003E-12 bis 4,003E-12 s/s)"), std::string::npos);
  s.SetSeparator(".");
  EXPECT_NE(s.notes()[0].find("(1.003E-12 bis 4.003E-12 s/s)"), std::string::npos);
  s.ChooseLanguage({"en-US"});
  EXPECT_EQ(s.language(), "en");
  EXPECT_NE(s.notes()[0].find("(1.003E-12 to 4.003E-12 s/s)"), std::string::npos);
  EXPECT_EQ(s.literature_label(), "Literature value: dP/dt = 2.423E-12");
  // A language preset stays first when the user's languages change.
  session::Start english;
  english.presets = model::ParsePresets({{"lang", "en"}}, english.ignored);
  session::Session t("de", ",");
  t.ApplyStart(english, {"de"});
  t.ChooseLanguage({"de-AT"});
  EXPECT_EQ(t.language(), "en");
}

}  // namespace
