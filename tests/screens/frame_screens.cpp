// A picture of an activity window's furniture in a real X window, with its Options pop-up open.
#include "app/main_window.h"
#include "frame/activity_window.h"
#include "tests/screens/screen_steps.h"
#include "tests/support/program_fixture.h"

#include <QFrame>
#include <QMenu>
#include <QtTest>

// A single test opens the map activity through the main window's mCHM menu action, takes the
// active form as an activity window, and saves the screen twice: once as it opens and once with
// its mO menu popped up.
class FrameScreens : public QObject {
    Q_OBJECT
private slots:
    void activityWindow();
};

void FrameScreens::activityWindow()
{
    ProgramFixture fx;
    QVERIFY(fx.copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.bmp"), QStringLiteral("*.Fil"),
                                 QStringLiteral("*.FIL")}) > 40);
    QVERIFY(screens::showMainWindow(screens::Splash::First));
    Startfrm &main = Startfrm::instance();
    main.menus.action(QStringLiteral("mCHM"))->trigger();
    auto *w = qobject_cast<frame::ActivityWindow *>(forms::Runtime::activeForm());
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The pause lets the newly exposed window paint before it is captured.
    QTest::qWait(300);
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("frame-window")).isEmpty());
    QMenu *options = w->menus.menu(QStringLiteral("mO"));
    // The point lies 40 pixels into the main panel, mapped to global coordinates because popup
    // expects a screen position.
    options->popup(w->mainPanel->mapToGlobal(QPoint(40, 40)));
    QTest::qWait(300);
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("frame-options")).isEmpty());
    options->close();
}

QTEST_MAIN(FrameScreens)
#include "frame_screens.moc"
