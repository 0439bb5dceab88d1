// Playing the word scrambler without its window: typing, checking, scoring, turns, the timer
// question and the countdown.
#include "activities/words/scrambler_game.h"
#include "tests/support/fakes.h"

#include <QtTest>

using namespace scrambler;

namespace {

// Six levels of three words each.
QByteArray wordFile()
{
    // Each level l gives three words of six letters: the letter 'A' + l, then WORD, then 'A' + n.
    // Level 1 thus gives BWORDA, BWORDB and BWORDC, and every target in these tests is six letters
    // long. Each hint is quoted because it holds spaces.
    QByteArray out;
    for (int l = 1; l <= 6; ++l) {
        for (int n = 0; n < 3; ++n)
            out += QByteArray(1, char('A' + l)) + "WORD" + QByteArray(1, char('A' + n)) + ",\"hint of level "
                + QByteArray::number(l) + "\"\r\n";
        // An END line follows each of the first five levels and not the sixth, so the file splits
        // into exactly six level lists with no empty seventh.
        if (l < 6)
            out += "END,x\r\n";
    }
    return out;
}

// Sends the text one key at a time through keyPress and returns the outcome of the last key only.
// An empty text returns a default-constructed TypeOutcome.
TypeOutcome typeText(ScramblerGame &game, const QString &text)
{
    TypeOutcome last;
    for (const QChar c : text)
        last = game.keyPress(c.unicode());
    return last;
}

// One word played: 'F' found at the first attempt, 'S' found at the second, 'L' lost.
CheckOutcome playWord(ScramblerGame &game, char how)
{
    // Each case starts its own word, so a caller must not have a word already in play.
    game.startWord();
    const QString target = game.TargetWord();
    if (how == 'F') {
        // Lower case is typed here, so a first-attempt find also relies on keyPress turning
        // letters into capitals before the check compares them with the target.
        typeText(game, target.toLower());
        return *game.CheckAnswer();
    }
    // NOPE cannot be a target of this word file, because every target carries WORD in its middle,
    // so the first check is wrong for both 'S' and 'L'.
    typeText(game, QStringLiteral("NOPE"));
    const CheckOutcome first = *game.CheckAnswer();
    // qFatal ends the whole run. QCOMPARE cannot be used here because it returns without a value,
    // which a function returning CheckOutcome does not allow.
    if (first.verdict != Verdict::WrongFirst)
        qFatal("first attempt not wrong");
    // For 'L' the second attempt types WRONG, which has five letters and so never matches a
    // six-letter target.
    typeText(game, how == 'S' ? target : QStringLiteral("WRONG"));
    return *game.CheckAnswer();
}

} // namespace

// Qt Test runs each private slot as one test, and calls init before and cleanup after each of
// them. It does this once per data row for the functions that have a _data companion.
class ScramblerGameTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void attempts();
    void scoringAndTurns_data();
    void scoringAndTurns();
    void typing_data();
    void typing();
    void clickOnAnAttemptBox();
    void timerAnswer_data();
    void timerAnswer();
    void countdownBar_data();
    void countdownBar();
    void firstAttemptTimeOutRestartsTheFullTime();
    void timerQuestionOncePerSwitchingOn();

private:
    // Exists only between init and cleanup. The game and services are rebuilt for every test
    // function and every data row, so no score, turn or timer setting carries over between rows.
    fake::Services *m_services = nullptr;
    ScramblerGame *m_game = nullptr;
};

void ScramblerGameTest::init()
{
    m_services = new fake::Services;
    m_game = new ScramblerGame;
    // A load that does not return Loaded fails the test function about to run before any of its
    // steps.
    QCOMPARE(m_game->loadWordBytes(wordFile()), LoadResult::Loaded);
}

void ScramblerGameTest::cleanup()
{
    // The game is deleted before the services, in reverse order of creation.
    delete m_game;
    delete m_services;
}

