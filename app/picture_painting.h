// Puts a picture on a widget pixel for pixel, at any device-pixel scaling.
#pragma once

#include <QImage>
#include <QRegion>

class QPainter;

// Paints `picture` with its top-left pixel at the widget's (0, 0), only
// inside `region` (widget coordinates). Unscaled it is a plain copy. Under
// device-pixel scaling every screen pixel shows the picture pixel under its
// centre, by this one rule for every picture: Qt's own scaled image drawing
// places the picture by different roundings depending on the release and on
// the shape of the clip, so the chart and the curve over it could land on
// different screen pixels. Device pixels that Qt repaints beyond the
// region's edges are painted by the same rule, as far as the picture reaches.
void PaintPicture(QPainter& painter, const QImage& picture, const QRegion& region);
