// The ordering activity's rules without its window: the deal, placing and checking, the timer,
// the report's texts and the hall of fame.
#include "activities/arrange/ordering_deal.h"
#include "activities/arrange/ordering_hall_of_fame.h"
#include "activities/arrange/ordering_pictures.h"
#include "activities/arrange/ordering_round.h"
#include "activities/arrange/ordering_timer.h"
#include "activities/arrange/performance_report.h"

#include <QtTest>
#include <random>

using namespace arrange;

namespace {

// A source that hands out scripted values, counting reseeds and draws.
struct Script {
    QList<float> values;
    int reseeds = 0;
    int draws = 0;
    DealSource source()
    {
        return {[this] { ++reseeds; }, [this] {
                    ++draws;
                    return values.isEmpty() ? 0.0f : values.takeFirst();
                }};
    }
};

// A generator with a seed, the same on every machine: 24 random bits of a Mersenne twister.
DealSource seeded(std::mt19937 *engine)
{
    return {[] {}, [engine] { return float((*engine)() >> 8) / float(1 << 24); }};
}

QStringList names(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral("Name %1").arg(i);
    return out;
}

// The deal that puts names one place on: name r - 1 at position r, the last name first.
QList<int> rotation(int n)
{
    QList<int> out;
    for (int r = 0; r < n; ++r)
        out << (r + n - 1) % n;
    return out;
}

} // namespace

class OrderingRulesTest : public QObject {
    Q_OBJECT
private slots:
    void dealNeverLeavesANameInPlace();
    void dealPinnedScript();
    void dealPinnedSeed();
    void dealEndsWithAStuckGenerator_data();
    void dealEndsWithAStuckGenerator();

    void placingAndExchanging();
    void allNamesExchangeCostsTwoMoves();
    void checkAndContinue();
    void emptyNamesOfAShortList();
    void moveAccuracy_data();
    void moveAccuracy();
    void endAccuracyIsBounded();
    void timeOut();

    void timerStarts_data();
    void timerStarts();
    void timerBar();
    void promptDefault_data();
    void promptDefault();

    void accuracyText_data();
    void accuracyText();
    void timeInSeconds_data();
    void timeInSeconds();
    void typedNames_data();
    void typedNames();
    void reportHoldsItsRows_data();
    void reportHoldsItsRows();

    void fameRanking();
    void fameFileBytes();
    void fameReadsOldAndShortFiles();
    void fitPicture_data();
    void fitPicture();
    void presidentPanelText();
};

void OrderingRulesTest::dealNeverLeavesANameInPlace()
{
    for (int size : {2, 3, 15, 16}) {
        for (unsigned seed = 1; seed <= 400; ++seed) {
            std::mt19937 engine(seed);
            const QList<int> dealt = DealNames(size, seeded(&engine));
            QCOMPARE(dealt.size(), size);
            QList<bool> seen(size, false);
            for (int r = 0; r < size; ++r) {
                QVERIFY2(dealt[r] >= 0 && dealt[r] < size, qPrintable(QStringLiteral("seed %1").arg(seed)));
                QVERIFY2(dealt[r] != r, qPrintable(QStringLiteral("size %1 seed %2 position %3").arg(size).arg(seed).arg(r)));
                QVERIFY(!seen[dealt[r]]);
                seen[dealt[r]] = true;
            }
        }
    }
}

void OrderingRulesTest::dealPinnedScript()
{
    // Name 1 refuses its own place and goes to 3; name 2 goes to 1; name 3 to 4; the last name's
    // draw of the last place starts the deal again, which then ends 2, 1, 4, 3.
    Script s;
    s.values = {0.0f, 0.6f, 0.3f, 0.1f, 0.9f, 0.95f, 0.3f, 0.0f, 0.9f, 0.6f};
    QCOMPARE(DealNames(4, s.source()), (QList<int>{1, 0, 3, 2}));
    QCOMPARE(s.reseeds, 2);
    QCOMPARE(s.draws, 10);
}

