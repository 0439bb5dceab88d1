// Pictures of both quiz tic-tac-toe windows in a real X window, with the shipped question files:
// opened from the main menu, a game played by mouse and keys to a win, the self-judged reveal;
// left by Options > Exit, reopened, over to the other tic-tac-toe by the top toolbar, and left
// by the side toolbar's Exit. The reveal panel's text size at both display sizes.
#include "activities/questions/gospel_tictac_window.h"
#include "activities/questions/knowledge_tictac_window.h"
#include "app/main_window.h"
#include "app/settings_records.h"
#include "app/zelmact.h"
#include "tests/screens/screen_steps.h"
#include "tests/support/program_fixture.h"

#include <QAction>
#include <QLabel>
#include <QtTest>

class TicTacScreens : public QObject {
    Q_OBJECT
private slots:
    void game_data();
    void game();
    void revealFont_data();
    void revealFont();
};

using screens::clickOption;
using screens::settle;
using screens::shot;

namespace {
TicTacToeWindow *active() { return qobject_cast<TicTacToeWindow *>(forms::Runtime::activeForm()); }

TicTacToeWindow *openFromMenu(const QString &item)
{
    Startfrm::instance().menus.action(item)->trigger();
    settle();
    return active();
}
} // namespace

void TicTacScreens::game_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("otherButton");
    QTest::addColumn<QString>("otherCaption");

    QTest::newRow("gospel") << "mAG" << "Gospel Tic-Tac-Toe" << "tictac-gospel" << 10 << "Tic-Tac-Toe";
    QTest::newRow("knowledge") << "mAGTTT" << "Tic-Tac-Toe" << "tictac-knowledge" << 8 << "Gospel Tic-Tac-Toe";
}

void TicTacScreens::game()
{
    QFETCH(QString, menuItem);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QFETCH(int, otherButton);
    QFETCH(QString, otherCaption);

    ProgramFixture fx;
    fx.copyAllFromBuild({QStringLiteral("*.Fil"), QStringLiteral("*.FIL"), QStringLiteral("*.png"),
                         QStringLiteral("*.bmp"), QStringLiteral("*.ico")});
    QVERIFY(screens::showMainWindow());
    Startfrm &main = Startfrm::instance();
    // The right answer in box A.
    fx.services.random.fallback = 0.0f;

    TicTacToeWindow *w = openFromMenu(menuItem);
    QVERIFY(w && w->isLoaded());
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->caption(), caption);
    QVERIFY(!main.isVisible());
    shot(name + QStringLiteral("-opened"));

    // A game: X right by key, O wrong by mouse, X right by mouse, O wrong by key, X wins.
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    settle();
    shot(name + QStringLiteral("-started"));
    QTest::mouseClick(w->SSPanel1[0], Qt::LeftButton);
    settle();
    QVERIFY(w->Command1->hasFocus());
    shot(name + QStringLiteral("-question"));
    QTest::keyClick(w, Qt::Key_A);
    settle();
    QCOMPARE(w->SSPanel1[0]->caption(), QStringLiteral("X"));
    QTest::mouseClick(w->SSPanel1[3], Qt::LeftButton);
    QTest::mouseClick(w->Panel3D4[1], Qt::LeftButton);
    settle();
    QVERIFY(w->correctMark(0));
    shot(name + QStringLiteral("-wrong"));
    QTest::mouseClick(w->SSPanel1[1], Qt::LeftButton);
    QTest::mouseClick(w->Panel3D4[0], Qt::LeftButton);
    QTest::mouseClick(w->SSPanel1[3], Qt::LeftButton);
    QTest::keyClick(w, Qt::Key_C);
    QTest::mouseClick(w->SSPanel1[2], Qt::LeftButton);
    QTest::keyClick(w, Qt::Key_A);
    settle();
    QCOMPARE(w->SSPanel2->caption(), QStringLiteral("Player X Wins This Game!"));
    QCOMPARE(w->Label1[0]->text(), QStringLiteral("1"));
    QVERIFY(w->Command2->isEnabled());
    shot(name + QStringLiteral("-won"));

    // Self-judged: the reveal with Yes and No.
    clickOption(w->Option3D3[1]);
    QVERIFY(w->Option3D3[1]->isChecked());
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    QTest::mouseClick(w->SSPanel1[4], Qt::LeftButton);
    QTest::keyClick(w, Qt::Key_D);
    settle();
    QVERIFY(w->Command4[0]->isVisible());
    shot(name + QStringLiteral("-reveal"));
    QTest::mouseClick(w->Command4[0], Qt::LeftButton);
    settle();
    QCOMPARE(w->SSPanel1[4]->caption(), QStringLiteral("O"));

    // Options > Exit, and the main window is back.
    w->menus.action(QStringLiteral("mOExit"))->trigger();
    settle();
    QVERIFY(!w->isLoaded());
    QVERIFY(main.isVisible());
    QCOMPARE(Z.ScriptureBook, qint16(0));

    // Reopened afresh; then over to the other tic-tac-toe by its top-toolbar button.
    w = openFromMenu(menuItem);
    QVERIFY(w && w->isLoaded());
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->Label1[0]->text(), QStringLiteral("0"));
    QVERIFY(w->Option3D3[0]->isChecked());
    w->Toolbar1->buttonAction(otherButton)->trigger();
    settle();
    TicTacToeWindow *other = active();
    QVERIFY(other && other != w && other->isLoaded());
    QVERIFY(!w->isLoaded());
    QVERIFY(QTest::qWaitForWindowExposed(other));
    QCOMPARE(other->caption(), otherCaption);
    QTest::mouseClick(other->Command2, Qt::LeftButton);
    QTest::mouseClick(other->SSPanel1[8], Qt::LeftButton);
    settle();
    shot(name + QStringLiteral("-other"));
    QTest::keyClick(other, Qt::Key_A);
    settle();

    // The side toolbar's Exit; the program lives on.
    other->Toolbar2->buttonAction(4)->trigger();
    settle();
    QVERIFY(!other->isLoaded());
    QVERIFY(main.isVisible());
    QVERIFY(main.isMainMenuState());
}

