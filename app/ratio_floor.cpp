#include "ratio_floor.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>
#include <algorithm>
#include <charconv>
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
  // The shortest text that reads back as the same double, always with a
  // full stop: printf would write the C locale's mark, a comma under a
  // German locale once Qt has set it, which Qt then cannot read.
  char text[40];
  const std::to_chars_result printed = std::to_chars(text, text + sizeof text, factor);
  return QByteArray(text, static_cast<qsizetype>(printed.ptr - text));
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
