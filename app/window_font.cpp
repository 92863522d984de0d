#include "window_font.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QtGlobal>

#include "font_files.h"

void ChooseTextRasterizer() {
#if defined(Q_OS_WIN)
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
}

QString LoadCarriedFonts() {
  QDirIterator files(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")}, QDir::Files);
  while (files.hasNext()) {
    const QString path = files.next();
    if (QFontDatabase::addApplicationFont(path) < 0) {
      return QStringLiteral(
                 "Fehler: Die eingebaute Schrift „%1“ lässt sich nicht laden – das Programm kann "
                 "nicht starten.")
          .arg(path);
    }
  }
  return {};
}

QString MissingWindowFont() {
  const QString family = QString::fromLatin1(assets::kWindowFontFamily);
  for (const bool bold : {false, true}) {
    // Without merging, a missing face is not quietly replaced by another.
    QFont font(family);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoFontMerging);
    const QFontInfo info(font);
    if (info.family() != family || info.bold() != bold) {
      return QStringLiteral("Fehler: Die Schrift „%1%2“ fehlt – bitte das Debian-Paket %3 installieren.")
          .arg(family, bold ? QStringLiteral(" Bold") : QString(), QLatin1String(assets::kFontPackage));
    }
  }
  return {};
}
