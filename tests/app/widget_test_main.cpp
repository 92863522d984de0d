// Entry of the window's widget tests: the real application object (look,
// fonts, error handling) on Qt's offscreen platform unless told otherwise.
#include <gtest/gtest.h>

#include "application.h"
#include "assets.h"
#include "environment_locale.h"

int main(int argc, char** argv) {
  if (!test_locale::EnvironmentLocaleReady(argc, argv)) return 1;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  assets::InitResources();
  ::testing::InitGoogleTest(&argc, argv);
  Application application(argc, argv);
  return RUN_ALL_TESTS();
}
