// The program's pictures are Windows bitmaps of one plain kind (24 bits a pixel, uncompressed) and
// PNG files. Qt's bitmap reader takes every kind and pays for it at each pixel (about forty
// instructions); the reader here copies the plain kind's rows straight into the image, a slice of
// the file at a time, and leaves every other file to Qt. A PNG file goes to the plain PNG reader
// and, when that leaves it, straight to Qt's PNG reader: asked to find a file's kind, Qt first
// loads every image plug-in it has (GIF, ICO, JPEG and the JPEG library) to ask each of them; the
// program's PNG pictures need none of them.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace controls {

// Where a picture's pixels are kept. A picture a window shows while it is open and lets go with it
// can take large pages of memory: its first writes cost a trap for each 4 KB page otherwise, and
// on a virtual machine a fresh megabyte took 4 to 7 ms that way, against a fraction of a
// millisecond in one large page that the system had at hand (where the system gives large pages on
// request; elsewhere the picture takes small pages as any other). A large page the system must
// clear anew, after other programs' use of memory, took 4 to 5 ms. It holds up to a large page
// more than its pixels while it lives, so a picture kept for long takes the ordinary memory.
//
// A picture whose file holds its pixels just as the screen takes them (32 bits, opaque, rows from
// the top down) can be shown from the file itself, mapped into memory: nothing is copied and no
// fresh memory is taken, where large pages took 1 to 7 ms at the start and ordinary pages about 2.
// The file stays mapped while the picture lives, so this is for the program's own pictures: a
// file cut short by another program meanwhile would fault where it no longer reaches. A file of
// any other kind is read as Ordinary.
enum class PictureMemory { Ordinary, LargePages, Mapped };
// Pictures smaller than this take the ordinary memory all the same.
inline constexpr qint64 LargePagePictureBytes = 256 * 1024;

// The picture in a file's bytes when they are a whole plain bitmap (24 or 32 bits, uncompressed,
// either row order), as Qt's reader would give it; a null image for anything else, however broken.
QImage readPlainBitmap(const QByteArray &bytes);
// The same from an open file (or any device that can seek), read a slice of rows at a time:
// a picture's file is never held whole beside the picture.
QImage readPlainBitmap(QIODevice &device, PictureMemory memory = PictureMemory::Ordinary);

// The picture in `size` bytes of a plain bitmap whose pixels are already as the picture keeps
// them (32 bits, every pixel opaque, rows from the top down, each row where a picture's row may
// lie): an image over the bytes themselves, read-only, good while they are; a null image for any
// other bytes. Read whole, such a file gives the same picture.
QImage plainBitmapInPlace(const uchar *bytes, qint64 size);

// The size of the picture in an open file (or any device that can seek) that the reader above
// would read whole, from its header alone; an empty size for any other file.
QSize plainBitmapSize(QIODevice &device);

// Bytes a file is read by, at most, when its rows are copied.
inline constexpr qint64 PlainBitmapSliceBytes = 64 * 1024;

// Files up to this size are read whole and tried by the plain PNG reader first.
inline constexpr qint64 PlainPngFileBytes = 4 * 1024 * 1024;

// The picture in a PNG file: by the plain PNG reader (plain_png.h) when the file is of its kind,
// else by Qt's PNG reader alone; a null image for any file that does not begin as a PNG file
// does, or that neither reader can read.
QImage readPngPicture(const QString &path);

// A picture file decoded: a plain bitmap or a PNG file by the readers above, any other file by
// Qt's readers, which find its kind.
QPixmap decodePicture(const QString &path, PictureMemory memory = PictureMemory::Ordinary);

// An icon from a picture file: a PNG file's one picture by the PNG reader above; any other file
// (an icon file holds several sizes) as Qt makes an icon from it.
QIcon decodeIcon(const QString &path);

} // namespace controls
