// The program's pictures are Windows bitmaps of one plain kind: 24 bits a pixel, uncompressed.
// Qt's reader takes every kind and pays for it at each pixel (about forty instructions); this one
// copies the plain kind's rows straight into the image, and leaves every other file to Qt.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace controls {

// The picture in a file's bytes when they are a whole plain bitmap (24 bits, uncompressed, either
// row order), as Qt's reader would give it; a null image for anything else, however broken.
QImage readPlainBitmap(const QByteArray &bytes);

// A picture file decoded: a plain bitmap by the reader above, any other file by Qt's readers.
QPixmap decodePicture(const QString &path);

} // namespace controls
