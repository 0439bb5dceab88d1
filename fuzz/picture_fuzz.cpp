// Fuzz target for the pictures the windows load from the program folder (the pop-up's and the
// year quiz's and map's bitmaps, the wallpapers, the icons): any bytes under any of the names the
// program gives give a picture or none, never one larger than the reader's memory bound, and a
// picture that loads is fitted into the year quiz's frame and the map's panel within their bounds.
#include "activities/history/history_pictures.h"
#include "fuzz/fuzz_check.h"
#include "platform/basic/basic.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

QGuiApplication &app()
{
    static int argc = 1;
    static char name[] = "fuzz_picture";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *a = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The readers' complaints about broken pictures are expected by the thousand.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        return new QGuiApplication(argc, argv);
    }();
    return *a;
}

void checkFitted(int w, int h)
{
    const QRect quiz = history::fitEventPicture(w, h);
    const QRect map = history::fitMapPicture(w, h);
    if (w <= 0 || h <= 0) {
        FUZZ_CHECK(quiz.isNull() && map.isNull());
        return;
    }
    FUZZ_CHECK(quiz.width() >= 0 && quiz.width() <= 2310 && quiz.height() >= 0 && quiz.height() <= 2070);
    FUZZ_CHECK(map.width() >= 0 && map.width() <= 1860 && map.height() >= 0 && map.height() <= 1860);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    app();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // The suffix of the name picks the first reader tried; the content decides after it.
    for (const char *format : {"bmp", "jpg", "png", "ico"}) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, format);
        reader.setAutoTransform(false);
        const QImage picture = reader.read();
        if (picture.isNull())
            continue;
        FUZZ_CHECK(qint64(picture.sizeInBytes()) <= qint64(QImageReader::allocationLimit()) * 1024 * 1024);
        checkFitted(int(rt::pixelsToTwips(picture.width())), int(rt::pixelsToTwips(picture.height())));
    }
    // Any sizes at all, as a damaged picture may claim.
    if (size >= 8) {
        int w = 0, h = 0;
        std::memcpy(&w, data, 4);
        std::memcpy(&h, data + 4, 4);
        checkFitted(w, h);
    }
    return 0;
}
