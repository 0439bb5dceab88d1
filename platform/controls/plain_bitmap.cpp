#include "platform/controls/plain_bitmap.h"

#include <QFile>
#include <QtEndian>

#include <cstdlib>
#include <sys/mman.h>

namespace controls {

namespace {

qint64 le32(const QByteArray &b, int at) { return qFromLittleEndian<qint32>(b.constData() + at); }
int le16(const QByteArray &b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }

// Larger than any picture the program has, small enough that no size below overflows.
constexpr qint64 MaxSide = 16384;

} // namespace

namespace {

// Where a plain bitmap keeps its pixels, read from its headers.
struct Layout {
    qint64 dataAt = 0;
    qint64 width = 0;
    qint64 height = 0;
    qint64 stride = 0;
    bool topDown = false;
    qint64 dpmX = 0;
    qint64 dpmY = 0;
};

constexpr int FileHeader = 14;
// The file header and the longest information header the reader takes.
constexpr int HeadersAtMost = FileHeader + 124;

// The layout of a plain bitmap whose file starts with `head` and holds `fileSize` bytes in all;
// false for anything else.
bool plainLayout(const QByteArray &head, qint64 fileSize, Layout *l)
{
    if (head.size() < FileHeader + 40 || head[0] != 'B' || head[1] != 'M')
        return false;
    l->dataAt = le32(head, 10);
    const qint64 infoSize = le32(head, 14);
    // The plain information header and its two later, longer forms; the older core header
    // and anything else go to Qt.
    if (infoSize != 40 && infoSize != 108 && infoSize != 124)
        return false;
    l->width = le32(head, 18);
    const qint64 rawHeight = le32(head, 22);
    l->topDown = rawHeight < 0;
    l->height = std::llabs(rawHeight);
    if (le16(head, 26) != 1 || le16(head, 28) != 24 || le32(head, 30) != 0)
        return false;
    if (l->width <= 0 || l->height <= 0 || l->width > MaxSide || l->height > MaxSide)
        return false;
    l->stride = (l->width * 3 + 3) / 4 * 4;
    if (l->dataAt < FileHeader + infoSize || l->dataAt + l->stride * l->height > fileSize)
        return false;
    l->dpmX = le32(head, 38);
    l->dpmY = le32(head, 42);
    return true;
}

// A large picture's pixels are memory of their own, given to the program at once, page by page
// in one call: asked for one page at a time, as an image's fresh memory otherwise is at its first
// touch, a title picture of a megabyte cost its reader more than the reading.
constexpr qint64 OwnMemoryFrom = 256 * 1024;

struct OwnMemory {
    void *start;
    size_t length;
};

void releaseOwnMemory(void *info)
{
    auto *memory = static_cast<OwnMemory *>(info);
    ::munmap(memory->start, memory->length);
    delete memory;
}

QImage imageFor(const Layout &l)
{
    const qint64 bytes = l.width * 4 * l.height;
    QImage image;
    if (bytes >= OwnMemoryFrom) {
        void *start = ::mmap(nullptr, size_t(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE,
                             -1, 0);
        if (start != MAP_FAILED)
            image = QImage(static_cast<uchar *>(start), int(l.width), int(l.height), qsizetype(l.width * 4),
                           QImage::Format_RGB32, releaseOwnMemory, new OwnMemory{start, size_t(bytes)});
    }
    if (image.isNull())
        image = QImage(int(l.width), int(l.height), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    if (l.dpmX > 0)
        image.setDotsPerMeterX(int(l.dpmX));
    if (l.dpmY > 0)
        image.setDotsPerMeterY(int(l.dpmY));
    return image;
}

// Row `fileRow` of the pixels, the `fileRow`th in the file, into its row of the image.
void putRow(QImage &image, const Layout &l, qint64 fileRow, const uchar *in)
{
    const int y = int(l.topDown ? fileRow : l.height - 1 - fileRow);
    auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
    for (int x = 0; x < int(l.width); ++x, in += 3)
        out[x] = qRgb(in[2], in[1], in[0]);
}

// The pixels read straight from the file, some rows at a time, into the image: no copy of the
// whole file is made on the way. Null when the file ends early (it changed meanwhile).
QImage readPlainFile(QFile &file, const Layout &l)
{
    QImage image = imageFor(l);
    if (image.isNull() || !file.seek(l.dataAt))
        return QImage();
    const qint64 rowsAtOnce = qMax<qint64>(1, (64 * 1024) / l.stride);
    QByteArray chunk(qsizetype(qMin(rowsAtOnce, l.height) * l.stride), Qt::Uninitialized);
    for (qint64 row = 0; row < l.height;) {
        const qint64 rows = qMin(rowsAtOnce, l.height - row);
        const qint64 wanted = rows * l.stride;
        qint64 got = 0;
        while (got < wanted) {
            const qint64 n = file.read(chunk.data() + got, wanted - got);
            if (n <= 0)
                return QImage();
            got += n;
        }
        for (qint64 i = 0; i < rows; ++i)
            putRow(image, l, row + i, reinterpret_cast<const uchar *>(chunk.constData() + i * l.stride));
        row += rows;
    }
    return image;
}

} // namespace

QImage readPlainBitmap(const QByteArray &bytes)
{
    Layout l;
    if (!plainLayout(bytes, bytes.size(), &l))
        return QImage();
    QImage image = imageFor(l);
    if (image.isNull())
        return QImage();
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData() + l.dataAt);
    for (qint64 row = 0; row < l.height; ++row)
        putRow(image, l, row, data + row * l.stride);
    return image;
}

QPixmap decodePicture(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QPixmap();
    // A picture file larger than this is no plain bitmap of the program's.
    const qint64 size = file.size();
    if (size > 0 && size <= 3 * MaxSide * 4096) {
        Layout l;
        if (plainLayout(file.read(HeadersAtMost), size, &l)) {
            QImage image = readPlainFile(file, l);
            // The picture takes the image's pixels over instead of copying them.
            if (!image.isNull())
                return QPixmap::fromImage(std::move(image));
        }
    }
    file.close();
    return QPixmap(path);
}

} // namespace controls
