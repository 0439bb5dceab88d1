// The matching game's rules: box captions, the content form, the draws of a list and of picture
// numbers, the deal (one pinned to a script of random values, and bounded against a generator
// that repeats itself), the exchange modes, scripted games of one to four players with their
// scores, winners and accuracy, the refused and ignored clicks, and the report's capacity.
#include "activities/matching/matching_game.h"
#include "tests/support/fakes.h"

#include <QSet>
#include <QtTest>

using namespace matching;

// Registering the Exchange enum lets QTest hold it in a data column, as exchangeModes_data does
// with addColumn<Exchange>; QFETCH of an unregistered type would not compile.
Q_DECLARE_METATYPE(matching::Exchange)

namespace {

// Boxes 2k and 2k + 1 hold item k: the pairs lie side by side.
QStringList sideBySide(int pairs)
{
    // With three pairs the boxes are W0, W0, W1, W1, W2, W2, so the clicks 2k and 2k + 1 always
    // make a match and any two boxes from different pairs make a miss.
    QStringList boxes;
    for (int k = 0; k < pairs; ++k)
        boxes << QStringLiteral("W%1").arg(k) << QStringLiteral("W%1").arg(k);
    return boxes;
}

// Plays clicks in order; a failed pair is closed at once without an exchange.
void play(Game &game, const QList<int> &clicks)
{
    // Each NoMatch is closed at once because, while a failed pair is being decided, the game
    // ignores every click; without that call the rest of a script would do nothing and the game
    // would never end.
    for (int box : clicks)
        if (game.click(box).kind == ClickKind::NoMatch)
            game.finishFailedPair(false);
}

// The two boxes of each pair are clicked in a row, so every pair is one try and one match;
// pairClicks(5, 10), for example, gives 10, 11, 12, 13 and so on up to 19.
QList<int> pairClicks(int from, int to) // the pairs from..to-1, each matched
{
    QList<int> clicks;
    for (int k = from; k < to; ++k)
        clicks << 2 * k << 2 * k + 1;
    return clicks;
}

} // namespace

class MatchingGameTest : public QObject {
    Q_OBJECT

private slots:
    void boxCaptions_data();
    void boxCaptions();
    void splitContent_data();
    void splitContent();
    void pairCountByLevel();
    void wordListDraw_data();
    void wordListDraw();
    void pictureNumbersDistinctAndBounded();
    void dealPinnedToScript();
    void dealFillsEveryBoxOnce_data();
    void dealFillsEveryBoxOnce();
    void exchangeModes_data();
    void exchangeModes();
    void accuracy_data();
    void accuracy();
    void results_data();
    void results();
    void scriptedGames_data();
    void scriptedGames();
    void turnPassesOnlyAfterAFailedPair();
    void refusedAndIgnoredClicks();
    void exchangeSwapsTheFailedPair();
    void equalItemsInFourBoxesAnyTwoMatch();
    void reportKeepsFortyNineGames();
};

void MatchingGameTest::boxCaptions_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("caption");
    // Boxes 0 to 25 take the letters A to Z, boxes 26 to 34 the digits 1 to 9, and box 35 takes 0.
    // Each caption starts with "&", which Qt reads as a keyboard mnemonic; a box outside 0 to 35
    // gets an empty caption.
    QTest::newRow("first") << 0 << "&A";
    QTest::newRow("last letter at level 1") << 19 << "&T";
    QTest::newRow("Z") << 25 << "&Z";
    QTest::newRow("first digit") << 26 << "&1";
    QTest::newRow("9") << 34 << "&9";
    QTest::newRow("last is 0") << 35 << "&0";
    QTest::newRow("outside") << 36 << "";
    QTest::newRow("negative") << -1 << "";
}

void MatchingGameTest::boxCaptions()
{
    QFETCH(int, box);
    QFETCH(QString, caption);
    QCOMPARE(boxCaption(box), caption);
}

