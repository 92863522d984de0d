// Puts a picture on a widget pixel for pixel, at any device-pixel scaling.
#pragma once

#include <QImage>
#include <QRegion>

#include <cstddef>
#include <cstdint>
#include <functional>

#include "device_picture.h"

class QPainter;

// Paints `picture` with its top-left pixel at the widget's (0, 0), only
// inside `region` (widget coordinates). Unscaled it is a plain copy.
//
// Under device-pixel scaling every device pixel Qt repaints (the painter's
// system clip, whatever rounding put it there) shows the picture pixel under
// its centre, counted from the corner of the surface the widget is painted
// on (overlay/device_picture.h): the same rule for every picture and for the
// references the tests hold the screen against. Qt's own scaled image
// drawing places a picture by different roundings depending on the release
// and on the shape of the clip, so the chart and the curve over it could
// land on different device pixels.
//
// `beneath`, when given, is the picture the widget lies over, sharing its
// top-left corner and at least as large as `picture`: repainted device
// pixels whose centres lie beyond `picture` show it, so the widget may be
// repainted alone although Qt's region reaches past its edges.
//
// `finish`, when given, is called on each scaled tile after the rule has
// laid it out, with the widget's logical place on its surface (x, y), the
// ratio, the tile's device pixels and the tile itself, to draw parts of the
// picture at device pixels by a rule of their own. Unscaled it is not
// called: there every device pixel is the picture's pixel.
using DeviceFinish = std::function<void(int x, int y, double ratio, const overlay::DeviceRect&,
                                        std::uint32_t* tile, std::ptrdiff_t stride)>;
void PaintPicture(QPainter& painter, const QImage& picture, const QRegion& region,
                  const QImage* beneath = nullptr, const DeviceFinish& finish = {});