void OrderingRulesTest::dealPinnedSeed()
{
    std::mt19937 engine(20260314);
    QCOMPARE(DealNames(15, seeded(&engine)), (QList<int>{4, 5, 0, 11, 10, 9, 3, 2, 13, 6, 12, 7, 1, 14, 8}));
}

void OrderingRulesTest::dealEndsWithAStuckGenerator_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<float>("value");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("nothing") << 0 << 0.0f << QList<int>{};
    QTest::newRow("one name, its only place") << 1 << 0.5f << QList<int>{0};
    QTest::newRow("always the first place") << 15 << 0.0f << rotation(15);
    QTest::newRow("always the last place") << 16 << 0.99f << rotation(16);
}

void OrderingRulesTest::dealEndsWithAStuckGenerator()
{
    QFETCH(int, size);
    QFETCH(float, value);
    QFETCH(QList<int>, expected);
    int draws = 0;
    const QList<int> dealt = DealNames(size, {[] {}, [&] {
                                                  ++draws;
                                                  return value;
                                              }});
    QCOMPARE(dealt, expected);
    QVERIFY(draws <= MaxDealDraws);
    if (size <= 1)
        QCOMPARE(draws, 0); // nothing to deal: no draw at all
}

void OrderingRulesTest::placingAndExchanging()
{
    OrderingRound round;
    QVERIFY(!round.clickSlot(1)); // before the first round nothing happens
    round.start(names(3), {1, 2, 0}, false);
    QCOMPARE(round.nameInHand(), QStringLiteral("Name 2"));
    QVERIFY(round.clickSlot(2)); // placed
    QCOMPARE(round.slotName(2), QStringLiteral("Name 2"));
    QCOMPARE(round.nameInHand(), QStringLiteral("Name 3"));
    QVERIFY(round.clickSlot(2)); // exchanged: the slot takes Name 3, Name 2 is in hand again
    QCOMPARE(round.slotName(2), QStringLiteral("Name 3"));
    QCOMPARE(round.nameInHand(), QStringLiteral("Name 2"));
    QCOMPARE(round.CurrentPosition(), 2);
    QVERIFY(round.clickSlot(1));
    QVERIFY(round.clickSlot(3)); // Name 1 waited behind the exchange
    QCOMPARE(round.slotName(3), QStringLiteral("Name 1"));
    QCOMPARE(round.nameInHand(), QString());
    QCOMPARE(round.CurrentPosition(), 4); // the queue is used up: the hand is the cell after it
    QCOMPARE(round.MoveCount(), 4);
    // With the queue used up, a filled slot gives up its name for free, and the next click puts it down.
    QVERIFY(round.clickSlot(3));
    QCOMPARE(round.slotName(3), QString());
    QCOMPARE(round.nameInHand(), QStringLiteral("Name 1"));
    QCOMPARE(round.originInHand(), 0);
    QCOMPARE(round.MoveCount(), 4);
    QVERIFY(round.clickSlot(1));
    QCOMPARE(round.MoveCount(), 5);
    QCOMPARE(round.slotName(1), QStringLiteral("Name 1"));
    QCOMPARE(round.nameInHand(), QStringLiteral("Name 2"));
    QVERIFY(!round.clickSlot(0));
    QVERIFY(!round.clickSlot(4));
}

void OrderingRulesTest::allNamesExchangeCostsTwoMoves()
{
    OrderingRound round;
    round.start(names(2), {1, 0}, true);
    QCOMPARE(round.CurrentPosition(), 3);
    QCOMPARE(round.slotName(1), QStringLiteral("Name 2"));
    QCOMPARE(round.nameInHand(), QString());
    round.clickSlot(1); // taken: free
    round.clickSlot(2); // put on the second slot: one move, Name 1 comes to hand
    round.clickSlot(1); // put on the empty first slot: another
    QCOMPARE(round.MoveCount(), 2);
    QCOMPARE(round.check().allCorrect, true);
    QCOMPARE(round.AccuracyPercent(), 100);
    QCOMPARE(round.state(), OrderingRound::State::Ended);
    QVERIFY(!round.clickSlot(1));
}