void MatchingGameTest::splitContent_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("items");
    // Items are the texts between asterisks, taken in order and cut off at count. Short content is
    // padded with empty strings up to count, and text after the last asterisk is not counted as an
    // item.
    QTest::newRow("first items only") << "*ONE*TWO*THREE*" << 2 << QStringList{"ONE", "TWO"};
    QTest::newRow("all") << "*ONE*TWO*THREE*" << 3 << QStringList{"ONE", "TWO", "THREE"};
    QTest::newRow("a word twice") << "*AB*CD*AB*" << 3 << QStringList{"AB", "CD", "AB"};
    QTest::newRow("picture numbers") << "*7*50*1*" << 3 << QStringList{"7", "50", "1"};
    QTest::newRow("too few give empty items") << "*ONE*" << 3 << QStringList{"ONE", "", ""};
    QTest::newRow("an unended last item is not an item") << "*ONE*TWO" << 2 << QStringList{"ONE", ""};
    QTest::newRow("empty") << "" << 2 << QStringList{"", ""};
}

void MatchingGameTest::splitContent()
{
    QFETCH(QString, content);
    QFETCH(int, count);
    QFETCH(QStringList, items);
    QCOMPARE(matching::splitContent(content, count), items);
}

void MatchingGameTest::pairCountByLevel()
{
    // Only level 1 plays 10 pairs (20 boxes); level 0 and level 2 both play 18 pairs (36 boxes).
    QCOMPARE(pairCount(1), 10);
    QCOMPARE(pairCount(0), 18);
    QCOMPARE(pairCount(2), 18);
}

void MatchingGameTest::wordListDraw_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("list");
    // Each row fits list = int(r * 9) + 1. For example, 0.111 * 9 = 0.999 gives list 1, 0.1112 * 9
    // = 1.0008 gives list 2, and 0.9999 * 9 = 8.9991 gives list 9.
    QTest::newRow("0") << 0.0f << 1;
    QTest::newRow("just below a ninth") << 0.111f << 1;
    QTest::newRow("a ninth") << 0.1112f << 2;
    QTest::newRow("middle") << 0.5f << 5;
    QTest::newRow("top") << 0.9999f << 9;
}

void MatchingGameTest::wordListDraw()
{
    QFETCH(float, r);
    QFETCH(int, list);
    fake::Random random;
    random.script = {r};
    QCOMPARE(pickWordListNumber(random), list);
}

void MatchingGameTest::pictureNumbersDistinctAndBounded()
{
    // Repeats are drawn again: 0.0 twice gives 1 once, then 0.99 gives 50.
    fake::Random random;
    // These values fit int(r * 50) + 1: 0.0 gives 1, 0.99 gives 50 and 0.5 gives 26. The second
    // 0.0 gives 1 again, so it is drawn again and does not take up one of the three places.
    random.script = {0.0f, 0.0f, 0.99f, 0.5f};
    QCOMPARE(drawPictureNumbers(3, random), QStringLiteral("*1*50*26*"));

    // A generator stuck on one value still gives 18 distinct numbers, and ends.
    fake::Random stuck;
    // With no script, every draw returns the fallback 0.3. The check is that 18 distinct numbers
    // still come back and that the call returns at all.
    stuck.fallback = 0.3f;
    const QStringList numbers = matching::splitContent(drawPictureNumbers(18, stuck), 18);
    QCOMPARE(QSet<QString>(numbers.begin(), numbers.end()).size(), 18);
    for (const QString &n : numbers)
        QVERIFY(n.toInt() >= 1 && n.toInt() <= 50);
}

void MatchingGameTest::dealPinnedToScript()
{
    // A: 0.6 gives box 3, 0.6 again is taken and redrawn, 0.0 gives box 1.
    // B: 0.8 gives 4, which is the last box number and so box 0; 0.26 gives box 2.
    fake::Random random;
    // With four boxes, each draw fits number = int(r * 4) + 1, and number 4 means box 0. A lands
    // in boxes 3 and 1, and B lands in boxes 0 and 2, which gives B, A, B, A. That takes five
    // draws in all, one of them repeated, after a single reseed.
    random.script = {0.6f, 0.6f, 0.0f, 0.8f, 0.26f};
    QCOMPARE(deal({"A", "B"}, random), (QStringList{"B", "A", "B", "A"}));
    QCOMPARE(random.reseeds, 1);
    QCOMPARE(random.draws, 5);
}

void MatchingGameTest::dealFillsEveryBoxOnce_data()
{
    QTest::addColumn<int>("pairs");
    QTest::addColumn<float>("fallback");
    QTest::addColumn<bool>("varied");
    QTest::newRow("level 1, varied") << 10 << 0.0f << true;
    QTest::newRow("level 2, varied") << 18 << 0.0f << true;
    QTest::newRow("level 1, stuck generator") << 10 << 0.42f << false;
    QTest::newRow("level 2, stuck at zero") << 18 << 0.0f << false;
}

