// Which logical region to repaint so that the screen changes wherever a
// picture changed, at any device-pixel ratio.
#pragma once

#include <QPoint>
#include <QRegion>

// Qt puts a repaint region, given in logical pixels, on device pixels by
// rounding every edge to the nearest device pixel, halves upwards; the
// pictures give each device pixel to the logical pixel under its centre
// (picture_painting.h). The two disagree only about a device pixel whose
// centre lies exactly on a logical edge, which happens at ratios such as
// 1.25, 1.5, 1.75 and 2.5: the picture shows there the pixel right of (or
// below) the edge, but Qt counts the device pixel to the one before it. A
// region that starts at such an edge would leave that device column or row
// unpainted, showing what it showed before.
//
// Returns `region` (widget coordinates) with each rectangle's left and top
// edge moved one logical pixel outwards where it falls on such a centre, so
// that every device pixel showing a pixel of `region` is repainted. `origin`
// is the widget's place in its window, whose corner Qt scales from; `ratio`
// its device-pixel ratio. At whole ratios nothing is added.
QRegion WithWholeDevicePixels(const QRegion& region, QPoint origin, double ratio);
