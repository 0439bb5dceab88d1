// The plain bitmap reader against Qt's own reader: the same pixels for every plain bitmap, nothing
// for any other kind or any damage, and the program's own pictures read alike; read from a file a
// slice at a time, exactly what it reads from the file's bytes; shown from the file itself when
// the file holds the pixels as the picture keeps them.
#include "platform/controls/plain_bitmap.h"
#include "tests/support/memory_maps.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <vector>

namespace {

QByteArray le32(qint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<qint32>(v, b.data());
    return b;
}

QByteArray le16(int v)
{
    QByteArray b(2, '\0');
    qToLittleEndian<quint16>(quint16(v), b.data());
    return b;
}

// A bitmap of `width` x `height` pixels whose colours differ in every channel, rows padded to
// four bytes; `height` below zero for top-down rows.
QByteArray bitmap(int width, int height, int bits = 24, int compression = 0, int infoSize = 40)
{
    const int rows = std::abs(height);
    const int stride = (width * bits / 8 + 3) / 4 * 4;
    QByteArray pixels;
    for (int y = 0; y < rows; ++y) {
        QByteArray row;
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < bits / 8; ++c)
                row.append(char(17 * x + 53 * y + 101 * c));
        row.append(QByteArray(stride - row.size(), char(0xEE))); // padding that must not show
        pixels += row;
    }
    QByteArray info = le32(infoSize) + le32(width) + le32(height) + le16(1) + le16(bits) + le32(compression)
                      + le32(pixels.size()) + le32(3780) + le32(3780) + le32(0) + le32(0);
    info.append(QByteArray(infoSize - info.size(), '\0'));
    const int dataAt = 14 + info.size();
    return "BM" + le32(dataAt + pixels.size()) + le32(0) + le32(dataAt) + info + pixels;
}

// A bitmap of 32 bits a pixel as a picture keeps its pixels (`height` below zero for rows from the
// top down), every fourth byte `fourth`, its pixels `gap` bytes behind the 54 of its headers.
QByteArray screenBitmap(int width, int height, int gap = 10, char fourth = char(0xff))
{
    QByteArray bytes = bitmap(width, height, 32);
    for (qsizetype at = 54 + 3; at < bytes.size(); at += 4)
        bytes[at] = fourth;
    bytes.insert(54, QByteArray(gap, '\0'));
    return bytes.left(2) + le32(qint32(bytes.size())) + bytes.mid(6, 4) + le32(54 + gap) + bytes.mid(14);
}

// Whether every pixel's fourth byte is 0xff, as the picture's format promises: comparing pictures
// of that format passes over it.
bool fourthBytesSet(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 0xff)
                return false;
    }
    return true;
}

QImage byQt(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "BMP");
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// The reader given the bytes as a file it reads a slice at a time.
QImage bySlices(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return controls::readPlainBitmap(buffer);
}

} // namespace

class PlainBitmapTest : public QObject {
    Q_OBJECT
private slots:
    void sameAsQt_data();
    void sameAsQt();
    void shownFromTheFile_data();
    void shownFromTheFile();
    void othersLeftToQt_data();
    void othersLeftToQt();
    void survivesDamage();
    void programPictures();
};

void PlainBitmapTest::sameAsQt_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("bottom-up 2x2") << bitmap(2, 2);
    QTest::newRow("rows padded (3 wide)") << bitmap(3, 4);
    QTest::newRow("one pixel") << bitmap(1, 1);
    QTest::newRow("top-down rows") << bitmap(5, -3);
    QTest::newRow("longer header (V5)") << bitmap(4, 2, 24, 0, 124);
    // Rows of 600 bytes: 109 rows to a slice, the last slice short.
    QTest::newRow("several slices, bottom-up") << bitmap(200, 400);
    QTest::newRow("several slices, top-down") << bitmap(200, -400);
    // The widest rows: a slice holds one row.
    QTest::newRow("one row to a slice") << bitmap(16000, 3);
    // Over two megabytes of pixels: two large pages where a picture may take them.
    QTest::newRow("over a large page") << bitmap(800, -700);
    // Four bytes a pixel: the fourth is not shown, whatever it holds.
    QTest::newRow("32 bits, bottom-up") << bitmap(3, 4, 32);
    QTest::newRow("32 bits, top-down") << bitmap(5, -3, 32);
    QTest::newRow("32 bits, several slices") << bitmap(150, -400, 32);
}

