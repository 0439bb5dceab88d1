// The year quiz's rules: grading by the distance to the event's year, the year buttons and typed
// digits, the count panels, percentage bars, score, gauge and rating words.
#include "activities/history/year_quiz.h"

#include <QtTest>

using namespace history;

// Registering Verdict with the meta-type system lets it be a QTest data column and be read back
// with QFETCH; without this, addColumn<Verdict> fails to compile.
Q_DECLARE_METATYPE(history::Verdict)

class YearQuizTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls each slot ending in _data first and then runs the matching test slot once per
    // row it adds.
    void grading_data();
    void grading();
    void verdictTexts_data();
    void verdictTexts();
    void yearButtons_data();
    void yearButtons();
    void typedDigits_data();
    void typedDigits();
    void countPanels_data();
    void countPanels();
    void bars_data();
    void bars();
    void rating_data();
    void rating();
    void gaugeRunsThroughEveryValue();
};

void YearQuizTest::grading_data()
{
    QTest::addColumn<int>("guess");
    QTest::addColumn<int>("year");
    QTest::addColumn<Verdict>("verdict");
    // The rows bracket every boundary on both sides of the event's year: distances 0, 1 and 2 each
    // get their own verdict, and a distance of 3 is already Wrong.
    QTest::newRow("exact") << 1840 << 1840 << Verdict::Correct;
    QTest::newRow("one early") << 1839 << 1840 << Verdict::WithinOneYear;
    QTest::newRow("one late") << 1841 << 1840 << Verdict::WithinOneYear;
    QTest::newRow("two early") << 1838 << 1840 << Verdict::WithinTwoYears;
    QTest::newRow("two late") << 1842 << 1840 << Verdict::WithinTwoYears;
    QTest::newRow("three late") << 1843 << 1840 << Verdict::Wrong;
    QTest::newRow("three early") << 1837 << 1840 << Verdict::Wrong;
    QTest::newRow("far") << 1900 << 1800 << Verdict::Wrong;
}

void YearQuizTest::grading()
{
    QFETCH(int, guess);
    QFETCH(int, year);
    QFETCH(Verdict, verdict);
    QCOMPARE(grade(guess, year), verdict);
}

void YearQuizTest::verdictTexts_data()
{
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<int>("color");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("information");
    // For Correct, the information text is the answer text passed in, returned unchanged. The
    // other verdicts ignore that text and build their message around the year 1847. The colour
    // numbers are compared as given.
    QTest::newRow("correct") << Verdict::Correct << 1 << "Correct!" << "Answer\rtext";
    QTest::newRow("one") << Verdict::WithinOneYear << 14 << "Very Close!"
                         << "Very Close!    You are Within 1 Year.\rThe Correct Year was 1847";
    QTest::newRow("two") << Verdict::WithinTwoYears << 5 << "Close!"
                         << "You Are Close!   Within 2 Years.\rThe Correct Year was 1847";
    QTest::newRow("wrong") << Verdict::Wrong << 4 << "Sorry Incorrect!" << "Sorry!   The Correct Year was 1847";
}

void YearQuizTest::verdictTexts()
{
    QFETCH(Verdict, verdict);
    QFETCH(int, color);
    QFETCH(QString, caption);
    QFETCH(QString, information);
    QCOMPARE(verdictColor(verdict), color);
    QCOMPARE(verdictCaption(verdict), caption);
    QCOMPARE(verdictInformation(verdict, 1847, QStringLiteral("Answer\rtext")), information);
}

void YearQuizTest::yearButtons_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("expected");
    // Buttons 0 and 1 step the year by one, and buttons 2 and 3 step it by five, within 1800 to
    // 1900. A one-year step past either end wraps to the other end. A five-year step that would
    // overshoot goes straight to the opposite end rather than carrying the remainder: 1802 − 5
    // gives 1900, not 1897. Landing exactly on an end stays there.
    QTest::newRow("down one") << 1840 << 0 << 1839;
    QTest::newRow("up one") << 1840 << 1 << 1841;
    QTest::newRow("down five") << 1840 << 2 << 1835;
    QTest::newRow("up five") << 1840 << 3 << 1845;
    QTest::newRow("1800 down one wraps") << 1800 << 0 << 1900;
    QTest::newRow("1900 up one wraps") << 1900 << 1 << 1800;
    QTest::newRow("1802 down five jumps to 1900") << 1802 << 2 << 1900;
    QTest::newRow("1898 up five jumps to 1800") << 1898 << 3 << 1800;
    QTest::newRow("1805 down five reaches 1800") << 1805 << 2 << 1800;
    QTest::newRow("1895 up five reaches 1900") << 1895 << 3 << 1900;
}

