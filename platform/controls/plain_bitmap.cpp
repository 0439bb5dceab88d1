#include "platform/controls/plain_bitmap.h"
#include "platform/basic/memory_pages.h"
#include "platform/controls/plain_png.h"
#include "platform/files/read_whole.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace controls {

namespace {

// The header's first 54 bytes: the file header and the part of the information header that
// every longer form begins with.
constexpr int FileHeader = 14;
constexpr int HeaderBytes = FileHeader + 40;

qint64 le32(const uchar *b, int at) { return qFromLittleEndian<qint32>(b + at); }
int le16(const uchar *b, int at) { return qFromLittleEndian<quint16>(b + at); }

// Memory mapped for a picture's pixels alone: large pages of its own, or the picture's file. The
// mapping goes back to the system whole when the last copy of the picture is gone.
struct Mapping {
    void *start = nullptr;
    size_t length = 0;
};

void unmap(void *info)
{
    auto *mapping = static_cast<Mapping *>(info);
    munmap(mapping->start, mapping->length);
    delete mapping;
}

// A picture's pixels in memory of their own, aligned to the system's large pages and asked to be
// given in them: the first write takes one large page where it would take a trap for each small
// page.
QImage blankPicture(int width, int height, PictureMemory memory)
{
#ifdef MADV_HUGEPAGE
    constexpr size_t Large = 2 * 1024 * 1024;
    const qsizetype bytesPerLine = qsizetype(width) * 4;
    const size_t bytes = size_t(bytesPerLine) * size_t(height);
    if (memory == PictureMemory::LargePages && bytes >= size_t(LargePagePictureBytes)) {
        const size_t length = (bytes + Large - 1) / Large * Large;
        void *mapped = mmap(nullptr, length + Large, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped != MAP_FAILED) {
            // The part before the first large page's start and the part after the picture's
            // large pages go back at once.
            const auto from = quintptr(mapped);
            const quintptr start = (from + Large - 1) & ~quintptr(Large - 1);
            const quintptr to = from + length + Large;
            if (start > from)
                munmap(mapped, start - from);
            if (to > start + length)
                munmap(reinterpret_cast<void *>(start + length), to - (start + length));
            madvise(reinterpret_cast<void *>(start), length, MADV_HUGEPAGE);
            auto *pages = new Mapping{reinterpret_cast<void *>(start), length};
            QImage image(static_cast<uchar *>(pages->start), width, height, bytesPerLine, QImage::Format_RGB32, unmap,
                         pages);
            if (!image.isNull())
                return image;
            unmap(pages);
        }
    }
#else
    Q_UNUSED(memory);
#endif
    QImage image(width, height, QImage::Format_RGB32);
    if (!image.isNull())
        rt::takeAllPages(image.bits(), image.sizeInBytes());
    return image;
}

// One row of the file's pixels (blue, green, red) into the picture's (0xffRRGGBB). Four pixels
// are twelve bytes, read as three words and taken apart: the file's byte order is the picture's
// but for the fourth byte, so each pixel is a word's bytes in place. A byte at a time costs three
// times as long, most of a large picture's decoding.
void copyRow(const uchar *in, QRgb *out, int width)
{
    int x = 0;
    for (; x + 4 <= width; x += 4, in += 12) {
        const quint32 a = qFromLittleEndian<quint32>(in);
        const quint32 b = qFromLittleEndian<quint32>(in + 4);
        const quint32 c = qFromLittleEndian<quint32>(in + 8);
        out[x] = 0xff000000u | (a & 0xffffffu);
        out[x + 1] = 0xff000000u | (a >> 24) | ((b & 0xffffu) << 8);
        out[x + 2] = 0xff000000u | (b >> 16) | ((c & 0xffu) << 16);
        out[x + 3] = 0xff000000u | (c >> 8);
    }
    for (; x < width; ++x, in += 3)
        out[x] = qRgb(in[2], in[1], in[0]);
}

// The same for a row of four bytes a pixel (blue, green, red and one unused): the fourth byte is
// set, as Qt's reader sets it.
void copyRow32(const uchar *in, QRgb *out, int width)
{
    for (int x = 0; x < width; ++x, in += 4)
        out[x] = 0xff000000u | (qFromLittleEndian<quint32>(in) & 0xffffffu);
}

// Hands out `count` bytes from `offset` on, or nothing when the source has not got them all. The
// bytes stay good until the next call.
using Slice = std::function<const uchar *(qint64 offset, qint64 count)>;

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
    // The plain information header and its two later, longer forms; the older core header
    // and anything else go to Qt.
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

// The reader itself: the header from the source's first bytes, then the rows in slices of at most
// PlainBitmapSliceBytes (a row at least), in the file's order.
QImage readPlain(qint64 size, const Slice &slice, PictureMemory memory = PictureMemory::Ordinary)
{
    PlainHeader h;
    if (!readHeader(size, size >= HeaderBytes ? slice(0, HeaderBytes) : nullptr, &h))
        return QImage();
    const qint64 width = h.width, height = h.height, stride = h.stride, dataAt = h.dataAt;
    const bool topDown = h.topDown;
    const qint64 dpmX = h.dpmX, dpmY = h.dpmY;
    const auto copy = h.bytesPerPixel == 4 ? copyRow32 : copyRow;

    QImage image = blankPicture(int(width), int(height), memory);
    if (image.isNull())
        return QImage();
    const qint64 rowsPerSlice = qMax<qint64>(1, PlainBitmapSliceBytes / stride);
    for (qint64 first = 0; first < height; first += rowsPerSlice) {
        const qint64 rows = qMin(rowsPerSlice, height - first);
        const uchar *in = slice(dataAt + first * stride, rows * stride);
        if (!in)
            return QImage();
        for (qint64 r = first; r < first + rows; ++r, in += stride) {
            const int y = int(topDown ? r : height - 1 - r);
            copy(in, reinterpret_cast<QRgb *>(image.scanLine(y)), int(width));
        }
    }
    if (dpmX > 0)
        image.setDotsPerMeterX(int(dpmX));
    if (dpmY > 0)
        image.setDotsPerMeterY(int(dpmY));
    return image;
}

const QByteArray PngSignature = QByteArrayLiteral("\x89PNG\r\n\x1a\n");

// The picture of a plain bitmap file shown from the file itself (plainBitmapInPlace), which stays
// mapped until the picture's last copy is gone; a null image for a file of any other kind.
QImage mapPlainBitmap(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QImage();
    const qint64 size = file.size();
    if (size < HeaderBytes)
        return QImage();
    void *start = mmap(nullptr, size_t(size), PROT_READ, MAP_PRIVATE, file.handle(), 0);
    if (start == MAP_FAILED)
        return QImage();
    auto *mapped = new Mapping{start, size_t(size)};
    const QImage inPlace = plainBitmapInPlace(static_cast<const uchar *>(start), size);
    if (inPlace.isNull()) {
        unmap(mapped);
        return QImage();
    }
    QImage image(inPlace.constBits(), inPlace.width(), inPlace.height(), inPlace.bytesPerLine(), QImage::Format_RGB32,
                 unmap, mapped);
    image.setDotsPerMeterX(inPlace.dotsPerMeterX());
    image.setDotsPerMeterY(inPlace.dotsPerMeterY());
    return image;
}

} // namespace