void ScramblerGameTest::attempts()
{
    ScramblerGame &game = *m_game;
    const StartOutcome start = game.startWord();
    QVERIFY(!start.loadingError);
    QVERIFY(!start.timerQuestionDue);
    QVERIFY(game.WordInPlay());
    QCOMPARE(game.AttemptNumber(), 1);
    QCOMPARE(start.scrambledWord, game.ScrambledWord());
    // The scramble never equals the word, as the scramble test checks with any random numbers, so
    // the panel never gives the answer away.
    QVERIFY(game.ScrambledWord() != game.TargetWord());
    QCOMPARE(game.attemptText(1), QString());
    // Before any check, the first box is empty for typing, while the second still shows its
    // caption.
    QCOMPARE(game.attemptText(2), SecondAttemptCaption);

    // Nothing typed counts as a wrong attempt; the second box is cleared for typing.
    const CheckOutcome first = *game.CheckAnswer();
    QCOMPARE(first.verdict, Verdict::WrongFirst);
    QCOMPARE(first.attempt, 1);
    QVERIFY(!first.wordEnded);
    // The wrong first attempt moves play to attempt 2 and empties the second box, so the typed
    // text starts from nothing.
    QCOMPARE(game.AttemptNumber(), 2);
    QCOMPARE(game.attemptText(2), QString());

    // The first key of the second attempt clears the message panel.
    QVERIFY(game.keyPress('x').clearMessage);
    // keyPress turns the lower-case x into a capital, as in the first attempt.
    QCOMPARE(game.attemptText(2), QStringLiteral("X"));
    // Backspace takes the stray X away, so the second box holds exactly the target when it is
    // checked.
    game.keyPress(KeyBackspace);
    typeText(game, game.TargetWord());
    const CheckOutcome second = *game.CheckAnswer();
    QCOMPARE(second.verdict, Verdict::Found);
    QCOMPARE(second.attempt, 2);
    // A find at the second attempt earns 3 points, against 5 at the first.
    QCOMPARE(second.points, 3);
    QVERIFY(second.wordEnded);
    QVERIFY(!game.WordInPlay());
    // The store records the word as finished only once the check ends it.
    QVERIFY(game.store().WordFinished());
    // Between words a check does nothing.
    QVERIFY(!game.CheckAnswer().has_value());
    // A click on an attempt box between words likewise returns no outcome.
    QVERIFY(!game.clickAttemptBox(1).has_value());
}

void ScramblerGameTest::scoringAndTurns_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("playerOption");
    QTest::addColumn<QByteArray>("words");      // F found first, S found second, L lost
    QTest::addColumn<QList<int>>("playerAfter"); // whose turn after each word
    QTest::addColumn<QByteArray>("again");       // 'A' where "Player n Again" shows
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<int>("possible");
    QTest::addColumn<int>("accuracy");           // last accuracy bar fill, -1 none

    // One player finds three words at once and loses one: 15 of 20 possible points, so the last
    // accuracy fill is 75.
    QTest::newRow("one player 3 found 1 lost") << 1 << 0 << QByteArray("FFFL") << QList<int>{1, 1, 1, 1}
                                               << QByteArray("----") << QList<int>{15, 0, 0, 0} << 20 << 75;
    // One find at the second attempt and two losses: 3 of 15 possible points, so the accuracy fill
    // is 20.
    QTest::newRow("one player second attempt") << 1 << 0 << QByteArray("SLL") << QList<int>{1, 1, 1}
                                               << QByteArray("---") << QList<int>{3, 0, 0, 0} << 15 << 20;
    // With a single player the option to pass the turn changes nothing. 5 + 3 of 10 points gives
    // an accuracy of 80.
    QTest::newRow("one player next player") << 1 << 1 << QByteArray("FS") << QList<int>{1, 1}
                                            << QByteArray("--") << QList<int>{8, 0, 0, 0} << 10 << 80;
    // Traced: player 1 finds twice and keeps the turn, then loses and passes it to 2. Player 2
    // finds at the second attempt for 3 and keeps it, then loses. Player 3 loses, and player 1
    // finds again for 15 in all. Seven words make 35 possible points, and no accuracy bar shows
    // with three players.
    QTest::newRow("three players until wrong") << 3 << 0 << QByteArray("FFLSLLF") << QList<int>{1, 1, 2, 2, 3, 1, 1}
                                               << QByteArray("AA-A--A") << QList<int>{15, 3, 0, 0} << 35 << -1;
    // Under this option the turn moves after every word, found or lost, wrapping from player 3 to
    // player 1. Player 1 finds two for 10, and player 2 finds two at the second attempt for 6.
    QTest::newRow("three players next player") << 3 << 1 << QByteArray("FSLFS") << QList<int>{2, 3, 1, 2, 3}
                                               << QByteArray("-----") << QList<int>{10, 6, 0, 0} << 25 << -1;
    // Four losses pass the turn from 1 to 2, 3, 4 and back to 1. The fifth word, found, keeps
    // player 1 on with an "Again".
    QTest::newRow("four players until wrong") << 4 << 0 << QByteArray("LLLLF") << QList<int>{2, 3, 4, 1, 1}
                                              << QByteArray("----A") << QList<int>{5, 0, 0, 0} << 25 << -1;
}

