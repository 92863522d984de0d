// The information page: heading, subtitle and two justified columns of
// text with the formulas the program works with, in one catalogue's language.
#pragma once

#include <QImage>
#include <string_view>

namespace generator {

// The finished page: 1000 x 625, black on white, every pixel grey; a null
// image (with a message) when the text does not fit its columns.
QImage DrawInfo(std::string_view language);

}  // namespace generator
