// The decimal separator of the value text, taken from the user's regional
// settings.
#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

// The first character of the user's decimal separator; "." when the
// settings give none. On Windows it is the decimal symbol of the region
// settings as they are at the time of the call; elsewhere the system
// locale's, which Qt reads once per process. The window asks once at start
// and again when a change of the settings is announced
// (TForm1::changeEvent, and on Windows TForm1::nativeEvent), and keeps the
// answer for its redraws in between.
QString DecimalSeparator();

// Whether a native event (as QWidget::nativeEvent gets it) is Windows'
// announcement of changed region settings: WM_SETTINGCHANGE with "intl".
// Never on other systems.
bool IsRegionalSettingsChange(const QByteArray& event_type, const void* message);

// The same rule applied to `locale` instead of the system's.
QString DecimalSeparator(const QLocale& locale);

// The rule itself, on a raw separator setting: its first character (a
// surrogate pair counts as one), or "." when the setting is empty.
QString DecimalSeparatorFromSetting(const QString& setting);
