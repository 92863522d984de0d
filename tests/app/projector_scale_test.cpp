// The ratio at which the projector profile fills a screen, and the factor
// that brings Qt's ratio there.
#include "projector_scale.h"

#include <gtest/gtest.h>

namespace {

TEST(ProjectorScale, FillsTheScreenByTheSmallerSideInHundredths) {
  struct Case {
    QSize screen;
    double ratio;
  };
  // 1080 / 705 = 1.5319..., 1920 / 1025 = 1.873...: the height decides.
  const Case cases[] = {
      {{1920, 1080}, 1.53}, {{1920, 1200}, 1.70}, {{2560, 1440}, 2.04}, {{3840, 2160}, 3.06},
      {{1280, 1024}, 1.24}, {{1366, 768}, 1.08},  {{2050, 1410}, 2.00}, {{2049, 1410}, 1.99},
      {{1024, 768}, 1.00},  {{800, 600}, 1.00},   {{1025, 705}, 1.00},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(FillRatio(c.screen), c.ratio) << c.screen.width() << "x" << c.screen.height();
}

TEST(ProjectorScale, TheFactorTimesTheScreensOwnGivesTheRatio) {
  struct Case {
    double wanted, ratio, global;
  };
  for (const Case c : {Case{1.53, 1, 1}, Case{1.53, 1.25, 1}, Case{2.04, 2, 1}, Case{1.7, 1.5, 1.5},
                       Case{1.24, 1.1, 1.1}}) {
    bool ok = false;
    const double factor =
        QString::fromLatin1(ScaleFactorFor(c.wanted, c.ratio, c.global)).toDouble(&ok);
    ASSERT_TRUE(ok) << c.wanted;
    EXPECT_NEAR(factor * c.ratio / c.global, c.wanted, 1e-12) << c.wanted;
  }
  EXPECT_TRUE(ScaleFactorFor(1.53, 1.53, 1).isEmpty());
  EXPECT_TRUE(ScaleFactorFor(1, 1, 1).isEmpty());
}

// Under a German locale the C library writes "1,53", which Qt reads as no
// factor at all and the projector stays at ratio 1: the factor is written
// with a full stop whatever the locale (the test runs under the German one).
TEST(ProjectorScale, TheFactorReadsBackUnderEveryNumberFormat) {
  const QByteArray factor = ScaleFactorFor(1.53, 1, 1);
  bool ok = false;
  EXPECT_EQ(factor.toDouble(&ok), 1.53) << factor.constData();
  EXPECT_TRUE(ok) << factor.constData();
  EXPECT_EQ(factor, "1.53");
}

}  // namespace
