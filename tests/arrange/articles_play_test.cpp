// The rules of a round: accuracy, checking and scores, the timer, Word Entry and the report.
#include "activities/arrange/articles_play.h"
#include "activities/arrange/articles_texts.h"
#include "app/zelmact.h"

#include <QtTest>

using namespace articles;

namespace {
// S is one Placeholder character, used to build partly typed entries such as "TH" followed by one
// open place.
const QChar S = Placeholder;
// ph(n) builds an entry of n placeholders, the form an untyped Word Entry box takes; its length is
// the word's length.
QString ph(int n) { return QString(n, Placeholder); }
} // namespace

// Each slot ending in _data adds rows that QtTest feeds, one at a time, to the slot of the same
// name through QFETCH.
class ArticlesPlayTest : public QObject {
    Q_OBJECT
private slots:
    void moveAccuracy_data();
    void moveAccuracy();
    void undoMove();
    void checkBoxes_data();
    void checkBoxes();
    void entryErrorsCountOncePerBox();
    void scores_data();
    void scores();
    void timerStart_data();
    void timerStart();
    void timerCountsUp();
    void timerCountsDownToTimeOut();
    void entryQualification_data();
    void entryQualification();
    void everyArticleHasEntryBoxes();
    void typing_data();
    void typing();
    void eraseAndClear_data();
    void eraseAndClear();
    void entryMoves_data();
    void entryMoves();
    void keys_data();
    void keys();
    void timeText_data();
    void timeText();
};

void ArticlesPlayTest::moveAccuracy_data()
{
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("accuracy");
    // The rows fit accuracy as moves over boxes while moves stay at or under the box count, and
    // boxes over moves beyond it, rounded: 1 of 6 is 16.7, giving 17; 3 of 6 gives 50; 6 for 8
    // gives 75.
    QTest::newRow("first of six") << 6 << 1 << 17;
    QTest::newRow("six of six") << 6 << 6 << 100;
    QTest::newRow("eight for six") << 6 << 8 << 75;
    QTest::newRow("three for six turns over") << 6 << 3 << 50;
    QTest::newRow("twenty-two for twenty-two") << 22 << 22 << 100;
}

void ArticlesPlayTest::moveAccuracy()
{
    QFETCH(int, boxes);
    QFETCH(int, moves);
    QFETCH(int, accuracy);
    MoveCounter c;
    // Every move is counted with the same second argument, so only the number of moves drives the
    // accuracy.
    for (int i = 0; i < moves; ++i)
        c.CountMove(boxes, true);
    QCOMPARE(c.MoveCount(), moves);
    QCOMPARE(c.Accuracy(), accuracy);
    // The free function must agree with the counter's running figure for the same box and move
    // counts.
    QCOMPARE(MoveAccuracy(boxes, moves), accuracy);
}

void ArticlesPlayTest::undoMove()
{
    MoveCounter c;
    c.CountMove(6, true);
    c.CountMove(6, true);
    // Undoing one of two moves leaves one move, the same 17 % as a single move of six.
    c.UndoMove(6);
    QCOMPARE(c.MoveCount(), 1);
    QCOMPARE(c.Accuracy(), 17);
    c.UndoMove(6);
    // Undoing more moves than were made stops at zero: the count does not go negative and accuracy
    // is 0.
    c.UndoMove(6);
    QCOMPARE(c.MoveCount(), 0);
    QCOMPARE(c.Accuracy(), 0);
}

