// The teacher's presets in the window: a table of command lines, good and
// bad, and what the window shows once it is on the screen, and what it says
// on standard error; and the page's table of presets, the same starts from
// the same names.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <cctype>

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

class PresetsWindowTest : public WindowTest, public ::testing::WithParamInterface<PresetCase> {
 protected:
  // The notes in the window as well as on standard error: shown in the view
  // on the screen, every line of them, and below every other control, so
  // that none lies under a button or under the information page.
  void ExpectNotesInView(const QStringList& notes) {
    QLabel* shown = form_->PresetNotes;
    if (notes.isEmpty()) {
      EXPECT_EQ(shown, nullptr);
      return;
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->text(), notes.join(QLatin1Char('\n')));
    EXPECT_FALSE(shown->accessibleName().isEmpty());
    EXPECT_GE(shown->height(), notes.size() * shown->fontMetrics().lineSpacing());
    for (QWidget* other : form_->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (other == shown || !other->isVisible()) continue;
      EXPECT_FALSE(other->geometry().intersects(shown->geometry()))
          << other->objectName().toStdString() << " lies over the notes";
    }
    // Beside the other views' controls, also those the information page hides.
    for (QWidget* other :
         {static_cast<QWidget*>(form_->Panel1), static_cast<QWidget*>(form_->Panel2),
          static_cast<QWidget*>(form_->Label3)})
      EXPECT_LE(other->geometry().bottom(), shown->geometry().top());
  }
};

TEST_P(PresetsWindowTest, StartsAsPreset) {
  const PresetCase& c = GetParam();
  QStringList notes;
  const model::Presets presets =
      ReadPresets(QStringList{QStringLiteral("gravitationswellen")} + c.arguments, {},
                  QStringLiteral(","), notes);
  ASSERT_EQ(notes.size(), c.notes.size()) << notes.join(QLatin1Char('\n')).toStdString();
  for (qsizetype i = 0; i < notes.size(); ++i) {
    EXPECT_TRUE(notes[i].startsWith(QStringLiteral("Hinweis: "))) << notes[i].toStdString();
    EXPECT_TRUE(notes[i].contains(c.notes[i])) << notes[i].toStdString();
  }
  EXPECT_EQ(ProgramLanguage(), "de");

  Build();
  form_->ApplyPresets(presets);
  form_->ShowPresetNotes(notes);
  EXPECT_EQ(form_->redraw_count(), 0) << "a preset start position redraws nothing";
  ShowMaximized();
  Settle();
  ExpectNotesInView(notes);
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

// The page's table of presets (web/tests/presets_table.json), each address
// given to the window as the command line with the same names: the same
// start, and each note the catalogue's whole sentence with its words put in.
class PageTableTest : public WindowTest {
 protected:
  static QJsonObject Read(const char* file) {
    QFile f(QString::fromUtf8(file));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file;
    return QJsonDocument::fromJson(f.readAll()).object();
  }
};

TEST_F(PageTableTest, StartsAsTheAddress) {
  const QJsonObject catalogue = Read(GW_SOURCE_DIR "/texts/catalogues/de.json");
  const QJsonArray rows = Read(GW_SOURCE_DIR "/web/tests/presets_table.json")["rows"].toArray();
  ASSERT_GT(rows.size(), 10);
  for (const QJsonValue& value : rows) {
    const QJsonObject row = value.toObject();
    const QString query = row["query"].toString();
    SCOPED_TRACE(row["name"].toString().toStdString() + " ?" + query.toStdString());
    // name=value as --name=value, a bare name as --name; %XX decoded, '+' kept.
    QStringList arguments{QStringLiteral("gravitationswellen")};
    // A '%' not before two hex digits stays, as a browser keeps it.
    const auto decoded = [](const QString& part) {
      const QByteArray bytes = part.toUtf8();
      QByteArray out;
      for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '%' && i + 2 < bytes.size() && std::isxdigit(uchar(bytes[i + 1])) &&
            std::isxdigit(uchar(bytes[i + 2]))) {
          out += char(bytes.mid(i + 1, 2).toInt(nullptr, 16));
          i += 2;
        } else {
          out += bytes[i];
        }
      }
      return QString::fromUtf8(out);
    };
    for (const QString& part : query.split('&', Qt::SkipEmptyParts)) {
      const qsizetype equals = part.indexOf('=');
      if (equals < 0)
        arguments << "--" + decoded(part);
      else
        arguments << "--" + decoded(part.left(equals)) + "=" + decoded(part.mid(equals + 1));
    }
    QStringList expected;
    for (const QJsonValue& note : row["notes"].toArray()) {
      const QJsonArray words = note.toArray();
      QString text = catalogue[words[0].toString()].toString();
      ASSERT_FALSE(text.isEmpty()) << words[0].toString().toStdString();
      for (qsizetype i = words.size() - 1; i >= 1; --i)
        text.replace(QStringLiteral("%") + QString::number(i), words[i].toString());
      expected << text;
    }
    QStringList notes;
    // A comma, as the page's tests have it under a German browser.
    const model::Presets presets = ReadPresets(arguments, {}, QStringLiteral(","), notes);
    EXPECT_EQ(notes.join('\n').toStdString(), expected.join('\n').toStdString());
    EXPECT_EQ(presets.profile == model::ColourProfile::kProjector,
              row["profile"].toString() == QLatin1String("projector"));
    EXPECT_EQ(presets.fit == true, row["fit"].toString() == QLatin1String("on"));

    Build();
    form_->ApplyPresets(presets);
    ShowMaximized();
    Settle();
    const int position = row["position"].toInt();
    const bool chart = row["view"].toString() == QLatin1String("chart");
    EXPECT_EQ(form_->ScrollBar1->value(), position);
    EXPECT_EQ(form_->Panel2->isVisible(), !chart);
    // Thousandths of 10^-12 with a decimal comma, no trailing zeros.
    const QString value_text =
        QString::number(position / 1000.0).replace('.', ',') + QStringLiteral("E-12");
    EXPECT_EQ(form_->Edit1->text(), chart ? value_text : QString());
    if (chart) {
      EXPECT_EQ(ShownChart(), ExpectedChart(position));
    }
    form_.reset();
    Settle();
  }
}

}  // namespace
