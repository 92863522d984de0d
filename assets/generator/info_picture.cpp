#include "info_picture.h"

namespace generator {
QImage DrawInfo() { QImage i(1000, 625, QImage::Format_RGB32); i.fill(Qt::white); return i; }
}  // namespace generator
