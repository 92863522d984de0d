// Uncompressed 24-bit Windows bitmaps, written byte by byte so the file
// layout is exactly ours: 14-byte file header, 40-byte info header, no
// colour table, rows bottom-up, each padded with zeros to 4 bytes.
#pragma once

#include <QByteArray>
#include <QImage>

namespace generator {

QByteArray EncodeBmp24(const QImage& image);

}  // namespace generator
