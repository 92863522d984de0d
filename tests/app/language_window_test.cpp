// The window in each language: the language taken from the teacher's --lang
// and the user's languages (the first that has a catalogue, German where
// none has), and what the window then shows and hands a screen reader, against
// texts written out here.
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <iterator>
#include <string_view>

#include "controls.h"
#include "period_scroll_bar.h"
#include "presets_options.h"
#include "texts.h"
#include "window_fixture.h"

namespace {

// Two table-driven tests run a command line through ReadPresets, which also chooses the program's
// language, then build the window, apply the presets, show it and compare its texts. The language
// has to be settled before Build so that the window comes up in it. It lives outside the fixture,
// so both fixtures put it back after each test. The first table varies the language under a fixed
// comma; the second crosses language with decimal separator and then swaps the separator while the
// window is open.
struct LanguageCase {
  const char* name;
  QStringList arguments;       // after the program's name
  QStringList user_languages;  // as QLocale::system().uiLanguages() gives them
  const char* language;        // the one chosen
  const char* note;            // a piece of the one note on standard error, or none
};

// One set of expected texts per language, shared by the rows that end in that language however
// they got there. The strings are UTF-8 and go through QString::fromUtf8 before comparing, because
// of umlauts such as the one in "eingestellte Änderung".
struct WindowTexts {
  const char* title;
  const char* button4;
  const char* button3;
  const char* label2;
  const char* slider_name;
  const char* edit_description;
  const char* chart_name;
  const char* spoken;  // the slider's text at 2423, up to the deviation's number
};

const WindowTexts kGerman = {
    "Indirekter Nachweis von Gravitationswellen",
    "zum Programm",
    "Ende",
    "Literaturwert: dP/dt = 2,423E-12",
    "Periastron Delay dP/dt",
    "Die eingestellte Änderung der Umlaufperiode in Sekunden pro Sekunde",
    "Diagramm",
    "2,423 mal 10 hoch minus 12 Sekunden pro Sekunde. Die blaue Kurve weicht im quadratischen "
    "Mittel 0,15 Sekunden von den 29 Messpunkten ab und liegt überwiegend über ihnen.",
};

// The slider's name is the same as in kGerman, so that field alone cannot tell the languages
// apart; the other fields do.
const WindowTexts kEnglish = {
    "Indirect Detection of Gravitational Waves",
    "To the program",
    "Exit",
    "Literature value: dP/dt = 2,423E-12",  // the system's separator, as in the value box
    "Periastron Delay dP/dt",
    "The period derivative that is set, in seconds per second",
    "Chart",
    "2,423 times 10 to the minus 12 seconds per second. The root mean square deviation of the "
    "blue curve from the 29 measured points is 0,15 seconds, and the curve lies mostly above "
    "them.",
};

class LanguageWindowTest : public WindowTest, public ::testing::WithParamInterface<LanguageCase> {
 protected:
  void TearDown() override {
    // The base class finishes first, so its teardown still runs in the language the test used.
    WindowTest::TearDown();
    ChooseProgramLanguage({});  // the next test starts in German
  }
};

TEST_P(LanguageWindowTest, SpeaksTheChosenLanguage) {
  const LanguageCase& c = GetParam();
  QStringList notes;
  // The rows leave out the program's name, so it is put in front here: the argument list is read
  // from its second entry on.
  const model::Presets presets =
      ReadPresets(QStringList{QStringLiteral("gravitationswellen")} + c.arguments, c.user_languages,
                  QStringLiteral(","), notes);
  EXPECT_EQ(ProgramLanguage(), c.language);
  if (c.note == nullptr) {
    EXPECT_TRUE(notes.isEmpty()) << notes.join(QLatin1Char('\n')).toStdString();
  } else {
    // An assertion rather than an expectation, because notes[0] below must not be read from an
    // empty list.
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].contains(QString::fromUtf8(c.note))) << notes[0].toStdString();
  }
  // Compared as string_view, since == on two const char* would compare addresses. Whatever is not
  // "en" is measured against the German texts, so a third language needs its own choice here.
  const WindowTexts& want = std::string_view(c.language) == "en" ? kEnglish : kGerman;

  Build();  // the value box with "," whatever the language
  form_->ApplyPresets(presets);
  ShowNormal(QSize(1100, 760));
  // The rows preset no view, so the window starts on the information page, where the value box is
  // empty. The click leads to the chart, and only then does Edit1 have a text to compare.
  QTest::mouseClick(form_->Button4, Qt::LeftButton);
  form_->ScrollBar1->setValue(2423);
  Settle();

  EXPECT_EQ(form_->windowTitle(), QString::fromUtf8(want.title));
  EXPECT_EQ(form_->Button4->text(), QString::fromUtf8(want.button4));
  EXPECT_EQ(form_->Button3->text(), QString::fromUtf8(want.button3));
  EXPECT_EQ(form_->Label2->text(), QString::fromUtf8(want.label2));
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("2,423E-12"));  // the system's separator

  QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(form_->ScrollBar1);
  EXPECT_EQ(slider->text(QAccessible::Name), QString::fromUtf8(want.slider_name));
  QAccessibleTextInterface* spoken = slider->textInterface();
  // Stops the test before a null text interface is used on the next line.
  ASSERT_NE(spoken, nullptr);
  EXPECT_EQ(spoken->text(0, spoken->characterCount()), QString::fromUtf8(want.spoken));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(form_->Edit1)->text(QAccessible::Description),
            QString::fromUtf8(want.edit_description));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(form_->Button4)->text(QAccessible::Name),
            QString::fromUtf8(want.button4));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(form_->Image1)->text(QAccessible::Name),
            QString::fromUtf8(want.chart_name));
}

