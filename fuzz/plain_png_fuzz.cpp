// Fuzz target for the plain PNG reader that decodes the toolbars' buttons and the program's other
// PNG pictures: any bytes give nothing, or exactly the picture Qt's own PNG reader gives for them
// (format, pixels and density). Most changed bytes break a chunk's check sum, and the reader
// refuses the file on the spot; so each input is also read with every chunk's sum made right
// again, which takes the changes on into the header, the compressed pixels and the row filters.
#include "fuzz/fuzz_check.h"
#include "platform/controls/plain_png.h"
#include "platform/controls/png_chunk.h"

#include <QBuffer>
#include <QImageReader>

#include <cstddef>
#include <cstdint>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    check(bytes);
    check(pngfile::withSumsRight(bytes));
    return 0;
}
