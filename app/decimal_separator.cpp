#include "decimal_separator.h"

QString DecimalSeparator() { return DecimalSeparator(QLocale::system()); }

QString DecimalSeparator(const QLocale& locale) {
  return DecimalSeparatorFromSetting(locale.decimalPoint());
}

QString DecimalSeparatorFromSetting(const QString& setting) {
  if (setting.isEmpty()) return QStringLiteral(".");
  const bool pair = setting.size() > 1 && setting.at(0).isHighSurrogate() &&
                    setting.at(1).isLowSurrogate();
  return setting.left(pair ? 2 : 1);
}
