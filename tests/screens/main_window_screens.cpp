// Pictures of the main window in a real X window: the main menu, and the Options menu open.
#include "app/launch/launching.h"
#include "app/main_window.h"
#include "tests/support/program_fixture.h"

#include <QMenu>
#include <QtTest>

class MainWindowScreens : public QObject {
    Q_OBJECT
private slots:
    void mainMenuAndOptions();
};

namespace {
void settle()
{
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(25);
    }
}
} // namespace

void MainWindowScreens::mainMenuAndOptions()
{
    ProgramFixture fx;
    QVERIFY(fx.copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.bmp")}) > 40);
    app::registerLaunchers();
    Startfrm &w = Startfrm::instance();
    w.showForm();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    settle();
    QVERIFY(w.isMainMenuState());
    const QString menuShot = ProgramFixture::saveScreen(QStringLiteral("main-menu"));
    QVERIFY(!menuShot.isEmpty());

    QMenu *options = w.menus.menu(QStringLiteral("mO"));
    options->popup(w.mapToGlobal(QPoint(rt::twipsToPixels(900), rt::twipsToPixels(1200))));
    settle();
    QVERIFY(options->isVisible());
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("main-options")).isEmpty());
    options->close();
}

QTEST_MAIN(MainWindowScreens)
#include "main_window_screens.moc"
