// The decimal separator of the value text, taken from the user's regional
// settings.
#pragma once

#include <QLocale>
#include <QString>

// The first character of the system locale's decimal separator; "." when
// the locale gives none. Reads the locale anew on every call, so a changed
// regional setting shows at the next redraw.
QString DecimalSeparator();

// The same rule applied to `locale` instead of the system's.
QString DecimalSeparator(const QLocale& locale);

// The rule itself, on a raw separator setting: its first character (a
// surrogate pair counts as one), or "." when the setting is empty.
QString DecimalSeparatorFromSetting(const QString& setting);