void OrderingRulesTest::checkAndContinue()
{
    OrderingRound round;
    round.start(names(3), {1, 2, 0}, false);
    round.clickSlot(2); // Name 2: right
    round.clickSlot(1); // Name 3: wrong
    const CheckResult first = round.check();
    QCOMPARE(first.marks, (QList<SlotMark>{SlotMark::Wrong, SlotMark::Correct, SlotMark::Blank}));
    QCOMPARE(first.correct, 1);
    QCOMPARE(first.wrong, 1);
    QCOMPARE(first.blank, 1);
    QCOMPARE(round.state(), OrderingRound::State::Waiting);
    QVERIFY(!round.clickSlot(3)); // waiting for Continue
    QVERIFY(round.continueRound());
    QVERIFY(!round.continueRound());
    round.clickSlot(3);       // Name 1 into slot 3
    round.clickSlot(1);       // takes Name 3, gives nothing back
    round.clickSlot(3);       // Name 3 in, Name 1 to hand
    round.clickSlot(1);       // Name 1 home
    const CheckResult last = round.check();
    QVERIFY(last.allCorrect);
    QCOMPARE(round.MoveCount(), 5);
    QCOMPARE(round.AccuracyPercent(), 60); // Int((3 / 5 + 0.005) x 100)
}

void OrderingRulesTest::emptyNamesOfAShortList()
{
    // A short list file leaves names empty: the empty slot in such a name's place is right, and
    // the round can be won.
    OrderingRound round;
    round.start({QStringLiteral("A"), QString(), QStringLiteral("C")}, {1, 2, 0}, false);
    QCOMPARE(round.nameInHand(), QString());
    round.clickSlot(1); // the empty name into slot 1: no move
    QCOMPARE(round.MoveCount(), 0);
    QCOMPARE(round.nameInHand(), QStringLiteral("C"));
    round.clickSlot(2); // C in the empty name's place
    CheckResult result = round.check();
    QCOMPARE(result.marks, (QList<SlotMark>{SlotMark::Blank, SlotMark::Wrong, SlotMark::Blank}));
    QVERIFY(round.continueRound());
    round.clickSlot(1); // A into slot 1
    round.clickSlot(2); // C taken out of slot 2
    round.clickSlot(3); // and put home
    result = round.check();
    QCOMPARE(result.marks, (QList<SlotMark>{SlotMark::Correct, SlotMark::Correct, SlotMark::Correct}));
    QVERIFY(result.allCorrect);
    QCOMPARE(round.state(), OrderingRound::State::Ended);
}

void OrderingRulesTest::moveAccuracy_data()
{
    QTest::addColumn<int>("names");
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("expected");
    QTest::newRow("as many moves as names") << 15 << 15 << 100;
    QTest::newRow("one more") << 15 << 16 << 94;
    QTest::newRow("one fewer shows the inverse") << 15 << 14 << 93;
    QTest::newRow("no move keeps the old value") << 15 << 0 << 77;
    QTest::newRow("many moves") << 16 << 40 << 40;
}

void OrderingRulesTest::moveAccuracy()
{
    QFETCH(int, names);
    QFETCH(int, moves);
    QFETCH(int, expected);
    QCOMPARE(OrderingRound::MoveAccuracy(names, moves, 77), expected);
}

void OrderingRulesTest::endAccuracyIsBounded()
{
    // A deal that left a name in its own place can be put right with fewer moves than names; the
    // round's accuracy still ends at 100, not above it.
    OrderingRound round;
    round.start(names(3), {1, 0, 2}, true);
    round.clickSlot(1); // Name 2 taken: free
    round.clickSlot(2); // put down, Name 1 to hand: one move
    round.clickSlot(1); // Name 1 home: two
    QVERIFY(round.check().allCorrect);
    QCOMPARE(round.MoveCount(), 2);
    QCOMPARE(round.AccuracyPercent(), 100);
}