void ScramblerGameTest::scoringAndTurns()
{
    QFETCH(int, players);
    QFETCH(int, playerOption);
    QFETCH(QByteArray, words);
    QFETCH(QList<int>, playerAfter);
    QFETCH(QByteArray, again);
    QFETCH(QList<int>, scores);
    QFETCH(int, possible);
    QFETCH(int, accuracy);

    ScramblerGame &game = *m_game;
    // SetPlayers takes the count less one, so 1 to 4 players arrive as 0 to 3.
    game.SetPlayers(players - 1);
    game.SetPlayerOption(playerOption);
    int lastAccuracy = -1;
    for (int i = 0; i < words.size(); ++i) {
        // Read before the word because out.player must name the one who played. After the check,
        // CurrentPlayer may already name the next player.
        const int before = game.CurrentPlayer();
        const CheckOutcome out = playWord(game, words[i]);
        QCOMPARE(out.player, before);
        QCOMPARE(out.verdict, words[i] == 'L' ? Verdict::BothWrong : Verdict::Found);
        QCOMPARE(out.points, words[i] == 'F' ? 5 : words[i] == 'S' ? 3 : 0);
        QCOMPARE(out.score, game.scores().PlayerScore(before));
        QCOMPARE(out.samePlayerAgain, again[i] == 'A');
        QCOMPARE(out.turnHolder, playerAfter[i]);
        QCOMPARE(game.CurrentPlayer(), playerAfter[i]);
        // A single player never counts as passing the turn, even though the same player plays
        // every word.
        QCOMPARE(out.turnPassed, players > 1 && playerAfter[i] != before);
        // Only a single player gets an accuracy fill in each outcome.
        QCOMPARE(out.accuracyFill.has_value(), players == 1);
        if (out.accuracyFill)
            lastAccuracy = *out.accuracyFill;
        // Found under Until Wrong keeps attempt 3; a change of player (or a lost word) makes it 4.
        const bool ownTurnGoesOn = words[i] != 'L' && playerOption == UntilWrong;
        // The rows named "until wrong" give option 0, so they expect attempt 3 after each found
        // word.
        QCOMPARE(game.AttemptNumber(), ownTurnGoesOn ? 3 : 4);
    }
    for (int p = 1; p <= 4; ++p)
        QCOMPARE(game.scores().PlayerScore(p), scores[p - 1]);
    QCOMPARE(game.scores().PossiblePoints(), possible);
    QCOMPARE(lastAccuracy, accuracy);

    // Choosing the players again clears every score and puts player 1 on turn.
    game.SetPlayers(players - 1);
    QCOMPARE(game.CurrentPlayer(), 1);
    QCOMPARE(game.scores().PlayerScore(1), 0);
    QCOMPARE(game.scores().PossiblePoints(), 0);
    QCOMPARE(game.scores().Accuracy(), std::nullopt);
}

