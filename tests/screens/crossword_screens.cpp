// Pictures of the crossword window in a real X window: a Level 1 puzzle and a Level 2 puzzle
// solved by keyboard and mouse (the gauges of the check and the face included), one given up,
// and the window left by Options > Exit, by Esc and by the side toolbar's Exit, and opened again.
#include "activities/crossword/crossword_window.h"
#include "app/main_window.h"
#include "platform/services/production.h"
#include "tests/screens/screen_steps.h"
#include "tests/support/program_fixture.h"
#include "platform/checks/fit_check.h"

#include <QAction>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

using namespace crossword;

class CrosswordScreens : public QObject {
    Q_OBJECT
private slots:
    void solveGiveUpAndLeave_data();
    void solveGiveUpAndLeave();
    void wordHelpOnDownCluesWithTheRealBox_data();
    void wordHelpOnDownCluesWithTheRealBox();
};

namespace {
// A shorter settle than the usual one, for a check of many steps.
void settle() { screens::settle(10, 20); }

// Runs what the last key or click posted (a sent key stroke, a focus move) without waiting for
// the X server: enough between the keys of a word, where nothing is looked at.
void pump()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Every text fits its control, and a button's caption keeps a few pixels clear of its bevel.
void fits(Form25 &w, const QString &where)
{
    const QList<forms::fit::Report> bad = forms::fit::measureAll(&w);
    QVERIFY2(bad.isEmpty() || !forms::fit::strict(), qPrintable(where + QStringLiteral(": ") + forms::fit::describe(bad)));
    for (QPushButton *b : w.findChildren<QPushButton *>()) {
        if (!b->isVisible() || b->text().isEmpty())
            continue;
        QString text = b->text();
        text.remove(QLatin1Char('&'));
        const int clear = b->width() - QFontMetrics(b->font()).horizontalAdvance(text);
        QVERIFY2(clear >= 8, qPrintable(QStringLiteral("%1: %2 \"%3\" keeps %4 px").arg(where, b->objectName(), text).arg(clear)));
    }
}

// Each clue list shows whole rows only: no row is cut by the list's lower edge.
void clueRowsWhole(Form25 &w, const QString &where)
{
    for (QListWidget *list : {static_cast<QListWidget *>(w.List1.data()), static_cast<QListWidget *>(w.List2.data())}) {
        QVERIFY(list->count() > 0);
        const int bottom = list->viewport()->height();
        for (int i = 0; i < list->count(); ++i) {
            const QRect r = list->visualItemRect(list->item(i));
            QVERIFY2(r.bottom() < bottom || r.top() >= bottom,
                     qPrintable(QStringLiteral("%1: %2 row %3 \"%4\" runs %5 px past the list's %6 px")
                                    .arg(where, list->objectName()).arg(i).arg(list->item(i)->text())
                                    .arg(r.bottom() + 1 - bottom).arg(bottom)));
        }
    }
}

QString suffix;
void shot(const QString &name) { screens::shot(QStringLiteral("crossword-") + name + suffix); }

Form25 &openFromMenu(Startfrm &main)
{
    main.menus.action(QStringLiteral("mAC"))->trigger();
    settle();
    Form25 &w = Form25::instance();
    if (!QTest::qWaitForWindowExposed(&w))
        qFatal("the crossword window was not shown");
    settle();
    return w;
}

// Types a word by keys into whatever has the focus (a clue list hands the first key on to the
// entry box), then Enter writes it into the grid.
void typeWord(const QString &word)
{
    for (QChar c : word) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, c.toLower().toLatin1());
        pump();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    pump();
}

// Answers every clue in list order by keys; one Across word is chosen by a click on its cell.
void solve(Form25 &w, const QString &picture)
{
    const Entry &second = w.puzzle.across.value(1);
    const QRect cell = w.Board1->cellRectPx(second.startCell());
    QTest::mouseClick(w.Board1, Qt::LeftButton, {}, cell.center());
    settle();
    QCOMPARE(w.SelectedList, 1);
    QCOMPARE(w.SelectedEntry, 2);
    typeWord(second.word);
    shot(picture);
    // From the first clue on, as Use Puzzle leaves it.
    w.List1->setFocus();
    w.List1->setCurrentRow(0);
    settle();
    for (const Entry &e : w.puzzle.across)
        typeWord(e.word);
    for (const Entry &e : w.puzzle.down)
        typeWord(e.word);
    settle();
}

