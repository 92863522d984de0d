// The information page: heading, subtitle and two justified columns of
// German text with the formulas the program works with.
#pragma once

#include <QImage>

namespace generator {

// The finished page: 1000 x 625, black on white, every pixel grey; a null
// image (with a message) when the text does not fit its columns.
QImage DrawInfo();

}  // namespace generator
