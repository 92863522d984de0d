// Usage: slider_system_separator_test EXPECTED, run with the locale
// environment (LC_ALL, ...) under test.
#include <QCoreApplication>
#include <QString>

#include <gtest/gtest.h>

#include "decimal_separator.h"
#include "environment_locale.h"

namespace {
QString expected;
}

TEST(SystemDecimalSeparator, FollowsTheLocaleOfTheEnvironment) {
  EXPECT_EQ(DecimalSeparator(), expected) << "LC_ALL=" << qgetenv("LC_ALL").constData();
}

int main(int argc, char** argv) {
  if (!test_locale::EnvironmentLocaleReady(argc, argv)) return 1;
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 2) {
    fprintf(stderr, "usage: %s EXPECTED-SEPARATOR\n", argv[0]);
    return 2;
  }
  expected = QString::fromUtf8(argv[1]);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