void startAndUse(Form25 &w, const QString &picture = QString())
{
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    settle();
    QVERIFY(w.Panel3D16->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.Command5.data()));
    fits(w, QStringLiteral("choosing"));
    if (!picture.isEmpty())
        shot(picture);
    QTest::keyClick(w.Command5, Qt::Key_Space); // Use Puzzle by keys
    settle();
    QCOMPARE(w.PlayState, 0);
    fits(w, QStringLiteral("playing"));
    clueRowsWhole(w, QStringLiteral("playing"));
}
} // namespace

void CrosswordScreens::solveGiveUpAndLeave_data()
{
    screens::addDisplayRows();
}

void CrosswordScreens::solveGiveUpAndLeave()
{
    QFETCH(bool, smallerDisplay);
    suffix = screens::displaySuffix(smallerDisplay);
    ProgramFixture fx;
    QVERIFY(fx.copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.bmp"), QStringLiteral("Cwpg*.Fil")}) > 40);
    if (smallerDisplay)
        screens::chooseSmallerDisplay(fx);
    QVERIFY(screens::showMainWindow());
    Startfrm &main = Startfrm::instance();

    Form25 &w = openFromMenu(main);
    QVERIFY(w.isLoaded());
    shot(QStringLiteral("opened"));
    fits(w, QStringLiteral("opened"));

    // The check's gauges and the face are shown during its pauses: pictures are taken there.
    QString during;
    fx.services.waits.onWait = [&](int) {
        if (w.Panel3D27 && w.Panel3D27->isVisible() && during == QStringLiteral("face")) {
            settle();
            shot(during);
            during.clear();
            return;
        }
        if (during.isEmpty() || during == QStringLiteral("face"))
            return;
        settle();
        fits(w, during);
        shot(during);
        during.clear();
    };

    // Level 1, built in: chosen, played and solved.
    fx.services.random.fallback = 0.42f;
    startAndUse(w, QStringLiteral("level1-choosing"));
    shot(QStringLiteral("level1-started"));
    solve(w, QStringLiteral("level1-typing"));
    during = QStringLiteral("level1-gauges");
    QTest::mouseClick(w.Command3, Qt::LeftButton);
    settle();
    QVERIFY(w.Command1->isEnabled());
    QCOMPARE(w.CorrectCount, w.puzzle.wordTotal());
    shot(QStringLiteral("level1-solved"));

    // Level 2, a gospel puzzle file: one wrong word first, then mended and solved.
    QTest::mouseClick(w.Option3D2[1], Qt::LeftButton);
    QTest::mouseClick(w.Option3D1[0], Qt::LeftButton);
    settle();
    QCOMPARE(w.GridColumns, 18);
    QCOMPARE(w.PuzzleSubject, 0);
    startAndUse(w);
    QVERIFY(w.PuzzleFileName.startsWith(QStringLiteral("Cwpgh")));
    shot(QStringLiteral("level2-started"));
    solve(w, QStringLiteral("level2-typing"));
    // A wrong Down word: the check marks it, and the puzzle stays in play.
    const Entry down = w.puzzle.down.first();
    QTest::mouseClick(w.Board1, Qt::LeftButton, {}, w.Board1->cellRectPx(down.startCell()).center());
    settle();
    if (w.SelectedList == 1)
        QTest::mouseClick(w.Board1, Qt::LeftButton, {}, w.Board1->cellRectPx(down.startCell()).center());
    settle();
    QCOMPARE(w.SelectedList, 2);
    typeWord(QString(down.word.size(), QLatin1Char('Q')));
    during = QStringLiteral("level2-gauges-wrong");
    w.menus.action(QStringLiteral("mOChk"))->trigger();
    settle();
    QVERIFY(w.WrongCount >= 1); // the Down word and the Across words it crosses
    fits(w, QStringLiteral("level2-checked"));
    shot(QStringLiteral("level2-checked"));
    w.List2->setFocus();
    w.List2->setCurrentRow(0);
    settle();
    typeWord(down.word);
    during = QStringLiteral("face");
    w.Toolbar2->buttonAction(1)->trigger(); // Check from the side toolbar
    settle();
    QVERIFY(w.Command1->isEnabled());
    shot(QStringLiteral("level2-solved"));

    // Another puzzle given up after a few letters: every word shown.
    startAndUse(w);
    typeWord(w.puzzle.across.first().word.left(2));
    fx.services.dialogs.answers = {svc::AnswerYes};
    w.Toolbar2->buttonAction(3)->trigger(); // View Puzzle Words
    settle();
    QCOMPARE(fx.services.dialogs.messages.last().title, QStringLiteral("View Puzzle Words"));
    for (Direction d : {Direction::Across, Direction::Down})
        for (int i = 0; i < w.puzzle.list(d).size(); ++i)
            QCOMPARE(w.board.readBack(w.puzzle.cellsOf(d, i)), w.puzzle.list(d).at(i).word);
    shot(QStringLiteral("given-up"));

    // The allowance panel.
    QTest::mouseClick(w.Command4, Qt::LeftButton);
    settle();
    QVERIFY(w.Panel3D23->isVisible());
    fits(w, QStringLiteral("allowance"));
    shot(QStringLiteral("allowance"));
    QTest::mouseClick(w.Command7, Qt::LeftButton);
    settle();

    // Leave by Options > Exit, by Esc and by the side toolbar's Exit; open again each time.
    w.menus.action(QStringLiteral("mOExit"))->trigger();
    settle();
    QVERIFY(!w.isLoaded());
    QVERIFY(main.isVisible());
    Form25 &again = openFromMenu(main);
    QVERIFY(again.isLoaded());
    QCOMPARE(again.PuzzleLevel, 0);
    QCOMPARE(again.PuzzleSubject, 1);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &again, Qt::Key_Escape);
    settle();
    QVERIFY(!again.isLoaded());
    Form25 &third = openFromMenu(main);
    QVERIFY(third.isLoaded());
    third.Toolbar2->buttonAction(5)->trigger();
    settle();
    QVERIFY(!third.isLoaded());
    QVERIFY(main.isVisible());
}