void MatchingGameTest::dealFillsEveryBoxOnce()
{
    QFETCH(int, pairs);
    QFETCH(float, fallback);
    QFETCH(bool, varied);
    fake::Random random;
    random.fallback = fallback;
    if (varied) {
        quint32 x = 12345;
        // A linear congruential step feeds 400 values into the script. Bits 8 to 23 divided by
        // 65536 give a value in [0, 1), enough draws to deal 18 pairs. After the script runs out,
        // the fallback takes over.
        for (int i = 0; i < 400; ++i) {
            x = x * 1103515245u + 12345u;
            random.script << float((x >> 8) & 0xFFFF) / 65536.0f;
        }
    }
    QStringList items;
    for (int k = 0; k < pairs; ++k)
        items << QStringLiteral("I%1").arg(k);
    const QStringList boxes = deal(items, random);
    // Whatever the generator returns, the deal must fill exactly two boxes per item. The stuck
    // rows check that a single repeated value still places every item twice.
    QCOMPARE(boxes.size(), 2 * pairs);
    for (const QString &item : items)
        QCOMPARE(boxes.count(item), 2);
}

void MatchingGameTest::exchangeModes_data()
{
    QTest::addColumn<Exchange>("mode");
    QTest::addColumn<float>("r");
    QTest::addColumn<bool>("exchanges");
    QTest::addColumn<int>("reseeds");
    QTest::newRow("none") << Exchange::None << 0.3f << false << 0;
    // Only Sometimes reseeds. Its rows fit d = int(r * 4) + 1, with an exchange only when d is 2.
    // For example, 0.25 and 0.49 both give 2, while 0.2 gives 1 and 0.5 gives 3.
    QTest::newRow("always") << Exchange::Always << 0.9f << true << 0;
    QTest::newRow("sometimes, d = 1") << Exchange::Sometimes << 0.2f << false << 1;
    QTest::newRow("sometimes, d = 2 low") << Exchange::Sometimes << 0.25f << true << 1;
    QTest::newRow("sometimes, d = 2 high") << Exchange::Sometimes << 0.49f << true << 1;
    QTest::newRow("sometimes, d = 3") << Exchange::Sometimes << 0.5f << false << 1;
    QTest::newRow("sometimes, d = 4") << Exchange::Sometimes << 0.99f << false << 1;
}

void MatchingGameTest::exchangeModes()
{
    QFETCH(Exchange, mode);
    QFETCH(float, r);
    QFETCH(bool, exchanges);
    QFETCH(int, reseeds);
    fake::Random random;
    random.script = {r};
    QCOMPARE(drawExchange(mode, random), exchanges);
    QCOMPARE(random.reseeds, reseeds);
}

void MatchingGameTest::accuracy_data()
{
    QTest::addColumn<int>("pairs");
    QTest::addColumn<int>("tries");
    QTest::addColumn<int>("live");
    QTest::addColumn<int>("final");
    QTest::addColumn<QString>("text");
    // Final accuracy in these rows is pairs * 100 / tries rounded to nearest. For example, 18 *
    // 100 / 19 = 94.7 gives 95, 10 * 100 / 201 = 4.98 gives 5, and 10 * 100 / 12 = 83.3 gives 83.
    // With no tries, live is -1 and final is 0. Live and final differ only where tries are fewer
    // than pairs.
    QTest::newRow("no tries") << 10 << 0 << -1 << 0 << "   0";
    QTest::newRow("climbing: 5 of 10") << 10 << 5 << 50 << 200 << " 200";
    QTest::newRow("perfect") << 10 << 10 << 100 << 100 << " 100";
    QTest::newRow("12 tries") << 10 << 12 << 83 << 83 << "   83";
    QTest::newRow("level 2, 25 tries") << 18 << 25 << 72 << 72 << "   72";
    QTest::newRow("level 2, 19 tries") << 18 << 19 << 95 << 95 << "   95";
    QTest::newRow("a long game") << 10 << 201 << 5 << 5 << "   5";
}

