/*
 * Shared screenshot steps: settling alternates event processing with short waits, and
 * showMainWindow registers the launchers before showing the main window.
 */
#include "tests/screens/screen_steps.h"

#include "entry/launching.h"
#include "app/main_window.h"
#include "app/zelmact.h"
#include "tests/support/program_fixture.h"

#include <QtTest>

namespace screens {

void settle(int rounds, int waitMs)
{
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(waitMs);
    }
}

void chooseSmallerDisplay(const ProgramFixture &fx)
{
    fx.writeFile(QStringLiteral("GColor3.Fil"), recordBytes(20, {{35, QByteArray("\x03\x00Yes", 5)}}));
}

bool showMainWindow(Splash splash)
{
    app::registerLaunchers();
    // Only Splash::Seen sets the flag, so Splash::First leaves the splash as the program finds it.
    if (splash == Splash::Seen)
        Z.SplashShown = 99;
    Startfrm &main = Startfrm::instance();
    main.showForm();
    // The result reports only whether the window was exposed; the settle still runs either way.
    const bool exposed = QTest::qWaitForWindowExposed(&main);
    settle();
    return exposed;
}

void addDisplayRows()
{
    QTest::addColumn<bool>("smallerDisplay");
    QTest::newRow("full screen") << false;
    QTest::newRow("smaller display") << true;
}

QString displaySuffix(bool smallerDisplay) { return smallerDisplay ? QStringLiteral("-smaller") : QString(); }

void clickOption(QWidget *option)
{
    // QTest clicks the centre by default; this point is 8 pixels in and halfway down, at the mark.
    QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(8, option->height() / 2));
}

void shot(const QString &name) { QVERIFY(!ProgramFixture::saveScreen(name).isEmpty()); }

} // namespace screens