void ArticlesPlayTest::checkBoxes_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("correct");
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<QString>("verdicts"); // R right, W wrong, B blank, P passed over
    QTest::addColumn<bool>("won");
    // The last group ends in two blanks, and they are part of the text a box must match.
    const QStringList c3{"We believe in", "God, the Eternal", "Ghost.  "};
    // Letter case is ignored in the comparison, but punctuation and blanks are not, as the next
    // row shows.
    QTest::newRow("letter case does not count") << int(zelm::TwoPanels) << QStringList{"WE BELIEVE IN", "god, the eternal", "Ghost.  "}
                                                << c3 << QList<int>{} << "RRR" << true;
    // "God the Eternal" lacks the comma and "Ghost. " has one blank where the correct text has
    // two; both are wrong.
    QTest::newRow("a missing comma and a lost blank") << int(zelm::OnePanel) << QStringList{"We believe in", "God the Eternal", "Ghost. "}
                                                      << c3 << QList<int>{} << "RWW" << false;
    QTest::newRow("an empty upper box is blank") << int(zelm::TwoPanels) << QStringList{"", "God, the Eternal", "Ghost.  "}
                                                 << c3 << QList<int>{} << "BRR" << false;
    const QStringList c4{"We", "believe", "in", "God,"};
    // The flags column marks entry boxes with 1; a box with 0 is pre-filled and passed over. A
    // partly typed box ("B" then six placeholders) is wrong; one holding only placeholders is
    // blank.
    QTest::newRow("entry: typed, partly typed, untyped, pre-filled")
        << int(zelm::WordEntry) << QStringList{"WE", QStringLiteral("B") + ph(6), ph(2), "GOD,"} << c4
        << QList<int>{1, 1, 1, 0} << "RWBP" << false;
    // Passed-over boxes do not stop a win; every box flagged for entry must be right.
    QTest::newRow("entry: every entry right wins") << int(zelm::WordEntry) << QStringList{"WE", "BELIEVE", "IN", "GOD,"} << c4
                                                   << QList<int>{1, 0, 1, 0} << "RPRP" << true;
}

void ArticlesPlayTest::checkBoxes()
{
    QFETCH(int, option);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, correct);
    QFETCH(QList<int>, flags);
    QFETCH(QString, verdicts);
    QFETCH(bool, won);
    QList<CheckedBox> boxes;
    for (int i = 0; i < texts.size(); ++i)
        boxes.append({texts.at(i), correct.at(i), false, flags.value(i)});
    int errors = 0;
    const CheckResult r = articles::checkBoxes(boxes, option, &errors);
    QString got;
    for (const CheckedBox &b : boxes)
        got += b.verdict == Verdict::Right ? 'R' : b.verdict == Verdict::Wrong ? 'W' : b.verdict == Verdict::Blank ? 'B' : 'P';
    QCOMPARE(got, verdicts);
    QCOMPARE(r.won, won);
    // The result's counts must match the letters, so passed-over boxes count as none of correct,
    // wrong or blank.
    QCOMPARE(r.correct, int(verdicts.count(QLatin1Char('R'))));
    QCOMPARE(r.wrong, int(verdicts.count(QLatin1Char('W'))));
    QCOMPARE(r.blank, int(verdicts.count(QLatin1Char('B'))));
}

// A word wrong at two checks counts one error; a word found right stays solved.
void ArticlesPlayTest::entryErrorsCountOncePerBox()
{
    // Box 0 holds a wrong entry and box 1 a right one; both are entry boxes with flag 1.
    QList<CheckedBox> boxes{{"WX", "We", false, 1}, {"IN", "in", false, 1}};
    int errors = 0;
    articles::checkBoxes(boxes, zelm::WordEntry, &errors);
    QCOMPARE(errors, 1);
    // The first wrong check raises the error count to 1 and sets that box's flag to 2; the right
    // box is marked solved and its flag cleared to 0.
    QCOMPARE(boxes[0].entryFlag, 2);
    QVERIFY(boxes[1].solved);
    QCOMPARE(boxes[1].entryFlag, 0);
    boxes[0].text = QStringLiteral("WY");
    // The box is still wrong with another entry, but the error count stays 1 because its flag is
    // already 2.
    articles::checkBoxes(boxes, zelm::WordEntry, &errors);
    QCOMPARE(errors, 1);
    boxes[0].text = QStringLiteral("WE");
    boxes[1].text = QStringLiteral("ZZ"); // a solved box is not looked at again
    const CheckResult r = articles::checkBoxes(boxes, zelm::WordEntry, &errors);
    QVERIFY(r.won);
    // Two entry boxes and one error give (2 - 1) / 2 = 50 %.
    QCOMPARE(wordEntryScore(2, errors), 50);
}

