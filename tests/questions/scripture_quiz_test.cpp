// The scripture quiz's play without its window: whole scripted games for one to four players
// (points, totals, percentage and turns), grading, self-judged answers, and the draw of book,
// level and question with its bound on refused questions.
#include "activities/questions/scripture_quiz.h"
#include "app/zelmact.h"
#include "tests/support/fakes.h"
#include "tests/support/question_records.h"

#include <QtTest>

using namespace questions;

namespace {

using records::rec;

// Four levels of `count` questions "<tag><level>.<n>"; `prefix` goes before every question.
QuestionFileContents contents(const QString &tag, int count, const QString &prefix = QString())
{
    // Each of the four sections gets `count` records whose answer field lists four answers with
    // "r" first; a question's level and number are built into its text, so a test can tell from
    // the text which level and bank it was drawn from.
    QuestionFileContents c;
    for (int level = 1; level <= 4; ++level) {
        QList<QuestionRecord> section;
        for (int n = 1; n <= count; ++n)
            section.append({prefix + tag + QString::number(level) + "." + QString::number(n), QStringLiteral("*r*w*x*y*")});
        c.sections.append(section);
    }
    return c;
}

QuestionBank bankOf(int book, const QuestionFileContents &c)
{
    // The bank takes the per-level capacities of book `book`'s own layout, so contents set here
    // are held with the same room as that book's real bank; setContents then fills it without
    // reading any file.
    QuestionBank bank{BankLayout{QString(), scriptureBank(book).capacities}};
    bank.setContents(c);
    return bank;
}

// Plays one answer: 'R' right, 'W' wrong, 'Y' yes, 'N' no.
ScriptureQuiz::Outcome play(ScriptureQuiz &quiz, QChar move)
{
    // Forcing the correct box to 2 makes 'R' (box 2) right and 'W' (box 1) wrong whatever was
    // dealt before, and clearing DisplayCode lets judge accept a verdict on every scripted move,
    // since a judged question refuses a second one.
    quiz.current.correctBox = 2;
    quiz.DisplayCode = 0;
    ScriptureQuiz::Outcome outcome;
    if (move == QLatin1Char('R') || move == QLatin1Char('W'))
        return quiz.answer(move == QLatin1Char('R') ? 2 : 1);
    // The verdict comes back through the Outcome pointer; judge's own return, whether the verdict
    // was counted, is not needed here.
    quiz.judge(move == QLatin1Char('Y'), &outcome);
    return outcome;
}

using Points = QList<qint64>;

} // namespace

class ScriptureQuizTest : public QObject {
    Q_OBJECT

private slots:
    void games_data();
    void games();
    void onePlayerTotals();
    void grading();
    void judgedOnce();
    void pointsAreWide();
    void settingPlayersClearsScores();
    void drawByBookAndLevel();
    void standardWorksDrawsTheBook();
    void refusedQuestionsAreBounded();
    void texts();
};

void ScriptureQuizTest::games_data()
{
    // Option 0 keeps the turn until a wrong answer, option 1 passes it after every answer, as the
    // row names say; points always has four entries, one per possible player.
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("turns"); // whose turn after each move
    QTest::addColumn<Points>("points");

    QTest::newRow("1 player") << 1 << 0 << "RWRW" << "1111" << Points{0, 0, 0, 0};
    // Traced with 10 points a question: R and R give player 1 20 and keep the turn, W passes to 2,
    // R gives player 2 10, W passes back to 1, and W passes to 2 again, so turns read 112212 and
    // points {20, 10, 0, 0}.
    QTest::newRow("2 until wrong") << 2 << 0 << "RRWRWW" << "112212" << Points{20, 10, 0, 0};
    QTest::newRow("3 until wrong") << 3 << 0 << "RRWRWWR" << "1122311" << Points{30, 10, 0, 0};
    // Every move passes the turn, so turns cycle 2, 3, 4, 1, 2, 3 while the right answers go to
    // players 1, 3, 4 and 2 in that order, 10 points each.
    QTest::newRow("4 next player") << 4 << 1 << "RWRRWR" << "234123" << Points{10, 10, 10, 10};
    QTest::newRow("3 next player") << 3 << 1 << "WWWRRR" << "231231" << Points{10, 10, 10, 0};
    // A judged yes scores like a right answer and a no passes the turn like a wrong one.
    QTest::newRow("2 until wrong judged") << 2 << 0 << "YYNYN" << "11221" << Points{20, 10, 0, 0};
    QTest::newRow("4 next player judged") << 4 << 1 << "YNYNY" << "23412" << Points{20, 0, 10, 0};
}

