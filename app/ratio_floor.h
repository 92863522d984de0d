// Device-pixel ratios below 1 (QT_SCALE_FACTOR=0.75, or a screen that Qt
// gives fewer than 96 dpi) are not shown: Qt 6.4's painter never scales a
// picture down (it takes the larger of the ratio and 1), so every control
// of the window would be drawn at its full size onto a surface three
// quarters as large, cropped, while the repainted regions are worked out at
// the smaller ratio and the curve would land beside the chart. The window
// runs at ratio 1 instead, with a German note on standard error; a screen
// too small for it scrolls the client area, as at any ratio.
#pragma once

#include <QByteArray>
#include <QString>

// The smallest device-pixel ratio of the screens Qt knows, 1 without any.
// Call once a QGuiApplication exists.
double SmallestScreenRatio();

// QT_SCALE_FACTOR's value for a new application object at which a screen
// now shown at `smallest` (below 1) is shown at ratio 1, given the factor
// `global` in force now (1 when none is set). Qt multiplies the two
// factors; "%.17g" keeps the quotient's every bit, so the product comes back
// as 1 for the ratios given by hand (0.75, 0.9) and by dpi (72/96).
QByteArray ScaleFactorForRatioOne(double global, double smallest);

// QT_SCALE_FACTOR as Qt reads it: 1 when unset, empty, not a number or not
// above 0.
double GlobalScaleFactor();

// The German note for a ratio below 1 that was not taken.
QString BelowOneRatioNote(double ratio);
