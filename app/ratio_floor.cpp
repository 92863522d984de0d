#include "ratio_floor.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>

double SmallestScreenRatio() {
  const QList<QScreen*> screens = QGuiApplication::screens();
  if (screens.isEmpty()) return 1;
  double smallest = screens.first()->devicePixelRatio();
  for (const QScreen* screen : screens) smallest = std::min(smallest, screen->devicePixelRatio());
  return smallest;
}

QByteArray ScaleFactorForRatioOne(double global, double smallest) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", global / smallest);
  return QByteArray(text);
}

double GlobalScaleFactor() {
  bool ok = false;
  const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  return ok && factor > 0 ? factor : 1;
}

QString BelowOneRatioNote(double ratio) {
  const QString shown = QString::number(ratio, 'g', 4).replace(QLatin1Char('.'), QLatin1Char(','));
  return QStringLiteral(
             "Hinweis: Eine Skalierung unter 1 (hier %1) wird nicht unterstützt, weil Qt die "
             "Bedienelemente dann nicht verkleinert, sondern abgeschnitten zeichnet. Das Fenster "
             "erscheint in Originalgröße (Skalierung 1); passt es nicht auf den Bildschirm, lässt "
             "sich sein Inhalt verschieben.")
      .arg(shown);
}