// The rows cover the order of choice. With fr-FR, fr, en the first two have no catalogue, so en
// wins; with --lang fr the preset is passed over with a note and the user's en-US decides. In the
// last row 5000 lies above the slider's end at 4003, and the note must already be in the language
// chosen by the same command line.
INSTANTIATE_TEST_SUITE_P(
    Table, LanguageWindowTest,
    ::testing::Values(LanguageCase{"noneGivesGerman", {}, {}, "de", nullptr},
                      LanguageCase{"germanSystem", {}, {"de-DE", "de"}, "de", nullptr},
                      LanguageCase{"englishSystem", {}, {"en-US", "en"}, "en", nullptr},
                      LanguageCase{"underscoreTag", {}, {"en_GB"}, "en", nullptr},
                      LanguageCase{"firstWithCatalogue", {}, {"fr-FR", "fr", "en"}, "en", nullptr},
                      LanguageCase{"germanBeforeEnglish", {}, {"de-CH", "en-US"}, "de", nullptr},
                      LanguageCase{"noCatalogueGivesGerman", {}, {"fr-FR", "pl"}, "de", nullptr},
                      LanguageCase{"presetEnglish", {"--lang", "en"}, {"de-DE"}, "en", nullptr},
                      LanguageCase{"presetGerman", {"--lang=de"}, {"en-US"}, "de", nullptr},
                      LanguageCase{
                          "presetWithoutCatalogue", {"--lang", "fr"}, {"en-US"}, "en", "“fr”"},
                      LanguageCase{"englishNoteForBadValue",
                                   {"--lang", "en", "--value", "5000"},
                                   {},
                                   "en",
                                   "Note: The start value “5000” lies outside"}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) {
      // GoogleTest takes this as part of the test's name, so row names must be unique and made of
      // letters, digits or underscores.
      return std::string(info.param.name);
    });

// The language governs the words, the system's number format the numbers:
// under either language and either separator, every decimal number the
// window shows or speaks takes the value box's mark, and a change of the
// separator while the window is open reaches all of them at once.
struct NumberCase {
  const char* name;
  const char* language;
  const char* separator;
  const char* label2;
  const char* edit1;         // at 2423
  const char* deviation;     // the fit display's number at 2423
  const char* slider_step;   // in the slider's description
  const char* out_of_range;  // in the note for --value 5000
};

// Each language stands here once with each mark. The test looks up a row's partner in this table,
// so a new language needs both of its rows.
const NumberCase kNumberCases[] = {
    {"germanComma", "de", ",", "Literaturwert: dP/dt = 2,423E-12", "2,423E-12", "0,15 s",
     "Schritten von 0,001 mal 10", "(1,003E-12 bis 4,003E-12 s/s)"},
    {"germanPoint", "de", ".", "Literaturwert: dP/dt = 2.423E-12", "2.423E-12", "0.15 s",
     "Schritten von 0.001 mal 10", "(1.003E-12 bis 4.003E-12 s/s)"},
    {"englishComma", "en", ",", "Literature value: dP/dt = 2,423E-12", "2,423E-12", "0,15 s",
     "steps of 0,001 times 10", "(1,003E-12 to 4,003E-12 s/s)"},
    {"englishPoint", "en", ".", "Literature value: dP/dt = 2.423E-12", "2.423E-12", "0.15 s",
     "steps of 0.001 times 10", "(1.003E-12 to 4.003E-12 s/s)"},
};

