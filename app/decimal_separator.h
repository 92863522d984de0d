// The decimal separator of the value text, taken from the user's regional
// settings.
#pragma once

#include <QLocale>
#include <QString>

// The first character of the system locale's decimal separator; "." when
// the locale gives none. The window asks once at start and again when Qt
// reports a locale change (TForm1::changeEvent), and keeps the answer for
// its redraws in between.
QString DecimalSeparator();

// The same rule applied to `locale` instead of the system's.
QString DecimalSeparator(const QLocale& locale);

// The rule itself, on a raw separator setting: its first character (a
// surrogate pair counts as one), or "." when the setting is empty.
QString DecimalSeparatorFromSetting(const QString& setting);
