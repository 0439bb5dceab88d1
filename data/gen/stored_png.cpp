// The pictures the program decodes as it starts (the toolbars' buttons and the window icon) are
// written as PNG files of the plainest kind: rows unfiltered and the pixels stored, not
// compressed. Reading them is then a copy: inflating the compressed pixels and undoing the row
// filters had been most of the start's picture decoding, for files a few times larger. The pixels
// are those Qt's own PNG writer writes.
#include "media.h"
#include "platform/controls/png_chunk.h"

#include <QSaveFile>
#include <QImage>

#include <zlib.h>

namespace gen {

using pngfile::be32;
using pngfile::chunk;

bool writeStoredPng(const QImage &picture, const QString &path, QString *error)
{
    // As Qt writes them: colour and alpha, not premultiplied, for a picture with alpha; colour
    // alone for one without.
    const bool alpha = picture.hasAlphaChannel();
    const QImage img = picture.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QByteArray rows;
    rows.reserve(img.height() * (1 + img.width() * (alpha ? 4 : 3)));
    for (int y = 0; y < img.height(); ++y) {
        rows += '\0'; // no filter
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            rows += char(qRed(line[x]));
            rows += char(qGreen(line[x]));
            rows += char(qBlue(line[x]));
            if (alpha)
                rows += char(qAlpha(line[x]));
        }
    }
    uLongf size = compressBound(uLong(rows.size()));
    QByteArray stored(qsizetype(size), '\0');
    if (compress2(reinterpret_cast<Bytef *>(stored.data()), &size, reinterpret_cast<const Bytef *>(rows.constData()),
                  uLong(rows.size()), Z_NO_COMPRESSION) != Z_OK) {
        *error = QStringLiteral("cannot store the pixels of %1").arg(path);
        return false;
    }
    stored.resize(qsizetype(size));

    QByteArray header = be32(quint32(img.width())) + be32(quint32(img.height()));
    header += char(8);
    header += char(alpha ? 6 : 2);
    header += QByteArray(3, '\0');
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png += chunk("IHDR", header);
    if (img.dotsPerMeterX() > 0 && img.dotsPerMeterY() > 0)
        png += chunk("pHYs", be32(quint32(img.dotsPerMeterX())) + be32(quint32(img.dotsPerMeterY())) + char(1));
    png += chunk("IDAT", stored);
    png += chunk("IEND", {});

    return writeWholeFile(path, png, error);
}

bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace gen
