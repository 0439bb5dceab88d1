#include "platform/controls/plain_bitmap.h"

#include <QFile>
#include <QtEndian>

#include <cstdlib>

namespace controls {

namespace {

qint64 le32(const QByteArray &b, int at) { return qFromLittleEndian<qint32>(b.constData() + at); }
int le16(const QByteArray &b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }

// Larger than any picture the program has, small enough that no size below overflows.
constexpr qint64 MaxSide = 16384;

} // namespace

QImage readPlainBitmap(const QByteArray &bytes)
{
    constexpr int FileHeader = 14;
    if (bytes.size() < FileHeader + 40 || bytes[0] != 'B' || bytes[1] != 'M')
        return QImage();
    const qint64 dataAt = le32(bytes, 10);
    const qint64 infoSize = le32(bytes, 14);
    // The plain information header and its two later, longer forms; the older core header
    // and anything else go to Qt.
    if (infoSize != 40 && infoSize != 108 && infoSize != 124)
        return QImage();
    const qint64 width = le32(bytes, 18);
    const qint64 rawHeight = le32(bytes, 22);
    const bool topDown = rawHeight < 0;
    const qint64 height = std::llabs(rawHeight);
    if (le16(bytes, 26) != 1 || le16(bytes, 28) != 24 || le32(bytes, 30) != 0)
        return QImage();
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide)
        return QImage();
    const qint64 stride = (width * 3 + 3) / 4 * 4;
    if (dataAt < FileHeader + infoSize || dataAt + stride * height > bytes.size())
        return QImage();

    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull())
        return QImage();
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData() + dataAt);
    for (int y = 0; y < int(height); ++y) {
        const uchar *in = data + (topDown ? y : height - 1 - y) * stride;
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < int(width); ++x, in += 3)
            out[x] = qRgb(in[2], in[1], in[0]);
    }
    const qint64 dpmX = le32(bytes, 38), dpmY = le32(bytes, 42);
    if (dpmX > 0)
        image.setDotsPerMeterX(int(dpmX));
    if (dpmY > 0)
        image.setDotsPerMeterY(int(dpmY));
    return image;
}

QPixmap decodePicture(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QPixmap();
    // A picture file larger than this is no plain bitmap of the program's.
    const qint64 size = file.size();
    if (size > 0 && size <= 3 * MaxSide * 4096) {
        QImage image = readPlainBitmap(file.read(size));
        // The picture takes the image's pixels over instead of copying them.
        if (!image.isNull())
            return QPixmap::fromImage(std::move(image));
    }
    file.close();
    return QPixmap(path);
}

} // namespace controls
