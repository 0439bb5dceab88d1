// A tour in a real X window: every activity opened from the main window's toolbar, a jump from
// each to the next through its own toolbar, and back to the main menu; a picture of each.
#include "app/activity_index.h"
#include "app/main_window.h"
#include "frame/activity_window.h"
#include "tests/screens/screen_steps.h"
#include "tests/support/program_fixture.h"

#include <QtTest>

class TourScreens : public QObject {
    Q_OBJECT
private slots:
    void everyActivityAndBack();
};

void TourScreens::everyActivityAndBack()
{
    ProgramFixture fx;
    fx.copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.bmp"), QStringLiteral("*.Fil"),
                         QStringLiteral("*.hlp")});
    QVERIFY(screens::showMainWindow(screens::Splash::First));
    Startfrm &main = Startfrm::instance();
    for (int index = app::FirstDispatched; index <= app::LastDispatched; ++index) {
        main.Toolbar1->buttonAction(index)->trigger();
        auto *w = qobject_cast<frame::ActivityWindow *>(forms::Runtime::activeForm());
        QVERIFY2(w, qPrintable(QString::number(index)));
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::qWait(50);
        QVERIFY(!main.isVisible());
        ProgramFixture::saveScreen(QStringLiteral("tour-%1-%2").arg(index, 2, 10, QLatin1Char('0')).arg(w->objectName()));
        // Jump on to the next activity through the window's own toolbar, then come home.
        const int next = index == app::LastDispatched ? app::FirstDispatched : index + 1;
        w->Toolbar1->buttonAction(next)->trigger();
        auto *other = qobject_cast<frame::ActivityWindow *>(forms::Runtime::activeForm());
        // The next activity may be the same window with another list: it is loaded afresh.
        QVERIFY2(other && other->isLoaded() && other->isVisible(), qPrintable(QString::number(next)));
        QVERIFY(!main.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(other));
        other->Toolbar1->buttonAction(1)->trigger();
        QTest::qWait(20);
        QVERIFY(main.isVisible());
        QVERIFY(main.isMainMenuState());
    }
}

QTEST_MAIN(TourScreens)
#include "tour_screens.moc"
