#include "platform/controls/plain_png.h"

#include <QList>
#include <QtEndian>

#include <climits>
#include <cstdlib>
#include <memory>

#include <zlib.h>

namespace controls {

namespace {

constexpr qint64 MaxImageBytes = 128 * 1024 * 1024;

constexpr char Signature[] = "\x89PNG\r\n\x1a\n";
constexpr int SignatureBytes = 8;

quint32 be32(const uchar *b) { return qFromBigEndian<quint32>(b); }

struct Chunk {
    const uchar *type = nullptr; // the type's four bytes, the data right behind them
    const uchar *data = nullptr;
    qint64 size = 0;
    bool is(const char *name) const { return memcmp(type, name, 4) == 0; }
};

// The row filters undone in place: `row` holds a row's bytes after its filter byte, `above` the
// row above as already undone (zeros above the first row), `bpp` the bytes of one pixel.
bool unfilter(int filter, uchar *row, const uchar *above, qint64 length, int bpp)
{
    switch (filter) {
    case 0: return true;
    case 1:
        for (qint64 i = bpp; i < length; ++i)
            row[i] = uchar(row[i] + row[i - bpp]);
        return true;
    case 2:
        for (qint64 i = 0; i < length; ++i)
            row[i] = uchar(row[i] + above[i]);
        return true;
    case 3:
        for (qint64 i = 0; i < length; ++i) {
            const int left = i >= bpp ? row[i - bpp] : 0;
            row[i] = uchar(row[i] + ((left + above[i]) >> 1));
        }
        return true;
    case 4:
        for (qint64 i = 0; i < length; ++i) {
            const int a = i >= bpp ? row[i - bpp] : 0;
            const int b = above[i];
            const int c = i >= bpp ? above[i - bpp] : 0;
            const int p = a + b - c;
            const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
            const int predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            row[i] = uchar(row[i] + predicted);
        }
        return true;
    default: return false;
    }
}

} // namespace

QImage readPlainPng(const QByteArray &bytes)
{
    const auto *at = reinterpret_cast<const uchar *>(bytes.constData());
    const auto *end = at + bytes.size();
    if (bytes.size() < SignatureBytes || memcmp(at, Signature, SignatureBytes) != 0)
        return QImage();
    at += SignatureBytes;

    // Every chunk, its length within the file and its check sum right; IEND last, at the end.
    QList<Chunk> chunks;
    for (;;) {
        if (end - at < 12)
            return QImage();
        const qint64 size = be32(at);
        if (size > INT_MAX || size > end - at - 12)
            return QImage();
        Chunk chunk{at + 4, at + 8, size};
        const quint32 sum = quint32(crc32(0, chunk.type, uInt(size + 4)));
        if (sum != be32(chunk.data + size))
            return QImage();
        chunks.append(chunk);
        at += size + 12;
        if (chunk.is("IEND"))
            break;
    }
    if (at != end || chunks.size() < 3 || chunks.last().size != 0)
        return QImage();

    const Chunk &header = chunks.first();
    if (!header.is("IHDR") || header.size != 13)
        return QImage();
    const qint64 width = be32(header.data), height = be32(header.data + 4);
    const int depth = header.data[8], color = header.data[9];
    if (width < 1 || height < 1 || width > MaxPictureSide || height > MaxPictureSide || width * height * 4 > MaxImageBytes)
        return QImage();
    // Eight bits a channel; colour (2) or colour with alpha (6); the one compression and filter
    // method; rows not interlaced.
    if (depth != 8 || (color != 2 && color != 6) || header.data[10] != 0 || header.data[11] != 0 || header.data[12] != 0)
        return QImage();
    const int bpp = color == 6 ? 4 : 3;

    // Then the density at most once, the pixels in one run of chunks, and the end.
    qint64 dpmX = 0, dpmY = 0;
    QList<Chunk> pixels;
    qsizetype i = 1;
    if (chunks.at(i).is("pHYs")) {
        const Chunk &density = chunks.at(i++);
        if (density.size != 9 || density.data[8] != 1)
            return QImage();
        dpmX = be32(density.data);
        dpmY = be32(density.data + 4);
        if (dpmX < 1 || dpmY < 1 || dpmX > INT_MAX || dpmY > INT_MAX)
            return QImage();
    }
    for (; i < chunks.size() - 1; ++i) {
        if (!chunks.at(i).is("IDAT"))
            return QImage();
        pixels.append(chunks.at(i));
    }
    if (pixels.isEmpty())
        return QImage();

    // The whole compressed stream in one piece (it is one chunk in every file of the program's).
    QByteArray joined;
    const uchar *stream = pixels.first().data;
    qint64 streamSize = pixels.first().size;
    if (pixels.size() > 1) {
        for (const Chunk &c : pixels)
            joined.append(reinterpret_cast<const char *>(c.data), c.size);
        stream = reinterpret_cast<const uchar *>(joined.constData());
        streamSize = joined.size();
    }
    const qint64 rowBytes = width * bpp;
    const qint64 rawBytes = height * (rowBytes + 1);
    std::unique_ptr<uchar[]> raw(new (std::nothrow) uchar[std::size_t(rawBytes)]);
    if (!raw)
        return QImage();
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return QImage();
    z.next_in = const_cast<uchar *>(stream);
    z.avail_in = uInt(streamSize);
    z.next_out = raw.get();
    z.avail_out = uInt(rawBytes);
    // Finished in one call, the stream keeps no window of its own.
    const int inflated = inflate(&z, Z_FINISH);
    const bool whole = inflated == Z_STREAM_END && z.avail_in == 0 && z.avail_out == 0;
    inflateEnd(&z);
    if (!whole)
        return QImage();

    QImage image(int(width), int(height), color == 6 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return QImage();
    const std::unique_ptr<uchar[]> zeros(new uchar[std::size_t(rowBytes)]());
    const uchar *above = zeros.get();
    for (qint64 y = 0; y < height; ++y) {
        uchar *row = raw.get() + y * (rowBytes + 1);
        if (!unfilter(row[0], row + 1, above, rowBytes, bpp))
            return QImage();
        const uchar *in = row + 1;
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(int(y)));
        if (bpp == 4) {
            for (qint64 x = 0; x < width; ++x, in += 4)
                out[x] = qRgba(in[0], in[1], in[2], in[3]);
        } else {
            for (qint64 x = 0; x < width; ++x, in += 3)
                out[x] = qRgb(in[0], in[1], in[2]);
        }
        above = row + 1;
    }
    if (dpmX > 0) {
        image.setDotsPerMeterX(int(dpmX));
        image.setDotsPerMeterY(int(dpmY));
    }
    return image;
}

} // namespace controls
