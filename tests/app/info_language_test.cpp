// The information page in the program's language: the picture of that
// language on the page, and its text, formulas in its words, for screen
// readers. German where the language has no catalogue.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QImage>
#include <QStringList>
#include <vector>

#include "assets.h"
#include "controls.h"
#include "texts.h"
#include "window_fixture.h"

namespace {

// Each case chooses a language, builds and shows the window, and then checks Image2 in two ways.
// Its picture must equal the case's resource pixel for pixel, and the text it offers through the
// accessibility interface must match the case's excerpts line by line. The chosen language is
// state outside the window: it is set before Build and put back when the test ends.
struct LanguageCase {
  // Becomes the end of the test's name, so it needs to be unique in the table and made of letters
  // and digits.
  const char* name;
  QStringList wanted;  // the user's languages
  const char* picture;
  std::vector<QString> excerpts;  // the page's lines, in reading order
};

// Reads the whole text in one piece. An object without a text interface yields an empty string,
// which splits into one empty line and so fails the line count in the test.
QString PageText(QObject* image) {
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(image)->textInterface();
  return text ? text->text(0, text->characterCount()) : QString();
}

class InfoLanguageTest : public WindowTest, public testing::WithParamInterface<LanguageCase> {
 protected:
  // The choice outlives the window, so without this reset a test run after the English case would
  // start in English.
  void TearDown() override {
    ChooseProgramLanguage({QStringLiteral("de")});
    WindowTest::TearDown();
  }
};

TEST_P(InfoLanguageTest, PictureAndSpokenTextAreThoseOfTheLanguage) {
  const LanguageCase& c = GetParam();
  ChooseProgramLanguage(c.wanted);
  Build();
  ShowNormal(QSize(1100, 760));
  // QImage counts pictures of different formats as unequal, so both sides are brought to RGB32 and
  // only size and colours decide.
  const QImage expected =
      QImage(QString::fromLatin1(c.picture)).convertToFormat(QImage::Format_RGB32);
  // Two null images compare equal; without this check a resource missing on both sides would pass.
  ASSERT_FALSE(expected.isNull()) << c.picture;
  EXPECT_EQ(form_->Image2->picture().convertToFormat(QImage::Format_RGB32), expected);

  const QStringList lines = PageText(form_->Image2).split(QLatin1Char('\n'));
  // Stops here on a different count, because the loop uses one index for both lists. Both
  // languages have nine lines.
  ASSERT_EQ(lines.size(), qsizetype(c.excerpts.size())) << PageText(form_->Image2).toStdString();
  for (int i = 0; i < lines.size(); ++i)
    EXPECT_TRUE(lines[i].contains(c.excerpts[i])) << i << ": " << lines[i].toStdString();
}

// One excerpt per line of the page; each needs to be only a part of its line, but the order must
// be the page's.
const std::vector<QString> kGerman{
    QStringLiteral("Indirekter Nachweis von Gravitationswellen im Binärsystem"),
    QStringLiteral("ein Lernprogramm"),
    QStringLiteral("Das Doppelsternsystem"),
    QStringLiteral("Gravitationswellen ab."),
    QStringLiteral("heißt Periastron."),
    QStringLiteral("Delta T kumuliert gleich ein halb mal Delta T U mal N Quadrat."),
    QStringLiteral("Mit Delta T U gleich T Punkt mal T U und N gleich t durch T U"),
    QStringLiteral("Schieberegler"),
    QStringLiteral("englisch periastron delay"),
};

// The user's languages are tried in order: "fr" alone ends in German, while "fr" followed by
// "en-GB" skips the first and takes the English page.
INSTANTIATE_TEST_SUITE_P(
    Languages, InfoLanguageTest,
    testing::Values(
        LanguageCase{"German", {QStringLiteral("de-DE")}, ":/assets/info.bmp", kGerman},
        LanguageCase{
            "NoCatalogueGivesGerman", {QStringLiteral("fr")}, ":/assets/info.bmp", kGerman},
        LanguageCase{
            "English",
            {QStringLiteral("fr"), QStringLiteral("en-GB")},
            ":/assets/info-en.bmp",
            {
                QStringLiteral("Indirect Detection of Gravitational Waves in the Binary System"),
                QStringLiteral("a teaching program"),
                QStringLiteral("The double star system PSR"),
                QStringLiteral("radiate gravitational waves. As a result, the total energy of the "
                               "system decreases steadily. The stars"),
                QStringLiteral("is called the periastron."),
                QStringLiteral("The cumulative, summed, time shifts have been measured precisely "
                               "over decades. They form a parabolic graph, see the chart, that is "
                               "well approximated by Delta T cumulative equals one half times "
                               "Delta T orb times N squared. Here Delta T orb is"),
                QStringLiteral("With Delta T orb equals T dot times T orb and N equals t over T "
                               "orb this gives the cumulative time shift as a function of time. "
                               "Delta T cumulative equals one half times T dot over T orb times t "
                               "squared. T dot tells"),
                QStringLiteral("the parameter T dot can be changed until the drawn parabola"),
                QStringLiteral("the periastron delay of the pulsar"),
            }}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

}  // namespace
