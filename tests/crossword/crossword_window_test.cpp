// The crossword window: the states of its flow and the controls each enables, a puzzle taken from
// the choice to its end by typing, word help and its messages, the check and the give-up, the
// draws without repeats with their notice, puzzle files that cannot be read, and the window
// opened again with nothing of the puzzle left.
#include "activities/crossword/crossword_puzzle_file.h"
#include "activities/crossword/crossword_window.h"
#include "app/main_window.h"
#include "app/zelmact.h"
#include "tests/support/caption_ink.h"
#include "tests/support/program_fixture.h"
#include "tests/support/real_message_box.h"

#include <QAbstractButton>
#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <array>
#include <algorithm>

using namespace crossword;

namespace {

QByteArray text(const QByteArray &s) { return QByteArray(1, char(s.size())) + QByteArray(1, '\0') + s; }

Form25 &open(ProgramFixture &fx, bool smallerDisplay = true)
{
    forms::Runtime::setScreenSizeOverride(QSize(1280, 1024));
    if (smallerDisplay)
        fx.writeFile(QStringLiteral("GColor3.Fil"), recordBytes(20, {{35, text("Yes")}}));
    Z.SplashShown = 99;
    Startfrm::instance().showForm();
    Form25::instance().showForm();
    QCoreApplication::processEvents();
    return Form25::instance();
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

bool enabled(Form25 &w, const char *item) { return w.menus.action(QString::fromLatin1(item))->isEnabled(); }
bool visible(Form25 &w, const char *item) { return w.menus.isVisible(QString::fromLatin1(item)); }

// Starts a puzzle and takes it into play.
void play(Form25 &w)
{
    w.Command1_Click();
    w.Command5_Click();
    settle();
}

// Types every answer of the puzzle through the entry box, word by word, from the selected clue on.
void typeAll(Form25 &w, bool withMistake = false)
{
    for (Direction d : {Direction::Across, Direction::Down}) {
        QListWidget *list = d == Direction::Across ? w.List1 : w.List2;
        for (int i = 0; i < w.puzzle.list(d).size(); ++i) {
            list->setCurrentRow(i);
            list->item(i)->setSelected(true);
            QString word = w.puzzle.list(d).at(i).word;
            if (withMistake && d == Direction::Down && i == 0)
                word[0] = word[0] == QLatin1Char('Z') ? QLatin1Char('Y') : QLatin1Char('Z');
            QTest::keyClicks(w.Command3D1, word.toLower());
            QTest::keyClick(w.Command3D1, Qt::Key_Return);
            settle();
        }
    }
}

// Every answer stands in its cells, in blue letters on white cells.
void expectAnswersBlueOnWhite(Form25 &w)
{
    for (Direction d : {Direction::Across, Direction::Down})
        for (int i = 0; i < w.puzzle.list(d).size(); ++i)
            QCOMPARE(w.board.readBack(w.puzzle.cellsOf(d, i)), w.puzzle.list(d).at(i).word);
    for (int i = 0; i <= w.LastCellIndex; ++i)
        if (!w.board.isBlack(i)) {
            QCOMPARE(w.board.cell(i).back, rt::QBColor(15));
            QCOMPARE(w.board.cell(i).fore, rt::QBColor(1));
        }
}

} // namespace

class CrosswordWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensIdle()
    {
        ProgramFixture fx;
        Form25 &w = open(fx);
        QCOMPARE(w.caption(), QStringLiteral("Crossword Puzzles"));
        QCOMPARE(w.PuzzleSubject, 1);
        QVERIFY(w.Option3D1[1]->isChecked());
        QCOMPARE(w.PuzzleLevel, 0);
        QCOMPARE(w.WordHelpAllowance, 3);
        QCOMPARE(w.PlayState, 1);
        QCOMPARE(w.Command1->text(), QStringLiteral("&Start"));
        QVERIFY(!w.Command3->isEnabled());
        QVERIFY(w.Command4->isEnabled());
        QVERIFY(!enabled(w, "mOUse") && !enabled(w, "mONew") && !enabled(w, "mOEnd") && !enabled(w, "mOChk"));
        QVERIFY(visible(w, "mOS") && !visible(w, "mON") && visible(w, "mOW") && !visible(w, "mOWH"));
        QCOMPARE(w.List1->count(), 0);
        // A check before the first puzzle changes nothing but the status text.
        w.Command3_Click();
        QCOMPARE(fx.services.waits.calls.size(), 0);
        QCOMPARE(w.StatusBar1->panelText(1), QStringLiteral("Crossword Puzzles"));
    }

