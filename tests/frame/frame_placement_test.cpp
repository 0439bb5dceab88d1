// Where the frame puts an activity's panel and what its Options pop-up answers: the same place
// however often the panel is placed, the left edge kept when hidden toolbars come back, no
// pop-up from the controls a window leaves out, and the main window's menu after a restore.
#include "activities/words/hangman_window.h"
#include "entry/launching.h"
#include "app/main_window.h"
#include "app/zelmact.h"
#include "frame/activity_window.h"
#include "tests/support/program_fixture.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

Startfrm &startProgram(ProgramFixture &fx, bool smaller)
{
    fx.copyFromBuild(QStringLiteral("Wsctxt.Fil"));
    if (smaller)
        fx.writeFile(QStringLiteral("GColor3.Fil"), recordBytes(20, {{35, QByteArray("\x03\x00Yes", 5)}}));
    app::registerLaunchers();
    Startfrm::instance().showForm();
    return Startfrm::instance();
}

frame::ActivityWindow *open(const QString &menuItem)
{
    Startfrm::instance().menus.action(menuItem)->trigger();
    QCoreApplication::processEvents();
    return qobject_cast<frame::ActivityWindow *>(forms::Runtime::activeForm());
}

// The panel's place in the window, as the user sees it.
QPoint panelInWindow(frame::ActivityWindow *w)
{
    QCoreApplication::processEvents();
    return w->mainPanel->mapTo(w, QPoint(0, 0));
}

// Whether a right-button release on `target` opens the window's Options menu.
bool opensPopup(QWidget *target)
{
    QMenu *shown = nullptr;
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (shown)
            shown->close();
    });
    QTest::mouseClick(target, Qt::RightButton, {}, QPoint(3, 3));
    QCoreApplication::processEvents();
    if (QWidget *left = QApplication::activePopupWidget())
        left->close();
    return shown != nullptr;
}

} // namespace

class FramePlacementTest : public QObject {
    Q_OBJECT
private slots:
    void placementIsIdempotent_data();
    void placementIsIdempotent();
    void restoringSideToolbarsKeepsLeft_data();
    void restoringSideToolbarsKeepsLeft();
    void popupLeavesOutExcludedControls();
    void mainMenuForgetsSideRestoreAfterActivityRestored();
};

void FramePlacementTest::placementIsIdempotent_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("smaller");
    for (const char *item : {"mAW", "mAH", "mTDate"}) {
        QTest::addRow("%s full screen", item) << QString::fromLatin1(item) << false;
        QTest::addRow("%s smaller display", item) << QString::fromLatin1(item) << true;
    }
}

void FramePlacementTest::placementIsIdempotent()
{
    QFETCH(QString, item);
    QFETCH(bool, smaller);
    ProgramFixture fx;
    startProgram(fx, smaller);
    frame::ActivityWindow *w = open(item);
    QVERIFY(w);
    const QPoint first = panelInWindow(w);
    // Activated again, as after any dialog it opened has closed.
    w->raiseActivate();
    QCOMPARE(panelInWindow(w), first);
    w->PlaceActivityPanel(true);
    w->PlaceActivityPanel(true);
    QCOMPARE(panelInWindow(w), first);
    w->PlaceActivityPanel(false);
    QCOMPARE(panelInWindow(w), first);
}

void FramePlacementTest::restoringSideToolbarsKeepsLeft_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("hangman") << "mAH";
    QTest::newRow("scrambler") << "mAW";
}

void FramePlacementTest::restoringSideToolbarsKeepsLeft()
{
    QFETCH(QString, item);
    ProgramFixture fx;
    startProgram(fx, false);
    Z.SideToolbarsState = 88;
    frame::ActivityWindow *w = open(item);
    QVERIFY(w);
    QVERIFY(w->Toolbar2->isHidden());
    const QPoint before = panelInWindow(w);
    w->RestoreToolbars(3);
    QVERIFY(!w->Toolbar2->isHidden());
    QCOMPARE(panelInWindow(w).x(), before.x());
}

void FramePlacementTest::popupLeavesOutExcludedControls()
{
    ProgramFixture fx;
    startProgram(fx, false);
    auto *w = qobject_cast<Hangman *>(open(QStringLiteral("mAH")));
    QVERIFY(w);
    QVERIFY(opensPopup(w->mainPanel));
    QVERIFY(opensPopup(w->SSCommand1[0]));
    // The Start and Exit buttons are left out: a right click there opens nothing.
    QVERIFY(!opensPopup(w->Command1));
    QVERIFY(!opensPopup(w->Command2));
}

void FramePlacementTest::mainMenuForgetsSideRestoreAfterActivityRestored()
{
    ProgramFixture fx;
    Startfrm &main = startProgram(fx, false);
    main.Toolbar2_ButtonClick(5); // Remove Side Toolbars
    QVERIFY(main.menus.action(QStringLiteral("mORside"))->isVisible());
    frame::ActivityWindow *w = open(QStringLiteral("mAW"));
    QVERIFY(w);
    w->RestoreToolbars(3);
    w->ExitActivityWindow();
    QCoreApplication::processEvents();
    QVERIFY(main.isVisible());
    QCOMPARE(Z.SideToolbarsState, qint16(0));
    QVERIFY(!main.menus.action(QStringLiteral("mORside"))->isVisible());
    QVERIFY(!main.Toolbar2->isHidden());
}

QTEST_MAIN(FramePlacementTest)
#include "frame_placement_test.moc"
