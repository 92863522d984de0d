// The teacher's presets in the window: a table of command lines, good and
// bad, and what the window shows once it is on the screen, and what it says
// on standard error.
#include <QLineEdit>
#include <QStringList>

#include "controls.h"
#include "curve_model.h"
#include "period_scroll_bar.h"
#include "presets_options.h"
#include "texts.h"
#include "value_text.h"
#include "window_fixture.h"

namespace {

struct PresetCase {
  const char* name;
  QStringList arguments;  // after the program's name
  int position;           // the slider's position once shown
  bool chart;             // the chart view instead of the information page
  QStringList notes;      // a piece of each note, in order
  model::ColourProfile profile = model::ColourProfile::kStandard;
};

class PresetsWindowTest : public WindowTest, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(PresetsWindowTest, StartsAsPreset) {
  const PresetCase& c = GetParam();
  QStringList notes;
  const model::Presets presets =
      ReadPresets(QStringList{QStringLiteral("gravitationswellen")} + c.arguments, {}, notes);
  ASSERT_EQ(notes.size(), c.notes.size()) << notes.join(QLatin1Char('\n')).toStdString();
  for (qsizetype i = 0; i < notes.size(); ++i) {
    EXPECT_TRUE(notes[i].startsWith(QStringLiteral("Hinweis: "))) << notes[i].toStdString();
    EXPECT_TRUE(notes[i].contains(c.notes[i])) << notes[i].toStdString();
  }
  EXPECT_EQ(ProgramLanguage(), "de");

  Build();
  form_->ApplyPresets(presets);
  EXPECT_EQ(form_->redraw_count(), 0) << "a preset start position redraws nothing";
  ShowMaximized();
  Settle();
  EXPECT_EQ(form_->ScrollBar1->value(), c.position);
  EXPECT_EQ(form_->Panel2->isVisible(), !c.chart);
  EXPECT_EQ(form_->profile(), c.profile);
  if (c.chart) {
    // Drawn for the preset position, as "zum Programm" would have drawn it.
    EXPECT_EQ(form_->redraw_count(), 1);
    if (c.profile == model::ColourProfile::kStandard)
      EXPECT_EQ(ShownChart(), ExpectedChart(c.position));
    else
      EXPECT_EQ(ShownChart(), ExpectedChartView(c.position, c.profile)
                                  .copy(QRect(QPoint(0, 0), form_->PaintBox1->size())));
    EXPECT_EQ(form_->Edit1->text(),
              QString::fromStdString(model::ValueText(model::Pdot(c.position), ",")));
  } else {
    EXPECT_EQ(form_->redraw_count(), 0);
    EXPECT_EQ(form_->Edit1->text(), QString());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PresetsWindowTest,
    ::testing::Values(
        PresetCase{"none", {}, 1003, false, {}},
        PresetCase{"chart", {"--view", "chart"}, 1003, true, {}},
        PresetCase{"info", {"--view=info"}, 1003, false, {}},
        PresetCase{"position", {"--value", "2423", "--view", "chart"}, 2423, true, {}},
        PresetCase{"value", {"--view=chart", "--value=2.0E-12"}, 2000, true, {}},
        PresetCase{"comma", {"--value", "2,423E-12"}, 2423, false, {}},
        PresetCase{"german", {"--lang", "de-AT", "--view", "chart"}, 1003, true, {}},
        PresetCase{"outOfRange", {"--value", "5000", "--view", "chart"}, 1003, true, {"5000"}},
        PresetCase{"letters", {"--value", "zwei"}, 1003, false, {"zwei"}},
        PresetCase{"badView", {"--view", "gross"}, 1003, false, {"gross"}},
        PresetCase{"unknownName", {"--farbe", "rot", "--value", "3003"}, 3003, false, {"farbe"}},
        PresetCase{"bareWord", {"chart"}, 1003, false, {"chart"}},
        PresetCase{"noValue", {"--value", "--view", "chart"}, 1003, true, {"value"}},
        PresetCase{"unknownLanguage", {"--lang", "xx"}, 1003, false, {"xx"}},
        PresetCase{"badLanguage", {"--lang", "../de"}, 1003, false, {"../de"}},
        PresetCase{"laterWins", {"--value", "2000", "--value", "3000"}, 3000, false, {}},
        PresetCase{"projector",
                   {"--profile", "projector", "--view", "chart", "--value", "2423"},
                   2423,
                   true,
                   {},
                   model::ColourProfile::kProjector},
        PresetCase{"standard", {"--profile=standard", "--view=chart"}, 1003, true, {}},
        PresetCase{"badProfile", {"--profile", "beamer"}, 1003, false, {"beamer"}}),
    [](const ::testing::TestParamInfo<PresetCase>& info) { return std::string(info.param.name); });

}  // namespace