void MatchingGameTest::accuracy()
{
    QFETCH(int, pairs);
    QFETCH(int, tries);
    QFETCH(int, live);
    QFETCH(int, final);
    QFETCH(QString, text);
    QCOMPARE(liveAccuracy(pairs, tries), live);
    QCOMPARE(finalAccuracy(pairs, tries), final);
    QCOMPARE(AccuracyText(finalAccuracy(pairs, tries)), text);
}

void MatchingGameTest::results_data()
{
    using Scores = std::array<int, MaxPlayers>;
    QTest::addColumn<int>("players");
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<QString>("result");
    // A single top score names its player. Two equal top scores give "It's a Tie" with two players
    // and "There's a Tie" with three or four, wherever the shared top lies.
    QTest::newRow("2: tie") << 2 << QList<int>{5, 5} << "It's a Tie";
    QTest::newRow("2: second wins") << 2 << QList<int>{4, 6} << "Player 2 Wins";
    QTest::newRow("2: first wins") << 2 << QList<int>{6, 4} << "Player 1 Wins";
    QTest::newRow("3: shared top") << 3 << QList<int>{8, 8, 2} << "There's a Tie";
    QTest::newRow("3: third wins") << 3 << QList<int>{2, 3, 5} << "Player 3 Wins";
    QTest::newRow("3: second wins") << 3 << QList<int>{4, 10, 4} << "Player 2 Wins";
    QTest::newRow("3: first wins") << 3 << QList<int>{9, 0, 1} << "Player 1 Wins";
    QTest::newRow("4: first wins") << 4 << QList<int>{6, 4, 4, 4} << "Player 1 Wins";
    QTest::newRow("4: fourth wins") << 4 << QList<int>{1, 2, 3, 12} << "Player 4 Wins";
    QTest::newRow("4: shared top, last two") << 4 << QList<int>{3, 3, 6, 6} << "There's a Tie";
    QTest::newRow("4: shared top, first and last") << 4 << QList<int>{7, 2, 2, 7} << "There's a Tie";
    Q_UNUSED(Scores{});
}

void MatchingGameTest::results()
{
    QFETCH(int, players);
    QFETCH(QList<int>, scores);
    QFETCH(QString, result);
    std::array<int, MaxPlayers> s{};
    for (int i = 0; i < scores.size(); ++i)
        s[std::size_t(i)] = scores.at(i);
    QCOMPARE(resultText(players, s), result);
}

void MatchingGameTest::scriptedGames_data()
{
    QTest::addColumn<int>("pairs");
    QTest::addColumn<int>("players");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("accuracy");

    QTest::newRow("1 player, perfect") << 10 << 1 << pairClicks(0, 10) << QList<int>{10, 0, 0, 0} << "" << 100;
    // The miss 0, 2 and then 1, 3 adds two tries to the ten matches, 12 in all: 10 * 100 / 12
    // gives 83. In the one-player rows the first score equals the tries.
    QTest::newRow("1 player, 12 tries") << 10 << 1 << (QList<int>{0, 2, 1, 3} + pairClicks(0, 10))
                                        << QList<int>{12, 0, 0, 0} << "" << 83;
    // Seven misses, box 0 against 2, 4 and so on up to 14, plus 18 matches make 25 tries, and 18 *
    // 100 / 25 = 72.
    QTest::newRow("1 player, level 2, 25 tries")
        << 18 << 1 << (QList<int>{0, 2, 0, 4, 0, 6, 0, 8, 0, 10, 0, 12, 0, 14} + pairClicks(0, 18))
        << QList<int>{25, 0, 0, 0} << "" << 72;
    // Player 1 takes five pairs, misses, and player 2 takes the other five.
    QTest::newRow("2 players, 5 to 5") << 10 << 2 << (pairClicks(0, 5) + QList<int>{10, 12} + pairClicks(5, 10))
                                       << QList<int>{5, 5, 0, 0} << "It's a Tie" << 0;
    QTest::newRow("2 players, second wins")
        << 10 << 2 << (QList<int>{0, 2} + pairClicks(0, 10)) << QList<int>{0, 10, 0, 0} << "Player 2 Wins" << 0;
    // Player 1 takes pairs 0 to 7 and misses with 16 and 18, player 2 takes pairs 8 to 15 and
    // misses with 32 and 34, and player 3 takes the last two, giving 8, 8 and 2.
    QTest::newRow("3 players, 8 8 2") << 18 << 3
                                      << (pairClicks(0, 8) + QList<int>{16, 18} + pairClicks(8, 16) + QList<int>{32, 34}
                                          + pairClicks(16, 18))
                                      << QList<int>{8, 8, 2, 0} << "There's a Tie" << 0;
    QTest::newRow("4 players, 6 4 4 4")
        << 18 << 4
        << (pairClicks(0, 6) + QList<int>{12, 14} + pairClicks(6, 10) + QList<int>{20, 22} + pairClicks(10, 14)
            + QList<int>{28, 30} + pairClicks(14, 18))
        << QList<int>{6, 4, 4, 4} << "Player 1 Wins" << 0;
    // Four misses pass the turn from player 1 round to player 1, who then takes pair 0 and keeps
    // the turn. Five more misses move it through players 1, 2, 3, 4 and 1 to player 2, who takes
    // the remaining nine.
    QTest::newRow("4 players, the turn comes round again")
        << 10 << 4
        << (QList<int>{0, 2, 0, 2, 0, 2, 0, 2} + pairClicks(0, 1) + QList<int>{2, 4, 2, 4, 2, 4, 2, 4, 2, 4} + pairClicks(1, 10))
        << QList<int>{1, 9, 0, 0} << "Player 2 Wins" << 0;
}

