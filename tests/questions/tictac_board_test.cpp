// Quiz tic-tac-toe's rules without a window: wins on every line and cat's games, who moves and
// who begins, claims only on a right answer, refused square clicks, the dealing of topics with
// scripted random numbers, and the draw of a square's question.
#include "activities/questions/tictac_board.h"
#include "tests/support/fakes.h"

#include <QtTest>

using namespace questions;

namespace {

// Plays one answer: the player to move opens `square` and is judged right or wrong.
TicTacBoard::Outcome play(TicTacBoard &board, int square, bool right)
{
    if (board.refusal(square) != TicTacBoard::Refusal::None)
        return {};
    board.open(square);
    return board.judge(right);
}

TicTacBoard started(fake::Random &random)
{
    TicTacBoard board;
    board.reset();
    board.start(random);
    return board;
}

QList<int> topics(const TicTacBoard &board)
{
    QList<int> out;
    for (int i = 0; i < SquareCount; ++i)
        out << board.square(i).topic;
    return out;
}

QuestionRecord q(const QString &question) { return {question, QStringLiteral("*right*w1*w2*w3*")}; }

// A bank of four levels whose questions are given per level.
QuestionBank bankOf(const QList<QList<QuestionRecord>> &levels)
{
    QuestionBank bank(BankLayout{QStringLiteral("T.Fil"), {50, 50, 50, 50}});
    QuestionFileContents contents;
    contents.sections = levels;
    bank.setContents(contents);
    return bank;
}

} // namespace

Q_DECLARE_METATYPE(questions::GameResult)

class TicTacBoardTest : public QObject {
    Q_OBJECT

private slots:
    void everyLineWins_data();
    void everyLineWins();
    void doubleLineOnTheNinthClaim();
    void catsGame();
    void turnsAndClaims();
    void refusals();
    void whoBegins_data();
    void whoBegins();
    void dealing_data();
    void dealing();
    void dealBetweenPlayersKeepsClaims();
    void drawSquareQuestion_data();
    void drawSquareQuestion();
};