    // The state table of the flow: what each state shows and enables.
    void flowStates()
    {
        ProgramFixture fx;
        Form25 &w = open(fx);

        w.Command1_Click(); // Choosing
        QVERIFY(!w.Panel3D16->isHidden());
        QCOMPARE(w.Command1->text(), QStringLiteral("&Next"));
        QVERIFY(!w.Command1->isEnabled());
        QVERIFY(visible(w, "mON") && !enabled(w, "mON") && !visible(w, "mOS"));
        QVERIFY(enabled(w, "mONew") && enabled(w, "mOUse") && !enabled(w, "mOPL"));
        QVERIFY(!w.Frame3D1->isEnabled() && !w.Frame1->isEnabled());
        QVERIFY(!w.Command3->isEnabled() && !w.Command4->isEnabled());
        QCOMPARE(Z.ScratchText1, QStringLiteral("S"));
        QCOMPARE(w.PlayState, 1);
        QVERIFY(w.List1->count() > 0 && w.List2->count() > 0);
        QCOMPARE(w.puzzle.wordTotal(), w.List1->count() + w.List2->count());

        // A cell used during the choice warns and sends the focus to Use Puzzle.
        w.cellClick(0);
        QCOMPARE(fx.services.dialogs.messages.last().title, QStringLiteral("Cross Word Activity"));
        QCOMPARE(fx.services.dialogs.messages.last().text,
                 QStringLiteral("Please click appropriate\rButton to begin the Activity."));
        QCOMPARE(fx.services.sound.beeps, 1);

        w.Command5_Click(); // Playing
        settle();
        QVERIFY(w.Panel3D16->isHidden());
        QVERIFY(w.Command3->isEnabled() && enabled(w, "mOChk") && enabled(w, "mOEnd"));
        QVERIFY(!enabled(w, "mONew") && !enabled(w, "mOUse") && !enabled(w, "mON"));
        QVERIFY(!visible(w, "mOW") && visible(w, "mOWH"));
        QCOMPARE(w.Command4->text(), QStringLiteral("&Word Help"));
        QVERIFY(w.Command4->isEnabled());
        QCOMPARE(w.WordHelpsLeft, 3);
        QCOMPARE(w.PlayState, 0);
        QVERIFY(!w.Label9->isHidden());
        // The first Across clue is selected, its word lit, and the focus is in the entry box.
        QCOMPARE(w.SelectedList, 1);
        QCOMPARE(w.SelectedEntry, 1);
        QCOMPARE(w.board.cell(w.puzzle.cellsOf(Direction::Across, 0).first()).back, rt::QBColor(11));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.Command3D1.data()));
        QVERIFY(w.infoText().endsWith(QStringLiteral(" - Across")));
        QVERIFY(w.Label9->text().startsWith(QLatin1Char(' ') + w.puzzle.across.first().clue + QLatin1Char(':')));

        typeAll(w); // Ended
        w.Command3_Click();
        QVERIFY(w.Command1->isEnabled());
        QVERIFY(!w.Command3->isEnabled() && !enabled(w, "mOEnd") && !enabled(w, "mOChk"));
        QVERIFY(visible(w, "mOW") && !visible(w, "mOWH") && enabled(w, "mON") && enabled(w, "mOPL"));
        QCOMPARE(w.Command4->text(), QStringLiteral("&Word Help Op"));
        QVERIFY(w.Frame3D1->isEnabled() && w.Frame1->isEnabled());
        QCOMPARE(Z.ScratchText1, QString());
        QCOMPARE(w.PlayState, 1);
        QCOMPARE(w.Command1->text(), QStringLiteral("&Next"));

        // Another level after the end blanks the grid and both lists.
        w.menus.action(QStringLiteral("mOPL2"))->trigger();
        QCOMPARE(w.GridColumns, 18);
        QCOMPARE(w.List1->count() + w.List2->count(), 0);
        for (int i = 0; i < CellCount; ++i)
            QVERIFY(w.board.cell(i).letter.isEmpty() && w.board.cell(i).number.isEmpty());
    }

    void solvedByTyping()
    {
        ProgramFixture fx;
        Form25 &w = open(fx);
        play(w);
        typeAll(w);
        fx.services.waits.calls.clear();
        w.Command3_Click();
        QCOMPARE(w.CorrectCount, w.puzzle.wordTotal());
        QCOMPARE(w.WrongCount + w.BlankCount, 0);
        QCOMPARE(w.lastCheck.correctGauge.last(), 100);
        QCOMPARE(w.Panel3D15[0]->foreColor(), rt::QBColor(15));
        QCOMPARE(w.Panel3D19->caption(), QStringLiteral("Correct = %1").arg(w.puzzle.wordTotal()));
        QCOMPARE(w.Panel3D20->caption(), QStringLiteral("Puzzle Is Correct"));
        QCOMPARE(w.Panel3D21->caption(), QStringLiteral("Very Well Done"));
        QCOMPARE(fx.services.waits.calls, (QList<int>{1, 2, 1}));
        QVERIFY(w.Panel3D19->isHidden() && w.Panel3D27->isHidden() && !w.Board1->isHidden());
        for (int i = 0; i <= w.LastCellIndex; ++i)
            if (!w.board.isBlack(i)) {
                QCOMPARE(w.board.cell(i).back, rt::QBColor(15));
                QCOMPARE(w.board.cell(i).fore, rt::QBColor(1));
            }
        QCOMPARE(w.StatusBar1->panelText(1), QStringLiteral("Crossword Puzzles"));
    }

    void typingAndCommitting()
    {
        ProgramFixture fx;
        Form25 &w = open(fx);
        play(w);
        const QString answer = w.puzzle.across.first().word;
        // Digits and blanks typed in the box are ignored; letters are upper-cased.
        QTest::keyClicks(w.Command3D1, QStringLiteral("1 ") + answer.left(1).toLower());
        QCOMPARE(w.TypedWord, answer.left(1));
        QTest::keyClicks(w.Command3D1, answer.mid(1) + QStringLiteral("Q"));
        QCOMPARE(w.TypedWord, answer);
        QCOMPARE(fx.services.sound.beeps, 1); // one letter too many
        QTest::keyClick(w.Command3D1, Qt::Key_Backspace);
        QCOMPARE(w.TypedWord, answer.left(answer.size() - 1));
        // Space commits what is typed: the last cell stays empty, the next clue is selected.
        QTest::keyClick(w.Command3D1, Qt::Key_Space);
        settle();
        const QList<int> cells = w.puzzle.cellsOf(Direction::Across, 0);
        QCOMPARE(w.board.readBack(cells), answer.left(answer.size() - 1));
        QVERIFY(w.board.cell(cells.last()).letter.isEmpty());
        QCOMPARE(w.SelectedEntry, 2);
        QCOMPARE(w.TypedWord, QString());

        // A letter typed while a clue list has the focus goes into the entry box.
        w.List1->setFocus();
        settle();
        QTest::keyClick(w.List1, Qt::Key_K);
        settle();
        QCOMPARE(w.TypedWord, QStringLiteral("K"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.Command3D1.data()));

        // Tab in the Across list selects the first Down clue.
        w.List1->setFocus();
        settle();
        QTest::keyClick(w.List1, Qt::Key_Tab);
        settle();
        QCOMPARE(w.SelectedList, 2);
        QCOMPARE(w.SelectedEntry, 1);
        QCOMPARE(w.List2->currentRow(), 0);

        // Committing the last Down word moves to the first Across clue.
        const int last = int(w.puzzle.down.size()) - 1;
        w.List2->setCurrentRow(last);
        w.List2->item(last)->setSelected(true);
        QTest::keyClicks(w.Command3D1, w.puzzle.down.last().word);
        QTest::keyClick(w.Command3D1, Qt::Key_Return);
        settle();
        QCOMPARE(w.SelectedList, 1);
        QCOMPARE(w.SelectedEntry, 1);
    }

    void cellClicks()
    {
        ProgramFixture fx;
        Form25 &w = open(fx);
        // Before Start a cell only warns, and Start gets the focus.
        w.cellClick(0);
        QCOMPARE(fx.services.dialogs.messages.size(), 1);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.Command1.data()));

        // Level 1 puzzle 3 has a cell where both words start, its Down entry earlier in its list.
        fx.services.random.script = {0.1f}; // Int(20 * 0.1 + 1) = 3
        play(w);
        QCOMPARE(w.PuzzleNumber, 3);
        int cell = -1;
        for (int a = 0; a < w.puzzle.across.size() && cell < 0; ++a)
            if (w.puzzle.entryNumbered(Direction::Down, w.puzzle.across.at(a).numberValue()) >= 0)
                cell = w.puzzle.across.at(a).startCell();
        QVERIFY(cell >= 0);
        QStringList picked;
        for (int i = 0; i < 3; ++i) {
            w.cellClick(cell);
            settle();
            picked << QStringLiteral("%1").arg(w.SelectedList);
        }
        QCOMPARE(picked, (QStringList{"1", "2", "1"}));
        // An unnumbered cell selects nothing.
        int plain = 0;
        while (w.board.isBlack(plain) || !w.board.cell(plain).number.isEmpty())
            ++plain;
        const qint16 before = w.SelectedEntry;
        w.cellClick(plain);
        QCOMPARE(w.SelectedEntry, before);
    }

    void manyDownEntriesSelectable()
    {
        ProgramFixture fx;
        Form25 &w = open(fx);
        w.Option3D2[1]->setChecked(true);
        w.Option3D2_Click(1);
        fx.services.random.script = {0.75f}; // puzzle 16
        play(w);
        QCOMPARE(w.puzzle.down.size(), 22);
        const Entry &last = w.puzzle.down.last();
        w.cellClick(last.startCell());
        settle();
        if (w.SelectedList == 1) { // an Across word starts there too
            w.cellClick(last.startCell());
            settle();
        }
        QCOMPARE(w.SelectedList, 2);
        QCOMPARE(w.SelectedEntry, 22);
        QCOMPARE(w.List2->currentRow(), 21);
    }

    void wordHelp()
    {
        ProgramFixture fx;
        Form25 &w = open(fx);
        // The allowance wraps: 3 down to 0, then 6.
        w.Command4->click();
        QVERIFY(!w.Panel3D23->isHidden());
        QVERIFY(w.menus.isChecked(QStringLiteral("mOW")));
        for (int i = 0; i < 2; ++i)
            w.Command9_Click();
        QCOMPARE(w.Panel3D24->caption(), QStringLiteral("1"));
        w.Command7_Click();
        QVERIFY(w.Panel3D23->isHidden());
        QVERIFY(!w.menus.isChecked(QStringLiteral("mOW")));
        play(w);
        QCOMPARE(w.WordHelpsLeft, 1);
        const QString first = w.puzzle.across.first().word;
        fx.services.dialogs.answers = {svc::AnswerYes};
        w.Command4->click();
        settle();
        QCOMPARE(fx.services.dialogs.messages.last().text,
                 QStringLiteral("Are you sure you really\rwant to see this word?\rYou have 1 Help left!"));
        QCOMPARE(fx.services.dialogs.messages.last().title, QStringLiteral("Word Help"));
        QCOMPARE(fx.services.dialogs.messages.last().icon(), int(svc::Critical));
        QCOMPARE(w.board.readBack(w.puzzle.cellsOf(Direction::Across, 0)), first);
        QCOMPARE(w.WordHelpsLeft, 0);
        QCOMPARE(w.SelectedEntry, 2);
        // None left: the sorry message, and the button goes off.
        w.Command4->click();
        QCOMPARE(fx.services.dialogs.messages.last().text,
                 QStringLiteral("Sorry!  All of your Word Helps\rhave been used for this puzzle!"));
        QVERIFY(!w.Command4->isEnabled());
        QVERIFY(!enabled(w, "mOWH"));
    }

    // Increase at 6 gives 0, Decrease at 0 gives 6; the count panel and the helps left follow.
    void allowanceWraps_data()
    {
        QTest::addColumn<int>("steps"); // Increase when positive, Decrease when negative
        QTest::addColumn<QList<int>>("seen");
        QTest::newRow("up past 6") << 4 << QList<int>{4, 5, 6, 0};
        QTest::newRow("down past 0") << -4 << QList<int>{2, 1, 0, 6};
    }
    void allowanceWraps()
    {
        QFETCH(int, steps);
        QFETCH(QList<int>, seen);
        ProgramFixture fx;
        Form25 &w = open(fx);
        QList<int> values;
        for (int i = 0; i < qAbs(steps); ++i) {
            if (steps > 0)
                w.Command8_Click();
            else
                w.Command9_Click();
            QCOMPARE(w.WordHelpsLeft, w.WordHelpAllowance);
            QCOMPARE(w.Panel3D24->caption(), QString::number(w.WordHelpAllowance));
            values << w.WordHelpAllowance;
        }
        QCOMPARE(values, seen);
    }

    void noWordHelpWithAllowanceZero()
    {
        ProgramFixture fx;
        Form25 &w = open(fx);
        for (int i = 0; i < 4; ++i)
            w.Command8_Click(); // 4, 5, 6, 0
        QCOMPARE(w.WordHelpAllowance, 0);
        play(w);
        QVERIFY(!w.Command4->isEnabled());
        QVERIFY(!enabled(w, "mOWH"));
    }

    // The result lines of a check with blank words, read off the window's painted pixels while
    // they are on show: "Wrong =" in light red and "Blank =" in light magenta on the desktop's
    // panel colour, at both display sizes.
    void checkResultsRead_data()
    {
        QTest::addColumn<qint16>("display");
        QTest::newRow("full screen") << zelm::FullScreen;
        QTest::newRow("smaller display") << zelm::SmallerDisplay;
    }
    void checkResultsRead()
    {
        QFETCH(qint16, display);
        ProgramFixture fx;
        Form25 &w = open(fx, display == zelm::SmallerDisplay);
        QCOMPARE(Z.DisplayMode, display);
        if (display == zelm::FullScreen) {
            w.resize(1280, 984); // the screen's size, which this platform does not give it
            settle();
        }
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        play(w);
        QList<CaptionInk> inks;
        QStringList names;
        fx.services.waits.onWait = [&](int) {
            if (!w.Panel3D21->isVisible())
                return;
            const QImage painted = w.grab().toImage();
            for (QWidget *caption : std::to_array<QWidget *>({w.Panel3D19, w.Panel3D20, w.Panel3D21})) {
                inks << paintedCaptionInk(painted, caption);
                names << caption->objectName();
            }
        };
        w.Command3_Click(); // an empty grid: every word blank
        QCOMPARE(w.Panel3D21->foreColor(), rt::QBColor(13));
        QCOMPARE(inks.size(), 3);
        for (int i = 0; i < inks.size(); ++i) {
            const QString said = QStringLiteral("%1: %2 on %3, %4 : 1").arg(names[i], inks[i].ink.name(), inks[i].panel.name()).arg(inks[i].contrast);
            QVERIFY2(inks[i].contrast >= ReadsWithRoom, qPrintable(said));
        }
    }

    // The letters of a blank word, light magenta on their white cells, read off the board's
    // painted pixels after the check.
    void blankWordLettersRead()
    {
        ProgramFixture fx;
        Form25 &w = open(fx);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        play(w);
        const QString word = w.puzzle.across.first().word;
        w.List1->setCurrentRow(0);
        w.List1->item(0)->setSelected(true);
        QTest::keyClicks(w.Command3D1, word.left(word.size() - 1).toLower());
        QTest::keyClick(w.Command3D1, Qt::Key_Return);
        settle();
        w.Command3_Click();
        settle();
        const QImage painted = w.Board1->grab().toImage();
        int read = 0;
        for (int i = 0; i <= w.LastCellIndex; ++i) {
            const Cell &c = w.board.cell(i);
            if (c.letter.isEmpty() || c.fore != rt::QBColor(13))
                continue;
            const QRect cell = w.Board1->cellRectPx(i);
            const QRect letter = cell.adjusted(4, cell.height() * 2 / 5, -4, -3);
            const CaptionInk ink = captionInk(painted, letter);
            const QString said = QStringLiteral("cell %1 \"%2\": %3 on %4, %5 : 1").arg(i).arg(c.letter, ink.ink.name(), ink.panel.name()).arg(ink.contrast);
            QVERIFY2(ink.contrast >= ReadsWithRoom, qPrintable(said));
            ++read;
        }
        QVERIFY(read > 0);
    }

    void checkUnsolved()
    {
        ProgramFixture fx;
        Form25 &w = open(fx);
        play(w);
        w.Command3_Click(); // an empty grid: every word blank
        QCOMPARE(w.BlankCount, w.puzzle.wordTotal());
        QCOMPARE(w.CorrectCount + w.WrongCount, 0);
        QCOMPARE(w.lastCheck.blankGauge.last(), 100);
        QCOMPARE(fx.services.sound.played.size(), 0);
        QCOMPARE(fx.services.waits.calls, (QList<int>{2, 2}));
        QCOMPARE(w.Panel3D19->caption(), QStringLiteral("Correct = 0"));
        QCOMPARE(w.Panel3D20->caption(), QStringLiteral("Wrong = 0"));
        QCOMPARE(w.Panel3D21->caption(), QStringLiteral("Blank = %1").arg(w.puzzle.wordTotal()));
        QCOMPARE(w.Panel3D21->foreColor(), rt::QBColor(13));
        // The selected clue's list takes the focus back, which takes the result lines away.
        QCOMPARE(w.infoText(), QStringLiteral("%1 - Across").arg(w.puzzle.across.first().number.trimmed().leftJustified(2)));
        QVERIFY(w.Panel3D19->isHidden());
        QCOMPARE(w.CheckState, 1);
        // Every letter cell light magenta, but the selected word, which is lit again.
        const QList<int> lit = w.puzzle.cellsOf(Direction::Across, 0);
        for (int i = 0; i <= w.LastCellIndex; ++i)
            if (!w.board.isBlack(i))
                QCOMPARE(w.board.cell(i).back, lit.contains(i) ? rt::QBColor(11) : rt::QBColor(13));
        QCOMPARE(w.PlayState, 0); // still in play
    }

    void giveUp()
    {
        ProgramFixture fx;
        Form25 &w = open(fx);
        play(w);
        // Answered No: the puzzle stays in play.
        fx.services.dialogs.answers = {svc::AnswerNo};
        w.menus.action(QStringLiteral("mOEnd"))->trigger();
        settle();
        QCOMPARE(fx.services.dialogs.messages.last().title, QStringLiteral("View Puzzle Words"));
        QCOMPARE(fx.services.dialogs.messages.last().text,
                 QStringLiteral("Are you giving up and\rdo you really want to see\rall of the puzzle words?"));
        QCOMPARE(w.PlayState, 0);
        QVERIFY(w.Command3->isEnabled());
        // Answered Yes: every word stands in the grid, blue on white, and the puzzle has ended.
        fx.services.dialogs.answers = {svc::AnswerYes};
        w.mOEnd_Click();
        settle();
        expectAnswersBlueOnWhite(w);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(w.Command3D1->isHidden() && w.Label9->isHidden());
        QVERIFY(w.Command1->isEnabled() && !w.Command3->isEnabled());
        QCOMPARE(w.SelectedList, 0);
        QCOMPARE(w.ViewingAllWords, 0);
        QCOMPARE(Z.ScratchText1, QString());
        QVERIFY(fx.services.sound.beeps + fx.services.sound.played.size() >= 1);
    }

    // A give-up answered No and then Yes leaves every answer in blue on white cells, whichever
    // clue list was active, also when the question lets the window's pending events run as the
    // desktop's box does: the Down-arrow stroke the check sends for the Down list moves no clue
    // while the question is open, and no clue is lit, nor the entry box shown, once the puzzle
    // has ended.
    void giveUpLeavesTheGridBlueOnWhite_data()
    {
        QTest::addColumn<int>("list");        // the active clue list: 1 Across, 2 Down
        QTest::addColumn<bool>("eventsRun"); // the question lets pending events run
        for (int list : {1, 2})
            for (bool eventsRun : {false, true})
                QTest::addRow("%s, %s", list == 1 ? "Across" : "Down", eventsRun ? "events run" : "no events")
                    << list << eventsRun;
    }
    void giveUpLeavesTheGridBlueOnWhite()
    {
        QFETCH(int, list);
        QFETCH(bool, eventsRun);
        ProgramFixture fx;
        Form25 &w = open(fx);
        play(w);
        if (list == 2) {
            w.List1->setFocus();
            settle();
            QTest::keyClick(w.List1, Qt::Key_Tab);
            settle();
        }
        QCOMPARE(w.ActiveList, list);
        if (eventsRun)
            fx.services.dialogs.onMessage = [](const fake::MessageCall &) { settle(); };
        fx.services.dialogs.answers = {svc::AnswerNo};
        w.menus.action(QStringLiteral("mOEnd"))->trigger();
        settle();
        QCOMPARE(w.PlayState, 0);
        QCOMPARE(w.ActiveList, list);
        // Answered No: the Down list moves on by one clue after the question, the Across list stays.
        QCOMPARE(w.SelectedList, list);
        QCOMPARE(w.SelectedEntry, list == 1 ? 1 : 2);
        fx.services.dialogs.answers = {svc::AnswerYes};
        w.menus.action(QStringLiteral("mOEnd"))->trigger();
        settle();
        QCOMPARE(fx.services.dialogs.messages.size(), 2);
        QCOMPARE(fx.services.dialogs.messages.last().title, QStringLiteral("View Puzzle Words"));
        expectAnswersBlueOnWhite(w);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(w.Command3D1->isHidden() && w.Label9->isHidden());
        QCOMPARE(w.focusWidget(), static_cast<QWidget *>(w.Command1.data()));
        QCOMPARE(w.SelectedList, 0);
        QCOMPARE(w.SelectedEntry, 0);
        QCOMPARE(w.ActiveList, 0);
        QCOMPARE(w.PlayState, 1);
    }

    // A puzzle file with twenty Across entries: the give-up writes every one of them.
    void giveUpOnFullAcrossList()
    {
        ProgramFixture fx;
        QByteArray pattern(104, '*');
        QByteArray across;
        int made = 0;
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col + 1 < 13 && made < 20; col += 3, ++made) {
                const int s = row * 13 + col;
                pattern[s] = '1';
                pattern[s + 1] = ' ';
                across += QStringLiteral("\"%1\",\"GO\",\"OPPOSITE OF STOP\",\"%2\"\r\n").arg(made + 1).arg(s).toLatin1();
            }
        const QByteArray bytes = "\"" + pattern + "\",\"\",\"\",\"\"\r\n\"END\",\"\",\"\",\"\"\r\n" + across;
        for (int n = 1; n <= 20; ++n)
            fx.writeFile(fileNameOfPuzzle(0, n), bytes);
        Form25 &w = open(fx);
        w.Option3D1[0]->setChecked(true);
        w.Option3D1_Click(0);
        play(w);
        QCOMPARE(w.puzzle.across.size(), 20);
        fx.services.dialogs.answers = {svc::AnswerYes};
        w.mOEnd_Click();
        for (int i = 0; i < 20; ++i)
            QCOMPARE(w.board.readBack(w.puzzle.cellsOf(Direction::Across, i)), QStringLiteral("GO"));
    }

    // Twenty puzzles of one subject and level without a repeat, then the notice and a new cycle.
    void twentyDrawsAndNotice()
    {
        ProgramFixture fx;
        Form25 &w = open(fx);
        w.Command1_Click();
        QSet<int> seen{w.PuzzleNumber};
        for (int i = 0; i < 19; ++i) {
            w.Command6_Click();
            seen.insert(w.PuzzleNumber);
        }
        QCOMPARE(seen.size(), 20);
        QCOMPARE(fx.services.dialogs.messages.size(), 0);
        w.Command6_Click();
        QCOMPARE(fx.services.dialogs.messages.size(), 1);
        QCOMPARE(fx.services.dialogs.messages.last().title, QStringLiteral("Activity Information"));
        QVERIFY(fx.services.dialogs.messages.last().text.contains(QStringLiteral("Puzzles for this Subject and Level")));
        QCOMPARE(fx.services.sound.beeps, 0);
        // Reopening the window starts every cycle afresh.
        w.ExitActivityWindow();
        Form25 &again = open(fx);
        QCOMPARE(again.cycle.draws(AnySubject, 0), 0);
        QCOMPARE(again.WordHelpAllowance, 3);
    }

    // No puzzle file can be read: one whole cycle of draws, then the loading error and the idle
    // state; never an endless redraw.
    void unreadableFilesGiveLoadingError()
    {
        ProgramFixture fx;
        fx.writeFile(fileNameOfPuzzle(0, 4), "\"*\",\"\",\"\",\"\"\r\n\"  1\",\"AB\",\"X\",\"0\"\r\n"); // no END
        Form25 &w = open(fx);
        w.menus.action(QStringLiteral("mOPG"))->trigger();
        QCOMPARE(w.PuzzleSubject, 0);
        w.Command1_Click();
        QCOMPARE(fx.services.dialogs.messages.size(), 1);
        QCOMPARE(fx.services.dialogs.messages.last().title, QStringLiteral("Loading Error"));
        QCOMPARE(w.cycle.draws(GospelRelated, 0), 20);
        QVERIFY(w.Panel3D16->isHidden());
        QVERIFY(w.Command1->isEnabled());
        QVERIFY(!w.Command3->isEnabled());
        QVERIFY(enabled(w, "mOPL"));
        QCOMPARE(w.puzzle.wordTotal(), 0);
        // Nothing to play: the check says nothing and no cell can be used.
        w.Command5_Click();
        QCOMPARE(w.PlayState, 1);
        w.Command3_Click();
        QCOMPARE(fx.services.waits.calls.size(), 0);
    }

    void skipsMissingFile()
    {
        ProgramFixture fx;
        QVERIFY(fx.copyFromBuild(fileNameOfPuzzle(0, 9)));
        Form25 &w = open(fx);
        w.menus.action(QStringLiteral("mOPG"))->trigger();
        w.Command1_Click();
        QCOMPARE(w.PuzzleNumber, 9);
        QCOMPARE(w.PuzzleFileName, QStringLiteral("Cwpge9.Fil"));
        QVERIFY(!w.puzzle.isEmpty());
        QCOMPARE(fx.services.dialogs.messages.size(), 0);
    }

    // The information panel names the control that takes the focus, in each state of the flow.
    void infoPanelTexts_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("Start") << "idle" << "Command1" << "Information Panel";
        QTest::newRow("Exit") << "idle" << "Command2" << "Exit Button";
        QTest::newRow("Word Help Op") << "idle" << "Command4" << "Word Help Option";
        QTest::newRow("a subject") << "idle" << "Option3D1(0)" << "Puzzle Subjects";
        QTest::newRow("a level") << "idle" << "Option3D2(1)" << "Puzzle Level";
        QTest::newRow("Check") << "playing" << "Command3" << "Check Button";
        QTest::newRow("Word Help") << "playing" << "Command4" << "Word Help";
        QTest::newRow("Next") << "ended" << "Command1" << "Next Puzzle Button";
    }
    void infoPanelTexts()
    {
        QFETCH(QString, state);
        QFETCH(QString, control);
        QFETCH(QString, text);
        ProgramFixture fx;
        Form25 &w = open(fx);
        if (state != QLatin1String("idle"))
            play(w);
        if (state == QLatin1String("ended")) {
            fx.services.dialogs.answers = {svc::AnswerYes};
            w.mOEnd_Click(); // given up
            settle();
            w.Command2->setFocus();
            settle();
        }
        auto *target = w.findChild<QWidget *>(control);
        QVERIFY(target);
        QVERIFY(target->isEnabled());
        target->setFocus();
        settle();
        QCOMPARE(w.infoText(), text);
    }

    // The allowance panel opened from the idle state and from the choice: OK gives back what that
    // state had, and the menu item acts as OK while the panel shows.
    void allowancePanelReturns_data()
    {
        QTest::addColumn<bool>("choosing");
        QTest::newRow("idle") << false;
        QTest::newRow("choosing") << true;
    }
    void allowancePanelReturns()
    {
        QFETCH(bool, choosing);
        ProgramFixture fx;
        Form25 &w = open(fx);
        if (choosing) {
            w.Command1_Click();
            QTest::mouseClick(w.Command10, Qt::LeftButton);
        } else {
            w.menus.action(QStringLiteral("mOW"))->trigger();
        }
        settle();
        QVERIFY(!w.Panel3D23->isHidden());
        QVERIFY(w.menus.isChecked(QStringLiteral("mOW")));
        QVERIFY(!enabled(w, "mOPL") && !enabled(w, "mOUse") && !enabled(w, "mONew") && !enabled(w, "mOS"));
        QVERIFY(!w.Frame3D1->isEnabled() && !w.Frame1->isEnabled());
        // A cell used meanwhile warns and sends the focus to OK.
        w.cellClick(0);
        settle();
        QCOMPARE(fx.services.dialogs.messages.last().title, QStringLiteral("Cross Word Activity"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.Command7.data()));
        w.Command8_Click();
        QCOMPARE(w.Panel3D24->caption(), QStringLiteral("4"));
        w.menus.action(QStringLiteral("mOW"))->trigger(); // acts as OK
        settle();
        QVERIFY(w.Panel3D23->isHidden());
        QVERIFY(!w.menus.isChecked(QStringLiteral("mOW")));
        QCOMPARE(w.WordHelpAllowance, 4);
        if (choosing) {
            // Next Puzzle and Use Puzzle come back, not Start, Next or the level menu; Use Puzzle
            // takes the focus, which leaves the two frames disabled.
            QVERIFY(enabled(w, "mOUse") && enabled(w, "mONew"));
            QVERIFY(!enabled(w, "mON") && !enabled(w, "mOPL"));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.Command5.data()));
            QVERIFY(!w.Frame3D1->isEnabled() && !w.Frame1->isEnabled());
        } else {
            QVERIFY(enabled(w, "mOS") && enabled(w, "mOPL"));
            QVERIFY(!enabled(w, "mOUse") && !enabled(w, "mONew"));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.Command4.data()));
            QVERIFY(w.Frame3D1->isEnabled() && w.Frame1->isEnabled());
        }
    }

    // The allowance panel lies over the right column: the Start/Next button under it takes neither
    // its access key nor Enter, in the idle state and after a puzzle has ended, at both display
    // sizes; OK then gives back the state the panel was opened from.
    void allowancePanelCoversStartNext_data()
    {
        QTest::addColumn<bool>("ended");
        QTest::addColumn<bool>("smallerDisplay");
        for (const bool smaller : {true, false}) {
            const char *display = smaller ? ", smaller display" : ", full display";
            QTest::newRow(qPrintable(QStringLiteral("idle, Alt+S") + display)) << false << smaller;
            QTest::newRow(qPrintable(QStringLiteral("a puzzle given up, Alt+N") + display)) << true << smaller;
        }
    }
    void allowancePanelCoversStartNext()
    {
        QFETCH(bool, ended);
        QFETCH(bool, smallerDisplay);
        ProgramFixture fx;
        Form25 &w = open(fx, smallerDisplay);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        if (ended) {
            play(w);
            fx.services.dialogs.answers = {svc::AnswerYes};
            w.mOEnd_Click();
            settle();
        }
        const QString caption = w.Command1->text();
        QVERIFY(w.Command1->isEnabled());
        w.Command4->click(); // Word Help Op
        settle();
        QVERIFY(!w.Panel3D23->isHidden());
        QTest::keyClick(QApplication::focusWidget(), ended ? Qt::Key_N : Qt::Key_S, Qt::AltModifier);
        QTest::qWait(250); // an access key presses its button a moment later
        w.setFocus();
        QTest::keyClick(&w, Qt::Key_Return); // from no button: the default button, Start/Next
        settle();
        QVERIFY2(w.Panel3D16->isHidden(), "a puzzle was drawn under the panel");
        QCOMPARE(w.Command1->text(), caption);
        QCOMPARE(Z.ScratchText1, QString());
        w.Command7_Click(); // OK
        settle();
        QVERIFY(w.Panel3D23->isHidden());
        QVERIFY(w.Command1->isEnabled() && w.Frame3D1->isEnabled() && w.Frame1->isEnabled());
        QVERIFY(!w.Command3->isEnabled());
    }

    // The subject menu works at any time; the puzzle on show stays, the next draw takes the new
    // subject.
    void subjectChangeDuringPlay()
    {
        ProgramFixture fx;
        QVERIFY(fx.copyAllFromBuild({QStringLiteral("Cwpg*.Fil")}) == 40);
        Form25 &w = open(fx);
        play(w);
        const QString pattern = w.puzzle.pattern;
        const int items = w.List1->count() + w.List2->count();
        w.menus.action(QStringLiteral("mOPG"))->trigger();
        QCOMPARE(w.PuzzleSubject, 0);
        QVERIFY(w.menus.isChecked(QStringLiteral("mOPG")) && !w.menus.isChecked(QStringLiteral("mOPO")));
        QCOMPARE(w.puzzle.pattern, pattern);
        QCOMPARE(w.List1->count() + w.List2->count(), items);
        QCOMPARE(w.PlayState, 0);
        w.mOEnd_Click();
        settle();
        w.Command1_Click();
        QVERIFY(w.PuzzleFileName.startsWith(QStringLiteral("Cwpge")));
        QVERIFY(w.puzzle.pattern != pattern);
    }

    // The focus moving to Exit releases a selected Down word; an Across word stays lit.
    void exitFocusReleasesDownWord()
    {
        ProgramFixture fx;
        Form25 &w = open(fx);
        play(w);
        w.List1->setFocus();
        settle();
        QTest::keyClick(w.List1, Qt::Key_Tab); // the first Down clue
        settle();
        QCOMPARE(w.SelectedList, 2);
        const QList<int> down = w.puzzle.cellsOf(Direction::Down, 0);
        QCOMPARE(w.board.cell(down.last()).back, rt::QBColor(11));
        w.Command2->setFocus();
        settle();
        QCOMPARE(w.infoText(), QStringLiteral("Exit Button"));
        QCOMPARE(w.SelectedList, 0);
        QVERIFY(!w.List2->item(0)->isSelected());
        for (int i = 0; i <= w.LastCellIndex; ++i)
            QVERIFY(w.board.cell(i).back != rt::QBColor(11));
        QVERIFY(!w.Command4->isEnabled() && !enabled(w, "mOWH"));
        QCOMPARE(w.DownListIndex, 1111);

        // Back to the Across list (its first clue, as the marker says), then to Exit: still lit.
        w.List1->setFocus();
        settle();
        QCOMPARE(w.SelectedList, 1);
        w.Command2->setFocus();
        settle();
        QCOMPARE(w.SelectedList, 1);
        QCOMPARE(w.board.cell(w.puzzle.cellsOf(Direction::Across, 0).first()).back, rt::QBColor(11));
    }

    // Shift+Down and Shift+Up in the entry box move along the clue list, and only move the focus
    // at its ends; committing the last Across word moves to the first Down clue.
    void movingAlongTheLists()
    {
        ProgramFixture fx;
        Form25 &w = open(fx);
        play(w);
        QCOMPARE(w.SelectedEntry, 1);
        QTest::keyClick(w.Command3D1, Qt::Key_Up, Qt::ShiftModifier); // on the first clue
        settle();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.List1.data()));
        QCOMPARE(w.SelectedEntry, 1);
        QTest::keyClick(w.Command3D1, Qt::Key_Down, Qt::ShiftModifier);
        settle();
        QCOMPARE(w.SelectedEntry, 2);
        QTest::keyClick(w.Command3D1, Qt::Key_Up, Qt::ShiftModifier);
        settle();
        QCOMPARE(w.SelectedEntry, 1);
        // A plain Down arrow is no clue move.
        QTest::keyClick(w.Command3D1, Qt::Key_Down);
        settle();
        QCOMPARE(w.SelectedEntry, 1);

        const int last = int(w.List1->count()) - 1;
        w.List1->setCurrentRow(last);
        w.List1->item(last)->setSelected(true);
        settle();
        QTest::keyClick(w.Command3D1, Qt::Key_Down, Qt::ShiftModifier); // on the last clue
        settle();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.List1.data()));
        QCOMPARE(w.SelectedEntry, last + 1);
        QCOMPARE(w.SelectedList, 1);

        QTest::keyClicks(w.Command3D1, w.puzzle.across.last().word);
        QTest::keyClick(w.Command3D1, Qt::Key_Return);
        settle();
        QCOMPARE(w.board.readBack(w.puzzle.cellsOf(Direction::Across, last)), w.puzzle.across.last().word);
        QCOMPARE(w.SelectedList, 2);
        QCOMPARE(w.SelectedEntry, 1);
        QCOMPARE(w.List2->currentRow(), 0);
    }

    // Word help on a Down clue: No leaves the selection one Down clue on; Yes writes the word and
    // leaves it two on (the commit moves one, the sent Down arrow another).
    void wordHelpOnDownClue_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("entryAfter");
        QTest::addColumn<int>("helpsLeft");
        QTest::newRow("No") << int(svc::AnswerNo) << 2 << 3;
        QTest::newRow("Yes") << int(svc::AnswerYes) << 3 << 2;
    }
    void wordHelpOnDownClue()
    {
        QFETCH(int, answer);
        QFETCH(int, entryAfter);
        QFETCH(int, helpsLeft);
        ProgramFixture fx;
        Form25 &w = open(fx);
        play(w);
        w.List1->setFocus();
        settle();
        QTest::keyClick(w.List1, Qt::Key_Tab);
        settle();
        QCOMPARE(w.SelectedList, 2);
        QCOMPARE(w.SelectedEntry, 1);
        fx.services.dialogs.answers = {answer};
        w.Command4->click();
        settle();
        QCOMPARE(fx.services.dialogs.messages.last().text,
                 QStringLiteral("Are you sure you really\rwant to see this word?\rYou have 3 Helps left!"));
        QCOMPARE(fx.services.dialogs.messages.last().style & 0xF00, 256); // No is the default
        QCOMPARE(w.SelectedList, 2);
        QCOMPARE(w.SelectedEntry, entryAfter);
        QCOMPARE(w.List2->currentRow(), entryAfter - 1);
        QCOMPARE(w.WordHelpsLeft, helpsLeft);
        const QString first = w.board.readBack(w.puzzle.cellsOf(Direction::Down, 0));
        QCOMPARE(first, answer == svc::AnswerYes ? w.puzzle.down.first().word : QString());
        QCOMPARE(w.StatusBar1->panelText(1), QStringLiteral("Crossword Puzzles"));
    }

    // An unsolved check with a word selected: the result lines go when the word's clue list gets
    // the focus back at the end of the check, also when the check was chosen from the menu or the
    // side toolbar while the list kept the focus.
    void resultLinesGoWhenTheListTakesTheFocusBack_data()
    {
        QTest::addColumn<int>("list");    // 1 Across, 2 Down
        QTest::addColumn<QString>("how"); // the button, the menu item, the side toolbar's button
        for (int list : {1, 2})
            for (const char *how : {"button", "menu", "side toolbar"})
                QTest::addRow("%s, %s", list == 1 ? "Across" : "Down", how) << list << QString::fromLatin1(how);
    }
    void resultLinesGoWhenTheListTakesTheFocusBack()
    {
        QFETCH(int, list);
        QFETCH(QString, how);
        ProgramFixture fx;
        Form25 &w = open(fx);
        play(w);
        QListWidget *clues = list == 1 ? w.List1 : w.List2;
        // The second clue, clicked: its list has the focus.
        QTest::mouseClick(clues->viewport(), Qt::LeftButton, {}, clues->visualItemRect(clues->item(1)).center());
        settle();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(clues));
        QCOMPARE(w.SelectedList, list);
        QCOMPARE(w.SelectedEntry, 2);
        if (how == QLatin1String("button"))
            QTest::mouseClick(w.Command3, Qt::LeftButton);
        else if (how == QLatin1String("menu"))
            w.menus.action(QStringLiteral("mOChk"))->trigger();
        else
            w.Toolbar2->buttonAction(1)->trigger();
        settle();
        QCOMPARE(w.BlankCount, w.puzzle.wordTotal());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(clues));
        QVERIFY(w.Panel3D19->isHidden() && w.Panel3D20->isHidden() && w.Panel3D21->isHidden());
        QCOMPARE(w.CheckState, 1);
        QCOMPARE(w.SelectedList, list);
        // The Down list moves on by one clue, the Across list stays.
        QCOMPARE(w.SelectedEntry, list == 1 ? 2 : 3);
    }

    // The Options menu as it opens: its items in their groups, a separator between each two.
    void optionsMenuGroups()
    {
        ProgramFixture fx;
        Form25 &w = open(fx);
        QMenu *options = w.menus.menu(QStringLiteral("mO"));
        QVERIFY(options);
        options->popup(w.mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(options));
        QStringList shown;
        for (QAction *a : options->actions())
            if (!options->actionGeometry(a).isEmpty())
                shown << (a->isSeparator() ? QStringLiteral("-") : a->text());
        options->hide();
        QCOMPARE(shown, (QStringList{"&Puzzle Subjects", "-", "Puzzle &Level", "-", "&Check", "&Word Help Option", "-",
                                     "&Use Puzzle", "&Next Puzzle", "-", "&Start", "&View Puzzle Words", "-", "E&xit"}));
    }

    // The cells as the layout gives them from the board frame, at either display and level. In
    // the smaller display the frame has its design size. At full screen the window scales the
    // frame more in height than in width, and the cells follow the frame as it is: Level 2 takes
    // its cells' width from the frame's width and their height from its height, so they grow
    // taller than designed; Level 1's square cells take both from the frame's width. Either
    // board is centred.
    void gridFollowsItsFrame_data()
    {
        QTest::addColumn<bool>("smaller");
        QTest::addColumn<int>("level"); // 0 Level 1, 1 Level 2
        for (bool smaller : {true, false})
            for (int level : {0, 1})
                QTest::addRow("%s, Level %d", smaller ? "smaller display" : "full screen", level + 1) << smaller << level;
    }
    void gridFollowsItsFrame()
    {
        QFETCH(bool, smaller);
        QFETCH(int, level);
        ProgramFixture fx;
        Form25 &w = open(fx, smaller);
        QCOMPARE(w.elastic.isEnabled(), !smaller);
        if (!smaller) // the full screen of 1280 by 1024 pixels, which this platform does not have
            w.resize(1280, 990);
        if (level == 1) {
            w.Option3D2[1]->setChecked(true);
            w.Option3D2_Click(1);
        }
        settle();
        // The frame in twips, as the window's scaling sized it.
        const QSize framePx = w.Board1->size();
        const QSizeF frame(framePx.width() * 15.0, framePx.height() * 15.0);
        if (smaller)
            QCOMPARE(framePx, QSize(489, 293));
        else
            QVERIFY(frame.height() / 4399 > frame.width() / 7335 + 0.2);
        const int columns = level == 1 ? 18 : 13;
        const double cellW = (frame.width() - 300) / columns; // twips
        const double cellH = level == 1 ? (frame.height() - 400) / 8 : cellW;
        const QRect first = w.Board1->cellRectPx(0);
        const QRect second = w.Board1->cellRectPx(columns + 1); // a row down, a column on
        const QRect last = w.Board1->cellRectPx(8 * columns - 1);
        const QString cells = QStringLiteral("cell %1 x %2 px, %3 x %4 by the layout")
                                  .arg(first.width()).arg(first.height()).arg(cellW / 15).arg(cellH / 15);
        QVERIFY2(qAbs(first.width() - cellW / 15) <= 1 && qAbs(first.height() - cellH / 15) <= 1, qPrintable(cells));
        // The cells' steps, each 15 twips short of a cell.
        const QString steps = QStringLiteral("steps %1 x %2 px, %3 x %4 by the layout")
                                  .arg(second.left() - first.left()).arg(second.top() - first.top())
                                  .arg((cellW - 15) / 15).arg((cellH - 15) / 15);
        QVERIFY2(qAbs(second.left() - first.left() - (cellW - 15) / 15) <= 1
                     && qAbs(second.top() - first.top() - (cellH - 15) / 15) <= 1,
                 qPrintable(steps));
        // The board: as many steps as the level has columns and rows, centred in the frame.
        const QRectF shown(first.topLeft(), last.bottomRight());
        QVERIFY2(qAbs(shown.width() - columns * (cellW - 15) / 15) <= 3 && qAbs(shown.height() - 8 * (cellH - 15) / 15) <= 3,
                 qPrintable(QStringLiteral("board %1 x %2 px").arg(shown.width()).arg(shown.height())));
        const double left = shown.left(), right = framePx.width() - shown.right();
        const double top = shown.top(), bottom = framePx.height() - shown.bottom();
        QVERIFY2(qAbs(left - right) <= 2 && qAbs(top - bottom) <= 2,
                 qPrintable(QStringLiteral("margins %1 %2 %3 %4").arg(left).arg(top).arg(right).arg(bottom)));
    }

    // A right-click on a clue list opens the Options pop-up and does nothing else, in every state
    // of the flow: no warning, no clue selected or lit, the focus where it was. The click comes
    // from the window system, as the user's does.
    void rightClickOnClueLists_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("list"); // 1 Across, 2 Down
        for (const char *state : {"idle", "choosing", "playing", "solved", "given up"})
            for (int list : {1, 2})
                QTest::addRow("%s, %s", state, list == 1 ? "Across" : "Down") << QString::fromLatin1(state) << list;
    }
    void rightClickOnClueLists()
    {
        QFETCH(QString, state);
        QFETCH(int, list);
        ProgramFixture fx;
        Form25 &w = open(fx);
        if (state == QLatin1String("choosing")) {
            w.Command1_Click();
        } else if (state == QLatin1String("playing")) {
            play(w);
        } else if (state == QLatin1String("solved")) {
            play(w);
            typeAll(w);
            w.Command3_Click();
        } else if (state == QLatin1String("given up")) {
            play(w);
            fx.services.dialogs.answers = {svc::AnswerYes};
            w.mOEnd_Click();
        }
        settle();
        QListWidget *clues = list == 1 ? w.List1 : w.List2;
        QCOMPARE(clues->count() > 0, state != QLatin1String("idle"));
        // On the second clue, or where it would stand in an empty list.
        const QPoint at = clues->count() > 1 ? clues->visualItemRect(clues->item(1)).center()
                                            : QPoint(clues->viewport()->width() / 2, 10);

        struct Seen {
            QWidget *focus;
            QList<int> across, down;
            QList<rt::ColorNum> backs;
            qint16 selectedList, selectedEntry, activeList, playState;
            bool operator==(const Seen &) const = default;
        };
        auto rows = [](QListWidget *l) {
            QList<int> r;
            for (QListWidgetItem *item : l->selectedItems())
                r << l->row(item);
            return r;
        };
        auto seen = [&] {
            // The window's own focus: the menu, once closed, leaves the window to be activated
            // again by the window system.
            Seen s{w.focusWidget(), rows(w.List1), rows(w.List2), {},
                   w.SelectedList, w.SelectedEntry, w.ActiveList, w.PlayState};
            for (int i = 0; i < CellCount; ++i)
                s.backs << w.board.cell(i).back;
            return s;
        };
        const Seen before = seen();
        const qsizetype messages = fx.services.dialogs.messages.size();
        const int beeps = fx.services.sound.beeps;

        QMenu *options = w.menus.menu(QStringLiteral("mO"));
        int popups = 0;
        const QMetaObject::Connection counting = connect(options, &QMenu::aboutToShow, options, [&] {
            ++popups;
            QTimer::singleShot(0, options, [options] { options->close(); });
        });
        QTest::mouseClick(w.windowHandle(), Qt::RightButton, {}, clues->viewport()->mapTo(&w, at));
        settle();
        disconnect(counting);

        QCOMPARE(popups, 1);
        QCOMPARE(fx.services.dialogs.messages.size(), messages);
        QCOMPARE(fx.services.sound.beeps, beeps);
        const Seen after = seen();
        QCOMPARE(after.focus, before.focus);
        QCOMPARE(after.across, before.across);
        QCOMPARE(after.down, before.down);
        QVERIFY(after == before);
    }

    // A new puzzle's clue lists start at their first clue, wherever the last puzzle's lists
    // were scrolled to.
    void newPuzzleListsStartAtTheTop()
    {
        ProgramFixture fx;
        Form25 &w = open(fx);
        w.Option3D2[1]->setChecked(true);
        w.Option3D2_Click(1);
        fx.services.random.script = {0.75f, 0.75f, 0.72f}; // puzzle 16 (22 Down clues), then 15
        w.Command1_Click();
        settle();
        QCOMPARE(w.PuzzleNumber, 16);
        for (QListWidget *list : {w.List1.data(), w.List2.data()}) {
            list->scrollToBottom();
            settle();
        }
        QVERIFY(w.List2->verticalScrollBar()->value() > 0);
        w.Command6_Click(); // Next Puzzle
        settle();
        QCOMPARE(w.PuzzleNumber, 15);
        QVERIFY(w.List2->verticalScrollBar()->maximum() > 0); // a list that does scroll
        for (QListWidget *list : {w.List1.data(), w.List2.data()}) {
            QCOMPARE(list->verticalScrollBar()->value(), 0);
            QCOMPARE(list->indexAt(QPoint(2, 2)).row(), 0);
        }
    }

    // The check of a grid with a wrong word plays the wrong-answer sound; a solved one the
    // correct-answer sound; a grid of blank words none.
    void checkSounds_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QStringList>("sounds");
        QTest::addColumn<QList<int>>("waits");
        QTest::newRow("solved") << "solved" << QStringList{QStringLiteral("play:Right.wav")} << QList<int>{1, 2, 1};
        QTest::newRow("one wrong") << "wrong" << QStringList{QStringLiteral("play:Wrong.wav")} << QList<int>{2, 2};
        QTest::newRow("blank") << "blank" << QStringList{} << QList<int>{2, 2};
    }
    void checkSounds()
    {
        QFETCH(QString, grid);
        QFETCH(QStringList, sounds);
        QFETCH(QList<int>, waits);
        ProgramFixture fx;
        Form25 &w = open(fx);
        Z.CorrectSound = QStringLiteral("Right.wav");
        Z.IncorrectSound = QStringLiteral("Wrong.wav");
        play(w);
        if (grid != QLatin1String("blank"))
            typeAll(w, grid == QLatin1String("wrong"));
        fx.services.sound.events.clear();
        fx.services.waits.calls.clear();
        w.Command3_Click();
        QCOMPARE(fx.services.sound.events, sounds);
        QCOMPARE(fx.services.waits.calls, waits);
        if (grid == QLatin1String("wrong")) {
            QVERIFY(w.WrongCount >= 1);
            QCOMPARE(w.BlankCount, 0);
            QCOMPARE(w.Panel3D20->caption(), QStringLiteral("Wrong = %1").arg(w.WrongCount));
            QCOMPARE(w.Panel3D20->foreColor(), rt::QBColor(12));
            QCOMPARE(w.PlayState, 0);
            QVERIFY(w.Command3->isEnabled());
        }
    }

    // The information panel's caption size after a check: 14 on the full screen, back to its
    // size before the check on the smaller display.
    void checkCaptionSize_data()
    {
        QTest::addColumn<int>("displayMode");
        QTest::addColumn<double>("after");
        QTest::newRow("full screen") << 0 << 14.0;
        QTest::newRow("smaller display") << 9 << 11.0;
    }
    void checkCaptionSize()
    {
        QFETCH(int, displayMode);
        QFETCH(double, after);
        ProgramFixture fx;
        // Opened in the display named: the full screen's larger caption is designed for the
        // window grown to the screen, where it fits.
        Form25 &w = open(fx, displayMode == 9);
        QCOMPARE(Z.DisplayMode, qint16(displayMode));
        if (displayMode == 0) {
            w.resize(1280, 984); // the screen's size, which this platform does not give it
            settle();
        }
        play(w);
        if (displayMode == 9)
            QCOMPARE(w.Panel3D12->font().pointSizeF(), 11.0);
        double during = 0;
        fx.services.waits.onWait = [&](int) {
            if (during == 0)
                during = w.Panel3D12->font().pointSizeF();
        };
        w.Command3_Click();
        QCOMPARE(during, displayMode == 0 ? 14.0 : 11.0);
        QCOMPARE(w.Panel3D12->font().pointSizeF(), after);
        QCOMPARE(w.Panel3D12->foreColor(), rt::QBColor(1));
    }

    // The give-up on a solved grid shows the solved display of its check and asks nothing; answered
    // No it gives the focus back to the Down list when that was the active one.
    void giveUpAsksOnlyWhenUnsolved()
    {
        ProgramFixture fx;
        Form25 &w = open(fx);
        play(w);
        typeAll(w);
        fx.services.dialogs.messages.clear();
        w.mOEnd_Click();
        QCOMPARE(fx.services.dialogs.messages.size(), 0);
        QCOMPARE(w.CorrectCount, w.puzzle.wordTotal());
        QCOMPARE(w.PlayState, 1);
        QVERIFY(w.Command1->isEnabled() && !enabled(w, "mOEnd"));

        w.Command1_Click();
        w.Command5_Click();
        settle();
        w.List1->setFocus();
        settle();
        QTest::keyClick(w.List1, Qt::Key_Tab);
        settle();
        QCOMPARE(w.ActiveList, 2);
        fx.services.dialogs.answers = {svc::AnswerNo};
        w.mOEnd_Click();
        settle();
        QCOMPARE(fx.services.dialogs.messages.last().title, QStringLiteral("View Puzzle Words"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.List2.data()));
        QCOMPARE(w.ActiveList, 2);
        QCOMPARE(w.PlayState, 0);
        // The check's colours stay: every letter cell of a blank word light magenta, but the lit one.
        int magenta = 0;
        for (int i = 0; i <= w.LastCellIndex; ++i)
            magenta += w.board.cell(i).back == rt::QBColor(13);
        QVERIFY(magenta > 0);
    }

    // The choice panel's text, and Exit Activity, which closes the window from the choice.
    void choicePanelAndExitActivity()
    {
        ProgramFixture fx;
        Form25 &w = open(fx);
        QCOMPARE(w.Panel3D16->caption(),
                 QStringLiteral("\r\rThere are several\rdiferent puzzles available\rfor the Subject and\r"
                                "Level currently selected.\rPlease select the\rAppropriate Command\rButton Below\rto Continue."));
        w.Command1_Click();
        QCOMPARE(Z.ScratchText1, QStringLiteral("S"));
        QTest::mouseClick(w.Command11, Qt::LeftButton);
        settle();
        QVERIFY(!w.isLoaded());
        QCOMPARE(Z.ScratchText1, QString());
        QVERIFY(Startfrm::instance().isVisible());
    }

    // Esc closes the window in every state, also where the choice or the allowance panel stands
    // over Exit: the keys typed before it, as a user of the keyboard reaches each state.
    void escClosesInEveryState_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("over"); // the panel over Exit as Esc comes
        QTest::newRow("idle") << QStringList{} << "";
        QTest::newRow("choosing") << QStringList{"Alt+S"} << "Panel3D16";
        QTest::newRow("choosing, Next Puzzle") << QStringList{"Alt+S", "Alt+N"} << "Panel3D16";
        QTest::newRow("choosing, Next Puzzle by Tab and Enter") << QStringList{"Alt+S", "Tab", "Return"} << "Panel3D16";
        QTest::newRow("allowance from idle") << QStringList{"Alt+W"} << "Panel3D23";
        QTest::newRow("allowance from the choice") << QStringList{"Alt+S", "Alt+W"} << "Panel3D23";
        QTest::newRow("playing") << QStringList{"Alt+S", "Alt+U"} << "";
    }
    void escClosesInEveryState()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, over);
        ProgramFixture fx;
        Form25 &w = open(fx);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const QList<QAbstractButton *> buttons = w.findChildren<QAbstractButton *>();
        auto type = [&](const QKeySequence &key) {
            QTest::keyClick(QApplication::focusWidget(), key[0].key(), key[0].keyboardModifiers());
            // A button pressed by its access key shows itself down a moment and is clicked as it
            // comes up.
            QTRY_VERIFY(std::none_of(buttons.cbegin(), buttons.cend(), [](const QAbstractButton *b) { return b->isDown(); }));
            settle();
        };
        for (const QString &key : keys)
            type(QKeySequence(key));
        QVERIFY(w.isLoaded());
        QCOMPARE(QString::fromLatin1(w.Panel3D23->isVisible() ? "Panel3D23" : w.Panel3D16->isVisible() ? "Panel3D16" : ""),
                 over);
        QCOMPARE(w.PlayState, keys.contains(QStringLiteral("Alt+U")) ? 0 : 1);
        type(QKeySequence(Qt::Key_Escape));
        QVERIFY2(!w.isLoaded(), "Esc left the window open");
        QVERIFY(Startfrm::instance().isVisible());
    }

    // After a new puzzle no cell holds a letter, the black cells are dark grey, the numbered cells
    // count 1, 2, 3 ... in reading order, and at Level 1 the cells past the grid stay blank; the
    // board answers no click below its eighth row.
    void newPuzzleCells_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("Level 1") << 0;
        QTest::newRow("Level 2") << 1;
    }
    void newPuzzleCells()
    {
        QFETCH(int, level);
        ProgramFixture fx;
        Form25 &w = open(fx);
        if (level == 1)
            w.menus.action(QStringLiteral("mOPL2"))->trigger();
        w.Command1_Click();
        QCOMPARE(w.LastCellIndex, level == 1 ? 143 : 103);
        int running = 0;
        for (int i = 0; i < CellCount; ++i) {
            const Cell &c = w.board.cell(i);
            QVERIFY(c.letter.isEmpty());
            if (i > w.LastCellIndex) {
                QVERIFY(c.number.isEmpty());
                QCOMPARE(c.back, rt::QBColor(15));
                continue;
            }
            const QChar p = w.puzzle.pattern.at(i);
            QCOMPARE(c.back, p == QLatin1Char('*') ? BlackCell : rt::QBColor(15));
            QCOMPARE(c.number, p == QLatin1Char('1') ? QString::number(++running) : QString());
        }
        const QRect lastCell = w.Board1->cellRectPx(w.LastCellIndex);
        QCOMPARE(w.Board1->cellAt(lastCell.center()), int(w.LastCellIndex));
        QCOMPARE(w.Board1->cellAt(lastCell.center() + QPoint(0, lastCell.height())), -1);
    }

    // A use of the grid, a clue list or the empty entry box while no puzzle is in play warns
    // once, with one beep, and sends the focus where the warning says. The click comes from the
    // window system, as the user's does.
    void warnsOncePerUse_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("use");
        QTest::addColumn<QString>("focus"); // where the warning sends it
        QTest::newRow("choosing, Across item") << "choosing" << "Across item" << "Command5";
        QTest::newRow("choosing, Down item") << "choosing" << "Down item" << "Command5";
        QTest::newRow("choosing, grid cell") << "choosing" << "grid cell" << "Command5";
        QTest::newRow("solved, Across item") << "solved" << "Across item" << "Command1";
        QTest::newRow("solved, empty entry box") << "solved" << "entry box" << "Command1";
        QTest::newRow("solved, grid cell") << "solved" << "grid cell" << "Command1";
    }
    void warnsOncePerUse()
    {
        QFETCH(QString, state);
        QFETCH(QString, use);
        QFETCH(QString, focus);
        ProgramFixture fx;
        Form25 &w = open(fx);
        if (state == QLatin1String("choosing")) {
            w.Command1_Click();
        } else {
            play(w);
            typeAll(w);
            w.Command3_Click();
        }
        settle();
        QCOMPARE(w.PlayState, 1);
        QWidget *target = nullptr;
        QPoint at;
        if (use == QLatin1String("grid cell")) {
            target = w.Board1;
            at = w.Board1->cellRectPx(w.LastCellIndex / 2).center();
        } else if (use == QLatin1String("entry box")) {
            target = w.Command3D1;
            QVERIFY(w.Command3D1->isVisible() && w.Command3D1->text().isEmpty());
            at = w.Command3D1->rect().center();
        } else {
            QListWidget *clues = use == QLatin1String("Across item") ? w.List1 : w.List2;
            target = clues->viewport();
            at = clues->visualItemRect(clues->item(1)).center();
        }
        QCOMPARE(w.childAt(target->mapTo(&w, at)), target);
        const qsizetype messages = fx.services.dialogs.messages.size();
        const int beeps = fx.services.sound.beeps;
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, target->mapTo(&w, at));
        settle();
        QCOMPARE(fx.services.dialogs.messages.size() - messages, 1);
        QCOMPARE(fx.services.dialogs.messages.last().title, QStringLiteral("Cross Word Activity"));
        QCOMPARE(fx.services.sound.beeps - beeps, 1);
        QCOMPARE(w.focusWidget() ? w.focusWidget()->objectName() : QString(), focus);
        QCOMPARE(w.PlayState, 1);
    }

    // As a user of the keyboard plays: Enter on the focused Use Puzzle takes the puzzle into play;
    // Enter in the Word Help and View Puzzle Words questions answers their default, No.
    void enterKeys()
    {
        ProgramFixture fx;
        Form25 &w = open(fx);
        w.Command1_Click();
        settle();
        QCOMPARE(w.focusWidget(), static_cast<QWidget *>(w.Command5.data()));
        QTest::keyClick(w.focusWidget(), Qt::Key_Return);
        settle();
        QCOMPARE(w.PlayState, 0);
        QVERIFY(w.Command3->isEnabled());
        const int helps = w.WordHelpsLeft;
        QVERIFY(helps > 0);
        const QList<int> firstWord = w.puzzle.cellsOf(Direction::Across, 0);
        const QString shown = w.board.readBack(firstWord);
        fake::RealMessageBoxes real({Qt::Key_Return, Qt::Key_Return});
        w.Command4->click();
        settle();
        QCOMPARE(w.WordHelpsLeft, helps);
        QCOMPARE(w.board.readBack(firstWord), shown);
        w.menus.action(QStringLiteral("mOEnd"))->trigger();
        settle();
        QCOMPARE(real.titles, (QStringList{"Word Help", "View Puzzle Words"}));
        QCOMPARE(real.answers, (QList<int>{svc::AnswerNo, svc::AnswerNo}));
        QCOMPARE(w.PlayState, 0);
        QCOMPARE(w.board.readBack(firstWord), shown);
    }

    // A puzzle left in play after a word help, a check and a letter typed: the window shown
    // again has no puzzle, entry, check or helps of it.
    void reopenedWindowKeepsNothingOfThePuzzle()
    {
        ProgramFixture fx;
        Form25 &w = open(fx);
        play(w);
        fx.services.dialogs.answers = {svc::AnswerYes};
        w.Command4->click();
        settle();
        w.Command3_Click();
        settle();
        QTest::keyClick(w.Command3D1, Qt::Key_K);
        QVERIFY(w.PlayState == 0 && w.PuzzleNumber > 0 && w.puzzle.wordTotal() > 0);
        QVERIFY(w.WordHelpsLeft == 2 && w.SelectedList == 1 && w.SelectedEntry == 2 && w.CheckState == 1);
        QVERIFY(w.CorrectCount == 1 && w.BlankCount > 0 && w.TypedWord == QLatin1String("K"));
        w.unload();
        w.showForm();
        settle();
        QCOMPARE(w.PlayState, 1);
        QCOMPARE(w.PuzzleNumber, 0);
        QCOMPARE(w.puzzle.wordTotal(), 0);
        QCOMPARE(w.WordHelpsLeft, 0);
        QCOMPARE(w.SelectedList, 0);
        QCOMPARE(w.SelectedEntry, 0);
        QCOMPARE(w.CheckState, 0);
        QCOMPARE(w.CorrectCount + w.WrongCount + w.BlankCount, 0);
        QVERIFY(w.TypedWord.isEmpty());
        QCOMPARE(w.TypedLength, 0);
        QVERIFY(w.lastCheck.correctGauge.isEmpty());
    }
};


QTEST_MAIN(CrosswordWindowTest)
#include "crossword_window_test.moc"
