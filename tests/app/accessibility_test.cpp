// What a screen reader gets from the window, through Qt's accessibility
// interfaces: the information page as a document, the described chart, the
// value and the fit in words in the slider's text, the value box whole.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "controls.h"
#include "curve_model.h"
#include "catalogue.h"
#include "period_scroll_bar.h"
#include "presets.h"
#include "window_description.h"
#include "window_fixture.h"

namespace {

QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QString TextOf(QAccessibleInterface* block) {
  QAccessibleTextInterface* text = block->textInterface();
  return text ? text->text(0, text->characterCount()) : QString();
}

using AccessibilityTest = WindowTest;

namespace wd = window_description;

QString German(std::string_view key) {
  return QString::fromStdString(std::string(catalogue::Text(catalogue::kDefaultLanguage, key)));
}

// Every control of the window description, the fit display's too, is the
// window's member of its name, and a screen reader hears the name and the
// description its record's keys give: a button its caption, a written
// description something, a control without keys nothing of its own.
TEST_F(AccessibilityTest, EveryControlOfTheDescriptionIsNamedByItsKeys) {
  Build();
  model::Presets presets;
  presets.fit = true;
  form_->ApplyPresets(presets);
  ShowNormal(QSize(1100, 760));
  const std::vector<std::pair<std::string_view, QWidget*>> members = {
#define GW_MEMBER_ROW(name, kind) {#name, form_->name},
      GW_WINDOW_CONTROLS(GW_MEMBER_ROW) GW_FIT_CONTROLS(GW_MEMBER_ROW)
#undef GW_MEMBER_ROW
  };
  ASSERT_EQ(members.size(), wd::kControls.size() + wd::kFitControls.size());
  std::size_t row = 0;
  int named = 0, described = 0, written = 0;
  for (const auto& controls : {std::span<const wd::Control>(wd::kControls),
                               std::span<const wd::Control>(wd::kFitControls)})
    for (const wd::Control& control : controls) {
      SCOPED_TRACE(std::string(control.name));
      const auto& [name, member] = members[row++];
      ASSERT_EQ(name, control.name);
      ASSERT_NE(member, nullptr);
      EXPECT_EQ(member->objectName().toStdString(), control.name);
      const std::string_view name_key = !control.accessible_name.empty() ? control.accessible_name
                                        : control.kind == wd::Kind::kButton ? control.text
                                                                            : std::string_view();
      if (!name_key.empty()) {
        ++named;
        EXPECT_EQ(member->accessibleName(), German(name_key));
        EXPECT_EQ(Of(member)->text(QAccessible::Name), German(name_key));
      } else {
        EXPECT_TRUE(member->accessibleName().isEmpty());
      }
      if (control.description == wd::kWritten) {
        ++written;
        EXPECT_FALSE(member->accessibleDescription().isEmpty());
      } else if (!control.description.empty()) {
        ++described;
        EXPECT_EQ(member->accessibleDescription(), German(control.description));
      } else {
        EXPECT_TRUE(member->accessibleDescription().isEmpty());
      }
    }
  // The table is the window's: its buttons, pictures, slider and value box.
  EXPECT_GE(named, 10);
  EXPECT_GE(described, 7);
  EXPECT_EQ(written, 4);
}

// The tab stops run as the description orders them: a panel's stops among
// its siblings' by the panel's own tab order.
TEST_F(AccessibilityTest, TabStopsFollowTheDescription) {
  Build();
  ShowNormal(QSize(1100, 760));
  const std::vector<QWidget*> expected = {form_->Button2, form_->Button3, form_->ScrollBar1,
                                          form_->Edit1, form_->Button4};
  // Around the focus chain once from the first stop, the stops in between
  // left out.
  std::vector<QWidget*> found;
  QWidget* widget = expected.front();
  do {
    if (std::find(expected.begin(), expected.end(), widget) != expected.end())
      found.push_back(widget);
    widget = widget->nextInFocusChain();
  } while (widget != expected.front() && found.size() <= expected.size());
  EXPECT_EQ(found, expected);
}

TEST_F(AccessibilityTest, InformationPageIsADocument) {
  Build();
  ShowNormal(QSize(1100, 760));
  EXPECT_EQ(Of(form_->Panel2)->text(QAccessible::Name), QStringLiteral("Informationsseite"));
  EXPECT_EQ(Of(form_->Panel2)->role(), QAccessible::Pane);
  QAccessibleInterface* page = Of(form_->Image2);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->role(), QAccessible::Document);
  EXPECT_EQ(page->childCount(), 0);
  ASSERT_NE(page->textInterface(), nullptr);
  EXPECT_EQ(page->textInterface()->cursorPosition(), 0);
  // Heading, subtitle and the seven paragraphs, one per line, in reading
  // order; formulas in words, a displayed formula closing its sentence,
  // asides and pauses as commas and full stops.
  const QStringList lines = TextOf(page).split(QLatin1Char('\n'));
  const std::vector<QString> excerpts{
      QStringLiteral("Indirekter Nachweis von Gravitationswellen im Binärsystem"),
      QStringLiteral("ein Lernprogramm"),
      QStringLiteral("elliptischen Bahnen umkreisen, ein Umlauf dauert 7,752 Stunden. Einer der"),
      QStringLiteral(
          "Gravitationswellen ab. Dadurch nimmt die Gesamtenergie des Systems stetig ab. "
          "Die Sterne"),
      QStringLiteral("heißt Periastron."),
      QStringLiteral("Graphen, siehe Diagramm, der sich gut annähern lässt durch Delta T kumuliert "
                     "gleich ein halb mal Delta T U mal N Quadrat. Dabei ist Delta T U die "
                     "Zeitverschiebung pro Umlauf"),
      QStringLiteral("Mit Delta T U gleich T Punkt mal T U und N gleich t durch T U wird daraus"),
      QStringLiteral("Das Programm stellt Delta T kumuliert gleich ein halb mal T Punkt durch T U "
                     "mal t Quadrat als Funktion von t dar."),
      QStringLiteral("Periastron-Verzögerung, englisch periastron delay, des Pulsars aus den "
                     "vorgegebenen Messwerten, das Ergebnis"),
  };
  ASSERT_EQ(lines.size(), qsizetype(excerpts.size()));
  for (int i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    EXPECT_TRUE(line.contains(excerpts[i])) << i << ": " << line.toStdString();
    for (const char* symbol : {"|", "  ", "(", ")", ";", ":"})
      EXPECT_FALSE(line.contains(QLatin1String(symbol))) << i << ": " << line.toStdString();
  }
  // Each line a band of the picture, one below the other, for the review of
  // the screen.
  QAccessibleTextInterface* text = page->textInterface();
  const QRect picture(form_->Image2->mapToGlobal(QPoint(0, 0)), form_->Image2->size());
  int offset = 0;
  QRect above;
  for (const QString& line : lines) {
    const QRect first = text->characterRect(offset);
    const QRect last = text->characterRect(offset + int(line.size()) - 1);
    EXPECT_EQ(first, last) << line.toStdString();
    EXPECT_TRUE(picture.contains(first)) << line.toStdString();
    EXPECT_GT(first.height(), 0);
    if (!above.isNull()) {
      EXPECT_GE(first.top(), above.bottom() + 1) << line.toStdString();
    }
    above = first;
    offset += int(line.size()) + 1;
  }
  // The area the page covers is off the screen for a screen reader, and back
  // once the page is left; the page itself is hidden then.
  EXPECT_EQ(Of(form_->Label3)->text(QAccessible::Name), form_->Label3->text());
  for (QWidget* covered :
       {static_cast<QWidget*>(form_->Panel1), static_cast<QWidget*>(form_->Image1),
        static_cast<QWidget*>(form_->PaintBox1), static_cast<QWidget*>(form_->Label3)})
    EXPECT_TRUE(Of(covered)->state().offscreen) << covered->objectName().toStdString();
  EXPECT_FALSE(page->state().offscreen);
  QTest::mouseClick(form_->Button4, Qt::LeftButton);
  EXPECT_TRUE(page->state().invisible);
  for (QWidget* shown :
       {static_cast<QWidget*>(form_->Panel1), static_cast<QWidget*>(form_->Image1),
        static_cast<QWidget*>(form_->PaintBox1), static_cast<QWidget*>(form_->Label3)})
    EXPECT_FALSE(Of(shown)->state().offscreen) << shown->objectName().toStdString();
}

