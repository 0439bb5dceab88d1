// Fuzz target for the plain PNG reader that decodes the toolbars' buttons and the program's other
// PNG pictures: any bytes give nothing, or exactly the picture Qt's own PNG reader gives for them
// (format, pixels and density). Most changed bytes break a chunk's check sum, and the reader
// refuses the file on the spot; so each input is also read with every chunk's sum made right
// again, which takes the changes on into the header, the compressed pixels and the row filters.
#include "fuzz/fuzz_check.h"
#include "platform/controls/plain_png.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <cstddef>
#include <cstdint>

#include <zlib.h>

namespace {

void check(const QByteArray &bytes)
{
    const QImage mine = controls::readPlainPng(bytes);
    if (mine.isNull())
        return;
    FUZZ_CHECK(mine.format() == QImage::Format_ARGB32 || mine.format() == QImage::Format_RGB32);
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "png");
    const QImage qt = reader.read();
    FUZZ_CHECK(qt.format() == mine.format());
    FUZZ_CHECK(qt == mine);
    FUZZ_CHECK(qt.dotsPerMeterX() == mine.dotsPerMeterX() && qt.dotsPerMeterY() == mine.dotsPerMeterY());
}

// The bytes with each whole chunk's check sum written anew.
QByteArray withSumsRight(QByteArray bytes)
{
    qsizetype at = 8;
    while (at + 12 <= bytes.size()) {
        const qint64 size = qFromBigEndian<quint32>(bytes.constData() + at);
        if (size > bytes.size() - at - 12)
            break;
        auto *chunk = reinterpret_cast<uchar *>(bytes.data()) + at + 4;
        qToBigEndian<quint32>(quint32(crc32(0, chunk, uInt(size + 4))), chunk + size + 4);
        at += size + 12;
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    check(bytes);
    check(withSumsRight(bytes));
    return 0;
}