void OrderingRulesTest::timeOut()
{
    // While a check waits for Continue, the time-out ends the round at accuracy 0.
    OrderingRound waiting;
    waiting.start(names(2), {1, 0}, false);
    waiting.clickSlot(1);
    waiting.check();
    QCOMPARE(waiting.timeOut().wrong, 1);
    QCOMPARE(waiting.state(), OrderingRound::State::Ended);
    QCOMPARE(waiting.AccuracyPercent(), 0);
    QVERIFY(!waiting.clickSlot(2));

    // A round put right just in time keeps its accuracy.
    OrderingRound right;
    right.start(names(2), {1, 0}, false);
    right.clickSlot(2);
    right.clickSlot(1);
    QVERIFY(right.timeOut().allCorrect);
    QCOMPARE(right.AccuracyPercent(), 100);
}

void OrderingRulesTest::timerStarts_data()
{
    QTest::addColumn<QVariant>("answer"); // invalid: Cancel
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("countsDown");
    QTest::addColumn<QString>("firstDisplay");
    QTest::newRow("45") << QVariant(QStringLiteral("45")) << true << true << "0:45";
    QTest::newRow("60") << QVariant(QStringLiteral("60")) << true << true << "1:00";
    QTest::newRow("125") << QVariant(QStringLiteral("125")) << true << true << "2:05";
    QTest::newRow("500 is held to 300") << QVariant(QStringLiteral("500")) << true << true << "5:00";
    QTest::newRow("10") << QVariant(QStringLiteral("10")) << true << true << "0:10";
    QTest::newRow("45.5") << QVariant(QStringLiteral("45.5")) << true << true << "0:45";
    QTest::newRow("59.6 never shows 0:60") << QVariant(QStringLiteral("59.6")) << true << true << "1:00";
    QTest::newRow("9 counts up") << QVariant(QStringLiteral("9")) << true << false << "0:01";
    QTest::newRow("text counts up") << QVariant(QStringLiteral("soon")) << true << false << "0:01";
    QTest::newRow("empty") << QVariant(QString()) << false << false << "";
    QTest::newRow("Cancel") << QVariant() << false << false << "";
}

void OrderingRulesTest::timerStarts()
{
    QFETCH(QVariant, answer);
    QFETCH(bool, started);
    QFETCH(bool, countsDown);
    QFETCH(QString, firstDisplay);
    OrderingClock clock;
    const std::optional<QString> given = answer.isValid() ? std::optional<QString>(answer.toString()) : std::nullopt;
    QCOMPARE(clock.setFromAnswer(given), started);
    QCOMPARE(clock.countsDown(), countsDown);
    if (started)
        QCOMPARE(clock.oneSecond().display, firstDisplay);
}

void OrderingRulesTest::timerBar()
{
    OrderingClock down;
    down.setFromAnswer(QStringLiteral("30"));
    QMap<QString, int> bars;
    bool timedOut = false;
    for (int i = 0; i < 40 && !timedOut; ++i) {
        const OrderingClock::Tick tick = down.oneSecond();
        if (tick.bar)
            bars.insert(tick.display, *tick.bar);
        timedOut = tick.timeOut;
        QCOMPARE(timedOut, tick.display == QLatin1String("0:00"));
    }
    QVERIFY(timedOut);
    QCOMPARE(bars.value(QStringLiteral("0:10")), 100);
    QCOMPARE(bars.value(QStringLiteral("0:09")), 90);
    QCOMPARE(bars.value(QStringLiteral("0:05")), 50);
    QCOMPARE(bars.value(QStringLiteral("0:00")), 0);
    QVERIFY(!bars.contains(QStringLiteral("0:11")));

    OrderingClock up;
    QVERIFY(up.setFromAnswer(QStringLiteral("0")));
    QMap<QString, std::optional<int>> ups;
    for (int i = 0; i < 61; ++i) {
        const OrderingClock::Tick tick = up.oneSecond();
        ups.insert(tick.display, tick.bar);
        QVERIFY(!tick.timeOut);
    }
    QCOMPARE(ups.value(QStringLiteral("0:06")), std::optional<int>(60));
    QCOMPARE(ups.value(QStringLiteral("0:10")), std::optional<int>(100));
    QCOMPARE(ups.value(QStringLiteral("0:11")), std::nullopt);
    QCOMPARE(ups.value(QStringLiteral("1:00")), std::optional<int>(0));
    QCOMPARE(up.display(), QStringLiteral("1:01"));
}