// "Info" gives the page the screen reader's focus; the keyboard focus stays
// on the button, and the next move of it takes the reader's focus along.
TEST_F(AccessibilityTest, InfoGivesThePageTheReadersFocus) {
  Build();
  ShowNormal(QSize(1100, 760));
  QAccessibleInterface* page = Of(form_->Image2);
  QTest::mouseClick(form_->Button4, Qt::LeftButton);
  form_->Button2->setFocus(Qt::TabFocusReason);
  QTest::mouseClick(form_->Button2, Qt::LeftButton);
  EXPECT_FALSE(page->state().focused);  // the page's focus follows Qt's own
  QCoreApplication::processEvents();
  EXPECT_TRUE(page->state().focused);
  EXPECT_TRUE(page->state().focusable);
  EXPECT_TRUE(form_->Button2->hasFocus());
  form_->Button3->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(page->state().focused);
}

TEST_F(AccessibilityTest, ChartIsANamedDescribedGraphic) {
  Build();
  QAccessibleInterface* chart = Of(form_->Image1);
  EXPECT_EQ(chart->role(), QAccessible::Graphic);
  EXPECT_EQ(chart->text(QAccessible::Name), QStringLiteral("Diagramm"));
  const QString description = chart->text(QAccessible::Description);
  for (const char* part :
       {"waagerechte Achse zeigt die Jahre", "in Sekunden", "29 Messpunkte von 1974 bis 2013",
        "Vorhersage der Allgemeinen Relativitätstheorie", "blaue Kurve", "Schieberegler"})
    EXPECT_TRUE(description.contains(QString::fromUtf8(part))) << part;
  EXPECT_EQ(Of(form_->PaintBox1)->role(), QAccessible::Graphic);
  EXPECT_FALSE(Of(form_->PaintBox1)->text(QAccessible::Name).isEmpty());
}

