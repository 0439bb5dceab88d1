// The picture label: a plain bitmap's size known at once and its pixels decoded when first drawn,
// drawn exactly as a label given the decoded picture draws it, in one drawing; other files
// decoded at once; nothing for a missing or broken file.
#include "platform/controls/picture_label.h"
#include "tests/support/event_counter.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// A plain bitmap (24 bits a pixel, bottom-up rows) of `width` x `height` pixels in many colours.
QByteArray plainBitmap(int width, int height)
{
    const int stride = (width * 3 + 3) / 4 * 4;
    QByteArray pixels;
    for (int y = 0; y < height; ++y) {
        QByteArray row;
        for (int x = 0; x < width; ++x)
            row += char(11 * x), row += char(7 * y), row += char(x * y);
        pixels += row + QByteArray(stride - row.size(), '\0');
    }
    QByteArray header(54, '\0');
    auto put32 = [&](int at, qint32 v) { qToLittleEndian<qint32>(v, header.data() + at); };
    header[0] = 'B';
    header[1] = 'M';
    put32(2, 54 + pixels.size());
    put32(10, 54);
    put32(14, 40);
    put32(18, width);
    put32(22, height);
    qToLittleEndian<quint16>(1, header.data() + 26);
    qToLittleEndian<quint16>(24, header.data() + 28);
    return header + pixels;
}

QByteArray pngFile(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(10, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class PictureLabelTest : public QObject {
    Q_OBJECT
private slots:
    void files_data();
    void files();
    void drawnOnceAsAPlainLabel();
    void laterPictureReplacesAWaitingOne();
};

void PictureLabelTest::files_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("waits");
    QTest::addColumn<QSize>("size");
    const QByteArray good = plainBitmap(30, 20);
    QTest::newRow("plain bitmap") << good << true << QSize(30, 20);
    QTest::newRow("PNG, decoded at once") << pngFile(12, 9) << false << QSize(12, 9);
    QTest::newRow("bitmap cut short, left to Qt") << good.left(60) << false << QSize(30, 20);
    QTest::newRow("not a picture") << QByteArray("plain words") << false << QSize();
    QTest::newRow("empty file") << QByteArray() << false << QSize();
    QTest::newRow("no file") << QByteArray() << false << QSize();
}

void PictureLabelTest::files()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, waits);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.bmp"));
    if (QString::fromLatin1(QTest::currentDataTag()) != QLatin1String("no file")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const QPixmap decoded = QPixmap(path);
    {
        controls::PictureLabel label(QStringLiteral("Image1"));
        label.setPictureFile(path);
        QCOMPARE(label.decodePending(), waits);
        QCOMPARE(decoded.isNull() ? QSize() : decoded.size(), size);
        QCOMPARE(label.hasPicture(), !size.isEmpty());
        QCOMPARE(label.pictureSize(), size);
        QCOMPARE(label.pixmap().isNull(), waits || size.isEmpty());
        // Drawn, the picture is there, decoded as the program decodes it.
        label.resize(17, 23);
        label.grab();
        QVERIFY(!label.decodePending());
        QCOMPARE(label.pixmap().toImage(), decoded.toImage());
        QCOMPARE(label.picture().toImage(), decoded.toImage());
        QCOMPARE(label.pictureSize(), size);
    }
    // An empty path is no picture.
    controls::PictureLabel none(QStringLiteral("Image1"));
    none.setPictureFile(QString());
    QVERIFY(!none.hasPicture());
    QVERIFY(none.picture().isNull());
}

void PictureLabelTest::drawnOnceAsAPlainLabel()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.bmp"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(plainBitmap(64, 48));
    file.close();
    // Shown in a window: the first drawing decodes the picture and shows it, and asks for no
    // drawing after it.
    QWidget window;
    window.resize(200, 200);
    auto *label = new controls::PictureLabel(QStringLiteral("Image1"), &window);
    label->setGeometry(10, 10, 41, 67);
    label->setPictureFile(path);
    EventCounter paints(QEvent::Paint);
    label->installEventFilter(&paints);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(paints.count >= 1);
    QVERIFY(!label->decodePending());
    QTest::qWait(50);
    QCOMPARE(paints.count, 1);
    // Its pixels are a plain label's given the decoded picture, scaled to its place.
    QLabel plain;
    plain.setScaledContents(true);
    plain.setPixmap(QPixmap(path));
    plain.resize(label->size());
    auto pixels = [](QWidget *w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage shown = pixels(label);
    QCOMPARE(shown, pixels(&plain));
    QVERIFY(shown.pixel(0, 0) != shown.pixel(40, 66));
    // Disabled, the same as a plain label disabled.
    label->setEnabled(false);
    plain.setEnabled(false);
    QCOMPARE(pixels(label), pixels(&plain));
}

void PictureLabelTest::laterPictureReplacesAWaitingOne()
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("a.bmp")), second = dir.filePath(QStringLiteral("b.bmp"));
    for (const auto &[path, bytes] : {std::pair{first, plainBitmap(8, 6)}, std::pair{second, plainBitmap(5, 9)}}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    controls::PictureLabel label(QStringLiteral("Image1"));
    label.setPictureFile(first);
    label.setPictureFile(second);
    QCOMPARE(label.pictureSize(), QSize(5, 9));
    QCOMPARE(label.picture().size(), QSize(5, 9));
    // A decoded picture given while a file waits takes its place; the file is not read after.
    label.setPictureFile(first);
    QPixmap given(3, 4);
    given.fill(Qt::red);
    label.setPicture(given);
    QVERIFY(!label.decodePending());
    label.grab();
    QCOMPARE(label.pixmap().size(), QSize(3, 4));
    // A waiting file gone before it is drawn: the label draws nothing, and says so when asked.
    label.setPictureFile(first);
    QVERIFY(QFile::remove(first));
    label.grab();
    QVERIFY(label.pixmap().isNull());
    QVERIFY(label.picture().isNull());
}

QTEST_MAIN(PictureLabelTest)
#include "picture_label_test.moc"