void ArticlesPlayTest::scores_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("grade");
    // The rows fit (moves - errors) / moves: 17 of 20 is 85, 7 of 10 is 70, 6 of 6 is 100.
    QTest::newRow("one panel 20 moves 3 wrong") << int(zelm::OnePanel) << 20 << 3 << 85 << "Well Done!";
    QTest::newRow("one panel 10 moves 3 wrong") << int(zelm::OnePanel) << 10 << 3 << 70 << "Correct!";
    QTest::newRow("one panel 6 moves none wrong") << int(zelm::OnePanel) << 6 << 0 << 100 << "Perfect!";
    // No moves score 0, and more errors than moves also score 0 rather than a negative number.
    QTest::newRow("one panel no move") << int(zelm::OnePanel) << 0 << 0 << 0 << "Correct!";
    QTest::newRow("one panel more errors than moves") << int(zelm::OnePanel) << 3 << 5 << 0 << "Correct!";
    // 7 of 8 is 87.5, which rounds up to 88; 71 of 100 is 71.
    QTest::newRow("entry 8 boxes 1 error") << int(zelm::WordEntry) << 8 << 1 << 88 << "Well Done!";
    QTest::newRow("entry no error") << int(zelm::WordEntry) << 8 << 0 << 100 << "Perfect!";
    // The grades show the bands: 100 is "Perfect!", 71 to 88 here "Well Done!", 70 and below
    // "Correct!".
    QTest::newRow("entry 71 of 100") << int(zelm::WordEntry) << 100 << 29 << 71 << "Well Done!";
    QTest::newRow("entry no entry box") << int(zelm::WordEntry) << 0 << 0 << 0 << "Correct!";
}

void ArticlesPlayTest::scores()
{
    QFETCH(int, option);
    QFETCH(int, count);
    QFETCH(int, errors);
    QFETCH(int, score);
    QFETCH(QString, grade);
    // Only One Panel uses onePanelScore; every other row is Word Entry.
    const int got = option == zelm::OnePanel ? onePanelScore(count, errors) : wordEntryScore(count, errors);
    QCOMPARE(got, score);
    QCOMPARE(articles::grade(got), grade);
}

void ArticlesPlayTest::timerStart_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("countsDown");
    QTest::addColumn<QString>("firstTick");
    // The answer is the text typed at the timer question. A number of 10 or more counts down from
    // that many seconds, and the first tick shows the start time.
    QTest::newRow("45") << "45" << 1 << "0:45";
    QTest::newRow("60") << "60" << 1 << "1:00";
    QTest::newRow("61") << "61" << 1 << "1:01";
    QTest::newRow("125") << "125" << 1 << "2:05";
    QTest::newRow("120") << "120" << 1 << "2:00";
    // Counting down is capped at 300 seconds, so 500 starts at 5:00.
    QTest::newRow("500 stops at 300") << "500" << 1 << "5:00";
    QTest::newRow("10") << "10" << 1 << "0:10";
    // A number under 10, zero, or text without a number counts up, and the first tick already
    // shows 0:01.
    QTest::newRow("9 counts up") << "9" << 0 << "0:01";
    QTest::newRow("0 counts up") << "0" << 0 << "0:01";
    QTest::newRow("words count up") << "soon" << 0 << "0:01";
    // A leading blank and trailing words are passed over, and the leading number is used.
    QTest::newRow("leading number") << " 45 seconds" << 1 << "0:45";
}

void ArticlesPlayTest::timerStart()
{
    QFETCH(QString, answer);
    QFETCH(int, countsDown);
    QFETCH(QString, firstTick);
    RoundTimer t;
    // 2 is the timer option the timeText rows treat as timer in use, where 1 is timer off.
    t.TimerOption = 2;
    t.start(answer);
    QCOMPARE(t.countsDown, countsDown);
    // The first tick never reports a time-out, even when counting down.
    QVERIFY(!t.tick());
    QCOMPARE(t.TimeText(), firstTick);
}

void ArticlesPlayTest::timerCountsUp()
{
    RoundTimer t;
    t.start(QStringLiteral("0"));
    QStringList seen;
    QList<int> bars;
    for (int i = 1; i <= 61; ++i) {
        t.tick();
        if (i == 9 || i == 10 || i == 11 || i == 59 || i == 60 || i == 61)
            seen << t.TimeText();
        // Bars are collected for the first eleven ticks only.
        if (i <= 11)
            bars << t.barPercent();
    }
    QCOMPARE(seen, (QStringList{"0:09", "0:10", "0:11", "0:59", "1:00", "1:01"}));
    // Counting up, the bar rises by 10 each second to 100 at ten seconds, then reads -1 from the
    // eleventh.
    QCOMPARE(bars, (QList<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, -1}));
    for (int i = 0; i < 600; ++i)
        t.tick();
    // 61 + 600 ticks are 661 seconds, shown as 11:01: the minutes go on past ten without a wrap.
    QCOMPARE(t.TimeText(), QStringLiteral("11:01"));
}

