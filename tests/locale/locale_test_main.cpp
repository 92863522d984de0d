// Entry of the tests without an application object whose code runs, in the
// program, after Qt's application object has taken the user's locale into
// the C library: they take it themselves (environment_locale.h).
#include <gtest/gtest.h>

#include "environment_locale.h"

int main(int argc, char** argv) {
  if (!test_locale::EnvironmentLocaleReady(argc, argv)) return 1;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
