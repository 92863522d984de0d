// The projector profile fills the screen: the whole window is scaled to the
// screen's width, or to its height where that is less, at a ratio of 1 or
// more in hundredths (as the page fits its frame), so every control and the
// chart land on device pixels by the same exact rule as at any ratio. Qt
// reads its scale only while an application object is made, so the ratio
// is worked out from the screen once one exists, and the application is
// made again with it before any window is.
#pragma once

#include <QByteArray>
#include <QSize>

// The window's client area at ratio 1 that the screen is to hold.
inline constexpr QSize kFilledArea(1025, 705);

// The ratio that fills a screen of `device_pixels`: the smaller of the two
// quotients with kFilledArea, rounded down to hundredths, at least 1.
double FillRatio(QSize device_pixels);

// QT_SCALE_FACTOR's value for a new application object at which the primary
// screen, now shown at `ratio` under the global factor `global`, is shown at
// `wanted`; empty when it is shown at `wanted` already.
QByteArray ScaleFactorFor(double wanted, double ratio, double global);
