// PNG pictures and icons go to Qt's PNG reader alone: the same pixels as Qt's own look-up gives,
// Qt's look-up for any file that is no PNG file whatever its name, and none of Qt's image
// plug-ins (GIF, ICO, JPEG) loaded for them. This test runs in a process of its own: the first
// picture read by Qt's look-up loads them all for the rest of the run.
#include "platform/controls/pictures.h"
#include "platform/controls/plain_bitmap.h"
#include "platform/forms/shared_style.h"
#include "tests/support/memory_maps.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// The image plug-ins this process has loaded, by their file names.
QStringList loadedImagePlugins()
{
    QStringList found;
    for (const MemoryMapping &m : memoryMappings()) {
        const qsizetype at = m.file.indexOf(QLatin1String("/imageformats/"));
        if (at >= 0 && !found.contains(m.file.mid(at + 14)))
            found << m.file.mid(at + 14);
    }
    return found;
}

QString dataDir() { return qEnvironmentVariable("ZELM_DATA_DIR"); }

} // namespace

class PictureFilesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void programPngsLoadNoPlugin();
    void notPngByContent_data();
    void notPngByContent();
};

void PictureFilesTest::initTestCase()
{
    if (dataDir().isEmpty())
        QSKIP("ZELM_DATA_DIR is not set");
    QVERIFY2(loadedImagePlugins().isEmpty(), qPrintable(loadedImagePlugins().join(u' ')));
}

// The start's pictures (the window icon, every toolbar's buttons and the bars' extension buttons):
// the pixels Qt's own look-up gives, and not one image plug-in loaded for them. Qt's look-up runs
// last, and its loading the plug-ins shows that the check sees them.
void PictureFilesTest::programPngsLoadNoPlugin()
{
    const QDir dir(dataDir());
    QStringList names = dir.entryList({QStringLiteral("tb*.png")}, QDir::Files);
    names << QStringLiteral("ZelmAct.png");
    QVERIFY(names.size() >= 40);
    QList<QImage> icons, pictures;
    for (const QString &name : names) {
        const QString path = dir.filePath(name);
        const QIcon icon = controls::sharedIcon(path);
        QVERIFY2(!icon.isNull(), qPrintable(name));
        QCOMPARE(icon.availableSizes().size(), 1);
        icons << icon.pixmap(icon.availableSizes().first()).toImage();
        pictures << controls::decodePicture(path).toImage();
    }
    QCOMPARE(loadedImagePlugins(), QStringList());
    // A main window's menu bar and toolbars, with the program's style: their extension buttons'
    // pictures load no plug-in either.
    forms::shareStandardIcons();
    {
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("&Options"));
        window.addToolBar(Qt::TopToolBarArea, new QToolBar(&window));
        window.addToolBar(Qt::LeftToolBarArea, new QToolBar(&window));
        const QList<QToolButton *> buttons = window.findChildren<QToolButton *>();
        QVERIFY(std::count_if(buttons.begin(), buttons.end(), [](QToolButton *b) { return !b->icon().isNull(); }) >= 3);
    }
    QCOMPARE(loadedImagePlugins(), QStringList());

    for (int i = 0; i < names.size(); ++i) {
        const QString path = dir.filePath(names.at(i));
        const QIcon qtIcon(path);
        QCOMPARE(qtIcon.availableSizes(), controls::sharedIcon(path).availableSizes());
        const QImage qtPicture = QPixmap(path).toImage();
        QVERIFY2(!qtPicture.isNull(), qPrintable(names.at(i)));
        QVERIFY2(icons.at(i) == qtIcon.pixmap(qtIcon.availableSizes().first()).toImage(), qPrintable(names.at(i)));
        QVERIFY2(pictures.at(i) == qtPicture, qPrintable(names.at(i)));
    }
    QVERIFY(!loadedImagePlugins().isEmpty());
}

// A file whose name says PNG but whose bytes do not (another kind of picture, a damaged PNG,
// no picture at all) gets exactly what Qt's look-up makes of it.
void PictureFilesTest::notPngByContent_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QFile png(QDir(dataDir()).filePath(QStringLiteral("tb1_05.png")));
    QVERIFY(png.open(QIODevice::ReadOnly));
    const QByteArray good = png.readAll();
    QFile icon(QDir(dataDir()).filePath(QStringLiteral("39.ico")));
    QVERIFY(icon.open(QIODevice::ReadOnly));
    QTest::newRow("an icon file") << icon.readAll();
    QTest::newRow("PNG cut in its pixels") << good.left(good.size() / 2);
    QTest::newRow("PNG signature only") << good.left(8);
    QTest::newRow("signature broken") << QByteArray("\x89PNX") + good.mid(4);
    QTest::newRow("text") << QByteArray("not a picture at all");
    QTest::newRow("empty") << QByteArray();
}

void PictureFilesTest::notPngByContent()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    QVERIFY(controls::readPngPicture(path).isNull() || bytes.startsWith("\x89PNG\r\n\x1a\n"));
    const QIcon mine = controls::decodeIcon(path);
    const QIcon qt(path);
    QCOMPARE(mine.isNull(), qt.isNull());
    QCOMPARE(mine.availableSizes(), qt.availableSizes());
    for (const QSize &size : qt.availableSizes())
        QCOMPARE(mine.pixmap(size).toImage(), qt.pixmap(size).toImage());
    QCOMPARE(controls::decodePicture(path).toImage(), QPixmap(path).toImage());
}

QTEST_MAIN(PictureFilesTest)
#include "picture_files_test.moc"
