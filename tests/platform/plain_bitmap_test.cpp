// The plain bitmap header check against Qt's own reader: the size Qt reads for every whole plain
// bitmap, none for any other kind or any damage, and the program's own pictures' sizes alike.
#include "platform/controls/plain_bitmap.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>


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

// The size the check gives for the bytes, read as a file.
QSize sizeOf(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return controls::plainBitmapSize(buffer);
}

} // namespace

class PlainBitmapTest : public QObject {
    Q_OBJECT
private slots:
    void sizeAsQtReads_data();
    void sizeAsQtReads();
    void noSizeForOthers_data();
    void noSizeForOthers();
    void noSizeWhenCut();
    void programPictures();
};

void PlainBitmapTest::sizeAsQtReads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("bottom-up 2x2") << bitmap(2, 2);
    QTest::newRow("rows padded (3 wide)") << bitmap(3, 4);
    QTest::newRow("one pixel") << bitmap(1, 1);
    QTest::newRow("top-down rows") << bitmap(5, -3);
    QTest::newRow("longer header (V5)") << bitmap(4, 2, 24, 0, 124);
    QTest::newRow("32 bits, bottom-up") << bitmap(3, 4, 32);
    QTest::newRow("32 bits, top-down") << bitmap(5, -3, 32);
}

void PlainBitmapTest::sizeAsQtReads()
{
    QFETCH(QByteArray, bytes);
    QImage qt;
    QVERIFY(qt.loadFromData(bytes, "BMP"));
    QCOMPARE(sizeOf(bytes), qt.size());
}

void PlainBitmapTest::noSizeForOthers_data()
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

void PlainBitmapTest::noSizeForOthers()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(sizeOf(bytes).isEmpty());
}

// A bitmap cut anywhere has no size: its label decodes it at once, as Qt's reader makes of it.
void PlainBitmapTest::noSizeWhenCut()
{
    const QByteArray good = bitmap(7, 5);
    QVERIFY(!sizeOf(good).isEmpty());
    for (int cut = 0; cut < good.size(); ++cut)
        QVERIFY(sizeOf(good.left(cut)).isEmpty());
}

// The splash and the activities' bitmaps that ship with the program: each its size at once.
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
        QCOMPARE(controls::plainBitmapSize(file), QImage(dir.filePath(name)).size());
    }
}

QTEST_MAIN(PlainBitmapTest)
#include "plain_bitmap_test.moc"