void ArticlesPlayTest::timerCountsDownToTimeOut()
{
    RoundTimer t;
    t.start(QStringLiteral("12"));
    QList<int> bars;
    int ticks = 0;
    bool out = false;
    // The bound of 100 ticks keeps a timer that never times out from looping forever.
    while (!out && ticks < 100) {
        out = t.tick();
        ++ticks;
        bars << t.barPercent();
    }
    // From 12, the first tick shows 0:12 and each later tick takes one second, so the 13th reaches
    // 0:00 and reports the time-out.
    QCOMPARE(ticks, 13);
    QCOMPARE(t.TimeText(), QStringLiteral("0:00"));
    // The bar reads -1 at 0:12 and 0:11, first shows 100 with ten seconds left, and ends at 0.
    QCOMPARE(bars.mid(0, 3), (QList<int>{-1, -1, 100}));
    QCOMPARE(bars.last(), 0);
    QVERIFY(t.reachedZero());
    // A tick after the time-out reports no second time-out, and the time stays at 0:00.
    QVERIFY(!t.tick()); // the time stays at 0:00
    QCOMPARE(t.TimeText(), QStringLiteral("0:00"));
}

void ArticlesPlayTest::entryQualification_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("entry");
    // Codes are the length options' codes; the rows fix which words get an entry box under each,
    // including how a trailing mark, an opening parenthesis or a hyphen counts.
    QTest::newRow("1: three letters") << "the" << 1 << true;
    QTest::newRow("1: four letters") << "Holy" << 1 << false;
    QTest::newRow("1: four with a comma") << "God," << 1 << true;
    QTest::newRow("1: four with a colon") << "are:" << 1 << true;
    QTest::newRow("1: opening parenthesis") << "(the" << 1 << true;
    QTest::newRow("1: four with a hyphen") << "Pau-" << 1 << false;
    QTest::newRow("2: four letters") << "Holy" << 2 << true;
    QTest::newRow("2: five with a hyphen") << "Paul-" << 2 << true;
    QTest::newRow("2: five with a full stop") << "sins." << 2 << false;
    QTest::newRow("35: two letters") << "We" << 35 << false;
    QTest::newRow("35: five letters") << "Jesus" << 35 << true;
    QTest::newRow("35: six with a semicolon") << "Tribes" << 35 << false;
    QTest::newRow("35: the possessive") << "Adam's" << 35 << true;
    // The same word in capitals does not qualify under 35, so the test there depends on letter
    // case.
    QTest::newRow("35: the possessive in capitals") << "ADAM'S" << 35 << false;
    QTest::newRow("35: six with a comma") << "kings," << 35 << true;
    QTest::newRow("5: six letters") << "Christ" << 5 << true;
    QTest::newRow("5: five with a full stop") << "sins." << 5 << true;
    QTest::newRow("5: five with a hyphen") << "Paul-" << 5 << false;
    QTest::newRow("5: five letters") << "earth" << 5 << true;
    QTest::newRow("5: five ending in comma") << "true," << 5 << false;
    QTest::newRow("6: seven with a full stop") << "Ghost." << 6 << true;
    QTest::newRow("6: seven letters") << "believe" << 6 << false;
    QTest::newRow("6: seven with a comma") << "rulers," << 6 << true;
    // Code 9 takes any word, however long.
    QTest::newRow("9: any word") << "paradisiacal" << 9 << true;
}

void ArticlesPlayTest::entryQualification()
{
    QFETCH(QString, word);
    QFETCH(int, code);
    QFETCH(bool, entry);
    QCOMPARE(qualifiesForEntry(word, code), entry);
}

