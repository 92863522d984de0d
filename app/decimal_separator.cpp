#include "decimal_separator.h"

#include <QtGlobal>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

#if defined(Q_OS_WIN)
namespace {

// The decimal symbol of the user's region settings as Windows holds it now.
// The region settings write it to the user's International key; it is read
// there first because GetLocaleInfoEx may answer from a copy made when the
// process first asked (Wine's does), which a change made since then leaves
// behind. Where the key holds no value, Windows' own answer is used.
QString UserDecimalSetting() {
  wchar_t value[16] = {};
  DWORD size = sizeof(value);
  if (RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\International", L"sDecimal", RRF_RT_REG_SZ,
                   nullptr, value, &size) == ERROR_SUCCESS)
    return QString::fromWCharArray(value);
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, value, 16);
  if (length > 0) return QString::fromWCharArray(value, length - 1);
  return QLocale::system().decimalPoint();
}

}  // namespace

QString DecimalSeparator() { return DecimalSeparatorFromSetting(UserDecimalSetting()); }

bool IsRegionalSettingsChange(const QByteArray& event_type, const void* message) {
  if (event_type != "windows_generic_MSG" || message == nullptr) return false;
  const MSG& msg = *static_cast<const MSG*>(message);
  return msg.message == WM_SETTINGCHANGE && msg.lParam != 0 &&
         wcscmp(reinterpret_cast<const wchar_t*>(msg.lParam), L"intl") == 0;
}
#else
QString DecimalSeparator() { return DecimalSeparator(QLocale::system()); }

bool IsRegionalSettingsChange(const QByteArray&, const void*) { return false; }
#endif

QString DecimalSeparator(const QLocale& locale) {
  return DecimalSeparatorFromSetting(locale.decimalPoint());
}

QString DecimalSeparatorFromSetting(const QString& setting) {
  if (setting.isEmpty()) return QStringLiteral(".");
  const bool pair =
      setting.size() > 1 && setting.at(0).isHighSurrogate() && setting.at(1).isLowSurrogate();
  return setting.left(pair ? 2 : 1);
}
