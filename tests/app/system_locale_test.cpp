// The window's separator comes from the system's regional settings. One
// process per locale: the expected value text is the first argument. A
// second argument is the decimal point the C library must have taken from
// the same locale, which shows that the locale really is in force.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <clocale>
#include <string>

#include "application.h"
#include "assets.h"
#include "environment_locale.h"
#include "unit1.h"

namespace {
QString expected_text;
std::string expected_c_decimal_point;

TEST(SystemLocaleTest, FirstRedrawUsesTheSystemSeparator) {
  if (!expected_c_decimal_point.empty()) {
    ASSERT_EQ(std::localeconv()->decimal_point, expected_c_decimal_point);
  }
  TForm1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QTest::mouseClick(form.findChild<QWidget*>(QStringLiteral("Button4")), Qt::LeftButton);
  EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("Edit1"))->text().toStdString(),
            expected_text.toStdString());
  // The screen reader hears the same digits and separator.
  QAccessibleTextInterface* slider = QAccessible::queryAccessibleInterface(
                                         form.findChild<QScrollBar*>(QStringLiteral("ScrollBar1")))
                                         ->textInterface();
  ASSERT_NE(slider, nullptr);
  const QString spoken = slider->text(0, -1);
  EXPECT_TRUE(spoken.startsWith(expected_text.section(QLatin1Char('E'), 0, 0) +
                                QStringLiteral(" mal 10 hoch minus 12 Sekunden pro Sekunde. ")))
      << spoken.toStdString();
  EXPECT_FALSE(spoken.contains(QChar::ReplacementCharacter)) << spoken.toStdString();
}
}  // namespace

int main(int argc, char** argv) {
  if (!test_locale::EnvironmentLocaleReady(argc, argv)) return 1;
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: %s <expected value text> [<C library decimal point>]\n", argv[0]);
    return 2;
  }
  expected_text = QString::fromUtf8(argv[1]);
  if (argc == 3) expected_c_decimal_point = argv[2];
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  assets::InitResources();
  int qt_argc = 1;
  Application application(qt_argc, argv);
  return RUN_ALL_TESTS();
}