void MatchingGameTest::scriptedGames()
{
    QFETCH(int, pairs);
    QFETCH(int, players);
    QFETCH(QList<int>, clicks);
    QFETCH(QList<int>, scores);
    QFETCH(QString, result);
    QFETCH(int, accuracy);
    Game game;
    game.start(sideBySide(pairs), players);
    QVERIFY(game.running());
    play(game, clicks);
    QVERIFY(!game.running());
    QCOMPARE(game.pairsFound(), pairs);
    for (int i = 0; i < MaxPlayers; ++i)
        QCOMPARE(game.scores()[std::size_t(i)], scores.at(i));
    // The accuracy column is checked only for one player, and the result text only for more than
    // one, so each row fills only the column its player count uses.
    if (players > 1)
        QCOMPARE(resultText(players, game.scores()), result);
    else
        QCOMPARE(finalAccuracy(game.pairs(), game.tries()), accuracy);
}

void MatchingGameTest::turnPassesOnlyAfterAFailedPair()
{
    Game game;
    game.start(sideBySide(10), 3);
    QCOMPARE(game.playerInTurn(), 1);
    QCOMPARE(game.click(0).kind, ClickKind::FirstBox);
    QCOMPARE(game.click(1).kind, ClickKind::Match);
    QVERIFY(game.selectAgain());
    QCOMPARE(game.playerInTurn(), 1); // a match keeps the turn
    QCOMPARE(game.click(2).kind, ClickKind::FirstBox);
    QCOMPARE(game.click(4).kind, ClickKind::NoMatch);
    QCOMPARE(game.playerInTurn(), 1); // still deciding
    // The turn moves only when the failed pair is closed, not at NoMatch itself. After that,
    // selectAgain reports false, while after a match it reported true.
    game.finishFailedPair(false);
    QVERIFY(!game.selectAgain());
    QCOMPARE(game.playerInTurn(), 2);
    play(game, {2, 4, 2, 4});
    QCOMPARE(game.playerInTurn(), 1); // back round to the first after the third
}

void MatchingGameTest::refusedAndIgnoredClicks()
{
    Game game;
    QCOMPARE(game.click(0).kind, ClickKind::Ignored); // no game yet
    game.start(sideBySide(10), 1);
    // With 10 pairs, only boxes 0 to 19 exist, so box 20 is ignored rather than refused.
    QCOMPARE(game.click(20).kind, ClickKind::Ignored); // beyond the level's boxes
    QCOMPARE(game.click(0).kind, ClickKind::FirstBox);
    QCOMPARE(game.click(0).kind, ClickKind::Refused); // the open box
    QCOMPARE(game.openCount(), 1);
    QCOMPARE(game.click(1).kind, ClickKind::Match);
    QCOMPARE(game.click(1).kind, ClickKind::Refused); // a matched box
    QCOMPARE(game.click(0).kind, ClickKind::Refused);
    QCOMPARE(game.tries(), 1);

    // While a failed pair is decided no click counts, opens a box or ends the turn.
    QCOMPARE(game.click(2).kind, ClickKind::FirstBox);
    QCOMPARE(game.click(4).kind, ClickKind::NoMatch);
    QVERIFY(game.deciding());
    // The two boxes of the failed pair and two closed boxes are all ignored: tries stays at 2 and
    // neither 3 nor 5 opens.
    for (int box : {3, 5, 2, 4})
        QCOMPARE(game.click(box).kind, ClickKind::Ignored);
    QCOMPARE(game.tries(), 2);
    QVERIFY(!game.isOpen(3) && !game.isOpen(5));
    game.finishFailedPair(false);
    QVERIFY(!game.deciding());
    QVERIFY(!game.isOpen(2) && !game.isOpen(4));
    QCOMPARE(game.lastBox(), 99);
    QCOMPARE(game.click(2).kind, ClickKind::FirstBox);
    // With only box 2 open there is no failed pair, so the true flag swaps nothing and box 2 keeps
    // W1.
    game.finishFailedPair(true); // nothing is being decided: no exchange
    QCOMPARE(game.content(2), QStringLiteral("W1"));
}