void ScramblerGameTest::typing_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("typed");       // after the keys; the target has 6 letters
    QTest::addColumn<int>("beeps");
    QTest::addColumn<int>("lastBox");         // box the last key showed in, 0 none

    QTest::newRow("lower case becomes capitals") << QList<int>{'b', 'w', 'o'} << "BWO" << 0 << 1;
    // Six letters fill the six-letter box. The seventh is refused with a beep and reports box 0
    // because it showed nowhere.
    QTest::newRow("full box beeps on a letter") << QList<int>{'a', 'b', 'c', 'd', 'e', 'f', 'g'} << "ABCDEF" << 1 << 0;
    // A Space on a full box is dropped without a beep, unlike a letter.
    QTest::newRow("full box is quiet on Space") << QList<int>{'a', 'b', 'c', 'd', 'e', 'f', ' '} << "ABCDEF" << 0 << 0;
    // While there is room, a Space is kept like a letter and counts toward the six.
    QTest::newRow("space fits while there is room") << QList<int>{'a', ' ', 'b'} << "A B" << 0 << 1;
    QTest::newRow("backspace removes the last") << QList<int>{'a', 'b', KeyBackspace} << "A" << 0 << 1;
    QTest::newRow("backspace on empty does nothing") << QList<int>{KeyBackspace} << "" << 0 << 0;
    // The second Backspace meets an empty box and does nothing, so Z is the only letter left.
    QTest::newRow("backspace then type again") << QList<int>{'a', KeyBackspace, KeyBackspace, 'z'} << "Z" << 0 << 1;
    // Tab, 13 and 27 are not typed. The last key is ignored, so the last box is 0 although A
    // showed in box 1.
    QTest::newRow("tab and control keys ignored") << QList<int>{KeyTab, 'a', 13, 27} << "A" << 0 << 0;
    // The Latin-1 keys é and ÿ become É and Ÿ. The capital of ÿ, U+0178, lies outside Latin-1, so
    // the text is built from UTF-8.
    QTest::newRow("accented capitals") << QList<int>{0xE9, 0xFF} << QString::fromUtf8("É\u0178") << 0 << 1;
}

void ScramblerGameTest::typing()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, typed);
    QFETCH(int, beeps);
    QFETCH(int, lastBox);

    ScramblerGame &game = *m_game;
    game.startWord();
    QCOMPARE(game.TargetWord().size(), 6);
    int beepCount = 0;
    TypeOutcome last;
    for (int key : keys) {
        last = game.keyPress(key);
        beepCount += last.beep ? 1 : 0;
        // In the first attempt no key clears the message. Only the first key of the second attempt
        // does, as attempts shows.
        QVERIFY(!last.clearMessage); // first attempt: the message stays
    }
    QCOMPARE(game.TypedText(), typed);
    // TypedLength counts the same units as QString::size, so "A B" counts 3.
    QCOMPARE(game.TypedLength(), typed.size());
    QCOMPARE(beepCount, beeps);
    QCOMPARE(last.box, lastBox);
    if (!typed.isEmpty())
        QCOMPARE(game.attemptText(1), typed);
    // Typing in the first attempt never touches the second box's caption.
    QCOMPARE(game.attemptText(2), SecondAttemptCaption);
}

void ScramblerGameTest::clickOnAnAttemptBox()
{
    ScramblerGame &game = *m_game;
    game.startWord();
    typeText(game, game.TargetWord());
    // A click on the second box during the first attempt shows the typed text there and checks.
    const CheckOutcome out = *game.clickAttemptBox(2);
    QCOMPARE(out.verdict, Verdict::Found);
    // The find is scored as a first attempt, 5 points, even though the second box was clicked.
    QCOMPARE(out.points, 5);
    QCOMPARE(game.attemptText(2), game.TargetWord());
}

