#include "platform/controls/plain_bitmap.h"

#include <QtEndian>

#include <cstdlib>

namespace controls {

namespace {

// The header's first 54 bytes: the file header and the part of the information header that
// every longer form begins with.
constexpr int FileHeader = 14;
constexpr int HeaderBytes = FileHeader + 40;

qint64 le32(const uchar *b, int at) { return qFromLittleEndian<qint32>(b + at); }
int le16(const uchar *b, int at) { return qFromLittleEndian<quint16>(b + at); }

// What a plain bitmap's header tells: where its rows are and how they lie.
struct PlainHeader {
    qint64 width = 0, height = 0;
    int bytesPerPixel = 3;
    bool topDown = false;
    qint64 dataAt = 0, stride = 0;
    qint64 dpmX = 0, dpmY = 0;
};

// The header of a source of `size` bytes, from its first HeaderBytes: false unless it is a plain
// bitmap whose rows are all there.
bool readHeader(qint64 size, const uchar *header, PlainHeader *out)
{
    if (!header || header[0] != 'B' || header[1] != 'M')
        return false;
    PlainHeader h;
    h.dataAt = le32(header, 10);
    const qint64 infoSize = le32(header, 14);
    // The plain information header and its two later, longer forms; not the older core header.
    if (infoSize != 40 && infoSize != 108 && infoSize != 124)
        return false;
    h.width = le32(header, 18);
    const qint64 rawHeight = le32(header, 22);
    h.topDown = rawHeight < 0;
    h.height = std::llabs(rawHeight);
    // Three bytes a pixel, or four with the plain information header (the longer ones can give
    // the fourth byte a meaning).
    const int bits = le16(header, 28);
    if (le16(header, 26) != 1 || le32(header, 30) != 0 || !(bits == 24 || (bits == 32 && infoSize == 40)))
        return false;
    h.bytesPerPixel = bits / 8;
    if (h.width <= 0 || h.height <= 0 || h.width > MaxPictureSide || h.height > MaxPictureSide)
        return false;
    h.dpmX = le32(header, 38);
    h.dpmY = le32(header, 42);
    h.stride = (h.width * h.bytesPerPixel + 3) / 4 * 4;
    if (h.dataAt < FileHeader + infoSize || h.dataAt + h.stride * h.height > size)
        return false;
    *out = h;
    return true;
}

} // namespace

QSize plainBitmapSize(QIODevice &device)
{
    if (!device.isOpen() || device.isSequential() || !device.seek(0))
        return QSize();
    uchar header[HeaderBytes];
    PlainHeader h;
    if (device.read(reinterpret_cast<char *>(header), HeaderBytes) != HeaderBytes
        || !readHeader(device.size(), header, &h))
        return QSize();
    return QSize(int(h.width), int(h.height));
}

} // namespace controls
