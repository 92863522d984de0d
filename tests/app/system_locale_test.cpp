// The window's separator comes from the system's regional settings. One
// process per locale: the expected value text is the first argument.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "application.h"
#include "assets.h"
#include "unit1.h"

namespace {
QString expected_text;

TEST(SystemLocaleTest, FirstRedrawUsesTheSystemSeparator) {
  TForm1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QTest::mouseClick(form.findChild<QWidget*>(QStringLiteral("Button4")), Qt::LeftButton);
  EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(), expected_text);
}
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <expected value text>\n", argv[0]);
    return 2;
  }
  expected_text = QString::fromUtf8(argv[1]);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  assets::InitResources();
  int qt_argc = 1;
  Application application(qt_argc, argv);
  return RUN_ALL_TESTS();
}