void ScramblerGameTest::timerAnswer_data()
{
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("scale");

    // 2 is read as a number but falls below the three-second minimum, so it is rejected while
    // seconds and scale still report 2.
    QTest::newRow("2") << std::optional<QString>("2") << false << 2 << 2;
    // An empty string, a Cancel (no value) and text without a number all give 0 and are rejected.
    QTest::newRow("empty") << std::optional<QString>("") << false << 0 << 0;
    QTest::newRow("Cancel") << std::optional<QString>() << false << 0 << 0;
    QTest::newRow("abc") << std::optional<QString>("abc") << false << 0 << 0;
    // Above 30 the seconds are held at 30 and accepted. In every row the scale equals the seconds
    // up to 10 and stays at 10 above that.
    QTest::newRow("45") << std::optional<QString>("45") << true << 30 << 10;
    QTest::newRow("3") << std::optional<QString>("3") << true << 3 << 3;
    // 7.5 rounds to 8 and is accepted. 2.5 rounds to 2, which is below 3 and rejected.
    QTest::newRow("7.5") << std::optional<QString>("7.5") << true << 8 << 8;
    QTest::newRow("2.5") << std::optional<QString>("2.5") << false << 2 << 2;
    // A number too large for int is still held at 30 rather than rejected.
    QTest::newRow("huge") << std::optional<QString>("99999999999999999999") << true << 30 << 10;
    // A hugely negative number gives 0 and is rejected, like any value below 3.
    QTest::newRow("negative huge") << std::optional<QString>("-1e300") << false << 0 << 0;
    // Only the leading number counts, after a leading blank, so " 12 seconds" gives 12 with scale
    // 10.
    QTest::newRow("leading number") << std::optional<QString>(" 12 seconds") << true << 12 << 10;
}

void ScramblerGameTest::timerAnswer()
{
    QFETCH(std::optional<QString>, answer);
    QFETCH(bool, accepted);
    QFETCH(int, seconds);
    QFETCH(int, scale);

    const TimerAnswer parsed = parseTimerAnswer(answer);
    QCOMPARE(parsed.accepted, accepted);
    QCOMPARE(parsed.seconds, seconds);
    QCOMPARE(parsed.scale, scale);

    ScramblerGame &game = *m_game;
    game.SetTimerOption(1);
    // Right after switching on, before any answer, the countdown reports option 2.
    QCOMPARE(game.countdown().TimerOption(), 2);
    const StartOutcome start = game.startWord();
    QVERIFY(start.timerQuestionDue);
    // The game's own answer handling accepts exactly what parseTimerAnswer accepts.
    QCOMPARE(game.answerTimerQuestion(answer).accepted, accepted);
    QCOMPARE(game.startCountdown(), accepted);
    if (accepted) {
        QCOMPARE(game.countdown().TimerOption(), 2);
        // SecondsLeft starts one above the answer. Each tick takes one off before showing it, so
        // the first label is the answer itself, as countdownBar's first label shows.
        QCOMPARE(game.countdown().SecondsLeft(), seconds + 1);
    } else {
        // The timer goes off for this and later words.
        QCOMPARE(game.countdown().TimerOption(), 1);
        QCOMPARE(game.countdown().TimerState(), 0);
        QVERIFY(!game.tick().ticked);
        // Two checks with nothing typed lose the word, which ends it so that startWord can begin
        // another.
        game.CheckAnswer();
        game.CheckAnswer();
        QVERIFY(!game.startWord().timerQuestionDue);
        QVERIFY(!game.startCountdown());
    }
}

void ScramblerGameTest::countdownBar_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<int>>("fills"); // -1: unchanged

    // Fill = seconds left × 100 / scale, in whole numbers: with scale 3, 2 × 100 / 3 gives 66 and
    // 1 gives 33.
    QTest::newRow("3 seconds") << "3" << QStringList{"03", "02", "01", "00"} << QList<int>{100, 66, 33, 0};
    QTest::newRow("5 seconds") << "5" << QStringList{"05", "04", "03", "02", "01", "00"}
                               << QList<int>{100, 80, 60, 40, 20, 0};
    // With 12 seconds the scale is 10. While more than 10 seconds remain, the fill is not reported
    // (-1). At 10 it reads 100, then 90, 80 and so on down to 0.
    QTest::newRow("12 seconds") << "12"
                                << QStringList{"12", "11", "10", "09", "08", "07", "06", "05", "04", "03", "02", "01", "00"}
                                << QList<int>{-1, -1, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0};
}

void ScramblerGameTest::countdownBar()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, labels);
    QFETCH(QList<int>, fills);

    ScramblerGame &game = *m_game;
    game.SetTimerOption(1);
    game.startWord();
    QVERIFY(game.answerTimerQuestion(answer).accepted);
    QVERIFY(game.startCountdown());
    // One tick per label. Only the last tick, at "00", carries a check.
    for (int i = 0; i < labels.size(); ++i) {
        const TickOutcome tick = game.tick();
        QVERIFY(tick.ticked);
        QCOMPARE(tick.label, labels[i]);
        // value_or(-1) turns a tick without a fill into the data's -1.
        QCOMPARE(tick.fill.value_or(-1), fills[i]);
        QCOMPARE(tick.check.has_value(), i == labels.size() - 1);
    }
}

