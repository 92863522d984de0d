// Which logical region to repaint so that the screen changes wherever a
// picture changed, at any device-pixel ratio.
#pragma once

#include <QRegion>

// Qt puts a repaint region, given in logical pixels, on device pixels by
// rounding each rectangle's corners to the nearest device pixel; the
// pictures give each device pixel to the logical pixel under its centre
// (overlay/device_picture.h). Where a logical edge falls on a device pixel's
// centre, at 1.1, 1.15, 1.3 or 1.5 for some edges, the two disagree about
// that pixel, and which way the rounding goes then depends on the last bit
// of a product with a ratio like 1.1 that has no exact binary form.
//
// Returns `region` (widget coordinates) with every rectangle grown by one
// logical pixel on each side at fractional ratios. At a ratio of 1 or more a
// logical pixel spans at least one device pixel, so Qt's rounding of the
// grown edges, at most half a device pixel, cannot reach back into the
// device pixels whose centres lie in `region`: all of them are repainted,
// whatever the rounding. The painting decides each repainted device pixel
// by the centre rule (picture_painting.h), so the extra ones show what they
// showed before. At whole ratios nothing is added.
QRegion WithWholeDevicePixels(const QRegion& region, double ratio);