// Every article gives entry boxes under every length option.
void ArticlesPlayTest::everyArticleHasEntryBoxes()
{
    // For every stored article and every length option at least one word qualifies, so a Word
    // Entry round never starts with no entry boxes.
    for (int a = 1; a <= ArticleCount; ++a) {
        const QStringList words = splitArticle(ArticleText(a), ArticleWordCount(a).toInt());
        for (const LengthChoice &o : LengthOptions) {
            int n = 0;
            for (const QString &w : words)
                n += qualifiesForEntry(w, o.code) ? 1 : 0;
            // The message names the article and the option, so a failure shows which pair has
            // none.
            QVERIFY2(n > 0, qPrintable(QStringLiteral("article %1 %2").arg(a).arg(QLatin1String(o.name))));
        }
    }
}

void ArticlesPlayTest::typing_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("movesOn");
    QTest::addColumn<bool>("blue");
    // A letter fills the first placeholder; only filling the last one returns true, moving on to
    // the next box.
    QTest::newRow("first letter") << ph(3) << "T" << QStringLiteral("T") + ph(2) << false << true;
    QTest::newRow("last letter") << QStringLiteral("TH") + S << "E" << "THE" << true << true;
    // A one-character box is complete at once: it moves on and leaves the blue flag false.
    QTest::newRow("one-character box") << ph(1) << "A" << "A" << true << false;
    // Typing into a complete word clears it first, so "THE" and A give A and two placeholders.
    QTest::newRow("complete word cleared first") << "THE" << "A" << QStringLiteral("A") + ph(2) << false << true;
    QTest::newRow("complete one-character word") << "A" << "I" << "I" << true << false;
}

void ArticlesPlayTest::typing()
{
    QFETCH(QString, before);
    QFETCH(QString, key);
    QFETCH(QString, after);
    QFETCH(bool, movesOn);
    QFETCH(bool, blue);
    QString text = before;
    // isBlue starts as the opposite of the expected value, so the test proves the call sets it.
    bool isBlue = !blue;
    QCOMPARE(typeIntoEntry(text, key.at(0), &isBlue), movesOn);
    QCOMPARE(text, after);
    QCOMPARE(isBlue, blue);
}

void ArticlesPlayTest::eraseAndClear_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("erased");
    QTest::addColumn<QString>("cleared");
    // Erasing puts a placeholder back at the last typed place, and clearing puts placeholders
    // everywhere; the length never changes.
    QTest::newRow("partly typed") << QStringLiteral("TH") + S << QStringLiteral("T") + ph(2) << ph(3);
    // An untyped box stays as it is under both.
    QTest::newRow("nothing typed") << ph(4) << ph(4) << ph(4);
    QTest::newRow("one character") << "A" << ph(1) << ph(1);
    QTest::newRow("complete") << "GOD," << QStringLiteral("GOD") + S << ph(4);
}

void ArticlesPlayTest::eraseAndClear()
{
    QFETCH(QString, before);
    QFETCH(QString, erased);
    QFETCH(QString, cleared);
    QString a = before;
    EraseLastLetter(a);
    QCOMPARE(a, erased);
    QString b = before;
    clearEntry(b);
    QCOMPARE(b, cleared);
}

void ArticlesPlayTest::entryMoves_data()
{
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("first");
    // A nonzero flag marks an entry box, 2 as well as 1. From 1, the next and the previous entry
    // box are both 3, skipping the boxes flagged 0.
    QTest::newRow("forward and back") << QList<int>{0, 1, 0, 2, 0} << 1 << 3 << 3 << 1;
    // Moves wrap around: from 3 the next is 0 past the end, and the previous is 0 after passing
    // over 2 and 1.
    QTest::newRow("wrapping") << QList<int>{1, 0, 0, 1} << 3 << 0 << 0 << 0;
    QTest::newRow("one left stays") << QList<int>{0, 0, 1, 0} << 2 << 2 << 2 << 2;
    // With no entry box the index stays where it is and firstEntryIndex gives -1; an empty list
    // behaves the same.
    QTest::newRow("none left stays") << QList<int>{0, 0, 0} << 1 << 1 << 1 << -1;
    QTest::newRow("no boxes") << QList<int>{} << 0 << 0 << 0 << -1;
}

void ArticlesPlayTest::entryMoves()
{
    QFETCH(QList<int>, flags);
    QFETCH(int, current);
    QFETCH(int, next);
    QFETCH(int, previous);
    QFETCH(int, first);
    QCOMPARE(nextEntryIndex(flags, current), next);
    QCOMPARE(previousEntryIndex(flags, current), previous);
    QCOMPARE(firstEntryIndex(flags), first);
}

