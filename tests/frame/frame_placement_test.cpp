// Where the frame puts an activity's panel and what its Options pop-up answers: the same place
// however often the panel is placed, the left edge kept when hidden toolbars come back, no
// pop-up from the controls a window leaves out, no focus moved by the right button, and the main
// window's menu after a restore.
#include "activities/words/hangman_window.h"
#include "entry/launching.h"
#include "app/main_window.h"
#include "app/zelmact.h"
#include "frame/activity_window.h"
#include "platform/services/help_window.h"
#include "tests/support/program_fixture.h"
#include "tests/support/real_message_box.h"
#include "tests/support/window_system.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <optional>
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

// Opens over the window what `way` names and closes it again: the panel colour's question (by
// `colorItem`), cancelled, or the help window, closed. The window then has the keyboard again.
void openAndCloseOver(frame::ActivityWindow *w, const QString &way, const QString &colorItem)
{
    if (way.startsWith(QLatin1String("the panel colour"))) {
        fake::RealMessageBoxes boxes({Qt::Key_Escape});
        w->runCommand(colorItem);
        QCOMPARE(boxes.titles, QStringList{QStringLiteral("Panel Color")});
        QCOMPARE(boxes.answers, QList<int>{svc::AnswerCancel});
    } else {
        svc::WindowHelp help;
        svc::Help &fake = svc::help();
        svc::setHelp(&help);
        QTest::keyClick(w, Qt::Key_F1);
        svc::setHelp(&fake);
        QVERIFY(help.window() && help.window()->isVisible());
        QTRY_VERIFY(help.window()->isActiveWindow());
        help.window()->close();
        // The window manager gives the window the keyboard back.
        w->activateWindow();
    }
    QTRY_VERIFY(w->isActiveWindow());
}

// Whether a right-button release on `target` (at `at`, in its own coordinates) opens the window's
// Options menu.
bool opensPopup(QWidget *target, QPoint at = QPoint(3, 3))
{
    QMenu *shown = nullptr;
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (shown)
            shown->close();
    });
    QTest::mouseClick(target, Qt::RightButton, {}, at);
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
    void placedAgainWhenActiveAgain_data();
    void placedAgainWhenActiveAgain();
    void placedByTheMainWindowAsLeft_data();
    void placedByTheMainWindowAsLeft();
    void restoringSideToolbarsKeepsLeft_data();
    void restoringSideToolbarsKeepsLeft();
    void popupLeavesOutExcludedControls();
    void popupControlUnderPointerDecides_data();
    void popupControlUnderPointerDecides();
    void rightClickMovesNoFocus_data();
    void rightClickMovesNoFocus();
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

void FramePlacementTest::placedAgainWhenActiveAgain_data()
{
    QTest::addColumn<QString>("way"); // what the window had opened over it
    QTest::addColumn<bool>("smaller");
    for (const char *way : {"the panel colour's question, cancelled", "the help window, closed"}) {
        QTest::addRow("%s, full screen", way) << QString::fromLatin1(way) << false;
        QTest::addRow("%s, smaller display", way) << QString::fromLatin1(way) << true;
    }
}

void FramePlacementTest::placedAgainWhenActiveAgain()
{
    // A click on the status text puts the ordering window's panel on the toolbar's rule, off the
    // place the window's activation gives it. The window active again, its panel is back there,
    // whatever had come over it.
    QFETCH(QString, way);
    QFETCH(bool, smaller);
    ProgramFixture fx;
    QVERIFY(fx.copyFromBuild(QStringLiteral("Prestxt.Fil")));
    startProgram(fx, smaller);
    frame::ActivityWindow *w = open(QStringLiteral("mAP"));
    QVERIFY(w);
    QTRY_VERIFY(w->isActiveWindow());
    const QPoint placed = panelInWindow(w);
    w->StatusBar1->clickPanel(1);
    QVERIFY(panelInWindow(w) != placed);
    openAndCloseOver(w, way, QStringLiteral("mOC"));
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(panelInWindow(w), placed);
}

void FramePlacementTest::placedByTheMainWindowAsLeft_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("colorItem"); // the window's Panel Color command
    QTest::addColumn<QString>("way");       // what the window had opened over it
    for (const char *way : {"the panel colour's question, cancelled", "the help window, closed"}) {
        QTest::addRow("hangman, %s", way) << "mAH" << "mOC" << QString::fromLatin1(way);
        QTest::addRow("date, %s", way) << "mTDate" << "mOColor" << QString::fromLatin1(way);
    }
}

