// The header of a Windows bitmap of the plain kind the program's pictures are (24 or 32 bits a
// pixel, uncompressed, either row order), read without the pixels: a picture label learns a
// large picture's size at once and decodes it only when it first draws it. The pictures
// themselves are decoded by Qt's readers.
#pragma once

#include <QIODevice>
#include <QSize>

namespace controls {

// Larger than any picture the program has, small enough that no size below it overflows.
inline constexpr qint64 MaxPictureSide = 16384;

// The size of the picture in an open file (or any device that can seek) when it is a whole plain
// bitmap, every row there, from its header alone; an empty size for any other file.
QSize plainBitmapSize(QIODevice &device);

} // namespace controls