void PlainBitmapTest::sameAsQt()
{
    QFETCH(QByteArray, bytes);
    const QImage mine = controls::readPlainBitmap(bytes);
    const QImage qt = byQt(bytes);
    QVERIFY(!qt.isNull());
    QVERIFY(!mine.isNull());
    QCOMPARE(mine.format(), QImage::Format_RGB32);
    QCOMPARE(mine, qt);
    QVERIFY(fourthBytesSet(mine));
    QCOMPARE(mine.dotsPerMeterX(), 3780);
    QCOMPARE(bySlices(bytes), mine);
    QCOMPARE(bySlices(bytes).dotsPerMeterY(), 3780);
    // Read from a file, some rows at a time, the same.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("p.bmp")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QCOMPARE(controls::decodePicture(file.fileName()).toImage().convertToFormat(QImage::Format_RGB32), qt);
    // In large pages (the pictures of a quarter megabyte and more take them), the same pixels;
    // and the picture's copies outlive it.
    QImage copy;
    {
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(controls::readPlainBitmap(file, controls::PictureMemory::LargePages), qt);
        file.close();
        const QPixmap large = controls::decodePicture(file.fileName(), controls::PictureMemory::LargePages);
        copy = large.toImage();
        QCOMPARE(copy, qt);
    }
    QCOMPARE(copy, qt);
}

// A file whose pixels are already as the picture keeps them is shown from the file itself, which
// stays mapped while the picture lives; any other file is read as before. Either way, the same
// picture.
void PlainBitmapTest::shownFromTheFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("mapped");
    QTest::newRow("32 bits, top-down, opaque") << screenBitmap(5, -3) << true;
    QTest::newRow("one pixel") << screenBitmap(1, -1) << true;
    QTest::newRow("pixels right behind the headers") << screenBitmap(6, -2, 2) << true;
    QTest::newRow("pixels off a row's boundary") << screenBitmap(5, -3, 1) << false;
    QTest::newRow("bottom-up") << screenBitmap(5, 3) << false;
    QTest::newRow("a fourth byte not 0xff") << screenBitmap(5, -3, 10, char(0xfe)) << false;
    QTest::newRow("24 bits") << bitmap(5, -3) << false;
    QTest::newRow("32 bits, longer header") << bitmap(2, -2, 32, 0, 108) << false;
    QTest::newRow("last row cut short") << screenBitmap(5, -3).chopped(1) << false;
    QTest::newRow("not a bitmap") << QByteArray("GIF89a") << false;
}

void PlainBitmapTest::shownFromTheFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, mapped);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shown.bmp"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QImage copy;
    {
        const QPixmap picture = controls::decodePicture(path, controls::PictureMemory::Mapped);
        QCOMPARE(picture.toImage(), controls::decodePicture(path).toImage());
        QCOMPARE(fileMappedAt(picture.toImage().constBits()) == path, mapped);
        copy = picture.toImage();
    }
    // The file stays mapped while a copy of the picture lives, and no longer.
    QCOMPARE(fileMapped(path), mapped);
    copy = QImage();
    QVERIFY(!fileMapped(path));
    // Over the bytes in memory (from a word's boundary, as a mapped file's), the same picture over
    // the very bytes, or none where the file is not mapped.
    std::vector<quint32> words(std::size_t(bytes.size() + 3) / 4);
    auto *memory = reinterpret_cast<uchar *>(words.data());
    std::memcpy(memory, bytes.constData(), std::size_t(bytes.size()));
    const QImage inPlace = controls::plainBitmapInPlace(memory, bytes.size());
    QCOMPARE(!inPlace.isNull(), mapped);
    if (mapped) {
        QCOMPARE(inPlace.constBits(), memory + qFromLittleEndian<qint32>(memory + 10));
        QCOMPARE(inPlace, controls::readPlainBitmap(bytes));
        QCOMPARE(inPlace, byQt(bytes));
    }
}