class NumberWindowTest : public WindowTest, public ::testing::WithParamInterface<NumberCase> {
 protected:
  void TearDown() override {
    WindowTest::TearDown();
    ChooseProgramLanguage({});
  }
  // Called before and after the separator changes, so it asks for the texts afresh each time.
  // Label6 belongs to the fit display and exists only when the presets switch the fit on.
  void ExpectNumbers(const NumberCase& c) {
    EXPECT_EQ(form_->Label2->text(), QString::fromUtf8(c.label2));
    EXPECT_EQ(form_->Edit1->text(), QString::fromUtf8(c.edit1));
    EXPECT_EQ(form_->Label6->text(), QString::fromUtf8(c.deviation));
    const QString description =
        QAccessible::queryAccessibleInterface(form_->ScrollBar1)->text(QAccessible::Description);
    EXPECT_TRUE(description.contains(QString::fromUtf8(c.slider_step)))
        << description.toStdString();
    QAccessibleTextInterface* spoken =
        QAccessible::queryAccessibleInterface(form_->ScrollBar1)->textInterface();
    ASSERT_NE(spoken, nullptr);
    const QString words = spoken->text(0, spoken->characterCount());
    // The part before the E must open the spoken text: "2,423E-12" gives "2,423". The added space
    // keeps a longer number such as "2,4231" from passing.
    EXPECT_TRUE(words.startsWith(QString::fromUtf8(c.edit1).section('E', 0, 0) + ' '))
        << words.toStdString();
  }
};

TEST_P(NumberWindowTest, NumbersTakeTheSystemsSeparatorWordsTheLanguage) {
  const NumberCase& c = GetParam();
  QStringList notes;
  // 5000 is refused on purpose, to get a note that quotes the range with the separator; the
  // position is set by hand further down. The fit is on for Label6.
  const model::Presets presets =
      ReadPresets({QStringLiteral("gravitationswellen"), QStringLiteral("--lang"),
                   QString::fromUtf8(c.language), QStringLiteral("--value"), QStringLiteral("5000"),
                   QStringLiteral("--fit"), QStringLiteral("on")},
                  {}, QString::fromUtf8(c.separator), notes);
  // The language and the fit are valid, so the refused value accounts for the single note.
  ASSERT_EQ(notes.size(), 1);
  EXPECT_TRUE(notes[0].contains(QString::fromUtf8(c.out_of_range))) << notes[0].toStdString();

  Build(QString::fromUtf8(c.separator));
  form_->ApplyPresets(presets);
  ShowNormal(QSize(1100, 760));
  QTest::mouseClick(form_->Button4, Qt::LeftButton);
  form_->ScrollBar1->setValue(2423);
  Settle();
  ExpectNumbers(c);

  // The other separator announced: the case of the other mark, at once.
  const NumberCase& other =
      *std::find_if(std::begin(kNumberCases), std::end(kNumberCases), [&](const NumberCase& o) {
        // The result is dereferenced without a check against the end, which relies on the partner
        // row being in the table.
        return std::string_view(o.language) == c.language &&
               std::string_view(o.separator) != c.separator;
      });
  // The new mark has to be in place before the event goes out, as the window fetches it while
  // handling the event.
  separator_ = QString::fromUtf8(other.separator);
  QEvent announcement(QEvent::LocaleChange);
  // sendEvent delivers before it returns and leaves ownership with the caller, so the event can
  // live on the stack and the texts are checked without a Settle between.
  QApplication::sendEvent(qApp, &announcement);
  // From germanComma, for example, "0,15 s" must now read "0.15 s" while the words stay German.
  ExpectNumbers(other);
}

INSTANTIATE_TEST_SUITE_P(Table, NumberWindowTest, ::testing::ValuesIn(kNumberCases),
                         [](const ::testing::TestParamInfo<NumberCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