void TicTacBoardTest::everyLineWins_data()
{
    QTest::addColumn<QList<int>>("line");
    QTest::addColumn<int>("last");   // which square of the line is claimed last
    QTest::addColumn<bool>("oWins"); // O claims the line; X plays elsewhere, wrongly at the end

    const QList<QList<int>> lines = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                                     {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
    for (int l = 0; l < lines.size(); ++l) {
        for (int last = 0; last < 3; ++last) {
            QTest::addRow("%d-%d-%d last %d X", lines[l][0], lines[l][1], lines[l][2], lines[l][last])
                << lines[l] << last << false;
        }
        QTest::addRow("%d-%d-%d O", lines[l][0], lines[l][1], lines[l][2]) << lines[l] << l % 3 << true;
    }
}

void TicTacBoardTest::everyLineWins()
{
    QFETCH(QList<int>, line);
    QFETCH(int, last);
    QFETCH(bool, oWins);

    fake::Random random;
    TicTacBoard board = started(random);
    QList<int> order = line;
    order.move(last, 2);
    QList<int> others;
    for (int i = 0; i < SquareCount; ++i)
        if (!line.contains(i))
            others << i;
    // The loser's two claims never make a line of their own with the squares left.
    if (oWins)
        QVERIFY(play(board, others[0], false).result == GameResult::None); // X misses; O moves
    for (int k = 0; k < 3; ++k) {
        const TicTacBoard::Outcome o = play(board, order[k], true);
        QVERIFY(o.claimed);
        if (k < 2) {
            QCOMPARE(o.result, GameResult::None);
            QVERIFY(board.inGame());
            play(board, others[k + 1], false); // the other player misses
        } else {
            const GameResult won = oWins ? GameResult::OWins : GameResult::XWins;
            QCOMPARE(o.result, won);
            QList<int> shown(o.line.begin(), o.line.end());
            std::sort(shown.begin(), shown.end());
            QCOMPARE(shown, line);
            QVERIFY(!board.inGame());
            QCOMPARE(board.score(won), 1);
            QCOMPARE(board.score(GameResult::Cat), 0);
            QCOMPARE(board.turnCaption(), oWins ? QStringLiteral("Player O Wins This Game!")
                                                : QStringLiteral("Player X Wins This Game!"));
            for (int i = 0; i < SquareCount; ++i)
                QCOMPARE(board.square(i).light == SquareLight::Winning, line.contains(i));
        }
    }
    QCOMPARE(board.refusal(others.last()), TicTacBoard::Refusal::ClickStart);
}

void TicTacBoardTest::doubleLineOnTheNinthClaim()
{
    // The last claim completes the column 1-4-7 and the row 0-1-2 at once, on a full board: the
    // column is lit and announced, the score goes up once, and it is no cat's game.
    fake::Random random;
    TicTacBoard board = started(random);
    for (int s : {0, 3, 2, 5, 4, 6, 7, 8})
        QCOMPARE(play(board, s, true).result, GameResult::None);
    const TicTacBoard::Outcome o = play(board, 1, true);
    QCOMPARE(board.claimedSquares(), 9);
    QCOMPARE(o.result, GameResult::XWins);
    QCOMPARE(o.line, (std::array<int, 3>{1, 4, 7}));
    QCOMPARE(board.score(GameResult::XWins), 1);
    QCOMPARE(board.score(GameResult::Cat), 0);
    for (int s : {0, 2})
        QCOMPARE(board.square(s).light, SquareLight::Plain);
}

void TicTacBoardTest::catsGame()
{
    fake::Random random;
    TicTacBoard board = started(random);
    for (int s : {0, 1, 2, 4, 3, 5, 7, 6})
        QCOMPARE(play(board, s, true).result, GameResult::None);
    const TicTacBoard::Outcome o = play(board, 8, true);
    QCOMPARE(o.result, GameResult::Cat);
    QCOMPARE(board.turnCaption(), QStringLiteral("Sorry! The Cat Wins This Game!"));
    QCOMPARE(board.score(GameResult::Cat), 1);
    QCOMPARE(board.score(GameResult::XWins) + board.score(GameResult::OWins), 0);
    for (int i = 0; i < SquareCount; ++i)
        QCOMPARE(board.square(i).light, SquareLight::Cat);
    QVERIFY(!board.inGame());
}

void TicTacBoardTest::turnsAndClaims()
{
    fake::Random random;
    TicTacBoard board = started(random);
    QCOMPARE(board.turnCaption(), QStringLiteral("Player X Select A Topic"));
    const int topic = board.square(4).topic;

    // A wrong answer leaves the square open to the next player and passes the turn.
    board.open(4);
    QVERIFY(board.square(4).pending);
    QCOMPARE(board.square(4).light, SquareLight::Open);
    TicTacBoard::Outcome o = board.judge(false);
    QVERIFY(!o.claimed);
    QVERIFY(!board.square(4).claimed() && !board.square(4).pending);
    QCOMPARE(board.square(4).topic, topic);
    QCOMPARE(board.claimedSquares(), 0);
    QCOMPARE(board.toMove(), Mark::O);
    QCOMPARE(board.turnCaption(), QStringLiteral("Player O Select A Topic"));

    // The next player answers it right and claims it; the turn passes again.
    o = play(board, 4, true);
    QVERIFY(o.claimed);
    QCOMPARE(board.square(4).mark, Mark::O);
    QCOMPARE(board.claimedSquares(), 1);
    QCOMPARE(board.toMove(), Mark::X);
    o = play(board, 0, true);
    QCOMPARE(board.square(0).mark, Mark::X);
    QCOMPARE(board.toMove(), Mark::O);

    // A second judgement of the same question changes nothing.
    o = board.judge(true);
    QVERIFY(!o.claimed);
    QCOMPARE(board.claimedSquares(), 2);
    QCOMPARE(board.toMove(), Mark::O);
}

void TicTacBoardTest::refusals()
{
    fake::Random random;
    TicTacBoard board;
    board.reset();
    QCOMPARE(board.refusal(0), TicTacBoard::Refusal::ClickStart);
    QVERIFY(board.turnCaption().isEmpty());
    board.start(random);
    QCOMPARE(board.refusal(0), TicTacBoard::Refusal::None);
    board.open(0);
    // While the question waits, every square is refused, the open one too.
    for (int i = 0; i < SquareCount; ++i)
        QCOMPARE(board.refusal(i), TicTacBoard::Refusal::ClickTopic);
    board.judge(true);
    QCOMPARE(board.refusal(0), TicTacBoard::Refusal::ClickTopic); // claimed
    QCOMPARE(board.refusal(1), TicTacBoard::Refusal::None);
    // A question that could not be shown gives the square back.
    board.open(1);
    board.withdraw();
    QVERIFY(!board.square(1).pending);
    QCOMPARE(board.square(1).light, SquareLight::Plain);
    QCOMPARE(board.toMove(), Mark::O);
    QCOMPARE(board.refusal(1), TicTacBoard::Refusal::None);
}

void TicTacBoardTest::whoBegins_data()
{
    QTest::addColumn<QList<int>>("game"); // squares claimed in turn, all answered right
    QTest::addColumn<QString>("next");

    QTest::newRow("first game") << QList<int>{} << "Player X Select A Topic";
    QTest::newRow("after X won") << QList<int>{0, 3, 1, 4, 2} << "Player O Select A Topic";
    QTest::newRow("after a cat's game") << QList<int>{0, 1, 2, 4, 3, 5, 7, 6, 8} << "Player X Select A Topic";
}

void TicTacBoardTest::whoBegins()
{
    QFETCH(QList<int>, game);
    QFETCH(QString, next);

    fake::Random random;
    TicTacBoard board;
    board.reset();
    if (!game.isEmpty()) {
        board.start(random);
        for (int s : game)
            play(board, s, true);
        QVERIFY(!board.inGame());
    }
    board.start(random);
    QCOMPARE(board.turnCaption(), next);
    QCOMPARE(board.claimedSquares(), 0);
    for (int i = 0; i < SquareCount; ++i)
        QVERIFY(!board.square(i).claimed());

    // After O has won, X begins again.
    if (next.startsWith(QLatin1String("Player O"))) {
        for (int s : {0, 3, 1, 4, 2})
            play(board, s, true);
        QCOMPARE(board.result(), GameResult::OWins);
        board.start(random);
        QCOMPARE(board.turnCaption(), QStringLiteral("Player X Select A Topic"));
        QCOMPARE(board.score(GameResult::OWins), 1);
        QCOMPARE(board.score(GameResult::XWins), 1);
    }
}

void TicTacBoardTest::dealing_data()
{
    QTest::addColumn<QList<float>>("script");
    QTest::addColumn<float>("fallback");
    QTest::addColumn<QList<int>>("expected");

    // n = Int(5r + 1); a topic dealt twice is drawn again.
    QTest::newRow("full topics drawn again")
        << QList<float>{0.0f, 0.0f, 0.0f, 0.2f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.8f} << 0.99f
        << QList<int>{1, 1, 2, 2, 3, 3, 4, 5, 5};
    QTest::newRow("each topic once, then the fifth twice")
        << QList<float>{0.8f, 0.6f, 0.4f, 0.2f, 0.0f, 0.0f, 0.2f, 0.4f, 0.6f} << 0.8f
        << QList<int>{5, 4, 3, 2, 1, 1, 2, 3, 4};
    // A generator stuck on a full topic cannot hold the deal up.
    QTest::newRow("stuck generator") << QList<float>{} << 0.0f << QList<int>{1, 1, 2, 2, 3, 3, 4, 4, 5};
}

void TicTacBoardTest::dealing()
{
    QFETCH(QList<float>, script);
    QFETCH(float, fallback);
    QFETCH(QList<int>, expected);

    fake::Random random;
    random.script = script;
    random.fallback = fallback;
    TicTacBoard board = started(random);
    QCOMPARE(topics(board), expected);
    QVERIFY(random.draws < 9 * (TicTacBoard::DealRedraws + 2));
}

void TicTacBoardTest::dealBetweenPlayersKeepsClaims()
{
    fake::Random random;
    TicTacBoard board = started(random);
    // X takes the top row and wins; O took 3 and 4.
    for (int s : {0, 3, 1, 4, 2})
        play(board, s, true);
    QCOMPARE(board.result(), GameResult::XWins);

    // A new deal: only the four free squares, counted from zero, so a topic may come twice
    // there whatever the claimed squares once showed.
    random.script = {0.0f, 0.0f, 0.0f, 0.0f, 0.99f, 0.99f};
    board.deal(random);
    QCOMPARE(topics(board).mid(5), (QList<int>{1, 1, 5, 5}));
    for (int s : {0, 1, 2}) {
        QCOMPARE(board.square(s).mark, Mark::X);
        QCOMPARE(board.square(s).light, SquareLight::Winning);
    }
    for (int s : {3, 4})
        QCOMPARE(board.square(s).mark, Mark::O);
}

void TicTacBoardTest::drawSquareQuestion_data()
{
    QTest::addColumn<int>("squareTopic");
    QTest::addColumn<bool>("computerLevel");
    QTest::addColumn<bool>("selfGraded");
    QTest::addColumn<QList<float>>("script");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("computerTopic");
    QTest::addColumn<int>("level");

    // Banks: topic t holds "T<t> L<level>" questions; in topic 2 every level-1 question is one
    // the self-judged difficulty refuses, and so is level 3 of every bank.
    QTest::newRow("fixed topic and level") << 3 << false << false << QList<float>{} << true << 3 << 0 << 1;
    QTest::newRow("computer chooses the topic") << ComputerChoosesTopic << false << false << QList<float>{0.8f}
                                                << true << 4 << 4 << 1;
    QTest::newRow("computer selects the level") << 1 << true << false << QList<float>{0.3f} << true << 1 << 0 << 2;
    QTest::newRow("refused level, self-judged") << 2 << false << true << QList<float>{} << false << 0 << 0 << 1;
    QTest::newRow("refused level, multiple choice") << 2 << false << false << QList<float>{} << true << 2 << 0 << 1;
    // A refused draw is made again: level 3 (refused) first, then level 4.
    QTest::newRow("computer level past a refused one")
        << 1 << true << true << QList<float>{0.5f, 0.8f} << true << 1 << 0 << 4;
    // Topic 2, level 1 refused: the computer's topic draw goes on to another bank.
    QTest::newRow("computer topic past a refused bank")
        << ComputerChoosesTopic << false << true << QList<float>{0.3f, 0.1f} << true << 1 << 1 << 1;
}

void TicTacBoardTest::drawSquareQuestion()
{
    QFETCH(int, squareTopic);
    QFETCH(bool, computerLevel);
    QFETCH(bool, selfGraded);
    QFETCH(QList<float>, script);
    QFETCH(bool, ok);
    QFETCH(int, topic);
    QFETCH(int, computerTopic);
    QFETCH(int, level);

    std::array<QuestionBank, 4> banks;
    for (int t = 1; t <= 4; ++t) {
        QList<QList<QuestionRecord>> levels;
        for (int l = 1; l <= 4; ++l) {
            const bool refused = l == 3 || (t == 2 && l == 1);
            levels << QList<QuestionRecord>{q(QStringLiteral("%1T%2 L%3").arg(refused ? "1" : "").arg(t).arg(l))};
        }
        banks[t - 1] = bankOf(levels);
    }
    fake::Random random;
    random.script = script;
    int questionLevel = computerLevel ? 5 : 1;
    QList<int> notices;
    const TicTacDraw d = questions::drawSquareQuestion(squareTopic, &questionLevel, computerLevel, selfGraded,
                                                       {&banks[0], &banks[1], &banks[2], &banks[3]}, random,
                                                       [&](int l) { notices << l; });
    QCOMPARE(d.ok, ok);
    if (!ok)
        return;
    QCOMPARE(d.topic, topic);
    QCOMPARE(d.drawnTopic, computerTopic);
    QCOMPARE(d.level, level);
    QCOMPARE(questionLevel, level);
    QVERIFY(d.question.questionText.endsWith(QStringLiteral("T%1 L%2").arg(topic).arg(level)));
    QCOMPARE(d.question.correctAnswer, QStringLiteral("right"));
}

QTEST_GUILESS_MAIN(TicTacBoardTest)
#include "tictac_board_test.moc"
