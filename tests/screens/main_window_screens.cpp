// Pictures of the main window in a real X window: the main menu, and the Options menu open.
#include "app/main_window.h"
#include "tests/screens/screen_steps.h"
#include "tests/support/program_fixture.h"

#include <QMenu>
#include <QtTest>

// Shows the main window after the first splash, checks it is in its main-menu state and saves a
// picture, then pops up the mO menu over it and saves a second picture.
class MainWindowScreens : public QObject {
    Q_OBJECT
private slots:
    void mainMenuAndOptions();
};

using screens::settle;

void MainWindowScreens::mainMenuAndOptions()
{
    ProgramFixture fx;
    QVERIFY(fx.copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.bmp")}) > 40);
    QVERIFY(screens::showMainWindow(screens::Splash::First));
    Startfrm &w = Startfrm::instance();
    QVERIFY(w.isMainMenuState());
    const QString menuShot = ProgramFixture::saveScreen(QStringLiteral("main-menu"));
    QVERIFY(!menuShot.isEmpty());

    QMenu *options = w.menus.menu(QStringLiteral("mO"));
    // The popup point is given in twips, converted to pixels, then mapped from the window to
    // global screen coordinates.
    options->popup(w.mapToGlobal(QPoint(rt::twipsToPixels(900), rt::twipsToPixels(1200))));
    settle();
    QVERIFY(options->isVisible());
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("main-options")).isEmpty());
    options->close();
}

QTEST_MAIN(MainWindowScreens)
#include "main_window_screens.moc"
