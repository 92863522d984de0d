// The program's icon: two stars circling each other inside the rings of
// the waves they send out, 32 x 32 in 16 colours, and true-colour
// renditions of the same design at other sizes.
#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

namespace generator {

inline constexpr int kIconSize = 32;
// The sizes the icon is also drawn at: for Explorer's views (16, 48, 256)
// and for the desktops' icon themes (64, 128).
inline constexpr int kIconRenditionSides[] = {16, 48, 64, 128, 256};
// Of those, the ones the Windows icon file holds beside the 32 x 32 picture.
inline constexpr int kIcoRenditionSides[] = {16, 48, 256};

// The sizes a web-app manifest asks for, for the browser edition.
inline constexpr int kWebIconSides[] = {192, 512};

// The design drawn at side x side pixels in true colour.
QImage DrawIconRendition(int side);

// The design for launchers that cut the icon into a circle or another
// shape: drawn smaller, on the same night sky filling the square, so that
// its outer ring keeps inside the middle circle of 80 % of the side that
// every such shape leaves whole.
QImage DrawMaskableIcon(int side);

// The icon as an 8-bit indexed picture using a 16-entry colour table: the
// 32 x 32 rendition reduced to the icon's 16 colours.
QImage DrawIcon();

// A Windows icon file: `indexed16` as 4 bits per pixel with its colour
// table, each of `renditions` as 32-bit colour (from 256 px on as PNG), all
// opaque, smallest first.
QByteArray EncodeIco(const QImage& indexed16, const std::vector<QImage>& renditions = {});

}  // namespace generator