// Word Help on a Down clue, answered in the real message box, which hands the window its
// activation back only after it has closed: No moves the Down list on by one clue, Yes writes
// the word and moves it on by two (the commit one, the sent Down arrow another).
void CrosswordScreens::wordHelpOnDownCluesWithTheRealBox_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QList<int>>("entries"); // the Down entry selected after each of two helps
    QTest::newRow("No") << int(QMessageBox::No) << QList<int>{2, 3};
    QTest::newRow("Yes") << int(QMessageBox::Yes) << QList<int>{3, 5};
}

void CrosswordScreens::wordHelpOnDownCluesWithTheRealBox()
{
    QFETCH(int, answer);
    QFETCH(QList<int>, entries);
    suffix.clear();
    ProgramFixture fx;
    QVERIFY(fx.copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.bmp")}) > 10);
    QVERIFY(screens::showMainWindow());
    Startfrm &main = Startfrm::instance();
    Form25 &w = openFromMenu(main);
    fx.services.random.fallback = 0.42f;
    startAndUse(w);
    QVERIFY(w.puzzle.down.size() >= 6);
    // The first Down clue, clicked.
    QTest::mouseClick(w.List2->viewport(), Qt::LeftButton, {}, w.List2->visualItemRect(w.List2->item(0)).center());
    settle();
    QCOMPARE(w.SelectedList, 2);
    QCOMPARE(w.SelectedEntry, 1);

    svc::QtDialogs real;
    svc::setDialogs(&real);
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && box->isVisible())
            box->button(QMessageBox::StandardButton(answer))->click();
    });
    answerer.start(100);
    for (int entry : entries) {
        QTest::mouseClick(w.Command4, Qt::LeftButton);
        settle();
        QCOMPARE(w.SelectedList, 2);
        QCOMPARE(w.SelectedEntry, entry);
        QCOMPARE(w.List2->currentRow(), entry - 1);
    }
    answerer.stop();
    svc::setDialogs(&fx.services.dialogs);
    QCOMPARE(w.WordHelpsLeft, answer == QMessageBox::Yes ? 1 : 3);
    if (answer == QMessageBox::Yes)
        for (int e : {0, 2})
            QCOMPARE(w.board.readBack(w.puzzle.cellsOf(Direction::Down, e)), w.puzzle.down.at(e).word);
    w.menus.action(QStringLiteral("mOExit"))->trigger();
    settle();
}

QTEST_MAIN(CrosswordScreens)
#include "crossword_screens.moc"
