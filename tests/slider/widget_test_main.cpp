// One application object for all widget tests, drawn in Qt's classic
// "Windows" style like the program.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication::setStyle(QStringLiteral("Windows"));
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
