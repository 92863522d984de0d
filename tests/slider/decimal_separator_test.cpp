#include "decimal_separator.h"

#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace {

struct SeparatorCase {
  const char* locale;
  const char16_t* expected;
};

class DecimalSeparatorOfLocale : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(DecimalSeparatorOfLocale, IsTheLocalesSingleSeparatorCharacter) {
  const QLocale locale(QString::fromLatin1(GetParam().locale));
  const QString separator = DecimalSeparator(locale);
  EXPECT_EQ(separator, QString::fromUtf16(GetParam().expected)) << GetParam().locale;
  // The value text puts exactly this one character between the digits.
  EXPECT_EQ(separator.size(), 1) << GetParam().locale;
}

INSTANTIATE_TEST_SUITE_P(Locales, DecimalSeparatorOfLocale,
                         ::testing::Values(SeparatorCase{"de_DE", u","},
                                           SeparatorCase{"en_US", u"."}, SeparatorCase{"C", u"."},
                                           SeparatorCase{"fr_FR", u","},
                                           SeparatorCase{"de_CH", u"."},
                                           // Arabic uses its own decimal separator, U+066B.
                                           SeparatorCase{"ar_EG", u"\u066B"}),
                         [](const auto& info) { return std::string(info.param.locale); });

struct SettingCase {
  const char16_t* setting;
  const char16_t* expected;
};

class DecimalSeparatorOfSetting : public ::testing::TestWithParam<SettingCase> {};

// Some systems let the user type a separator of several characters; only
// the first one is used, and a missing one falls back to a full stop.
TEST_P(DecimalSeparatorOfSetting, KeepsOnlyTheFirstCharacter) {
  EXPECT_EQ(DecimalSeparatorFromSetting(QString::fromUtf16(GetParam().setting)),
            QString::fromUtf16(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Settings, DecimalSeparatorOfSetting,
                         ::testing::Values(SettingCase{u"", u"."}, SettingCase{u",", u","},
                                           SettingCase{u",.", u","}, SettingCase{u" ,", u" "},
                                           SettingCase{u"\u066B\u066B", u"\u066B"},
                                           // A character outside the basic plane stays whole.
                                           SettingCase{u"\U0001D7D8,", u"\U0001D7D8"},
                                           // A lone high surrogate is not a pair.
                                           SettingCase{u"\xD835,", u"\xD835"}),
                         [](const auto& info) { return "setting" + std::to_string(info.index); });

}  // namespace