void OrderingRulesTest::promptDefault_data()
{
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first prompt") << "" << "0";
    QTest::newRow("9") << "9" << "0";
    QTest::newRow("45") << "45" << "45";
    QTest::newRow("text") << "fast" << "0";
}

void OrderingRulesTest::promptDefault()
{
    QFETCH(QString, last);
    QFETCH(QString, expected);
    QCOMPARE(timerPromptDefault(last), expected);
}

void OrderingRulesTest::accuracyText_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("fame");
    QTest::newRow("0") << 0 << "   0%" << "    0%";
    QTest::newRow("5") << 5 << "   5%" << "    5%";
    QTest::newRow("9") << 9 << "   9%" << "    9%";
    QTest::newRow("10") << 10 << "  10%" << "  10%";
    QTest::newRow("94") << 94 << "  94%" << "  94%";
    QTest::newRow("98") << 98 << "  98%" << "  98%";
    QTest::newRow("99") << 99 << "100%" << "  99%";
    QTest::newRow("100") << 100 << "100%" << "100%";
}

void OrderingRulesTest::accuracyText()
{
    QFETCH(int, percent);
    QFETCH(QString, report);
    QFETCH(QString, fame);
    QCOMPARE(FormatAccuracyText(percent), report);
    QCOMPARE(fameAccuracyText(percent), fame);
}

void OrderingRulesTest::timeInSeconds_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("seconds");
    QTest::newRow("1:07") << "1:07" << 67;
    QTest::newRow("2:05") << "2:05" << 125;
    QTest::newRow("12:05") << "12:05" << 725;
    QTest::newRow("0:00") << "0:00" << 0;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("Timed Out") << "Timed Out" << -1;
    QTest::newRow("seconds past a minute") << "1:75" << -1;
    QTest::newRow("sixty seconds") << "1:60" << -1;
    QTest::newRow("fifty-nine seconds") << "1:59" << 119;
    QTest::newRow("one second digit") << "1:7" << -1;
}

void OrderingRulesTest::timeInSeconds()
{
    QFETCH(QString, time);
    QFETCH(int, seconds);
    QCOMPARE(arrange::timeInSeconds(time), seconds);
}

void OrderingRulesTest::typedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Anna" << "ANNA";
    QTest::newRow("longer than eight") << "Bartholomew" << "BARTHOLO";
    QTest::newRow("leading blanks after the cut") << "   Ruth" << "RUTH";
    QTest::newRow("quotes become apostrophes") << "Jo\"Ann\"" << "JO'ANN'";
    QTest::newRow("control characters dropped") << QStringLiteral("Ev\r\ne\x01\x1f") << "EVE";
    QTest::newRow("blank and tilde kept") << " A ~B" << "A ~B";
    QTest::newRow("blanks only") << "     " << "";
}

void OrderingRulesTest::typedNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QCOMPARE(cleanTypedName(typed, 8), expected);
}

void OrderingRulesTest::reportHoldsItsRows_data()
{
    // The ordering report holds fifty rows, the Articles of Faith's a hundred.
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("rounds");
    QTest::addColumn<int>("rows");    // rows the report holds after them
    QTest::addColumn<int>("lastRow"); // the round whose row is the last one
    QTest::newRow("one") << 50 << 1 << 1 << 1;
    QTest::newRow("one short of full") << 50 << 49 << 49 << 49;
    QTest::newRow("full") << 50 << 50 << 50 << 50;
    // Past full the new row is not kept, and the last goes with the first of them.
    QTest::newRow("one past full") << 50 << 51 << 49 << 49;
    QTest::newRow("many past full") << 50 << 120 << 49 << 49;
    QTest::newRow("hundred, full") << 100 << 100 << 100 << 100;
    QTest::newRow("hundred, one past full") << 100 << 101 << 99 << 99;
    QTest::newRow("hundred, many past full") << 100 << 150 << 99 << 99;
}

