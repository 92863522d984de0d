#include "ratio_floor.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

#include "texts.h"

double SmallestScreenRatio() {
  const QList<QScreen*> screens = QGuiApplication::screens();
  if (screens.isEmpty()) return 1;
  double smallest = screens.first()->devicePixelRatio();
  for (const QScreen* screen : screens) smallest = std::min(smallest, screen->devicePixelRatio());
  return smallest;
}

QByteArray ScaleFactorForRatioOne(double global, double smallest) {
  // Qt's ratio is the global factor times the screen's; the screen's comes
  // back from the quotient, exactly when one of the two is 1.
  const double screen = smallest / global;
  double factor = global / smallest;
  while (factor * screen < 1) factor = std::nextafter(factor, HUGE_VAL);
  // With both below 1 the screen's factor may come back a step off: two
  // steps more keep the product at 1 or a few steps above, never below.
  if (global != 1 && screen != 1)
    factor = std::nextafter(std::nextafter(factor, HUGE_VAL), HUGE_VAL);
  // The shortest text that reads back as the same double, with a full stop
  // whatever the locale (printf would write a German locale's comma once Qt
  // has set it, which Qt then cannot read).
  return QByteArray::number(factor, 'g', QLocale::FloatingPointShortest);
}

double GlobalScaleFactor() {
  bool ok = false;
  const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  return ok && factor > 0 ? factor : 1;
}

QString BelowOneRatioNote(double ratio, const QString& separator) {
  // QString::number writes a point whatever the locale.
  const QString shown = QString::number(ratio, 'g', 4).replace(QLatin1Char('.'), separator);
  return Text("note.ratio_below_one", {shown});
}
