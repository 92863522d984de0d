// One application object for all widget tests, drawn in Qt's classic
// "Windows" style like the program.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  // Set after the application exists: a style set before it is never
  // released once the tests switch styles.
  QApplication::setStyle(QStringLiteral("Windows"));
  return RUN_ALL_TESTS();
}