void YearQuizTest::yearButtons()
{
    QFETCH(int, year);
    QFETCH(int, button);
    QFETCH(int, expected);
    QCOMPARE(stepYear(year, button), expected);
}

void YearQuizTest::typedDigits_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QList<int>>("digits");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("state");
    // A first digit replaces the tens and leaves state 1; the second replaces the units and
    // returns to state 0. For example, 1854 with 3 gives 1834 (state 1), and then 7 gives 1837. A
    // third digit counts as a new first digit: 6 on 1837 gives 1867.
    QTest::newRow("first digit keeps the last") << 1854 << QList<int>{3} << 1834 << 1;
    QTest::newRow("3 then 7") << 1854 << QList<int>{3, 7} << 1837 << 0;
    QTest::newRow("9 then 0") << 1812 << QList<int>{9, 0} << 1890 << 0;
    QTest::newRow("0 then 0") << 1899 << QList<int>{0, 0} << 1800 << 0;
    QTest::newRow("third digit starts again") << 1854 << QList<int>{3, 7, 6} << 1867 << 1;
}

void YearQuizTest::typedDigits()
{
    QFETCH(int, year);
    QFETCH(QList<int>, digits);
    QFETCH(int, expected);
    QFETCH(int, state);
    // Each entry sequence starts in state 0, so the first digit typed is always taken as the tens
    // digit.
    DigitEntry e{year, 0};
    for (int d : digits)
        e = typeDigit(e.year, e.state, d);
    QCOMPARE(e.year, expected);
    QCOMPARE(e.state, state);

    // A button moved the year between the digits: the second digit replaces the last digit of
    // that year, and a year pushed to 1900 stays within the controls' range.
    const DigitEntry afterButton = typeDigit(stepYear(typeDigit(1854, 0, 3).year, 3), 1, 2);
    QCOMPARE(afterButton.year, 1832);
    QCOMPARE(typeDigit(1900, 1, 3).year, 1900);
}

void YearQuizTest::countPanels_data()
{
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    // Counts are padded with two spaces, except in the Within panels at 100, where the padding
    // disappears; Correct at 100 keeps both spaces.
    QTest::newRow("correct") << Verdict::Correct << 7 << " Correct:  7";
    QTest::newRow("correct 100") << Verdict::Correct << 100 << " Correct:  100";
    QTest::newRow("one 99") << Verdict::WithinOneYear << 99 << " Within 1 Year:  99";
    QTest::newRow("one 100") << Verdict::WithinOneYear << 100 << " Within 1 Year:100";
    QTest::newRow("two 0") << Verdict::WithinTwoYears << 0 << " Within 2 Years:  0";
    QTest::newRow("two 100") << Verdict::WithinTwoYears << 100 << " Within 2 Years:100";
    QTest::newRow("no") << Verdict::Wrong << 12 << " No:  12";
}

void YearQuizTest::countPanels()
{
    QFETCH(Verdict, verdict);
    QFETCH(int, n);
    QFETCH(QString, text);
    QCOMPARE(countPanelText(verdict, n), text);
}

void YearQuizTest::bars_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QList<int>>("percents");
    QTest::addColumn<QList<int>>("colors");
    QTest::addColumn<int>("score");
    // The counts are in the order Correct, Within 1 Year, Within 2 Years, No. The first three
    // percentages are each rounded to the nearest whole number: 2 of 3 gives 67, and 1 of 6 gives
    // 17. The No bar gets 100 minus their sum, so with 1,1,1,0 it shows 1 even though its count is
    // zero. The score is the sum of the first three percentages, which is why the rows give 99 and
    // 101.
    QTest::newRow("one exact") << QList<int>{1, 0, 0, 0} << QList<int>{100, 0, 0, 0} << QList<int>{15, 0, 0, 0} << 100;
    QTest::newRow("two exact one close") << QList<int>{2, 1, 0, 0} << QList<int>{67, 33, 0, 0}
                                         << QList<int>{15, 0, 0, 0} << 100;
    QTest::newRow("one of each near") << QList<int>{1, 1, 1, 0} << QList<int>{33, 33, 33, 1}
                                      << QList<int>{0, 0, 0, 0} << 99;
    // 17 + 17 + 67 = 101: the No bar's remainder is negative and shows 0.
    QTest::newRow("101") << QList<int>{1, 1, 4, 0} << QList<int>{17, 17, 67, 0} << QList<int>{0, 0, 15, 0} << 101;
    QTest::newRow("one wrong") << QList<int>{0, 0, 0, 1} << QList<int>{0, 0, 0, 100} << QList<int>{0, 0, 0, 15} << 0;
    QTest::newRow("half and half") << QList<int>{1, 0, 0, 1} << QList<int>{50, 0, 0, 50} << QList<int>{15, 0, 0, 15} << 50;
    // 9 of 20 is 45 %: black; the Within 1 Year bar stays black even at 100 %.
    QTest::newRow("45 black") << QList<int>{9, 0, 0, 11} << QList<int>{45, 0, 0, 55} << QList<int>{0, 0, 0, 15} << 45;
    QTest::newRow("within one only") << QList<int>{0, 3, 0, 0} << QList<int>{0, 100, 0, 0} << QList<int>{0, 0, 0, 0} << 100;
    QTest::newRow("46 white") << QList<int>{0, 0, 23, 27} << QList<int>{0, 0, 46, 54} << QList<int>{0, 0, 15, 15} << 46;
}