void PlainBitmapTest::othersLeftToQt_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = bitmap(3, 4);
    QTest::newRow("32 bits, longer header") << bitmap(2, 2, 32, 0, 108);
    QTest::newRow("8 bits") << bitmap(4, 2, 8);
    QTest::newRow("compressed") << bitmap(2, 2, 24, 1);
    QTest::newRow("core header") << bitmap(2, 2, 24, 0, 12);
    QTest::newRow("not a bitmap") << QByteArray("GIF89a") + good.mid(6);
    QTest::newRow("last row cut short") << good.left(good.size() - 1);
    QTest::newRow("headers only") << good.left(54);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no width") << bitmap(0, 2);
    QTest::newRow("pixels start inside the header") << good.left(10) + le32(20) + good.mid(14);
    QTest::newRow("pixels start past the end") << good.left(10) + le32(0x7fffffff) + good.mid(14);
    QTest::newRow("height out of reach") << good.left(22) + le32(qint32(0x80000000)) + good.mid(26);
    QTest::newRow("width out of reach") << good.left(18) + le32(0x7fffffff) + good.mid(22);
}

void PlainBitmapTest::othersLeftToQt()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(controls::readPlainBitmap(bytes).isNull());
    QVERIFY(bySlices(bytes).isNull());
}

// Every cut and many random changes of a plain bitmap: nothing, or exactly what Qt reads.
void PlainBitmapTest::survivesDamage()
{
    const QByteArray good = bitmap(7, 5);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cut.bmp"));
    for (int cut = 0; cut < good.size(); ++cut) {
        QVERIFY(controls::readPlainBitmap(good.left(cut)).isNull());
        QVERIFY(bySlices(good.left(cut)).isNull());
        // A file cut short is left to Qt's reader, whatever it makes of it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(good.left(cut));
        file.close();
        QCOMPARE(controls::decodePicture(path).toImage(), QPixmap(path).toImage());
    }
    // A tall picture cut inside its later slices.
    const QByteArray tall = bitmap(200, 400);
    for (qsizetype cut = tall.size() - 1; cut > tall.size() - 3 * controls::PlainBitmapSliceBytes; cut -= 9973)
        QVERIFY(bySlices(tall.left(cut)).isNull());
    QRandomGenerator random(20261215);
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = good;
        for (int n = random.bounded(1, 4); n > 0; --n)
            bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
        const QImage mine = controls::readPlainBitmap(bytes);
        QCOMPARE(bySlices(bytes), mine);
        if (!mine.isNull())
            QCOMPARE(mine, byQt(bytes));
    }
}

// The splash and the activities' bitmaps that ship with the program decode as Qt decodes them.
void PlainBitmapTest::programPictures()
{
    const QString dataDir = qEnvironmentVariable("ZELM_DATA_DIR");
    if (dataDir.isEmpty())
        QSKIP("ZELM_DATA_DIR is not set");
    const QDir dir(dataDir);
    const QStringList names = dir.entryList({QStringLiteral("*.bmp"), QStringLiteral("*.BMP")}, QDir::Files);
    QVERIFY(names.contains(QStringLiteral("Splash1.bmp")));
    for (const QString &name : names) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QImage mine = controls::readPlainBitmap(bytes);
        QVERIFY2(!mine.isNull(), qPrintable(name));
        QVERIFY2(mine == byQt(bytes), qPrintable(name));
        QCOMPARE(controls::decodePicture(dir.filePath(name)).toImage().convertToFormat(QImage::Format_RGB32), mine);
        QCOMPARE(controls::decodePicture(dir.filePath(name), controls::PictureMemory::Mapped).toImage(), mine);
    }
}

QTEST_MAIN(PlainBitmapTest)
#include "plain_bitmap_test.moc"
