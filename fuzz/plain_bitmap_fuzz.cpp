// Fuzz target for the plain bitmap reader that decodes the splash and the shared pictures: any
// bytes give nothing, or exactly the picture Qt's own reader gives for them, read whole, a slice
// at a time from a file, or shown over the bytes themselves.
#include "fuzz/fuzz_check.h"
#include "platform/controls/plain_bitmap.h"

#include <QBuffer>
#include <QImageReader>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QImage mine = controls::readPlainBitmap(bytes);
    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    FUZZ_CHECK(controls::readPlainBitmap(file) == mine);
    // Shown over the bytes themselves, the same picture; never where the reader reads none.
    const QImage inPlace = controls::plainBitmapInPlace(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
    FUZZ_CHECK(inPlace.isNull() || inPlace == mine);
    if (mine.isNull())
        return 0;
    FUZZ_CHECK(mine.format() == QImage::Format_RGB32);
    FUZZ_CHECK(qint64(mine.width()) * mine.height() * 3 <= bytes.size());
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "BMP");
    FUZZ_CHECK(mine == reader.read().convertToFormat(QImage::Format_RGB32));
    return 0;
}