void ScramblerGameTest::firstAttemptTimeOutRestartsTheFullTime()
{
    ScramblerGame &game = *m_game;
    game.SetTimerOption(1);
    game.startWord();
    QVERIFY(game.answerTimerQuestion(QStringLiteral("4")).accepted);
    QVERIFY(game.startCountdown());
    // NO is typed so that the check at time-up finds a wrong first attempt.
    typeText(game, QStringLiteral("NO"));
    // Four ticks show 04 down to 01 without a check. The fifth tick reaches 00 and checks.
    for (int i = 0; i < 4; ++i)
        QVERIFY(!game.tick().check.has_value());
    const TickOutcome timeUp = game.tick();
    QCOMPARE(timeUp.label, QStringLiteral("00"));
    QVERIFY(timeUp.check.has_value());
    QCOMPARE(timeUp.check->verdict, Verdict::WrongFirst);
    QVERIFY(timeUp.check->countdownRestarted);
    // SecondsLeft is back at 5, the answer plus one, just as after the first start.
    QCOMPARE(game.countdown().SecondsLeft(), 5);

    // The second attempt has the whole four seconds again, then it is checked too.
    QStringList labels;
    std::optional<CheckOutcome> check;
    // At most five ticks: the loop stops at the first tick that carries a check.
    for (int i = 0; i < 5 && !check; ++i) {
        const TickOutcome tick = game.tick();
        labels << tick.label;
        check = tick.check;
    }
    QCOMPARE(labels, (QStringList{"04", "03", "02", "01", "00"}));
    QVERIFY(check.has_value());
    QCOMPARE(check->verdict, Verdict::BothWrong);
    QVERIFY(check->timerStopped);
    // After the word ends, tick no longer counts.
    QVERIFY(!game.tick().ticked);

    // A right answer before the time is up stops the countdown.
    game.startWord();
    QVERIFY(game.startCountdown());
    game.tick();
    typeText(game, game.TargetWord());
    const CheckOutcome found = *game.CheckAnswer();
    QCOMPARE(found.verdict, Verdict::Found);
    QVERIFY(found.timerStopped);
    QVERIFY(!game.tick().ticked);
}

void ScramblerGameTest::timerQuestionOncePerSwitchingOn()
{
    ScramblerGame &game = *m_game;
    game.SetTimerOption(1);
    QVERIFY(game.startWord().timerQuestionDue);
    QVERIFY(game.answerTimerQuestion(QStringLiteral("10")).accepted);
    QVERIFY(game.startCountdown());
    // Two checks with nothing typed lose the word and end it.
    game.CheckAnswer();
    game.CheckAnswer();
    QVERIFY(!game.WordInPlay());

    // Later words reuse the seconds without asking.
    QVERIFY(!game.startWord().timerQuestionDue);
    QVERIFY(game.startCountdown());
    // 11 is the earlier answer of 10 plus one, so no question was needed.
    QCOMPARE(game.countdown().SecondsLeft(), 11);
    game.CheckAnswer();
    game.CheckAnswer();

    // Switching the timer on again asks again; off stops asking.
    game.SetTimerOption(1);
    QVERIFY(game.startWord().timerQuestionDue);
    // The answer is given but no countdown is started, and the two checks end the word all the
    // same.
    game.answerTimerQuestion(QStringLiteral("6"));
    game.CheckAnswer();
    game.CheckAnswer();
    // Option 0 turns the timer off, so no question comes and no countdown starts.
    game.SetTimerOption(0);
    QVERIFY(!game.startWord().timerQuestionDue);
    QVERIFY(!game.startCountdown());
}

// The game runs without widgets, so a GUI-less Qt application is enough.
QTEST_GUILESS_MAIN(ScramblerGameTest)
#include "scrambler_game_test.moc"
