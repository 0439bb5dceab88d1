// The bars' extension buttons' pictures, shared by the program's style, are read by Qt's PNG reader
// alone: none of Qt's image plug-ins (GIF, ICO, JPEG) is loaded for them. This test runs in a
// process of its own: the first picture read by Qt's look-up loads them all for the rest of the
// run.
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
    void extensionPicturesLoadNoPlugin();
};

// A main window's menu bar and toolbars, with the program's style: their extension buttons have
// pictures, and not one image plug-in is loaded for them. Qt's look-up runs last, and its loading
// the plug-ins shows that the check sees them.
void PictureFilesTest::extensionPicturesLoadNoPlugin()
{
    if (dataDir().isEmpty())
        QSKIP("ZELM_DATA_DIR is not set");
    QVERIFY2(loadedImagePlugins().isEmpty(), qPrintable(loadedImagePlugins().join(u' ')));
    forms::installProgramStyle();
    {
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("&Options"));
        window.addToolBar(Qt::TopToolBarArea, new QToolBar(&window));
        window.addToolBar(Qt::LeftToolBarArea, new QToolBar(&window));
        const QList<QToolButton *> buttons = window.findChildren<QToolButton *>();
        QVERIFY(std::count_if(buttons.begin(), buttons.end(), [](QToolButton *b) { return !b->icon().isNull(); }) >= 3);
    }
    QCOMPARE(loadedImagePlugins(), QStringList());
    QVERIFY(!QPixmap(QDir(dataDir()).filePath(QStringLiteral("tb1_05.png"))).isNull());
    QVERIFY(!loadedImagePlugins().isEmpty());
}

QTEST_MAIN(PictureFilesTest)
#include "picture_files_test.moc"