void ScriptureQuizTest::games()
{
    QFETCH(int, players);
    QFETCH(int, option);
    QFETCH(QString, moves);
    QFETCH(QString, turns);
    QFETCH(Points, points);

    ScriptureQuiz quiz;
    quiz.applyDefaultOptions();
    // choosePlayers takes the count less one, as settingPlayersClearsScores shows: choosing 3
    // gives PlayerCount 4.
    quiz.choosePlayers(players - 1);
    quiz.chooseTurnRule(option);
    quiz.QuestionPoints = 10;
    QString seen;
    for (const QChar move : moves) {
        const int before = quiz.CurrentPlayer;
        const ScriptureQuiz::Outcome o = play(quiz, move);
        // The outcome names the player who answered, the one before any pass, and turnPassed is
        // true exactly when the move changed CurrentPlayer.
        QCOMPARE(o.answeringPlayer, before);
        QCOMPARE(o.turnPassed, quiz.CurrentPlayer != before);
        seen += QString::number(quiz.CurrentPlayer);
    }
    QCOMPARE(seen, turns);
    // The "1 player" row expects all zeros here: with a single player the score shows in
    // EarnedPoints, as onePlayerTotals checks, not in PlayerPoints.
    QCOMPARE((Points{quiz.PlayerPoints.begin(), quiz.PlayerPoints.end()}), points);
}

void ScriptureQuizTest::onePlayerTotals()
{
    ScriptureQuiz quiz;
    quiz.applyDefaultOptions();
    quiz.QuestionPoints = 20;
    // Every answer adds QuestionPoints to the total and only a right or yes one to the earned
    // points; the percentage is truncated, so 40 of 60 reads 66, and judged moves report
    // showsTotals false.
    const struct {
        char move;
        qint64 earned, total;
        int percent;
        bool showsTotals;
    } steps[] = {{'R', 20, 20, 100, true}, {'W', 20, 40, 50, true}, {'R', 40, 60, 66, true}, {'N', 40, 80, 50, false},
                 {'Y', 60, 100, 60, false}};
    for (const auto &s : steps) {
        const ScriptureQuiz::Outcome o = play(quiz, QLatin1Char(s.move));
        QCOMPARE(quiz.EarnedPoints, s.earned);
        QCOMPARE(quiz.TotalPoints, s.total);
        QCOMPARE(quiz.PercentCorrect, s.percent);
        QCOMPARE(o.showsTotals, s.showsTotals);
    }
    // 570 of 1000 is 57, whatever a division in floating point would round it to.
    quiz.EarnedPoints = 560;
    quiz.TotalPoints = 990;
    quiz.QuestionPoints = 10;
    play(quiz, QLatin1Char('R'));
    QCOMPARE(quiz.PercentCorrect, 57);
}

void ScriptureQuizTest::grading()
{
    // Right exactly when the chosen box holds the correct answer: not a box whose text merely
    // ends with it, and not any box when the correct answer is empty.
    fake::Services services;
    services.random.fallback = 0.0f; // answers dealt in file order: the correct one in box A
    // Three answer fields: a correct "Sea" beside answers that end with it, a field with no
    // separators at all, and answers that differ from "Sea" only by case or a trailing space.
    for (const QString &field : {QStringLiteral("*Sea*Dead Sea*Red Sea*Salt Sea*"), QStringLiteral("Moses"),
                                 QStringLiteral("*Sea*sea*SEA*Sea *")}) {
        for (int box = 0; box < 4; ++box) {
            ScriptureQuiz quiz;
            quiz.applyDefaultOptions();
            quiz.QuestionPoints = 10;
            quiz.current = prepareAnswerChoices(QStringLiteral("Which sea?"), field, false, services.random);
            // Checked first so that a wrong deal cannot make the grading checks below pass for the
            // wrong reason.
            QCOMPARE(quiz.current.correctBox, 0);
            QCOMPARE(quiz.answer(box).right, box == 0);
            QCOMPARE(quiz.EarnedPoints, box == 0 ? 10 : 0);
        }
    }
}

void ScriptureQuizTest::judgedOnce()
{
    ScriptureQuiz quiz;
    quiz.applyDefaultOptions();
    quiz.QuestionPoints = 30;
    ScriptureQuiz::Outcome o;
    // The first verdict is counted and marks the question judged; both later verdicts return
    // false, so earned and total stay at one question's 30 points.
    QVERIFY(quiz.judge(true, &o));
    QCOMPARE(quiz.DisplayCode, JudgedCode);
    QVERIFY(!quiz.judge(true, &o));
    QVERIFY(!quiz.judge(false, &o));
    QCOMPARE(quiz.EarnedPoints, 30);
    QCOMPARE(quiz.TotalPoints, 30);
}

