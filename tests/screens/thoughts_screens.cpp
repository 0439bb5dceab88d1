// The thoughts window in a real X window: opened from the main window's Thoughts menu by its
// keys, a few thoughts read with the keyboard and the mouse, a search, the print preview, the
// humorous stories, and every way out (Options > Exit, Esc, the side toolbar's Exit), each
// followed by opening it again; and the print preview at the smaller display.
#include "activities/thoughts/thoughts_window.h"
#include "app/main_window.h"
#include "app/zelmact.h"
#include "tests/screens/screen_steps.h"
#include "tests/support/program_fixture.h"

#include <QMenu>
#include <QMenuBar>
#include <QtTest>

class ThoughtsScreens : public QObject {
    Q_OBJECT
private slots:
    void readSearchPrintAndLeave();
    void previewAtTheSmallerDisplay();
};

namespace {
// A shorter settle than the usual one, for a check of many steps.
void settle() { screens::settle(10, 20); }

// Opens General (G) or Humorous (H) Thoughts from the main window's menu, by its keys.
Form10 &openByKeys(Startfrm &main, char which)
{
    main.activateWindow();
    (void)QTest::qWaitForWindowActive(&main);
    QTest::keyClick(&main, Qt::Key_T, Qt::AltModifier);
    settle();
    QWidget *popup = QApplication::activePopupWidget();
    if (popup)
        QTest::keyClick(popup, which == 'G' ? Qt::Key_G : Qt::Key_H);
    settle();
    return Form10::instance();
}

void leaveByOptionsExit(Form10 &w)
{
    w.activateWindow();
    (void)QTest::qWaitForWindowActive(&w);
    QTest::keyClick(&w, Qt::Key_O, Qt::AltModifier);
    settle();
    QWidget *popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    QTest::keyClick(popup, Qt::Key_X);
    settle();
}
// The print preview of the thought on display, at its normal size and enlarged, each pictured
// (named with `suffix`), then closed by Esc and Esc.
void previewAndEnlarge(Form10 &w, const QString &suffix)
{
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    settle();
    QVERIFY(w.previewShowing());
    screens::shot(QStringLiteral("thoughts-preview") + suffix);
    QTest::mouseClick(w.SSCommand1, Qt::LeftButton);
    settle();
    screens::shot(QStringLiteral("thoughts-preview-enlarged") + suffix);
    QTest::keyClick(w.SSCommand80[2], Qt::Key_Escape);
    QTest::keyClick(w.SSCommand80[2], Qt::Key_Escape);
    settle();
    QVERIFY(!w.previewShowing());
}
} // namespace

void ThoughtsScreens::readSearchPrintAndLeave()
{
    ProgramFixture fx;
    QVERIFY(fx.copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.Fil"), QStringLiteral("*.hlp")}) > 20);
    QVERIFY(screens::showMainWindow());
    Startfrm &main = Startfrm::instance();

    // General thoughts: Start by Enter, Next by a click.
    Form10 &w = openByKeys(main, 'G');
    QVERIFY(w.isLoaded());
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    settle();
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("thoughts-opened")).isEmpty());
    QTest::keyClick(&w, Qt::Key_Return);
    settle();
    QCOMPARE(w.Command1->text(), QStringLiteral("&Next"));
    const QString first = w.Label1->text();
    QVERIFY(!first.isEmpty());
    // The thought lies whole inside the display area.
    QVERIFY2(w.Panel3D2->rect().contains(w.Label1->geometry()),
             qPrintable(QStringLiteral("label %1,%2 %3x%4 in %5x%6")
                                .arg(w.Label1->x()).arg(w.Label1->y()).arg(w.Label1->width()).arg(w.Label1->height())
                                .arg(w.Panel3D2->width()).arg(w.Panel3D2->height())));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    settle();
    QVERIFY(w.Label1->text() != first);
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("thoughts-general")).isEmpty());

    // A search by the keyboard: Alt+E opens the panel, the text is typed, Enter finds it.
    QTest::mouseClick(w.Command4, Qt::LeftButton);
    settle();
    QVERIFY(w.Panel3D3->isVisible());
    QTest::keyClicks(w.Text1, QStringLiteral("family"));
    QTest::keyClick(w.Text1, Qt::Key_Return);
    settle();
    QVERIFY(w.Label1->text().contains(QStringLiteral("famil"), Qt::CaseInsensitive));
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("thoughts-search")).isEmpty());
    QTest::keyClick(w.Text1, Qt::Key_Escape);
    settle();
    QVERIFY(w.isLoaded());
    QVERIFY(w.Panel3D3->isHidden());

    // The print preview, enlarged and back with Esc.
    QTest::keyClick(&w, Qt::Key_Return);
    settle();
    previewAndEnlarge(w, QString());

    // Leave by Options > Exit; the main window comes back; open again.
    leaveByOptionsExit(w);
    QVERIFY(!w.isLoaded());
    QVERIFY(main.isVisible());
    Form10 &again = openByKeys(main, 'G');
    QVERIFY(again.isLoaded());
    QCOMPARE(again.Command1->text(), QStringLiteral("&Start"));
    settle();

    // Leave by Esc, and open the humorous thoughts.
    QTest::keyClick(again.Command1, Qt::Key_Escape);
    settle();
    QVERIFY(!again.isLoaded());
    QVERIFY(main.isVisible());
    Form10 &h = openByKeys(main, 'H');
    QVERIFY(h.isLoaded());
    QVERIFY(QTest::qWaitForWindowExposed(&h));
    QCOMPARE(h.windowTitle(), QStringLiteral("Humorous Thoughts"));
    QTest::keyClick(&h, Qt::Key_Return);
    settle();
    QVERIFY(h.Command4->isEnabled());
    QTest::mouseClick(h.Command4, Qt::LeftButton);
    settle();
    QVERIFY(!h.Panel3D4->caption().isEmpty());
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("thoughts-humorous")).isEmpty());

    // Leave by the side toolbar's Exit (its last button), then open and leave once more.
    h.Toolbar2->buttonAction(7)->trigger();
    settle();
    QVERIFY(!h.isLoaded());
    QVERIFY(main.isVisible());
    Form10 &last = openByKeys(main, 'H');
    QVERIFY(last.isLoaded());
    leaveByOptionsExit(last);
    QVERIFY(!last.isLoaded());
    QVERIFY(main.isVisible());
    QVERIFY(main.isMainMenuState());
}

// The print preview at the smaller display, at its normal size and enlarged: its page keeps clear
// of the Auto Size and Enlarge buttons over its top right corner.
void ThoughtsScreens::previewAtTheSmallerDisplay()
{
    ProgramFixture fx;
    QVERIFY(fx.copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.Fil"), QStringLiteral("*.hlp")}) > 20);
    screens::chooseSmallerDisplay(fx);
    QVERIFY(screens::showMainWindow());
    Form10 &w = openByKeys(Startfrm::instance(), 'G');
    QVERIFY(w.isLoaded());
    QCOMPARE(Z.DisplayMode, qint16(9));
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::keyClick(&w, Qt::Key_Return);
    settle();
    previewAndEnlarge(w, screens::displaySuffix(true));
    leaveByOptionsExit(w);
    QVERIFY(!w.isLoaded());
}

QTEST_MAIN(ThoughtsScreens)
#include "thoughts_screens.moc"
