// Device-pixel ratios below 1 (QT_SCALE_FACTOR=0.75 or
// QT_SCREEN_SCALE_FACTORS=0.75; Qt itself makes no ratio below 1 of a
// screen's dpi) are not shown: Qt 6.4's painter never scales a picture down
// (it takes the larger of the ratio and 1), so every control of the window
// would be drawn at its full size onto a surface three quarters as large,
// cropped, while the repainted regions are worked out at
// the smaller ratio and the curve would land beside the chart. The window
// runs at ratio 1 instead, with a note on standard error; a screen
// too small for it scrolls the client area, as at any ratio.
#pragma once

#include <QByteArray>
#include <QString>

// The smallest device-pixel ratio of the screens Qt knows, 1 without any.
// Call once a QGuiApplication exists.
double SmallestScreenRatio();

// QT_SCALE_FACTOR's value for a new application object at which a screen
// now shown at `smallest` (below 1) is shown at ratio 1, given the factor
// `global` in force now (1 when none is set). Qt multiplies the global and
// the screen's factor: the product is exactly 1 where the one below 1 stands
// alone and 1 can be reached (0.75, 0.9), else at most a few steps of the
// last bit above 1, never below. "%.17g" keeps every bit.
QByteArray ScaleFactorForRatioOne(double global, double smallest);

// QT_SCALE_FACTOR as Qt reads it: 1 when unset, empty, not a number or not
// above 0.
double GlobalScaleFactor();

// The note for a ratio below 1 that was not taken, in the program's language,
// the ratio with `separator`, the user's (DecimalSeparator()), as the window
// writes its numbers.
QString BelowOneRatioNote(double ratio, const QString& separator);