void ScriptureQuizTest::pointsAreWide()
{
    ScriptureQuiz quiz;
    quiz.applyDefaultOptions();
    quiz.choosePlayers(1);
    quiz.QuestionPoints = 40;
    // 32760 + 40 = 32800 passes the 16-bit limit of 32767 and 2147483640 + 40 = 2147483680 passes
    // the 32-bit limit of 2147483647, so both sums hold only in 64-bit points.
    quiz.PlayerPoints[0] = 32760;
    quiz.EarnedPoints = 2147483640;
    play(quiz, QLatin1Char('R'));
    QCOMPARE(quiz.PlayerPoints[0], qint64(32800));
    QCOMPARE(quiz.EarnedPoints, qint64(2147483680));
}

void ScriptureQuizTest::settingPlayersClearsScores()
{
    ScriptureQuiz quiz;
    quiz.applyDefaultOptions();
    quiz.choosePlayers(2);
    quiz.QuestionPoints = 10;
    // Player 1's wrong answer passes the turn under the default rule and player 2 then scores 10,
    // so there are scores and a moved turn for choosePlayers to clear.
    play(quiz, QLatin1Char('W'));
    play(quiz, QLatin1Char('R'));
    quiz.choosePlayers(3);
    QCOMPARE(quiz.PlayerCount, 4);
    QCOMPARE(quiz.CurrentPlayer, 1);
    QCOMPARE(quiz.PlayerPoints[1], 0);
    QCOMPARE(quiz.EarnedPoints, 0);
    QCOMPARE(quiz.TotalPoints, 0);
}

void ScriptureQuizTest::drawByBookAndLevel()
{
    fake::Services services;
    QuestionBank bom = bankOf(zelm::BookOfMormon, contents("B", 2));
    // Banks are indexed by book less one; only the Book of Mormon's slot holds a bank here.
    const ScriptureQuiz::Banks banks = {nullptr, nullptr, &bom, nullptr};
    ScriptureQuiz quiz;
    quiz.applyDefaultOptions();
    quiz.setLevel(2);
    QList<int> told;
    int notices = 0;
    // With two questions per level, the third draw at level 3 finds both used, so the all-shown
    // notice fires once, with level 3, and that level starts over.
    for (int n = 0; n < 3; ++n) {
        const ScriptureQuiz::Draw d = quiz.drawQuestion(
            zelm::BookOfMormon, banks, services.random, [&](int book) { told << book; }, [&](int, int level) {
                QCOMPARE(level, 3);
                ++notices;
            });
        QVERIFY(d.ok);
        QCOMPARE(d.book, zelm::BookOfMormon);
        QVERIFY(quiz.current.questionText.startsWith(QStringLiteral("B3.")));
    }
    QCOMPARE(notices, 1);
    QCOMPARE(told, (QList<int>{3, 3, 3}));
    QCOMPARE(quiz.QuestionPoints, 30);
    QCOMPARE(quiz.LevelText, QStringLiteral("30 Point Question"));
    // After the notice the shown count restarts, so only the third draw counts in the new round.
    QCOMPARE(quiz.QuestionShown, 1);

    // "Computer Generated": the level is drawn for every question.
    quiz.setLevel(4);
    // setLevel takes a zero-based choice: 2 gave level 3, and 4 gives level 5, the
    // computer-generated choice.
    QCOMPARE(quiz.QuestionLevel, 5);
    // The scripted 0.8 draws level 4, worth 40 points.
    services.random.script = {0.8f};
    QVERIFY(quiz.drawQuestion(zelm::BookOfMormon, banks, services.random, nullptr, nullptr).ok);
    QCOMPARE(quiz.QuestionLevel, 4);
    QCOMPARE(quiz.QuestionPoints, 40);
    QVERIFY(quiz.current.questionText.startsWith(QStringLiteral("B4.")));

    // A book without a bank gives up.
    QVERIFY(!quiz.drawQuestion(zelm::NewTestament, banks, services.random, nullptr, nullptr).ok);
}