void FramePlacementTest::placedByTheMainWindowAsLeft()
{
    // The main window, hidden behind the activity, may be moved and sized by the window system
    // meanwhile: a window manager letting go of a window the user maximised gives it back its size
    // from before. The activity active again, its panel stands where its open put it, and every
    // window still centres itself on the main window's size as the main window left it.
    QFETCH(QString, item);
    QFETCH(QString, colorItem);
    QFETCH(QString, way);
    ProgramFixture fx;
    Startfrm &main = startProgram(fx, false);
    frame::ActivityWindow *w = open(item);
    QVERIFY(w);
    QTRY_VERIFY(w->isActiveWindow());
    QVERIFY(!main.isVisible());
    const QPoint placed = panelInWindow(w);
    const QSizeF centredOn(Z.MainWindowWidth, Z.MainWindowHeight);
    const QSize full = main.size();
    placedByWindowSystem(&main, QRect(QPoint(full.width() / 5, full.height() / 5), full * 3 / 5));
    openAndCloseOver(w, way, colorItem);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(panelInWindow(w), placed);
    QCOMPARE(QSizeF(Z.MainWindowWidth, Z.MainWindowHeight), centredOn);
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

void FramePlacementTest::popupControlUnderPointerDecides_data()
{
    QTest::addColumn<QString>("item");     // the main window's menu item that opens the window
    QTest::addColumn<QStringList>("first"); // Options commands run before the click
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("opens");
    const QStringList none;
    // The gospel game leaves out its activity panel's own face only: the squares, the question,
    // Start and the difficulty frame on it carry the menu, as everything does in the knowledge
    // game.
    QTest::newRow("gospel square") << "mAG" << none << "SSPanel1(4)" << true;
    QTest::newRow("gospel question") << "mAG" << none << "Panel3D3" << true;
    QTest::newRow("gospel Start") << "mAG" << none << "Command2" << true;
    QTest::newRow("gospel difficulty frame") << "mAG" << none << "Frame3D3" << true;
    QTest::newRow("gospel panel face") << "mAG" << none << "SSPanel5" << false;
    QTest::newRow("knowledge panel face") << "mAGTTT" << none << "SSPanel5" << true;
    // The thoughts' print preview is left out with every control on it.
    const QStringList preview{QStringLiteral("mOS"), QStringLiteral("mOP")};
    QTest::newRow("preview pane") << "mTG" << preview << "SSPanel80" << false;
    QTest::newRow("preview's Enlarge") << "mTG" << preview << "SSCommand1" << false;
    QTest::newRow("preview's page") << "mTG" << preview << "VSPrinter1" << false;
}

void FramePlacementTest::popupControlUnderPointerDecides()
{
    QFETCH(QString, item);
    QFETCH(QStringList, first);
    QFETCH(QString, control);
    QFETCH(bool, opens);
    ProgramFixture fx;
    fx.copyAllFromBuild({QStringLiteral("*.Fil"), QStringLiteral("*.FIL")});
    startProgram(fx, false);
    frame::ActivityWindow *w = open(item);
    QVERIFY(w);
    for (const QString &command : first)
        w->runCommand(command);
    auto *target = w->findChild<QWidget *>(control);
    QVERIFY(target && target->isVisible());
    // A point where the control itself is the one under the pointer: no control placed on it or
    // over it lies there (its own unnamed parts may).
    auto controlAt = [w](QPoint p) {
        const QWidget *c = w->childAt(p);
        while (c && c != w && (c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_"))))
            c = c->parentWidget();
        return c;
    };
    std::optional<QPoint> spot;
    for (int y = 1; y < target->height() && !spot; y += 4)
        for (int x = 1; x < target->width() && !spot; x += 4)
            if (controlAt(target->mapTo(w, QPoint(x, y))) == target)
                spot = QPoint(x, y);
    QVERIFY(spot);
    QCOMPARE(opensPopup(target, *spot), opens);
}

void FramePlacementTest::rightClickMovesNoFocus_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("control");
    QTest::newRow("gospel Exit") << "mAG" << "Command1";
    QTest::newRow("gospel category option") << "mAG" << "Option3D1(1)";
    QTest::newRow("crossword Exit") << "mAC" << "Command2";
}

// A right-click on a control that carries the Options menu opens the menu and leaves the focus
// where it was, as the window system delivers it; the left button still gives the focus.
void FramePlacementTest::rightClickMovesNoFocus()
{
    QFETCH(QString, item);
    QFETCH(QString, control);
    ProgramFixture fx;
    fx.copyAllFromBuild({QStringLiteral("*.Fil"), QStringLiteral("*.FIL")});
    startProgram(fx, false);
    frame::ActivityWindow *w = open(item);
    QVERIFY(w);
    auto *target = w->findChild<QWidget *>(control);
    QVERIFY(target && target->isVisible() && target->isEnabled());
    QWidget *focused = w->focusWidget();
    QVERIFY(focused != target);
    const Qt::FocusPolicy policy = target->focusPolicy();
    QVERIFY(policy & Qt::ClickFocus);
    const QPoint at = target->mapTo(w, QPoint(target->width() / 2, qMin(10, target->height() / 2)));
    QCOMPARE(w->childAt(at) == target || target->isAncestorOf(w->childAt(at)), true);

    QMenu *shown = nullptr;
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (shown)
            shown->close();
    });
    QTest::mouseClick(w->windowHandle(), Qt::RightButton, {}, at);
    QCoreApplication::processEvents();
    QCOMPARE(shown, w->menus.menu(QStringLiteral("mO")));
    QCOMPARE(w->focusWidget(), focused);
    QCOMPARE(target->focusPolicy(), policy);

    QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(w->focusWidget(), target);
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, at);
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