void YearQuizTest::bars()
{
    QFETCH(QList<int>, counts);
    QFETCH(QList<int>, percents);
    QFETCH(QList<int>, colors);
    QFETCH(int, score);
    // The four counts go in the same order as the columns of the rows above.
    const ScoreDisplay d = scoreDisplay({counts[0], counts[1], counts[2], counts[3]});
    // The display's sequences are copied into QList so that QCOMPARE compares the same type as the
    // fetched column.
    QCOMPARE(QList<int>(d.percents.begin(), d.percents.end()), percents);
    QCOMPARE(QList<int>(d.textColors.begin(), d.textColors.end()), colors);
    QCOMPARE(d.score, score);
}

void YearQuizTest::rating_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("word");
    // Apart from exactly 100, which is Perfect!, the words change in bands of ten. 90–99 and
    // anything above 100 share Exceptional!, and 1–9 is Just Do It!. A score of 0 gets an empty
    // word.
    const QList<QPair<int, QString>> rows = {
        {101, "Exceptional!"}, {100, "Perfect!"}, {99, "Exceptional!"}, {90, "Exceptional!"},
        {89, "Outstanding!"}, {80, "Outstanding!"}, {79, "Very Good!"}, {70, "Very Good!"},
        {69, "Good!"}, {60, "Good!"}, {59, "Not Too Bad!"}, {50, "Not Too Bad!"},
        {49, "You Can Do Better!"}, {40, "You Can Do Better!"}, {39, "Don't Give Up!"}, {30, "Don't Give Up!"},
        {29, "Hang In There!"}, {20, "Hang In There!"}, {19, "Keep Trying!"}, {10, "Keep Trying!"},
        {9, "Just Do It!"}, {1, "Just Do It!"}, {0, ""}};
    for (const auto &r : rows)
        QTest::newRow(qPrintable(QString::number(r.first))) << r.first << r.second;
}

void YearQuizTest::rating()
{
    QFETCH(int, score);
    QFETCH(QString, word);
    QCOMPARE(ratingWord(score), word);
}

void YearQuizTest::gaugeRunsThroughEveryValue()
{
    // The gauge steps one unit at a time from the start value to the end value, in either
    // direction and including both ends. When the two values are equal, the result is the single
    // value.
    QCOMPARE(gaugeSteps(80, 75), (QList<int>{80, 79, 78, 77, 76, 75}));
    QCOMPARE(gaugeSteps(0, 3), (QList<int>{0, 1, 2, 3}));
    QCOMPARE(gaugeSteps(50, 50), QList<int>{50});
    // The label does not clamp the score, so a score above 100 is shown as it is.
    QCOMPARE(scoreLabel(101), QStringLiteral("101%"));

    // Three answers with one Correct give a Correct percentage of 33; since the Within buckets are
    // zero, the score equals that figure.
    Tally t;
    t.add(Verdict::Correct);
    t.add(Verdict::Wrong);
    t.add(Verdict::Wrong);
    QCOMPARE(t.answered(), 3);
    QCOMPARE(t.count(Verdict::Wrong), 2);
    QCOMPARE(scoreDisplay(t.counts()).score, 33);
}

// The runner uses a QCoreApplication, so the tests need no display. The .moc include is required
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(YearQuizTest)
#include "year_quiz_test.moc"
