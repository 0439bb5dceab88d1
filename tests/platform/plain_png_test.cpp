// The plain PNG reader against Qt's own PNG reader: the same format, pixels and density for every
// file of the plain kind, nothing for any other kind or any damage (those files still decode as
// Qt decodes them, by Qt's reader), and every PNG picture of the program's of the plain kind.
#include "platform/controls/plain_bitmap.h"
#include "platform/controls/plain_png.h"
#include "platform/controls/png_chunk.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <zlib.h>

namespace {

using pngfile::be32;
using pngfile::chunk;

QByteArray deflated(const QByteArray &raw)
{
    uLongf size = compressBound(uLong(raw.size()));
    QByteArray out(qsizetype(size), '\0');
    compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(raw.constData()),
              uLong(raw.size()), 9);
    out.resize(qsizetype(size));
    return out;
}

struct Png {
    int width = 4, height = 5;
    int color = 6; // 6 colour and alpha, 2 colour, 0 grey, 3 palette
    int depth = 8;
    int interlace = 0;
    QList<int> filters{0, 1, 2, 3, 4};
    bool density = true;
    int idatChunks = 1;
    QByteArray before; // chunks put before the pixels
    int extraRows = 0; // rows compressed beyond the picture's height (negative: fewer)

    QByteArray header() const
    {
        QByteArray h = be32(quint32(width)) + be32(quint32(height));
        h += char(depth);
        h += char(color);
        h += QByteArray(2, '\0');
        h += char(interlace);
        return h;
    }
    QByteArray raw() const
    {
        const int channels = color == 6 ? 4 : color == 2 ? 3 : 1;
        const int rowBytes = width * channels * depth / 8;
        QByteArray out;
        for (int y = 0; y < height + extraRows; ++y) {
            out += char(filters.at(y % filters.size()));
            // Neighbouring bytes that differ, so that every filter has something to undo, and
            // pixels wholly transparent with colours of their own.
            for (int i = 0; i < rowBytes; ++i)
                out += char((i * 29 + y * 71 + (i * i) % 13) & 0xFF);
        }
        return out;
    }
    QByteArray bytes() const
    {
        QByteArray out("\x89PNG\r\n\x1a\n", 8);
        out += chunk("IHDR", header());
        if (density)
            out += chunk("pHYs", be32(2835) + be32(3937) + char(1));
        out += before;
        const QByteArray stream = deflated(raw());
        const qsizetype part = (stream.size() + idatChunks - 1) / idatChunks;
        for (qsizetype at = 0; at < stream.size(); at += part)
            out += chunk("IDAT", stream.mid(at, part));
        out += chunk("IEND", {});
        return out;
    }
};

QImage byQt(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "png");
    return reader.read();
}

QString written(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(bytes);
    return path;
}

} // namespace

class PlainPngTest : public QObject {
    Q_OBJECT
private slots:
    void sameAsQt_data();
    void sameAsQt();
    void othersLeftToQt_data();
    void othersLeftToQt();
    void survivesDamage();
    void programPictures();
};

void PlainPngTest::sameAsQt_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("colour and alpha, every row filter") << Png{}.bytes();
    Png rgb;
    rgb.color = 2;
    QTest::newRow("colour, every row filter") << rgb.bytes();
    Png paeth;
    paeth.width = 300;
    paeth.height = 40;
    paeth.filters = {4, 3, 4, 1, 2};
    QTest::newRow("wide rows") << paeth.bytes();
    Png one;
    one.width = one.height = 1;
    QTest::newRow("one pixel") << one.bytes();
    Png split;
    split.idatChunks = 3;
    QTest::newRow("pixels in three chunks") << split.bytes();
    Png bare;
    bare.density = false;
    QTest::newRow("no density") << bare.bytes();
}

void PlainPngTest::sameAsQt()
{
    QFETCH(QByteArray, bytes);
    const QImage qt = byQt(bytes);
    QVERIFY(!qt.isNull());
    const QImage mine = controls::readPlainPng(bytes);
    QVERIFY(!mine.isNull());
    QCOMPARE(mine.format(), qt.format());
    QCOMPARE(mine, qt);
    QCOMPARE(mine.dotsPerMeterX(), qt.dotsPerMeterX());
    QCOMPARE(mine.dotsPerMeterY(), qt.dotsPerMeterY());
    // Read from a file, and as a toolbar's button, the same.
    QTemporaryDir dir;
    const QString path = written(dir, bytes);
    QCOMPARE(controls::readPngPicture(path), qt);
    const QIcon icon = controls::decodeIcon(path);
    QCOMPARE(icon.pixmap(qt.size()).toImage(), QIcon(path).pixmap(qt.size()).toImage());
}

