// What a screen reader gets from the window, through Qt's accessibility
// interfaces: the information page's text, the described chart, the fit in
// the slider's description, and the events that announce a change.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "controls.h"
#include "curve_model.h"
#include "period_scroll_bar.h"
#include "window_fixture.h"

namespace {

QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QString TextOf(QAccessibleInterface* block) {
  QAccessibleTextInterface* text = block->textInterface();
  return text ? text->text(0, text->characterCount()) : QString();
}

using AccessibilityTest = WindowTest;

TEST_F(AccessibilityTest, InformationPageTextBlockByBlock) {
  Build();
  ShowNormal(QSize(1100, 760));
  EXPECT_EQ(Of(form_->Panel2)->text(QAccessible::Name), QStringLiteral("Informationsseite"));
  EXPECT_EQ(Of(form_->Panel2)->role(), QAccessible::Pane);
  QAccessibleInterface* page = Of(form_->Image2);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->role(), QAccessible::Graphic);
  // Heading, subtitle and the seven paragraphs.
  ASSERT_EQ(page->childCount(), 9);
  EXPECT_EQ(page->child(0)->role(), QAccessible::Heading);
  // Excerpts of each block in reading order; formulas in words, a displayed
  // formula closing its sentence.
  const std::vector<QString> excerpts{
      QStringLiteral("Indirekter Nachweis von Gravitationswellen im Binärsystem"),
      QStringLiteral("(ein Lernprogramm)"),
      QStringLiteral("rund 21000 Lichtjahre von der Erde entfernt"),
      QStringLiteral("Gravitationswellen ab. Dadurch nimmt die Gesamtenergie"),
      QStringLiteral("heißt Periastron."),
      QStringLiteral("annähern lässt durch Delta T kumuliert gleich ein halb mal Delta T U mal "
                     "N Quadrat. Dabei ist Delta T U die Zeitverschiebung pro Umlauf"),
      QStringLiteral("Mit Delta T U gleich T Punkt mal T U und N gleich t durch T U wird daraus"),
      QStringLiteral("Das Programm stellt Delta T kumuliert gleich ein halb mal T Punkt durch T U "
                     "mal t Quadrat als Funktion von t dar."),
      QStringLiteral("Periastron-Verzögerung (engl. periastron delay)"),
  };
  for (int i = 0; i < page->childCount(); ++i) {
    QAccessibleInterface* block = page->child(i);
    ASSERT_NE(block, nullptr) << i;
    if (i > 0) {
      EXPECT_EQ(block->role(), QAccessible::Paragraph) << i;
    }
    EXPECT_EQ(block->parent(), page) << i;
    EXPECT_EQ(page->indexOfChild(block), i);
    const QString text = TextOf(block);
    EXPECT_EQ(block->text(QAccessible::Name), text) << i;
    EXPECT_TRUE(text.contains(excerpts[i])) << i << ": " << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1Char('|'))) << i << ": " << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("  "))) << i << ": " << text.toStdString();
    EXPECT_FALSE(block->state().invisible) << i;
  }
  // Hidden with the page.
  QTest::mouseClick(form_->Button4, Qt::LeftButton);
  EXPECT_TRUE(page->child(2)->state().invisible);
}

TEST_F(AccessibilityTest, ChartIsANamedDescribedGraphic) {
  Build();
  QAccessibleInterface* chart = Of(form_->Image1);
  EXPECT_EQ(chart->role(), QAccessible::Graphic);
  EXPECT_EQ(chart->text(QAccessible::Name), QStringLiteral("Diagramm"));
  const QString description = chart->text(QAccessible::Description);
  for (const char* part : {"waagerechte Achse zeigt die Jahre", "in Sekunden", "29 Messpunkte von 1974 bis 2013",
                           "Vorhersage der Allgemeinen Relativitätstheorie", "blaue Kurve",
                           "Schieberegler"})
    EXPECT_TRUE(description.contains(QString::fromUtf8(part))) << part;
  EXPECT_EQ(Of(form_->PaintBox1)->role(), QAccessible::Graphic);
  EXPECT_FALSE(Of(form_->PaintBox1)->text(QAccessible::Name).isEmpty());
}

struct FitCase {
  const char* separator;
  int position;
  const char* value;  // what the description must say
  const char* rms;
  const char* side;
};

TEST_F(AccessibilityTest, SliderDescriptionTellsHowFarTheCurveLies) {
  for (const FitCase& c : std::vector<FitCase>{
           {",", 1003, "dP/dt = 1,003E-12 s/s.", "29 Messpunkten: 12,32 s", "überwiegend über"},
           {",", 2423, "dP/dt = 2,423E-12 s/s.", "29 Messpunkten: 0,15 s", "überwiegend über"},
           {",", 2500, "dP/dt = 2,5E-12 s/s.", "29 Messpunkten: 0,55 s", "überwiegend unter"},
           {",", 4003, "dP/dt = 4,003E-12 s/s.", "29 Messpunkten: 13,47 s", "überwiegend unter"},
           {".", 2436, "dP/dt = 2.436E-12 s/s.", "29 Messpunkten: 0.09 s", "überwiegend über"},
       }) {
    Build(QString::fromLatin1(c.separator));
    ShowNormal(QSize(1100, 760));
    QTest::mouseClick(form_->Button4, Qt::LeftButton);
    form_->ScrollBar1->setValue(c.position);  // 1003 was drawn on leaving the page
    const QString description = Of(form_->ScrollBar1)->text(QAccessible::Description);
    for (const char* part : {c.value, c.rms, c.side})
      EXPECT_TRUE(description.contains(QString::fromUtf8(part)))
          << c.position << ": " << description.toStdString() << " lacks " << part;
    form_.reset();
  }
}

// The events that announce these changes need a running accessibility
// bridge; atspi_test.sh listens for them over AT-SPI.
TEST_F(AccessibilityTest, KeysOnTheSliderRewriteTheDescription) {
  Build();
  ShowNormal(QSize(1100, 760));
  QTest::mouseClick(form_->Button4, Qt::LeftButton);
  form_->ScrollBar1->setFocus();
  QAccessibleInterface* slider = Of(form_->ScrollBar1);
  QTest::keyClick(form_->ScrollBar1, Qt::Key_End);
  EXPECT_EQ(slider->valueInterface()->currentValue().toInt(), model::kMaxPosition);
  EXPECT_TRUE(slider->text(QAccessible::Description).contains(QStringLiteral("4,003E-12 s/s")));
  EXPECT_TRUE(slider->text(QAccessible::Description).contains(QStringLiteral("13,47 s")));
  QTest::keyClick(form_->ScrollBar1, Qt::Key_Home);
  for (int i = 0; i < 142; ++i) QTest::keyClick(form_->ScrollBar1, Qt::Key_PageDown);
  EXPECT_EQ(slider->valueInterface()->currentValue().toInt(), model::kLiteraturePosition);
  EXPECT_TRUE(slider->text(QAccessible::Description).contains(QStringLiteral("2,423E-12 s/s")));
  EXPECT_TRUE(slider->text(QAccessible::Description).contains(QStringLiteral("0,15 s")));
}

}  // namespace