void OrderingRulesTest::reportHoldsItsRows()
{
    QFETCH(int, limit);
    QFETCH(int, rounds);
    QFETCH(int, rows);
    QFETCH(int, lastRow);
    PerformanceReport report(limit);
    for (int i = 1; i <= rounds; ++i)
        report.addRow({QString::number(i), QStringLiteral("15"), QStringLiteral("15"), FormatAccuracyText(100),
                       QStringLiteral("Timer Not Used")});
    QCOMPARE(report.rowCount(), rows);
    QCOMPARE(report.row(1).value(0), QStringLiteral("1"));
    QCOMPARE(report.row(rows).value(0), QString::number(lastRow));
    QVERIFY(report.row(rows + 1).isEmpty());
    // Emptied, the report takes as many rows again.
    report.clear();
    for (int i = 1; i <= limit; ++i)
        report.addRow({QString::number(i)});
    QCOMPARE(report.rowCount(), limit);
}

void OrderingRulesTest::fameRanking()
{
    HallOfFame fame;
    // Eight entries, best first.
    const int accuracies[8] = {100, 100, 94, 94, 88, 75, 60, 50};
    for (int i = 0; i < 8; ++i)
        fame.insert(i, {QStringLiteral("03-14-2026"), QStringLiteral("P%1").arg(i + 1), fameAccuracyText(accuracies[i]),
                        QStringLiteral("1:%1").arg(10 + i)});
    QCOMPARE(fame.placeFor(100, QStringLiteral("1:05")), 0);  // faster than the best
    QCOMPARE(fame.placeFor(100, QStringLiteral("1:11")), 2);  // equal time goes below
    QCOMPARE(fame.placeFor(94, QStringLiteral("12:05")), 4);  // ten minutes rank after 1:13
    QCOMPARE(fame.placeFor(90, QStringLiteral("0:59")), 4);   // better than entry 5
    fame.insert(4, {QStringLiteral("03-14-2026"), QStringLiteral("NEW"), fameAccuracyText(90), QStringLiteral("0:59")});
    QCOMPARE(fame.entry(4).name, QStringLiteral("NEW"));
    QCOMPARE(fame.entry(5).name, QStringLiteral("P5"));
    QCOMPARE(fame.entry(8).name, QStringLiteral("P8"));
    QVERIFY(fame.entry(9).isFree());
    QCOMPARE(fame.placeFor(10, QStringLiteral("9:59")), 9); // the last free place
    fame.insert(9, {QStringLiteral("03-14-2026"), QStringLiteral("LAST"), fameAccuracyText(10), QStringLiteral("9:59")});
    QCOMPARE(fame.placeFor(10, QStringLiteral("9:59")), -1); // full, and not better
    QCOMPARE(fame.placeFor(11, QStringLiteral("9:59")), 9);
}

void OrderingRulesTest::fameFileBytes()
{
    HallOfFame fame;
    fame.insert(0, {QStringLiteral("03-14-2026"), QStringLiteral("ANNA"), fameAccuracyText(100), QStringLiteral("1:07")});
    fame.insert(1, {QStringLiteral("03-15-2026"), QStringLiteral("BEN"), fameAccuracyText(94), QStringLiteral("12:05")});
    fame.insert(2, {QStringLiteral("03-16-2026"), QStringLiteral("CY"), fameAccuracyText(5), QStringLiteral("2:00")});
    const QByteArray expected = "\"03-14-2026\",1,\"ANNA\",\"100%\",\"1:07\"\r\n"
                                "\"03-15-2026\",2,\"BEN\",\"  94%\",\"12:05\"\r\n"
                                "\"03-16-2026\",3,\"CY\",\"    5%\",\"2:00\"\r\n"
                                "\"\",4,\"\",\"\",\"\"\r\n"
                                "\"\",5,\"\",\"\",\"\"\r\n"
                                "\"\",6,\"\",\"\",\"\"\r\n"
                                "\"\",7,\"\",\"\",\"\"\r\n"
                                "\"\",8,\"\",\"\",\"\"\r\n"
                                "\"\",9,\"\",\"\",\"\"\r\n"
                                "\"\",10,\"\",\"\",\"\"\r\n";
    QCOMPARE(fame.bytes(), expected);
    HallOfFame back;
    back.read(expected);
    QCOMPARE(back.entry(1).time, QStringLiteral("12:05"));
    QCOMPARE(back.entry(2).accuracy, QStringLiteral("    5%"));
    QCOMPARE(back.bytes(), expected);
    // The 12:05 round ranks by its whole time: 12:04 goes above it, 12:06 below.
    QCOMPARE(back.placeFor(94, QStringLiteral("12:04")), 1);
    QCOMPARE(back.placeFor(94, QStringLiteral("12:06")), 2);
}