void TicTacScreens::revealFont_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<bool>("smaller");
    QTest::addColumn<double>("before"); // the reveal panel's design size
    QTest::addColumn<double>("after");  // from the first revealed answer on
    QTest::newRow("gospel, full screen") << "mAG" << false << 13.5 << 18.0;
    QTest::newRow("gospel, smaller display") << "mAG" << true << 13.5 << 18.0;
    QTest::newRow("knowledge, full screen") << "mAGTTT" << false << 12.0 << 12.0;
    QTest::newRow("knowledge, smaller display") << "mAGTTT" << true << 12.0 << 12.0;
}

// What a person sees of the reveal panel's text, against the size the window's design gives it
// at the window's present scale: the gospel game's grows with the first revealed answer and
// stays grown for the next question's prompt and after the window's size changes.
void TicTacScreens::revealFont()
{
    QFETCH(QString, menuItem);
    QFETCH(bool, smaller);
    QFETCH(double, before);
    QFETCH(double, after);

    ProgramFixture fx;
    // The pictures too: the smaller display's picture shows the toolbars as a user has them.
    fx.copyAllFromBuild({QStringLiteral("*.Fil"), QStringLiteral("*.FIL"), QStringLiteral("*.png"),
                         QStringLiteral("*.bmp"), QStringLiteral("*.ico")});
    if (smaller)
        QVERIFY(records::DisplayModeRecord.write(QStringLiteral("Yes")));
    QVERIFY(screens::showMainWindow());
    QCOMPARE(Z.DisplayMode, qint16(smaller ? 9 : 0));
    fx.services.random.fallback = 0.0f;
    TicTacToeWindow *w = openFromMenu(menuItem);
    QVERIFY(w && QTest::qWaitForWindowExposed(w));
    if (smaller) {
        // The option frames where they have the least room.
        settle();
        shot(QStringLiteral("tictac-%1-smaller").arg(menuItem == QLatin1String("mAG") ? QStringLiteral("gospel")
                                                                                   : QStringLiteral("knowledge")));
    }
    const auto shownAt = [w](double design) {
        const double expected = design * (w->elastic.isEnabled() ? w->elastic.fontScale() : 1.0);
        const double shown = w->Panel3D7->fontInfo().pointSizeF();
        return qAbs(shown - expected) < 0.6;
    };
    clickOption(w->Option3D3[1]);
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    QTest::mouseClick(w->SSPanel1[4], Qt::LeftButton);
    settle();
    QVERIFY2(shownAt(before), qPrintable(QString::number(w->Panel3D7->fontInfo().pointSizeF())));
    QTest::keyClick(w, Qt::Key_D);
    settle();
    QVERIFY(w->Command4[0]->isVisible());
    QVERIFY2(shownAt(after), qPrintable(QString::number(w->Panel3D7->fontInfo().pointSizeF())));
    QTest::mouseClick(w->Command4[1], Qt::LeftButton);
    QTest::mouseClick(w->SSPanel1[0], Qt::LeftButton);
    settle();
    QCOMPARE(w->Panel3D7->caption(), QStringLiteral("(Click Here or Press D to Display Correct Answer)"));
    QVERIFY2(shownAt(after), qPrintable(QString::number(w->Panel3D7->fontInfo().pointSizeF())));
    // The window made smaller: every text follows, the grown one from its grown size.
    w->resize(w->size() * 0.85);
    settle();
    QVERIFY2(shownAt(after), qPrintable(QString::number(w->Panel3D7->fontInfo().pointSizeF())));
    w->menus.action(QStringLiteral("mOExit"))->trigger();
    settle();
    QVERIFY(!w->isLoaded());
}

QTEST_MAIN(TicTacScreens)
#include "tictac_screens.moc"