struct FitCase {
  const char* separator;
  int position;
  const char* value;  // what the slider's text must say
  const char* rms;
  const char* side;
};

TEST_F(AccessibilityTest, SliderTextTellsValueAndFitInWords) {
  for (const FitCase& c : std::vector<FitCase>{
           {",", 1003, "1,003 mal 10 hoch minus 12 Sekunden pro Sekunde.",
            "12,32 Sekunden von den 29", "überwiegend über ihnen"},
           {",", 2423, "2,423 mal 10 hoch minus 12 Sekunden pro Sekunde.",
            "0,15 Sekunden von den 29", "überwiegend über ihnen"},
           {",", 2500, "2,5 mal 10 hoch minus 12 Sekunden pro Sekunde.", "0,55 Sekunden von den 29",
            "überwiegend unter ihnen"},
           {",", 4003, "4,003 mal 10 hoch minus 12 Sekunden pro Sekunde.",
            "13,47 Sekunden von den 29", "überwiegend unter ihnen"},
           {".", 2436, "2.436 mal 10 hoch minus 12 Sekunden pro Sekunde.",
            "0.09 Sekunden von den 29", "überwiegend über ihnen"},
       }) {
    Build(QString::fromLatin1(c.separator));
    ShowNormal(QSize(1100, 760));
    QTest::mouseClick(form_->Button4, Qt::LeftButton);
    form_->ScrollBar1->setValue(c.position);  // 1003 was drawn on leaving the page
    QAccessibleInterface* slider = Of(form_->ScrollBar1);
    // A spin button: the role whose text Orca speaks at each change of the value.
    EXPECT_EQ(slider->role(), QAccessible::SpinBox);
    // Editable, as the keys change it: Orca 48 keeps a read-only object's
    // text for 2 s and would repeat the previous value after a quick key.
    EXPECT_TRUE(slider->state().editable);
    EXPECT_EQ(slider->valueInterface()->currentValue().toInt(), c.position);
    const QString text = TextOf(slider);
    EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.value)))
        << c.position << ": " << text.toStdString();
    for (const char* part : {c.rms, c.side})
      EXPECT_TRUE(text.contains(QString::fromUtf8(part)))
          << c.position << ": " << text.toStdString() << " lacks " << part;
    EXPECT_EQ(Of(form_->Edit1)->textInterface()->text(0, -1), form_->Edit1->text());
    form_.reset();
  }
}