void ArticlesPlayTest::keys_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("shift");
    QTest::addColumn<int>("key");
    // Key codes 65 to 90 map to keys 0 to 25; the second argument is 1 for the rows named shifted
    // and 2 for the row named ctrl, and both leave a letter ignored.
    QTest::newRow("A") << 65 << 0 << 0;
    QTest::newRow("Z") << 90 << 0 << 25;
    QTest::newRow("shifted A ignored") << 65 << 1 << int(KeyIgnored);
    // The marks take keys 26 to 33: 186 gives the semicolon alone and the colon with Shift, and 57
    // and 48 give parentheses only with Shift.
    QTest::newRow("comma") << 188 << 0 << 26;
    QTest::newRow("semicolon") << 186 << 0 << 27;
    QTest::newRow("colon") << 186 << 1 << 29;
    QTest::newRow("full stop") << 190 << 0 << 28;
    QTest::newRow("apostrophe") << 222 << 0 << 30;
    QTest::newRow("hyphen") << 189 << 0 << 31;
    QTest::newRow("opening parenthesis") << 57 << 1 << 32;
    QTest::newRow("closing parenthesis") << 48 << 1 << 33;
    QTest::newRow("nine alone") << 57 << 0 << int(KeyIgnored);
    QTest::newRow("ctrl A") << 65 << 2 << int(KeyIgnored);
    QTest::newRow("backspace") << 8 << 0 << int(KeyBackspace);
    QTest::newRow("space") << 32 << 0 << int(KeySpace);
    QTest::newRow("F2") << 113 << 0 << int(KeyIgnored);
}

void ArticlesPlayTest::keys()
{
    QFETCH(int, code);
    QFETCH(int, shift);
    QFETCH(int, key);
    QCOMPARE(MapWordEntryKey(code, shift), key);
    // Only non-negative results are checked as typing keys, and each must have a one-character
    // caption.
    if (key >= 0)
        QCOMPARE(keyCaption(key).size(), 1);
}

void ArticlesPlayTest::timeText_data()
{
    QTest::addColumn<bool>("startReadsNext");
    QTest::addColumn<int>("timerOption");
    QTest::addColumn<int>("countsDown");
    QTest::addColumn<int>("roundState");
    QTest::addColumn<int>("timeUp");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("unfinished");
    // Rows with round state 0 are unfinished; their text is "Timed Out" when timeUp is set and
    // "Didn't Finish" otherwise.
    QTest::newRow("ended, timer off") << true << 1 << 0 << 0 << 0 << "Didn't Finish" << true;
    QTest::newRow("ended, counting up") << true << 2 << 0 << 0 << 0 << "Didn't Finish" << true;
    // A won round counting down adds " Remaining" to the time, with its leading blank dropped.
    // Counting up, the time is shown alone, and with the timer off the text is "Timer Not Used".
    QTest::newRow("won counting down") << true << 2 << 1 << 1 << 0 << "0:42 Remaining" << false;
    QTest::newRow("timed out") << true << 2 << 1 << 0 << 1 << "Timed Out" << true;
    QTest::newRow("ended counting down") << true << 2 << 1 << 0 << 0 << "Didn't Finish" << true;
    QTest::newRow("won counting up") << true << 2 << 0 << 1 << 0 << "0:42" << false;
    QTest::newRow("won, timer off") << true << 1 << 0 << 1 << 0 << "Timer Not Used" << false;
}

void ArticlesPlayTest::timeText()
{
    QFETCH(bool, startReadsNext);
    QFETCH(int, timerOption);
    QFETCH(int, countsDown);
    QFETCH(int, roundState);
    QFETCH(int, timeUp);
    QFETCH(QString, text);
    QFETCH(bool, unfinished);
    RoundTimer t;
    t.TimerOption = timerOption;
    t.countsDown = countsDown;
    // u starts as the opposite of the expected value, so the call must write it.
    bool u = !unfinished;
    QCOMPARE(roundTimeText(startReadsNext, t, roundState, timeUp, QStringLiteral(" 0:42"), &u), text);
    QCOMPARE(u, unfinished);
}

QTEST_GUILESS_MAIN(ArticlesPlayTest)
#include "articles_play_test.moc"