void OrderingRulesTest::fameReadsOldAndShortFiles()
{
    // A file of an earlier version kept only the last four characters of a long time.
    HallOfFame fame;
    fame.read("\"01-02-2020\",1,\"OLD\",\"  90%\",\"2:05\"\r\n\"01-03-2020\",2,\"TWO\",\"  80%\",\"3:00\"");
    QCOMPARE(fame.entry(0).name, QStringLiteral("OLD"));
    QCOMPARE(fame.entry(1).time, QStringLiteral("3:00"));
    QVERIFY(fame.entry(2).isFree());
    QCOMPARE(fame.placeFor(90, QStringLiteral("2:04")), 0);
    QCOMPARE(fame.placeFor(90, QStringLiteral("2:05")), 1);
    // A file cut short leaves the places it does not reach as they were.
    fame.read("\"05-05-2025\",1,\"NEW\",\"100%\",\"0:50\"\r\n\"05-06-2025\",2,\"HALF\"");
    QCOMPARE(fame.entry(0).name, QStringLiteral("NEW"));
    QCOMPARE(fame.entry(1).name, QStringLiteral("TWO"));
    // A place left free between used ones is filled without moving the places below it.
    HallOfFame gap;
    gap.read("\"01-02-2020\",1,\"ONE\",\"100%\",\"1:00\"\r\n\"\",2,\"\",\"\",\"\"\r\n"
             "\"01-04-2020\",3,\"THREE\",\"  80%\",\"2:00\"\r\n");
    QCOMPARE(gap.placeFor(90, QStringLiteral("1:30")), 1);
    gap.insert(1, {QStringLiteral("03-14-2026"), QStringLiteral("TWO"), fameAccuracyText(90), QStringLiteral("1:30")});
    QCOMPARE(gap.entry(1).name, QStringLiteral("TWO"));
    QCOMPARE(gap.entry(2).name, QStringLiteral("THREE"));
    QVERIFY(gap.entry(3).isFree());
}

void OrderingRulesTest::fitPicture_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("larger shrinks until both fit") << QSize(1650, 2100) << QSize(1900, 1590) << QSize(1200, 1650);
    QTest::newRow("smaller grows until one side reaches") << QSize(1000, 1200) << QSize(1900, 1590)
                                                          << QSize(1450, 1650);
    QTest::newRow("already at the bound") << QSize(1960, 1000) << QSize(1900, 1590) << QSize(1960, 1000);
}

void OrderingRulesTest::fitPicture()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, area);
    QFETCH(QSize, expected);
    QCOMPARE(fitPictureSize(picture, area), expected);
}

void OrderingRulesTest::presidentPanelText()
{
    QCOMPARE(arrange::presidentPanelText(0, QString()), QStringLiteral("1830 - 1844   Born:  1805"));
    QCOMPARE(arrange::presidentPanelText(14, QString()), QStringLiteral("1995 -   Born:  1910"));
    QCOMPARE(arrange::presidentPanelText(14, QStringLiteral("2008")), QStringLiteral("1995 -2008   Born:  1910"));
    QCOMPARE(arrange::presidentPanelText(15, QStringLiteral("2008")), QStringLiteral("2008 -   Born:  1927"));
    QVERIFY(sixteenthPresidentMatches(QStringLiteral("Thomas S. Monson")));
    QVERIFY(!sixteenthPresidentMatches(QStringLiteral("MONSONS")));
}

QTEST_GUILESS_MAIN(OrderingRulesTest)
#include "ordering_rules_test.moc"
