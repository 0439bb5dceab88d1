// Fuzz target for the plain bitmap header check the picture label reads a picture's size by: any
// bytes give no size, or exactly the size of the picture Qt's own reader reads from them.
#include "fuzz/fuzz_check.h"
#include "platform/controls/plain_bitmap.h"

#include <QBuffer>
#include <QImageReader>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    const QSize mine = controls::plainBitmapSize(file);
    if (mine.isEmpty())
        return 0;
    FUZZ_CHECK(qint64(mine.width()) * mine.height() * 3 <= bytes.size());
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "BMP");
    FUZZ_CHECK(mine == reader.read().size());
    return 0;
}
