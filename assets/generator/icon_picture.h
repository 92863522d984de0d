// The program's icon: two stars circling each other inside the rings of
// the waves they send out, 32 x 32 in 16 colours.
#pragma once

#include <QByteArray>
#include <QImage>

namespace generator {

inline constexpr int kIconSize = 32;

// The icon as an 8-bit indexed picture using a 16-entry colour table.
QImage DrawIcon();

// The same picture as a Windows icon file: one 32 x 32 image, 4 bits per
// pixel with its colour table, and an all-opaque mask.
QByteArray EncodeIco(const QImage& indexed16);

}  // namespace generator
