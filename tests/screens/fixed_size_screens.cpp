// Under a real window manager, the windows with a fixed border can be neither resized nor
// maximised by the user: the manager offers no resize and no maximise for them.
#include "app/launch/launching.h"
#include "app/main_window.h"
#include "app/zelmact.h"
#include "tests/support/program_fixture.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

class FixedSizeScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowsKeepTheirSize();

private:
    QProcess wm_;
};

namespace {
void settle(int rounds = 20)
{
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(25);
    }
}

// What the window manager allows on a window, as it tells it.
QString allowedActions(QWidget *w)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(w->winId()),
                                          QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
    xprop.waitForFinished(5000);
    return QString::fromLocal8Bit(xprop.readAllStandardOutput());
}
} // namespace

void FixedSizeScreens::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        QSKIP("no window manager to try with");
    wm_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    QVERIFY(wm_.waitForStarted(5000));
    QTest::qWait(1000);
}

void FixedSizeScreens::cleanupTestCase()
{
    if (wm_.state() != QProcess::NotRunning) {
        wm_.terminate();
        wm_.waitForFinished(3000);
    }
}

void FixedSizeScreens::windowsKeepTheirSize()
{
    ProgramFixture fx;
    QVERIFY(fx.copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.bmp")}) > 40);
    fx.writeFile(QStringLiteral("GColor3.Fil"), recordBytes(20, {{35, QByteArray("\x03\x00Yes", 5)}}));
    app::registerLaunchers();
    Z.SplashShown = 99;
    Startfrm &main = Startfrm::instance();
    main.showForm();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    settle();
    const QString mainActions = allowedActions(&main);
    QVERIFY2(mainActions.contains(QStringLiteral("_NET_WM_ACTION_MOVE")), qPrintable(mainActions));
    QVERIFY2(!mainActions.contains(QStringLiteral("_NET_WM_ACTION_RESIZE")), qPrintable(mainActions));

    main.runMenuItem(QStringLiteral("mTDate"));
    auto *date = qobject_cast<forms::Form *>(forms::Runtime::activeForm());
    QVERIFY(date && date != &main);
    QVERIFY(QTest::qWaitForWindowExposed(date));
    settle();
    const QSize before = date->size();
    const QString dateActions = allowedActions(date);
    QVERIFY2(!dateActions.contains(QStringLiteral("_NET_WM_ACTION_RESIZE")), qPrintable(dateActions));
    QVERIFY2(!dateActions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE")), qPrintable(dateActions));
    // A request to the window manager to size it is refused.
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), QString::number(date->winId()),
                                                  QStringLiteral("500"), QStringLiteral("300")});
    settle();
    QCOMPARE(date->size(), before);
    date->unload();
    settle();
}

QTEST_MAIN(FixedSizeScreens)
#include "fixed_size_screens.moc"