void ScriptureQuizTest::standardWorksDrawsTheBook()
{
    fake::Services services;
    QuestionBank nt = bankOf(1, contents("N", 3)), ot = bankOf(2, contents("O", 3)), bm = bankOf(3, contents("B", 3)),
                 dc = bankOf(4, contents("D", 3));
    const ScriptureQuiz::Banks banks = {&nt, &ot, &bm, &dc};
    ScriptureQuiz quiz;
    quiz.applyDefaultOptions();
    quiz.setLevel(0);
    const char tags[4] = {'N', 'O', 'B', 'D'};
    for (int book : {4, 1, 3, 2}) {
        // The value lies in the middle of the book's quarter of the range, for example (4 - 0.5) /
        // 4 = 0.875 for book 4 and 0.125 for book 1.
        services.random.script = {(float(book) - 0.5f) / 4.0f};
        QList<int> told;
        const ScriptureQuiz::Draw d =
            quiz.drawQuestion(zelm::StandardWorks, banks, services.random, [&](int b) { told << b; }, nullptr);
        QCOMPARE(d.book, book);
        QCOMPARE(told, QList<int>{book});
        QCOMPARE(quiz.StandardWorksBook, book);
        // The first letter of each question's text is its bank's tag, so it shows which bank
        // supplied the question.
        QCOMPARE(quiz.current.questionText.at(0), QLatin1Char(tags[book - 1]));
    }
}

void ScriptureQuizTest::refusedQuestionsAreBounded()
{
    fake::Services services;
    // Every question of the Book of Mormon needs its choices ("1" in front).
    QuestionBank bm = bankOf(3, contents("B", 4, QStringLiteral("1")));
    QuestionBank nt = bankOf(1, contents("N", 4));
    ScriptureQuiz quiz;
    quiz.applyDefaultOptions();
    quiz.setLevel(0);
    // With self-graded questions, records whose text starts with "1" are refused, so every Book of
    // Mormon question here is refused.
    quiz.setSelfGraded(1);
    int notices = 0;
    const ScriptureQuiz::Banks banks = {&nt, nullptr, &bm, nullptr};
    QVERIFY(!quiz.drawQuestion(zelm::BookOfMormon, banks, services.random, nullptr, [&](int, int) { ++notices; }).ok);
    QCOMPARE(notices, 0);
    // No notice and no record of level 1 marked used: a level that can never be asked gives up
    // without starting over.
    QCOMPARE(bm.usedCount(1), 0);

    // One question of the level can be asked: the refused ones are drawn again until it comes.
    QuestionFileContents mixed = contents("B", 4, QStringLiteral("1"));
    // The third question of level 1 gets the code "3" instead of "1", so it is the only one that
    // can be asked.
    mixed.sections[0][2].question = QStringLiteral("3Asked?");
    bm = bankOf(3, mixed);
    services.random.fallback = 0.0f;
    const ScriptureQuiz::Draw d = quiz.drawQuestion(zelm::BookOfMormon, banks, services.random, nullptr, [&](int, int) { ++notices; });
    QVERIFY(d.ok);
    // The code digit is dropped from the question and its first listed answer follows on a line of
    // its own.
    QCOMPARE(quiz.current.questionText, QStringLiteral("Asked?") + QChar(13) + QStringLiteral("r"));
    QCOMPARE(notices, 0);
    // Three are counted used: the two refused records drawn on the way and the one asked.
    QCOMPARE(bm.usedCount(1), 3);

    // The Standard Works draw another book when one can never be asked.
    quiz.setLevel(0);
    // The 0.6 values fall in the Book of Mormon's quarter, whose fresh bank refuses every
    // question, and the 0.1 in the New Testament's, where the draw finally succeeds.
    services.random.script = {0.6f, 0.6f, 0.1f};
    QuestionBank refused = bankOf(3, contents("B", 4, QStringLiteral("1")));
    const ScriptureQuiz::Draw sw =
        quiz.drawQuestion(zelm::StandardWorks, {&nt, nullptr, &refused, nullptr}, services.random, nullptr, nullptr);
    QVERIFY(sw.ok);
    QCOMPARE(sw.book, zelm::NewTestament);
}

void ScriptureQuizTest::texts()
{
    QCOMPARE(bookTitle(4), QStringLiteral("Doc. and Cov.   Pearl of Great Price"));
    // Numbers past the last book or level give an empty text.
    QCOMPARE(bookTitle(5), QString());
    QCOMPARE(levelCaption(4), QStringLiteral("40 Point Question"));
    QCOMPARE(levelCaption(5), QString());
    // Only in Standard Works mode does the phrase name the book the question came from.
    QCOMPARE(allShownKind(zelm::BookOfMormon, zelm::BookOfMormon, 2), QStringLiteral("Questions with a 20 point value"));
    QCOMPARE(allShownKind(zelm::StandardWorks, zelm::OldTestament, 3),
             QStringLiteral("Questions from the Old Testament with a 30 point value"));
    QCOMPARE(ticTacToeAllShownKind(4), QStringLiteral("Level 4 questions for this Topic"));
}

QTEST_MAIN(ScriptureQuizTest)
#include "scripture_quiz_test.moc"