// The value box is one run of text, so a screen reader reads all of it; on
// a Tab it selects its text only after its focus is announced.
TEST_F(AccessibilityTest, ValueBoxReadsWhole) {
  Build();
  ShowNormal(QSize(1100, 760));
  QTest::mouseClick(form_->Button4, Qt::LeftButton);
  QAccessibleTextInterface* box = Of(form_->Edit1)->textInterface();
  ASSERT_NE(box, nullptr);
  // Read-only, so a screen reader does not offer it for typing.
  EXPECT_TRUE(Of(form_->Edit1)->state().readOnly);
  EXPECT_FALSE(Of(form_->Edit1)->state().editable);
  EXPECT_TRUE(Of(form_->Edit1)->state().focusable);
  const int length = int(form_->Edit1->text().size());
  ASSERT_EQ(box->characterCount(), length);
  for (int offset : {0, 3, length - 1}) {
    int start = -1, end = -1;
    box->attributes(offset, &start, &end);
    EXPECT_EQ(start, 0) << offset;
    EXPECT_EQ(end, length) << offset;
  }
  form_->ScrollBar1->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form_->ScrollBar1, Qt::Key_Tab);
  ASSERT_TRUE(form_->Edit1->hasFocus());
  EXPECT_EQ(box->selectionCount(), 0);
  QCoreApplication::processEvents();
  ASSERT_EQ(box->selectionCount(), 1);
  int start = -1, end = -1;
  box->selection(0, &start, &end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, length);
}

// The events that announce these changes need a running accessibility
// bridge; orca_test.sh hears what Orca makes of them.
TEST_F(AccessibilityTest, KeysOnTheSliderRewriteItsText) {
  Build();
  ShowNormal(QSize(1100, 760));
  QTest::mouseClick(form_->Button4, Qt::LeftButton);
  form_->ScrollBar1->setFocus();
  QAccessibleInterface* slider = Of(form_->ScrollBar1);
  QTest::keyClick(form_->ScrollBar1, Qt::Key_End);
  EXPECT_EQ(slider->valueInterface()->currentValue().toInt(), model::kMaxPosition);
  EXPECT_TRUE(TextOf(slider).startsWith(QStringLiteral("4,003 mal 10 hoch minus 12")));
  EXPECT_TRUE(TextOf(slider).contains(QStringLiteral("13,47 Sekunden")));
  QTest::keyClick(form_->ScrollBar1, Qt::Key_Home);
  for (int i = 0; i < 142; ++i) QTest::keyClick(form_->ScrollBar1, Qt::Key_PageDown);
  EXPECT_EQ(slider->valueInterface()->currentValue().toInt(), model::kLiteraturePosition);
  EXPECT_TRUE(TextOf(slider).startsWith(QStringLiteral("2,423 mal 10 hoch minus 12")));
  EXPECT_TRUE(TextOf(slider).contains(QStringLiteral("0,15 Sekunden")));
}

}  // namespace
