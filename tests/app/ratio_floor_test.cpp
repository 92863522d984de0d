// The factor that brings a ratio below 1 to 1, for the ways Qt comes to one:
// a global factor, a screen's factor, or both, as Qt multiplies them.
#include "ratio_floor.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QtGlobal>

#include "texts.h"

namespace {

struct Factors {
  double global;
  double screen;
};

TEST(RatioFloor, TheNewFactorBringsTheScreenToOneNeverBelow) {
  for (const Factors f :
       {Factors{0.75, 1}, Factors{0.9, 1}, Factors{0.5, 1}, Factors{1, 0.75}, Factors{1, 0.9},
        Factors{1, 0.47}, Factors{1, 0.72}, Factors{0.8, 0.9}, Factors{0.75, 0.19},
        Factors{0.9, 0.41}, Factors{2, 0.3}, Factors{0.6, 1.5}}) {
    SCOPED_TRACE(testing::Message() << f.global << " x " << f.screen);
    const double smallest = f.global * f.screen;
    ASSERT_LT(smallest, 1);
    bool ok = false;
    const double factor =
        QString::fromLatin1(ScaleFactorForRatioOne(f.global, smallest)).toDouble(&ok);
    ASSERT_TRUE(ok);
    const double ratio = factor * f.screen;
    EXPECT_GE(ratio, 1);
    EXPECT_LT(ratio, 1 + 1e-12);
    // A global factor alone is taken back exactly.
    if (f.screen == 1) {
      EXPECT_EQ(ratio, 1);
    }
  }
}

TEST(RatioFloor, GlobalFactorAsQtReadsIt) {
  struct Case {
    const char* value;  // nullptr: unset
    double factor;
  };
  for (const Case c : {Case{nullptr, 1}, Case{"", 1}, Case{"abc", 1}, Case{"0", 1}, Case{"-0.5", 1},
                       Case{"0.75", 0.75}, Case{"1.5", 1.5}}) {
    SCOPED_TRACE(c.value == nullptr ? "unset" : c.value);
    if (c.value == nullptr)
      qunsetenv("QT_SCALE_FACTOR");
    else
      qputenv("QT_SCALE_FACTOR", c.value);
    EXPECT_EQ(GlobalScaleFactor(), c.factor);
  }
  qunsetenv("QT_SCALE_FACTOR");
}

// The factor goes to Qt through the environment, which reads only a full
// stop; the C library under a German locale (the test's) would write a comma.
TEST(RatioFloor, TheFactorReadsBackUnderAGermanNumberFormat) {
  const QByteArray factor = ScaleFactorForRatioOne(1, 0.75);
  EXPECT_FALSE(factor.contains(',')) << factor.constData();
  bool ok = false;
  EXPECT_GE(factor.toDouble(&ok) * 0.75, 1) << factor.constData();
  EXPECT_TRUE(ok) << factor.constData();
}

// The note says the ratio in the user's separator, in either language.
TEST(RatioFloor, NoteWritesTheRatioInTheUsersSeparator) {
  struct Case {
    const char* language;
    const char* separator;
    const char* piece;
  };
  for (const Case c : {Case{"de", ",", "(hier 0,75)"}, Case{"de", ".", "(hier 0.75)"},
                       Case{"en", ",", "(here 0,75)"}, Case{"en", ".", "(here 0.75)"}}) {
    ChooseProgramLanguage({QString::fromLatin1(c.language)});
    const QString note = BelowOneRatioNote(0.75, QString::fromLatin1(c.separator));
    EXPECT_TRUE(note.contains(QString::fromLatin1(c.piece))) << note.toStdString();
  }
  ChooseProgramLanguage({});
}

}  // namespace
