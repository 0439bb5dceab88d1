// The rules of the crossword without its window: the validator, the draw without repeats, the
// check's sorting and colours, committing, lighting, the choice at a numbered cell, typing and
// the entry box's width.
#include "activities/crossword/crossword_board.h"
#include "activities/crossword/crossword_draw.h"
#include "activities/crossword/crossword_puzzle.h"
#include "activities/crossword/crossword_views.h"

#include <QtTest>

using namespace crossword;

namespace {

// A small Level 1 puzzle:
//   row 0: C A T . . .        1 CAT across from cell 0, 1 COW down from cell 0,
//   row 1: O . O . . .        2 TOE down from cell 2,
//   row 2: W . E A R          3 EAR across from cell 28 (row 2, column 2).
Puzzle smallPuzzle()
{
    Puzzle p;
    p.level = 0;
    QString pattern(104, QLatin1Char('*'));
    auto put = [&](int cell, QChar c) { pattern[cell] = c; };
    put(0, u'1'); put(1, u' '); put(2, u'1');
    put(13, u' '); put(15, u' ');
    put(26, u' '); put(28, u'1'); put(29, u' '); put(30, u' ');
    p.pattern = pattern;
    p.down = {{QStringLiteral("  1"), QStringLiteral("COW"), QStringLiteral("FARM ANIMAL"), QStringLiteral("0")},
              {QStringLiteral("  2"), QStringLiteral("TOE"), QStringLiteral("ON A FOOT"), QStringLiteral("2")}};
    p.across = {{QStringLiteral("  1"), QStringLiteral("CAT"), QStringLiteral("PET"), QStringLiteral("0")},
                {QStringLiteral("  3"), QStringLiteral("EAR"), QStringLiteral("FOR HEARING"), QStringLiteral("28")}};
    return p;
}

void type(Board &b, const Puzzle &p, Direction d, int entry, const QString &w) { b.commit(p, d, entry, w, false); }

rt::ColorNum qb(int n) { return rt::QBColor(n); }

} // namespace

class CrosswordRulesTest : public QObject {
    Q_OBJECT
private slots:
    void validatorAcceptsSoundPuzzle()
    {
        QVERIFY2(validate(smallPuzzle()).isEmpty(), qPrintable(validate(smallPuzzle()).join('\n')));
    }

