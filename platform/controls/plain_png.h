// The program's PNG pictures (the toolbars' buttons, the window icon, the matching game's cards)
// are all of one plain kind: eight bits a channel, colour with or without alpha, rows in order,
// and no chunk beyond the header, the pixel density, the pixels and the end. Qt's PNG reader
// (libpng behind it) costs about two hundred thousand instructions for a 24 x 24 button picture,
// most of it setting itself up; the start decodes forty of them. The reader here inflates the
// pixels and undoes the row filters itself, and leaves every other file to Qt.
#pragma once

#include <QByteArray>
#include <QImage>

namespace controls {

// Larger than any picture the program has, small enough that no size below it overflows; the
// program's readers leave a larger picture to Qt's.
inline constexpr qint64 MaxPictureSide = 16384;

// The picture in a PNG file's bytes when they are a whole file of the plain kind above, every
// chunk's check sum right, as Qt's PNG reader gives it (ARGB32 with alpha, RGB32 without, the
// density from its pHYs chunk); a null image for anything else, however broken.
QImage readPlainPng(const QByteArray &bytes);

} // namespace controls