void PlainPngTest::othersLeftToQt_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = Png{}.bytes();
    const qsizetype ihdrEnd = 8 + 25;
    Png p;
    p.depth = 16;
    QTest::newRow("16 bits a channel") << p.bytes();
    p = {};
    p.color = 0;
    QTest::newRow("grey") << p.bytes();
    p = {};
    p.color = 3;
    p.before = chunk("PLTE", QByteArray(3 * 256, '\x40'));
    QTest::newRow("palette") << p.bytes();
    p = {};
    p.interlace = 1;
    QTest::newRow("interlaced") << p.bytes();
    p = {};
    p.before = chunk("gAMA", be32(45455));
    QTest::newRow("gamma") << p.bytes();
    p = {};
    p.color = 2;
    p.before = chunk("tRNS", QByteArray("\0\x1d\0\x47\0\x0d", 6));
    QTest::newRow("a colour made transparent") << p.bytes();
    p = {};
    p.before = chunk("tEXt", QByteArray("Title\0Buttons", 13));
    QTest::newRow("text") << p.bytes();
    p = {};
    p.filters = {0, 5};
    QTest::newRow("no such row filter") << p.bytes();
    p = {};
    p.extraRows = 1;
    QTest::newRow("a row too many") << p.bytes();
    p = {};
    p.extraRows = -1;
    QTest::newRow("a row too few") << p.bytes();
    QByteArray sum = good;
    sum[ihdrEnd + 20] = char(sum[ihdrEnd + 20] ^ 1);
    QTest::newRow("check sum broken in the density") << sum;
    QByteArray pixel = good;
    pixel[pixel.size() - 30] = char(pixel[pixel.size() - 30] ^ 0x10);
    QTest::newRow("compressed pixels changed") << pixel;
    QByteArray unit = good;
    unit.replace(ihdrEnd, 21, chunk("pHYs", be32(2835) + be32(2835) + char(0)));
    QTest::newRow("density in no unit") << unit;
    QTest::newRow("no end") << good.left(good.size() - 12);
    QTest::newRow("bytes after the end") << good + "x";
    QTest::newRow("header only") << good.left(ihdrEnd) + chunk("IEND", {});
    QTest::newRow("cut in the header") << good.left(20);
    QTest::newRow("signature only") << good.left(8);
    QTest::newRow("empty") << QByteArray();
    p = {};
    p.width = 20000;
    p.height = 1;
    QTest::newRow("wider than any picture of the program's") << p.bytes();
    QTest::newRow("length past the end") << good.left(8) + be32(0x7ffffff0) + good.mid(12);
}

void PlainPngTest::othersLeftToQt()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(controls::readPlainPng(bytes).isNull());
    // Whatever Qt makes of them, the program makes the same.
    QTemporaryDir dir;
    const QString path = written(dir, bytes);
    const QImage qt = byQt(bytes);
    const QImage picture = controls::readPngPicture(path);
    QCOMPARE(picture.format(), qt.format());
    QCOMPARE(picture, qt);
    QCOMPARE(controls::decodePicture(path).toImage(), QPixmap(path).toImage());
}

// Every cut and many random changes of a plain file, with its check sums broken or made right
// again: nothing, or exactly what Qt reads.
void PlainPngTest::survivesDamage()
{
    const QByteArray good = Png{}.bytes();
    for (qsizetype cut = 0; cut < good.size(); ++cut)
        QVERIFY(controls::readPlainPng(good.left(cut)).isNull());
    QRandomGenerator random(20261215);
    int read = 0;
    for (int round = 0; round < 4000; ++round) {
        QByteArray bytes = good;
        // Changes past the signature, and the sums of every chunk written anew after them.
        for (int n = random.bounded(1, 3); n > 0; --n)
            bytes[8 + random.bounded(int(bytes.size() - 8))] = char(random.bounded(256));
        if (round % 2)
            bytes = pngfile::withSumsRight(bytes);
        const QImage mine = controls::readPlainPng(bytes);
        if (mine.isNull())
            continue;
        ++read;
        const QImage qt = byQt(bytes);
        QCOMPARE(mine.format(), qt.format());
        QCOMPARE(mine, qt);
    }
    // Some of the changed files were still whole plain files (a changed colour byte, say).
    QVERIFY(read > 0);
}

// The program's own PNG pictures are every one of the plain kind, and read as Qt reads them.
void PlainPngTest::programPictures()
{
    const QString dataDir = qEnvironmentVariable("ZELM_DATA_DIR");
    if (dataDir.isEmpty())
        QSKIP("ZELM_DATA_DIR is not set");
    const QDir dir(dataDir);
    const QStringList names = dir.entryList({QStringLiteral("*.png"), QStringLiteral("*.PNG")}, QDir::Files);
    QVERIFY(names.size() >= 90);
    for (const QString &name : names) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QImage mine = controls::readPlainPng(bytes);
        QVERIFY2(!mine.isNull(), qPrintable(name));
        const QImage qt = byQt(bytes);
        QVERIFY2(mine.format() == qt.format() && mine == qt, qPrintable(name));
        QCOMPARE(mine.dotsPerMeterX(), qt.dotsPerMeterX());
    }
}

QTEST_MAIN(PlainPngTest)
#include "plain_png_test.moc"