    void validatorFindsFaults_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pattern size") << 0 << "pattern has";
        QTest::newRow("crossing disagrees") << 1 << "crossing";
        QTest::newRow("across run not an entry") << 2 << "no Across entry";
        QTest::newRow("number differs from cell") << 3 << "numbered";
        QTest::newRow("word shorter than its run") << 4 << "letters in a run";
        QTest::newRow("too many Across entries") << 5 << "Across entries";
        QTest::newRow("start not a numbered cell") << 6 << "numbered cell";
        QTest::newRow("letter cell in no word") << 7 << "in no word";
        // A run at the start of a row is a run even when the row above ends in a letter.
        QTest::newRow("run from the first column not an entry") << 8 << "the run from cell 13 is no Across entry";
    }
    void validatorFindsFaults()
    {
        QFETCH(int, fault);
        QFETCH(QString, expected);
        Puzzle p = smallPuzzle();
        switch (fault) {
        case 0: p.pattern.chop(1); break;
        case 1: p.down[1].word = QStringLiteral("TOA"); break;
        case 2: p.across.removeLast(); break;
        case 3: p.across[1].number = QStringLiteral("  4"); break;
        case 4: p.across[0].word = QStringLiteral("CA"); break;
        case 5:
            for (int i = 0; i < 19; ++i)
                p.across.append(p.across.last());
            break;
        case 6: p.down[1].start = QStringLiteral("15"); break;
        case 7: p.pattern[40] = QLatin1Char(' '); break;
        case 8:
            p.pattern[12] = QLatin1Char('1'); // a Down word AB in the last column of rows 0 and 1
            p.pattern[25] = QLatin1Char(' ');
            p.pattern[14] = QLatin1Char(' '); // O of COW and this cell: a run of two in row 1
            p.down.insert(1, {QStringLiteral("  3"), QStringLiteral("AB"), QStringLiteral("LETTERS"), QStringLiteral("12")});
            break;
        }
        const QStringList problems = validate(p);
        QVERIFY2(problems.join('\n').contains(expected), qPrintable(problems.join('\n')));
    }

    void cellNumbersInReadingOrder()
    {
        const QList<int> n = cellNumbers(smallPuzzle().pattern);
        QCOMPARE(n.at(0), 1);
        QCOMPARE(n.at(2), 2);
        QCOMPARE(n.at(28), 3);
        QCOMPARE(n.at(1), 0);
        QCOMPARE(smallPuzzle().across.at(0).listItem(), QStringLiteral("  1 - PET"));
    }

    void twentyDrawsThenNotice()
    {
        DrawCycle cycle;
        int notices = 0;
        double r = 0.0;
        auto next = [&] { return r; }; // always the same number: the redraw must still end
        QSet<int> seen;
        for (int i = 0; i < 20; ++i)
            seen.insert(cycle.draw(AnySubject, 0, next, [&] { ++notices; }));
        QCOMPARE(seen.size(), 20);
        QCOMPARE(notices, 0);
        // Another subject and level keep their own cycles.
        QCOMPARE(cycle.draws(GospelRelated, 0), 0);
        cycle.draw(AnySubject, 1, next, [&] { ++notices; });
        QCOMPARE(notices, 0);
        cycle.draw(AnySubject, 0, next, [&] { ++notices; });
        QCOMPARE(notices, 1);
        QCOMPARE(cycle.draws(AnySubject, 0), 1);
    }

    void drawFollowsTheGenerator()
    {
        DrawCycle cycle;
        QList<double> values = {0.30, 0.30, 0.999, 0.0};
        auto next = [&] { return values.isEmpty() ? 0.5 : values.takeFirst(); };
        QCOMPARE(cycle.draw(GospelRelated, 0, next, {}), 7);  // Int(20 * 0.3 + 1)
        QCOMPARE(cycle.draw(GospelRelated, 0, next, {}), 20); // 7 is used: drawn again
        QCOMPARE(cycle.draw(GospelRelated, 0, next, {}), 1);
        QVERIFY(cycle.used(GospelRelated, 0, 7));
    }

    void checkSortsWords_data()
    {
        QTest::addColumn<QStringList>("typed"); // CAT, EAR, COW, TOE as typed ("" leaves it empty)
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("blank");
        QTest::newRow("all correct") << QStringList{"CAT", "EAR", "COW", "TOE"} << 4 << 0 << 0;
        QTest::newRow("empty grid") << QStringList{"", "", "", ""} << 0 << 0 << 4;
        // COW typed as CX with its last cell empty: blank, not wrong.
        QTest::newRow("one empty cell and a wrong letter") << QStringList{"CAT", "EAR", "CX", "TOE"} << 3 << 0 << 1;
        QTest::newRow("one wrong") << QStringList{"CAT", "EAR", "COW", "TIE"} << 3 << 1 << 0;
    }
    void checkSortsWords()
    {
        QFETCH(QStringList, typed);
        QFETCH(int, correct);
        QFETCH(int, wrong);
        QFETCH(int, blank);
        const Puzzle p = smallPuzzle();
        Board b;
        b.show(p);
        // Down first, then Across, so that the Across words stand as typed where they cross.
        type(b, p, Direction::Down, 0, typed[2]);
        type(b, p, Direction::Down, 1, typed[3]);
        type(b, p, Direction::Across, 0, typed[0]);
        type(b, p, Direction::Across, 1, typed[1]);
        const CheckResult r = b.check(p);
        QCOMPARE(r.correct, correct);
        QCOMPARE(r.wrong, wrong);
        QCOMPARE(r.blank, blank);
        QCOMPARE(r.solved(), wrong == 0 && blank == 0);
    }

    void checkColorsOfKinds()
    {
        const Puzzle p = smallPuzzle();
        Board b;
        b.show(p);
        b.highlight(p, Direction::Across, 0);
        type(b, p, Direction::Down, 0, QStringLiteral("COW"));
        type(b, p, Direction::Down, 1, QStringLiteral("TIE")); // wrong; its T is CAT's
        type(b, p, Direction::Across, 0, QStringLiteral("CAT"));
        type(b, p, Direction::Across, 1, QStringLiteral("E"));   // blank: two cells empty
        const CheckResult r = b.check(p);
        QCOMPARE(r.correct, 2); // CAT, COW
        QCOMPARE(r.wrong, 1);   // TIE
        QCOMPARE(r.blank, 1);   // EAR
        // The highlight is gone: every letter cell white but the empty ones of the blank word.
        QCOMPARE(b.cell(1).back, qb(15));
        QCOMPARE(b.cell(29).back, qb(13));
        QCOMPARE(b.cell(30).back, qb(13));
        QCOMPARE(b.cell(3).back, BlackCell);
        // The letter a correct Across word shares with a wrong Down word ends red.
        QCOMPARE(b.cell(2).fore, qb(12));
        QCOMPARE(b.cell(1).fore, qb(1));
        // E belongs to the blank EAR and the wrong TIE: red; a blank word's own letters magenta
        // unless a crossing word colours them.
        QCOMPARE(b.cell(28).fore, qb(12));
        QCOMPARE(r.blankGauge, QList<int>{25});
        QCOMPARE(r.correctGauge, (QList<int>{25, 50}));
        QCOMPARE(r.wrongGauge, QList<int>{25});
        QCOMPARE(*r.correctNumberColor, qb(0));
    }

    void correctWordLeavesRedLettersRed()
    {
        const Puzzle p = smallPuzzle();
        Board b;
        b.show(p);
        type(b, p, Direction::Down, 0, QStringLiteral("COW"));
        type(b, p, Direction::Across, 0, QStringLiteral("CUT")); // wrong, met before COW
        const CheckResult r = b.check(p);
        QCOMPARE(r.wrong, 1);
        QCOMPARE(b.cell(0).fore, qb(12));  // shared with the correct COW
        QCOMPARE(b.cell(13).fore, qb(1));
    }

    void blankWordLettersMagenta()
    {
        const Puzzle p = smallPuzzle();
        Board b;
        b.show(p);
        type(b, p, Direction::Across, 1, QStringLiteral("EA")); // EAR blank, TOE blank too
        b.check(p);
        QCOMPARE(b.cell(29).fore, qb(13));
        QCOMPARE(b.cell(30).back, qb(13));
    }

    void percentages_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("whole");
        QTest::addColumn<int>("percent");
        QTest::newRow("8 of 16") << 8 << 16 << 50;
        QTest::newRow("19 of 37") << 19 << 37 << 51;
        QTest::newRow("1 of 3") << 1 << 3 << 33;
        QTest::newRow("2 of 3") << 2 << 3 << 67;
    }
    void percentages()
    {
        QFETCH(int, part);
        QFETCH(int, whole);
        QFETCH(int, percent);
        // A puzzle of `whole` one-letter-apart words, `part` of them right.
        Puzzle p;
        p.level = 1;
        QString pattern(144, QLatin1Char('*'));
        int made = 0;
        for (int row = 0; row < 8 && made < whole; row += 2)
            for (int col = 0; col + 1 < 18 && made < whole; col += 3) {
                const int s = row * 18 + col;
                pattern[s] = QLatin1Char('1');
                pattern[s + 1] = QLatin1Char(' ');
                p.across.append({QString::number(made + 1), QStringLiteral("GO"), QStringLiteral("MOVE"), QString::number(s)});
                ++made;
            }
        for (int row = 1; made < whole; row += 2) {
            for (int col = 0; col + 1 < 18 && made < whole; col += 3) {
                const int s = row * 18 + col;
                pattern[s] = QLatin1Char('1');
                pattern[s + 1] = QLatin1Char(' ');
                p.across.append({QString::number(made + 1), QStringLiteral("GO"), QStringLiteral("MOVE"), QString::number(s)});
                ++made;
            }
        }
        p.pattern = pattern;
        Board b;
        b.show(p);
        for (int i = 0; i < whole; ++i)
            b.commit(p, Direction::Across, i, i < part ? QStringLiteral("GO") : QStringLiteral("NO"), false);
        const CheckResult r = b.check(p);
        QCOMPARE(r.correctGauge.last(), percent);
        QCOMPARE(*r.correctNumberColor, percent > 50 ? qb(15) : qb(0));
    }

    void emptyPuzzleNeverSolved()
    {
        Puzzle p;
        p.pattern = QString(104, QLatin1Char('*'));
        Board b;
        const CheckResult r = b.check(p);
        QVERIFY(!r.solved());
        QVERIFY(r.correctGauge.isEmpty() && r.blankGauge.isEmpty());
    }

    void commitShortWordEmptiesTheRest()
    {
        const Puzzle p = smallPuzzle();
        Board b;
        b.show(p);
        type(b, p, Direction::Across, 1, QStringLiteral("EAR"));
        type(b, p, Direction::Across, 1, QStringLiteral("E"));
        QCOMPARE(b.readBack(p.cellsOf(Direction::Across, 1)), QStringLiteral("E"));
        QVERIFY(b.cell(30).letter.isEmpty());
        b.highlight(p, Direction::Down, 1);
        QCOMPARE(b.cell(15).back, qb(11));
        b.highlight(p, Direction::Across, 1);
        QCOMPARE(b.cell(15).back, qb(15));
        QCOMPARE(b.highlightDirection(), int(Direction::Across));
    }

    void cellChoiceAlternates()
    {
        const Puzzle p = smallPuzzle();
        CellChooser c;
        auto pick = [&](int n) {
            const auto choice = c.choose(p, n);
            return choice ? QStringLiteral("%1%2").arg(choice->direction == Direction::Across ? 'A' : 'D').arg(choice->entry)
                          : QStringLiteral("-");
        };
        QCOMPARE(pick(1), QStringLiteral("A0"));
        QCOMPARE(pick(1), QStringLiteral("D0"));
        QCOMPARE(pick(1), QStringLiteral("A0"));
        QCOMPARE(pick(2), QStringLiteral("D1")); // only a Down word starts at 2
        QCOMPARE(pick(2), QStringLiteral("D1"));
        QCOMPARE(pick(1), QStringLiteral("A0")); // back again: Across first
        QCOMPARE(pick(3), QStringLiteral("A1"));
        QCOMPARE(pick(9), QStringLiteral("-"));
    }

    void typing_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("fromList");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("effect");
        QTest::addColumn<bool>("beep");
        QTest::newRow("letter upper-cased") << "CA" << int('t') << false << "CAT" << int(KeyEffect::Changed) << false;
        QTest::newRow("sixth letter of five") << "HORSE" << int('X') << false << "HORSE" << int(KeyEffect::Full) << true;
        QTest::newRow("backspace") << "CAT" << 8 << false << "CA" << int(KeyEffect::Changed) << false;
        QTest::newRow("backspace on empty") << "" << 8 << false << "" << int(KeyEffect::Unchanged) << false;
        QTest::newRow("digit in the box") << "CA" << int('7') << false << "CA" << int(KeyEffect::Ignored) << false;
        QTest::newRow("blank in the box") << "CA" << 32 << false << "CA" << int(KeyEffect::Ignored) << false;
        QTest::newRow("enter from a list") << "" << 13 << true << "" << int(KeyEffect::Ignored) << false;
        QTest::newRow("control character") << "CA" << 5 << false << "CA" << int(KeyEffect::Ignored) << false;
        QTest::newRow("@ in the box") << "CA" << int('@') << false << "CA" << int(KeyEffect::Ignored) << false;
        QTest::newRow("A in the box") << "CA" << int('A') << false << "CAA" << int(KeyEffect::Changed) << false;
        QTest::newRow("digit from a list") << "CA" << int('7') << true << "CA7" << int(KeyEffect::Changed) << false;
        QTest::newRow("blank at full length") << "HORSE" << 32 << true << "HORSE" << int(KeyEffect::Full) << false;
    }
    void typing()
    {
        QFETCH(QString, before);
        QFETCH(int, code);
        QFETCH(bool, fromList);
        QFETCH(QString, after);
        QFETCH(int, effect);
        QFETCH(bool, beep);
        QString w = before;
        const KeyResult r = applyKey(w, code, 5, fromList);
        QCOMPARE(w, after);
        QCOMPARE(int(r.effect), effect);
        QCOMPARE(r.beep, beep);
    }

    void entryBoxWidths_data()
    {
        QTest::addColumn<bool>("across");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<int>("width");
        QTest::newRow("across 3 small") << true << 3 << false << 700;
        QTest::newRow("across 4 small") << true << 4 << false << 760;
        QTest::newRow("across 3 full") << true << 3 << true << 1000;
        QTest::newRow("down 3 small") << false << 3 << false << 600;
        QTest::newRow("down 2 small") << false << 2 << false << 700;
        QTest::newRow("down 3 full") << false << 3 << true << 900;
    }
    void entryBoxWidths()
    {
        QFETCH(bool, across);
        QFETCH(int, length);
        QFETCH(bool, fullScreen);
        QFETCH(int, width);
        QCOMPARE(entryBoxWidth(across ? Direction::Across : Direction::Down, length, fullScreen), width);
    }

    // The grid's layout in a board frame at the design size: square cells from the width at
    // Level 1, cells from width and height at Level 2; neighbours overlap by 15 twips; the board
    // is exactly 13 (or 18) cell steps wide and 8 high, centred in the frame.
    void boardLayouts_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("cellWidth");
        QTest::addColumn<double>("cellHeight");
        QTest::addColumn<double>("stepX");
        QTest::addColumn<double>("stepY");
        QTest::newRow("Level 1") << 0 << 7035.0 / 13 << 7035.0 / 13 << 526.0 << 526.0;
        QTest::newRow("Level 2") << 1 << 7035.0 / 18 << 499.875 << 376.0 << 485.0;
    }
    void boardLayouts()
    {
        QFETCH(int, level);
        QFETCH(double, cellWidth);
        QFETCH(double, cellHeight);
        QFETCH(double, stepX);
        QFETCH(double, stepY);
        const QSizeF frame(7335, 4399);
        const BoardLayout l = boardLayout(level, frame);
        QVERIFY(qAbs(l.cellWidth - cellWidth) < 1e-9);
        QVERIFY(qAbs(l.cellHeight - cellHeight) < 1e-9);
        QCOMPARE(l.stepX, stepX);
        QCOMPARE(l.stepY, stepY);
        const int columns = columnsOf(level);
        QVERIFY(qAbs(l.board.width() - columns * (cellWidth - 15)) < 1e-9);
        QVERIFY(qAbs(l.board.height() - Rows * (cellHeight - 15)) < 1e-9);
        QVERIFY(qAbs(l.board.center().x() - frame.width() / 2) < 1e-9);
        QVERIFY(qAbs(l.board.center().y() - frame.height() / 2) < 1e-9);
        // The last cell of the level ends at the board's bottom right, within a rounding step.
        const QRectF last = l.cellRect(lastCellOf(level), columns);
        QVERIFY(qAbs(last.right() - 15 - l.board.right()) < columns * 0.5 + 1);
        QVERIFY(qAbs(last.bottom() - 15 - l.board.bottom()) < Rows * 0.5 + 1);
        QCOMPARE(l.cellRect(columns, columns).top(), l.board.top() + stepY);
    }

    void clueTexts()
    {
        QCOMPARE(clueCaption(QStringLiteral("  7 - A CLUE"), Direction::Across), QStringLiteral("7  - Across"));
        QCOMPARE(clueCaption(QStringLiteral("12 - A CLUE"), Direction::Down), QStringLiteral("12 - Down"));
        QCOMPARE(clueLine(QStringLiteral("  7 - A CLUE")), QStringLiteral(" A CLUE:") + QString(30, QLatin1Char(' ')));
    }
};

QTEST_GUILESS_MAIN(CrosswordRulesTest)
#include "crossword_rules_test.moc"
