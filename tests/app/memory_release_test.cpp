// The memory release after a window's deletion: which deletions call for it, that it waits for the
// event loop and comes once for a whole unload, and that a real window's unload reaches it.
#include "app/memory_release.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QtTest>

class MemoryReleaseTest : public QObject {
    Q_OBJECT
private slots:
    void releasesAfterWindowsDeleted_data();
    void releasesAfterWindowsDeleted();
    void waitsForTheEventLoop();
    void aWindowsControlsLetGo();
};

namespace {

// A watcher on the application's events that counts its releases.
struct Watched {
    int releases = 0;
    app::MemoryRelease watcher{[this] { ++releases; }};
    Watched() { qApp->installEventFilter(&watcher); }
    ~Watched() { qApp->removeEventFilter(&watcher); }
    void settle()
    {
        QTest::qWait(app::MemoryRelease::DelayMs * 3);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(app::MemoryRelease::DelayMs * 3);
    }
};

} // namespace

void MemoryReleaseTest::releasesAfterWindowsDeleted_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("releases");
    QTest::newRow("a window") << QStringLiteral("window") << 1;
    QTest::newRow("two windows, one release") << QStringLiteral("two windows") << 1;
    QTest::newRow("a control inside a window") << QStringLiteral("child") << 0;
    QTest::newRow("a menu") << QStringLiteral("menu") << 0;
    QTest::newRow("a window hidden, kept") << QStringLiteral("hidden") << 0;
}

void MemoryReleaseTest::releasesAfterWindowsDeleted()
{
    QFETCH(QString, what);
    QFETCH(int, releases);
    QMainWindow owner;
    Watched w;
    if (what == QLatin1String("window")) {
        (new QWidget)->deleteLater();
    } else if (what == QLatin1String("two windows")) {
        (new QWidget)->deleteLater();
        (new QMainWindow)->deleteLater();
    } else if (what == QLatin1String("child")) {
        (new QLabel(&owner))->deleteLater();
    } else if (what == QLatin1String("menu")) {
        (new QMenu)->deleteLater();
    } else {
        owner.show();
        owner.hide();
    }
    w.settle();
    QCOMPARE(w.releases, releases);
}

void MemoryReleaseTest::waitsForTheEventLoop()
{
    Watched w;
    auto *window = new QWidget;
    window->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(w.releases, 0);
    QTRY_COMPARE(w.releases, 1);
}

// A window unloads as the program's windows do: its controls leave it without a parent and are
// deleted later; the release follows.
void MemoryReleaseTest::aWindowsControlsLetGo()
{
    QMainWindow window;
    auto *central = new QLabel(QStringLiteral("Main Menu"));
    window.setCentralWidget(central);
    window.show();
    Watched w;
    QPointer<QWidget> taken = window.takeCentralWidget();
    taken->setParent(nullptr);
    taken->deleteLater();
    window.hide();
    w.settle();
    QVERIFY(taken.isNull());
    QCOMPARE(w.releases, 1);
}

QTEST_MAIN(MemoryReleaseTest)
#include "memory_release_test.moc"