QImage readPlainBitmap(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    return readPlain(bytes.size(), [&](qint64 offset, qint64 count) -> const uchar * {
        return offset >= 0 && count >= 0 && offset + count <= bytes.size() ? data + offset : nullptr;
    });
}

QImage plainBitmapInPlace(const uchar *bytes, qint64 size)
{
    PlainHeader h;
    if (!bytes || !readHeader(size, size >= HeaderBytes ? bytes : nullptr, &h))
        return QImage();
    // Four bytes a pixel from the top down, each row on a four-byte boundary, as a picture's rows.
    if (h.bytesPerPixel != 4 || !h.topDown || (quintptr(bytes) + quintptr(h.dataAt)) % 4 != 0)
        return QImage();
    const uchar *pixels = bytes + h.dataAt;
    for (qint64 at = 3; at < h.stride * h.height; at += 4)
        if (pixels[at] != 0xff)
            return QImage();
    QImage image(pixels, int(h.width), int(h.height), qsizetype(h.stride), QImage::Format_RGB32);
    if (h.dpmX > 0)
        image.setDotsPerMeterX(int(h.dpmX));
    if (h.dpmY > 0)
        image.setDotsPerMeterY(int(h.dpmY));
    return image;
}

QImage readPlainBitmap(QIODevice &device, PictureMemory memory)
{
    if (!device.isOpen() || device.isSequential())
        return QImage();
    // The slices' room is written by the reads before it is read, so it is not cleared first,
    // and its pages are asked for at once (one picture after another, each had paid a trap per
    // fresh page and a clearing of its room).
    std::unique_ptr<uchar[]> buffer;
    qint64 room = 0;
    return readPlain(device.size(), [&](qint64 offset, qint64 count) -> const uchar * {
        if (count > room) {
            buffer.reset(new (std::nothrow) uchar[std::size_t(count)]);
            if (!buffer) {
                room = 0;
                return nullptr;
            }
            room = count;
            rt::takeAllPages(buffer.get(), count);
        }
        if (!device.seek(offset) || device.read(reinterpret_cast<char *>(buffer.get()), count) != count)
            return nullptr;
        return buffer.get();
    }, memory);
}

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

QImage readPngPicture(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.peek(PngSignature.size()) != PngSignature)
        return QImage();
    if (file.size() <= PlainPngFileBytes) {
        QImage plain = readPlainPng(files::readUpTo(file, PlainPngFileBytes));
        if (!plain.isNull())
            return plain;
        if (!file.seek(0))
            return QImage();
    }
    QImageReader reader(&file, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap decodePicture(const QString &path, PictureMemory memory)
{
    if (memory == PictureMemory::Mapped) {
        QImage mapped = mapPlainBitmap(path);
        if (!mapped.isNull())
            return QPixmap::fromImage(std::move(mapped));
        memory = PictureMemory::Ordinary;
    }
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QPixmap();
    const QByteArray start = file.peek(PngSignature.size());
    if (start.startsWith("BM")) {
        // Handed over, not copied: a copy of a large picture would touch as many fresh pages again.
        QImage image = readPlainBitmap(file, memory);
        if (!image.isNull())
            return QPixmap::fromImage(std::move(image));
    } else if (start == PngSignature) {
        QImage image = readPngPicture(path);
        if (!image.isNull())
            return QPixmap::fromImage(std::move(image));
    }
    file.close();
    return QPixmap(path);
}

QIcon decodeIcon(const QString &path)
{
    QImage image = readPngPicture(path);
    if (!image.isNull())
        return QIcon(QPixmap::fromImage(std::move(image)));
    return QIcon(path);
}

} // namespace controls
