// The check with the answer hidden, against a reckoning made apart from the
// program: closed-form least squares on the measured points' CSV (years
// and shifts rounded to two decimals, times from the years by the chart's
// axis, column = 112.89 + (year - 1975) * 14.677, t = (column - 111) /
// (44/3)), which puts the best fit at 2.43619E-12 s/s with 0.0927 s; the
// root-mean-square deviations below come from the same reckoning. The CSV's
// rounding allows the program a hundredth of a second and a few steps.
#include "answer_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "chart_points.h"
#include "presets.h"
#include "session.h"

namespace {

session::Session HiddenAnswer(const char* language, const char* separator, int start) {
  session::Session s(language, separator);
  session::Start begin;
  begin.presets.answer = model::Answer::kHidden;
  begin.presets.position = start;
  s.ApplyStart(begin, {language});
  return s;
}

TEST(AnswerCheck, BestFitAsTheSeparateReckoning) {
  const answer_check::BestFit best = answer_check::BestPosition(model::ChartMeasuredPoints());
  EXPECT_NEAR(best.position, 2436, 3);
  EXPECT_NEAR(best.fit.rms, 0.0927, 0.01);
  // A minimum: one step either side lies no closer.
  const auto points = model::ChartMeasuredPoints();
  EXPECT_LE(best.fit.rms, model::Deviation(best.position - 1, points).rms);
  EXPECT_LE(best.fit.rms, model::Deviation(best.position + 1, points).rms);
}

TEST(AnswerCheck, StudentsDeviationAsTheSeparateReckoning) {
  struct Case {
    int position;
    double rms;  // seconds, by the separate reckoning
  };
  const Case cases[] = {{1003, 12.3213}, {2000, 3.7510}, {2423, 0.1465},
                        {2436, 0.0927},  {3000, 4.8479}, {4003, 13.4700}};
  for (const Case& c : cases) {
    session::Session s = HiddenAnswer("de", ",", c.position);
    s.Check();
    ASSERT_EQ(s.check_lines().size(), 4u);
    char shown[16];
    std::snprintf(shown, sizeof shown, "%.2f", c.rms);
    std::string expected = shown;
    expected[expected.find('.')] = ',';
    // The reckoning's value to the hundredth, or its neighbour where the
    // CSV's rounding tips it.
    const std::string& line = s.check_lines()[0];
    const auto has = [&](double seconds) {
      std::snprintf(shown, sizeof shown, "%.2f s", seconds);
      std::string text = shown;
      text[text.find('.')] = ',';
      return line.find(text) != std::string::npos;
    };
    EXPECT_TRUE(has(c.rms) || has(c.rms - 0.01) || has(c.rms + 0.01)) << c.position << ": " << line;
  }
}

struct WordsCase {
  const char* language;
  const char* separator;
  std::vector<std::string> lines;  // what each line holds, in order
  std::vector<std::string> spoken;
};

TEST(AnswerCheck, TheResultsWordsInEachLanguage) {
  const WordsCase cases[] = {
      {"de",
       ",",
       {"Betrag von dP/dt: 2E-12 s/s", "den 29 Messpunkten der Betrag 2,436E-12 s/s",
        "beobachtete Wert: dP/dt = -2,423E-12 s/s",
        "Relativitätstheorie (Weisberg & Huang 2016): "
        "dP/dt = -2,40263E-12 s/s"},
       {"2 mal 10 hoch minus 12 Sekunden pro Sekunde", "0,09 Sekunden",
        "minus 2,423 mal 10 hoch minus 12 Sekunden pro Sekunde",
        "minus 2,40263 mal 10 hoch minus 12 Sekunden pro Sekunde"}},
      {"en",
       ".",
       {"Size of dP/dt set: 2E-12 s/s", "fits the 29 measured points best: 2.436E-12 s/s",
        "the observed one: dP/dt = -2.423E-12 s/s",
        "general relativity (Weisberg & Huang 2016): "
        "dP/dt = -2.40263E-12 s/s"},
       {"2 times 10 to the minus 12 seconds per second", "0.09 seconds",
        "minus 2.423 times 10 to the minus 12 seconds per second",
        "minus 2.40263 times 10 to the minus 12 seconds per second"}},
      // English words, a German region's numbers.
      {"en", ",", {"2E-12 s/s", "2,436E-12 s/s", "-2,423E-12", "-2,40263E-12"}, {"0,09 seconds"}},
  };
  for (const WordsCase& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.separator);
    session::Session s = HiddenAnswer(c.language, c.separator, 2000);
    s.Check();
    ASSERT_EQ(s.check_lines().size(), c.lines.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i)
      EXPECT_NE(s.check_lines()[i].find(c.lines[i]), std::string::npos) << s.check_lines()[i];
    for (const std::string& said : c.spoken)
      EXPECT_NE(s.check_spoken().find(said), std::string::npos) << s.check_spoken();
    // Nothing the screen reader hears is in the window's short notation.
    EXPECT_EQ(s.check_spoken().find("E-12"), std::string::npos) << s.check_spoken();
  }
}

TEST(AnswerCheck, CheckShowsTryAgainHidesAndPutsTheSliderBack) {
  session::Session s = HiddenAnswer("de", ",", 1500);
  std::vector<unsigned> told;
  s.Listen([&](const session::Session&, unsigned changes) { told.push_back(changes); });
  EXPECT_TRUE(s.answer_hidden());
  EXPECT_FALSE(s.answer_shown());
  EXPECT_TRUE(s.check_lines().empty());
  EXPECT_NE(s.chart_description().find("Vorhersage ist nicht eingezeichnet"), std::string::npos);

  s.SetPosition(2500);
  s.Check();
  EXPECT_TRUE(s.checked());
  EXPECT_TRUE(s.answer_shown());
  EXPECT_NE(s.check_lines()[0].find("2,5E-12"), std::string::npos) << s.check_lines()[0];
  EXPECT_NE(s.chart_description().find("gedruckte Kurve ist die Vorhersage"), std::string::npos);
  // The result follows the slider while it stands.
  s.SetPosition(2600);
  EXPECT_NE(s.check_lines()[0].find("2,6E-12"), std::string::npos) << s.check_lines()[0];

  told.clear();
  s.TryAgain();
  EXPECT_FALSE(s.checked());
  EXPECT_FALSE(s.answer_shown());
  EXPECT_EQ(s.position(), 1500);
  EXPECT_TRUE(s.check_lines().empty());
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], session::kAnswer | session::kPosition);
  EXPECT_NE(s.chart_description().find("Vorhersage ist nicht eingezeichnet"), std::string::npos);
}

TEST(AnswerCheck, AnswerShownChecksNothing) {
  for (const bool preset : {false, true}) {
    session::Session s("de", ",");
    session::Start begin;
    if (preset) begin.presets.answer = model::Answer::kShown;
    s.ApplyStart(begin, {"de"});
    int told = 0;
    s.Listen([&](const session::Session&, unsigned) { ++told; });
    s.Check();
    s.TryAgain();
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(s.answer_shown());
    EXPECT_FALSE(s.checked());
    EXPECT_TRUE(s.check_lines().empty());
    EXPECT_NE(s.chart_description().find("gedruckte Kurve ist die Vorhersage"), std::string::npos);
  }
}

}  // namespace