void MatchingGameTest::exchangeSwapsTheFailedPair()
{
    Game game;
    game.start(sideBySide(10), 2);
    play(game, {0});
    QCOMPARE(game.click(3).kind, ClickKind::NoMatch);
    // The failed pair's contents change places: box 0, which held W0, now holds W1, and box 3 now
    // holds W0. The turn still passes to player 2.
    game.finishFailedPair(true);
    QCOMPARE(game.content(0), QStringLiteral("W1"));
    QCOMPARE(game.content(3), QStringLiteral("W0"));
    QCOMPARE(game.playerInTurn(), 2);
    // Now boxes 0 and 2 hold W1, and 1 and 3 hold W0.
    QCOMPARE(game.click(0).kind, ClickKind::FirstBox);
    QCOMPARE(game.click(2).kind, ClickKind::Match);
    QCOMPARE(game.scores()[1], 1);
}

void MatchingGameTest::equalItemsInFourBoxesAnyTwoMatch()
{
    // A word twice among the items, or empty family names, lies in four boxes.
    Game game;
    QStringList boxes = sideBySide(10);
    // Boxes 0 to 3 all hold W0, so 0 and 3 match, and so do 1 and 2. Matching goes by equal
    // content, not by box position, and these 10 pairs still take exactly 10 tries.
    boxes[2] = boxes[3] = QStringLiteral("W0");
    game.start(boxes, 1);
    QCOMPARE(game.click(0).kind, ClickKind::FirstBox);
    QCOMPARE(game.click(3).kind, ClickKind::Match);
    QCOMPARE(game.click(1).kind, ClickKind::FirstBox);
    QCOMPARE(game.click(2).kind, ClickKind::Match);
    play(game, pairClicks(2, 10));
    QVERIFY(!game.running());
    QCOMPARE(game.tries(), 10);

    Game empty;
    // Twenty empty strings are all equal, so two boxes as far apart as 0 and 19 still match.
    empty.start(QStringList(20, QString()), 1);
    QCOMPARE(empty.click(0).kind, ClickKind::FirstBox);
    QCOMPARE(empty.click(19).kind, ClickKind::Match);
}

void MatchingGameTest::reportKeepsFortyNineGames()
{
    Report report;
    report.record(1, QStringLiteral(" 10"), 100);
    report.record(2, QStringLiteral(" 12"), 83);
    QCOMPARE(report.rows().size(), 2);
    QCOMPARE(report.rows().at(0).attempt, QStringLiteral("1"));
    QCOMPARE(report.rows().at(0).tries, QStringLiteral(" 10"));
    // The accuracy column comes back with a "%" appended to its padded text, and the tries text is
    // stored as given.
    QCOMPARE(report.rows().at(0).accuracy, QStringLiteral(" 100%"));
    QCOMPARE(report.rows().at(1).accuracy, QStringLiteral("   83%"));
    // The rows stop at 49. After attempts 1 to 50, the last row is attempt 49, so the fiftieth is
    // not kept and no earlier row is dropped to make room for it.
    for (int attempt = 3; attempt <= 50; ++attempt)
        report.record(attempt, QStringLiteral(" 11"), 90);
    QCOMPARE(report.rows().size(), 49);
    QCOMPARE(report.rows().last().attempt, QStringLiteral("49"));
}

QTEST_APPLESS_MAIN(MatchingGameTest)
#include "matching_game_test.moc"
