// A round of hangman: letters by button or key, doubled misses by level, the figure's stages in
// order or at random, the sounds, the win and the loss, and the figure's two movements.
#include "activities/words/hangman_figure.h"
#include "activities/words/hangman_game.h"
#include "activities/words/hangman_round.h"
#include "tests/support/fakes.h"

#include <QSet>
#include <QtTest>

using namespace gallows;

namespace {

// Maps an uppercase ASCII letter to its button index, 'A' to 0 through 'Z' to 25. The tests only
// pass uppercase letters here; lowercase keys go through letterIndexForKey instead.
int idx(char c) { return c - 'A'; }

// The wrong letters of a word, in alphabetical order.
QList<int> wrongLetters(const QString &word)
{
    QList<int> out;
    // Each of the 26 uppercase letters is checked against the word, so for "HELLO" the result is
    // 21 indices: 0, 1, 2, 3, 5 and so on, skipping E, H, L and O. Tests pick the i-th miss by
    // position, so the alphabetical order matters.
    for (int i = 0; i < 26; ++i)
        if (!word.contains(QChar(u'A' + i)))
            out << i;
    return out;
}

// GuessLetter alone leaves the round busy showing the guess, and lettersThatDoNothing shows that
// any letter is ignored until finishGuess runs. The default sound "10" is one that sounds_data
// expects to beep on a found letter.
GuessOutcome guess(Round &round, int index, const QString &sound = QStringLiteral("10"))
{
    GuessOutcome out = round.GuessLetter(index, sound);
    round.finishGuess();
    return out;
}

// Every word is set up with NewRound before beginWord. The random test relies on this pair to free
// all drawn stages for the next word.
void begin(Round &round, const QString &word, int level)
{
    round.NewRound();
    round.beginWord(word, level);
}

} // namespace

class HangmanRoundTest : public QObject {
    Q_OBJECT

private slots:
    void missesByLevel_data();
    void missesByLevel();
    void inOrderStagesAtLevel5();
    void randomStagesNeverRepeat();
    void randomStageDrawIsBounded();
    void repeatedLetterFillsEveryBox();
    void keys_data();
    void keys();
    void lettersThatDoNothing();
    void letterBeforeStartAsksForStart();
    void sounds_data();
    void sounds();
    void lossShowsTheWordInRed();
    void thankYouTexts_data();
    void thankYouTexts();
    void nextStartClearsTheBoard();
    void reopeningGivesTheDefaults();
    void stagesHoldEveryShapeOnce();
    void walkOff();
    void fall();
};

void HangmanRoundTest::missesByLevel_data()
{
    QTest::addColumn<int>("level");
    // Misses counted for each wrong letter in turn; the last one loses.
    QTest::addColumn<QList<int>>("counted");
    // Each row sums to ten misses. Level 3 is 2 + 8 × 1, level 4 is 2 + 2 + 6 × 1, and level 5 is
    // 2 + 2 + 2 + 4 × 1. So the wrong letters allowed drop from ten at levels 1 and 2 to seven at
    // level 5.
    QTest::newRow("level 1") << 1 << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    QTest::newRow("level 2") << 2 << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    QTest::newRow("level 3") << 3 << QList<int>{2, 1, 1, 1, 1, 1, 1, 1, 1};
    QTest::newRow("level 4") << 4 << QList<int>{2, 2, 1, 1, 1, 1, 1, 1};
    QTest::newRow("level 5") << 5 << QList<int>{2, 2, 2, 1, 1, 1, 1};
}

void HangmanRoundTest::missesByLevel()
{
    QFETCH(int, level);
    QFETCH(QList<int>, counted);

    fake::Services services;
    Round round;
    // "HELLO" has 21 wrong letters, so every row's list of up to ten guesses fits.
    begin(round, QStringLiteral("HELLO"), level);
    const QList<int> wrong = wrongLetters(QStringLiteral("HELLO"));
    int total = 0;
    for (int i = 0; i < counted.size(); ++i) {
        const GuessOutcome out = guess(round, wrong[i]);
        QCOMPARE(out.response, GuessResponse::Checked);
        QVERIFY(!out.found);
        QCOMPARE(int(out.misses.size()), counted[i]);
        total += counted[i];
        // MissCount is checked as a running total after each guess, not just at the end.
        QCOMPARE(round.MissCount(), total);
        const bool last = i == counted.size() - 1;
        QCOMPARE(out.end, last ? RoundEnd::Lost : RoundEnd::None);
        // Only the final step of the losing guess carries the lastMiss flag and the last-miss
        // message. Every earlier step, including the first half of a doubled miss, gets the
        // ordinary miss message.
        QCOMPARE(out.misses.last().lastMiss, last);
        QCOMPARE(out.misses.last().message, last ? messages::lastMiss() : messages::miss());
    }
    // At every level the round ends after exactly ten counted misses.
    QCOMPARE(round.MissCount(), 10);
    QCOMPARE(round.RoundBusy(), int(Round::Busy));
    // After the loss the round stays busy, so the next unused wrong letter, wrong[counted.size()],
    // is refused without being checked.
    QCOMPARE(round.GuessLetter(wrong[counted.size()], QStringLiteral("10")).response, GuessResponse::Ignored);
}

void HangmanRoundTest::inOrderStagesAtLevel5()
{
    fake::Services services;
    Round round;
    begin(round, QStringLiteral("ACCEPTABLE"), 5);
    // At level 5 the first three misses each put up two stages in order, and the next three put up
    // one each. That places all nine stages after six misses. The seventh, losing miss reports
    // stage 0 because nothing is left to draw.
    const QList<QList<int>> stages = {{1, 2}, {3, 4}, {5, 6}, {7}, {8}, {9}, {0}};
    const QList<int> wrong = wrongLetters(QStringLiteral("ACCEPTABLE"));
    for (int i = 0; i < stages.size(); ++i) {
        const GuessOutcome out = guess(round, wrong[i]);
        QList<int> drawn;
        for (const MissStep &m : out.misses)
            drawn << m.stage;
        QCOMPARE(drawn, stages[i]);
        // After the third miss (i == 2), stages 1 to 6 are visible and 7 to 9 are still hidden.
        if (i == 2) {
            for (int s = 1; s <= 9; ++s)
                QCOMPARE(round.stageVisible(s), s <= 6);
        }
    }
    QCOMPARE(round.outcome(), RoundEnd::Lost);
    // In-order display never consults the random source.
    QCOMPARE(services.random.draws, 0);
    for (int s = 1; s <= 9; ++s)
        QVERIFY(round.stageVisible(s));
}

void HangmanRoundTest::randomStagesNeverRepeat()
{
    fake::Services services;
    // stage(s) is the centre of the s-th ninth of [0, 1). For example, stage(1) is 0.5/9 ≈ 0.056
    // and stage(9) is 8.5/9 ≈ 0.944.
    const auto stage = [](int s) { return (float(s) - 0.5f) / 9.0f; };
    for (int s : {1, 1, 9, 5, 5, 9, 2, 3, 4, 6, 1, 7, 8})
        services.random.script << stage(s);
    Round round;
    round.setDisplayOrder(InRandomOrder);
    begin(round, QStringLiteral("HELLO"), 1);
    const QList<int> wrong = wrongLetters(QStringLiteral("HELLO"));
    QList<int> drawn;
    for (int i = 0; i < 9; ++i) {
        const GuessOutcome out = guess(round, wrong[i]);
        QCOMPARE(int(out.misses.size()), 1);
        drawn << out.misses[0].stage;
        // RandomStage reports the stage chosen by the latest miss.
        QCOMPARE(round.RandomStage(), drawn.last());
    }
    // The 13 scripted draws name 1, 1, 9, 5, 5, 9, 2, 3, 4, 6, 1, 7, 8, but only nine stages come
    // out. Each draw naming a stage already up is discarded and the next draw is used, so the
    // repeated 1, 5, 9 and the later 1 are skipped.
    QCOMPARE(drawn, (QList<int>{1, 9, 5, 2, 3, 4, 6, 7, 8}));
    QCOMPARE(services.random.draws, 13);
    for (int s = 1; s <= 9; ++s)
        QVERIFY(round.stageVisible(s) && round.StageDrawn(s));

    // The tenth miss draws nothing and loses.
    const GuessOutcome last = guess(round, wrong[9]);
    // With all nine stages drawn, the tenth miss reports stage 0 and the draw count stays at 13,
    // so no random value is consumed.
    QCOMPARE(last.misses[0].stage, 0);
    QCOMPARE(last.end, RoundEnd::Lost);
    QCOMPARE(services.random.draws, 13);

    // Every new word frees all stages again.
    services.random.script << stage(1);
    begin(round, QStringLiteral("HELLO"), 1);
    QVERIFY(!round.StageDrawn(1));
    QCOMPARE(guess(round, wrong[0]).misses[0].stage, 1);
}

void HangmanRoundTest::randomStageDrawIsBounded()
{
    // A random source stuck on one number still draws nine different stages, and returns.
    fake::Services services;
    // No script is given, so every draw returns the same 0.0. The round must still reach nine
    // distinct stages and finish rather than redraw forever.
    services.random.fallback = 0.0f;
    Round round;
    round.setDisplayOrder(InRandomOrder);
    begin(round, QStringLiteral("HELLO"), 5);
    QSet<int> drawn;
    // Level 5 loses after seven wrong letters. The loop stops at the loss so that no letters are
    // sent to a round that refuses them.
    for (int w : wrongLetters(QStringLiteral("HELLO"))) {
        for (const MissStep &m : guess(round, w).misses)
            if (m.stage)
                drawn.insert(m.stage);
        if (round.outcome() == RoundEnd::Lost)
            break;
    }
    QCOMPARE(round.outcome(), RoundEnd::Lost);
    QCOMPARE(int(drawn.size()), 9);
}

void HangmanRoundTest::repeatedLetterFillsEveryBox()
{
    fake::Services services;
    Round round;
    begin(round, QStringLiteral("HELLO"), 2);
    // A five-letter word shows boxes 0 to 4 and hides box 5 onward; shown boxes start with empty
    // text.
    QVERIFY(round.boxShown(4) && !round.boxShown(5));
    QCOMPARE(round.BoxText(2), QString());
    const GuessOutcome out = guess(round, idx('L'));
    QVERIFY(out.found);
    QCOMPARE(out.letter, QChar(u'L'));
    // One guess of L fills both of its boxes, 2 and 3. LettersFound then reads 2, so it counts
    // filled boxes rather than distinct letters.
    QCOMPARE(out.filledBoxes, (QList<int>{2, 3}));
    QCOMPARE(round.LettersFound(), 2);
    QCOMPARE(round.BoxText(2), QStringLiteral("L"));
    QCOMPARE(round.BoxText(3), QStringLiteral("L"));
    QCOMPARE(round.BoxText(0), QString());
    QVERIFY(round.letterTried(idx('L')));
    QCOMPARE(round.MissCount(), 0);
}

void HangmanRoundTest::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("index");
    // Only lowercase a to z map to 0 to 25. Uppercase, the neighbours '`' (just below 'a') and '{'
    // (just above 'z'), digits and Return (code 13) all give -1.
    QTest::newRow("a") << int('a') << 0;
    QTest::newRow("e") << int('e') << 4;
    QTest::newRow("z") << int('z') << 25;
    QTest::newRow("A") << int('A') << -1;
    QTest::newRow("E") << int('E') << -1;
    QTest::newRow("backquote") << int('`') << -1;
    QTest::newRow("brace") << int('{') << -1;
    QTest::newRow("digit") << int('1') << -1;
    QTest::newRow("return") << 13 << -1;
}

void HangmanRoundTest::keys()
{
    QFETCH(int, key);
    QFETCH(int, index);
    // The key-code overload and the one-character string overload must agree on every row.
    QCOMPARE(Round::letterIndexForKey(key), index);
    QCOMPARE(Round::letterIndexForKey(QString(QChar(key))), index);

    // A typed letter is the same guess as its button.
    fake::Services services;
    Round round;
    // "ZEBRA" contains a, e and z, so each valid row is a hit. An index of -1 is ignored like any
    // other out-of-range index.
    begin(round, QStringLiteral("ZEBRA"), 1);
    const GuessOutcome out = round.GuessLetter(Round::letterIndexForKey(key), QStringLiteral("10"));
    QCOMPARE(out.response, index >= 0 ? GuessResponse::Checked : GuessResponse::Ignored);
    QCOMPARE(out.found, index >= 0);
    if (index >= 0)
        QVERIFY(round.letterTried(index));
}

void HangmanRoundTest::lettersThatDoNothing()
{
    fake::Services services;
    Round round;
    begin(round, QStringLiteral("ZEBRA"), 1);
    // Strings of more than one character, and empty strings, are not treated as keys.
    QCOMPARE(Round::letterIndexForKey(QStringLiteral("ab")), -1);
    QCOMPARE(Round::letterIndexForKey(QString()), -1);

    // While a guess is being shown.
    QCOMPARE(round.GuessLetter(idx('Q'), QStringLiteral("10")).response, GuessResponse::Checked);
    QCOMPARE(round.GuessLetter(idx('E'), QStringLiteral("10")).response, GuessResponse::Ignored);
    round.finishGuess();
    // A letter already tried, found or not.
    QCOMPARE(round.GuessLetter(idx('Q'), QStringLiteral("10")).response, GuessResponse::Ignored);
    QCOMPARE(guess(round, idx('E')).response, GuessResponse::Checked);
    QCOMPARE(round.GuessLetter(idx('E'), QStringLiteral("10")).response, GuessResponse::Ignored);
    // Only the Q miss counts; repeated letters add nothing.
    QCOMPARE(round.MissCount(), 1);
    // After the round.
    for (char c : {'Z', 'B', 'R', 'A'})
        guess(round, idx(c));
    QCOMPARE(round.outcome(), RoundEnd::Won);
    QCOMPARE(round.GuessLetter(idx('X'), QStringLiteral("10")).response, GuessResponse::Ignored);
    // A letter refused after the win is not marked as tried.
    QVERIFY(!round.letterTried(idx('X')));
    // Out of range.
    QCOMPARE(round.GuessLetter(26, QStringLiteral("10")).response, GuessResponse::Ignored);
}

void HangmanRoundTest::letterBeforeStartAsksForStart()
{
    fake::Services services;
    Game game;
    // Game answers a letter before any start with AskToStart and a notice for the caller to show.
    // The round is not busy (0), and the letter is left untried.
    const GuessOutcome out = game.GuessLetter(idx('E'), QStringLiteral("10"));
    QCOMPARE(out.response, GuessResponse::AskToStart);
    QCOMPARE(out.notice.text, QStringLiteral("Please click Start to begin activity."));
    QCOMPARE(out.notice.title, QStringLiteral("Activity Start"));
    QCOMPARE(out.notice.style, int(svc::OkOnly | svc::Information));
    QCOMPARE(game.round().RoundBusy(), 0);
    QVERIFY(!game.round().letterTried(idx('E')));

    // Between the start and the board the letters are still refused.
    game.StartRound();
    QCOMPARE(game.GuessLetter(idx('E'), QStringLiteral("10")).response, GuessResponse::AskToStart);
    game.showBoard();
    QCOMPARE(game.GuessLetter(idx('E'), QStringLiteral("10")).response, GuessResponse::Checked);
}

void HangmanRoundTest::sounds_data()
{
    QTest::addColumn<QString>("correctSound");
    QTest::addColumn<bool>("beepOnFound");
    // The sound string "99" means no beep on found letters; "10" and a file name both beep.
    QTest::newRow("none") << "99" << false;
    QTest::newRow("beep") << "10" << true;
    QTest::newRow("file") << "Chimes.wav" << true;
}

void HangmanRoundTest::sounds()
{
    QFETCH(QString, correctSound);
    QFETCH(bool, beepOnFound);

    fake::Services services;
    Round round;
    begin(round, QStringLiteral("ABBA"), 1);
    GuessOutcome out = guess(round, idx('B'), correctSound);
    QVERIFY(out.found);
    QCOMPARE(out.beep, beepOnFound);
    QCOMPARE(out.endSound, EndSound::None);

    // A wrong letter never beeps, whatever the sound setting.
    out = guess(round, idx('C'), correctSound);
    QVERIFY(!out.beep);
    QCOMPARE(out.endSound, EndSound::None);

    // The letter that completes the word: no beep, the correct-answer sound of the win.
    out = guess(round, idx('A'), correctSound);
    QVERIFY(!out.beep);
    QCOMPARE(out.end, RoundEnd::Won);
    QCOMPARE(out.endSound, EndSound::PlayCorrectSound);

    // At level 5, six wrong letters pass without an end sound and the seventh loses with the
    // incorrect sound.
    begin(round, QStringLiteral("ABBA"), 5);
    const QList<int> wrong = wrongLetters(QStringLiteral("ABBA"));
    for (int i = 0; i < 6; ++i)
        QCOMPARE(guess(round, wrong[i], correctSound).endSound, EndSound::None);
    out = guess(round, wrong[6], correctSound);
    QCOMPARE(out.end, RoundEnd::Lost);
    QCOMPARE(out.endSound, EndSound::PlayIncorrectSound);
    QVERIFY(!out.beep);
    // The model plays nothing itself.
    QCOMPARE(services.sound.beeps, 0);
    QVERIFY(services.sound.played.isEmpty());
}

void HangmanRoundTest::lossShowsTheWordInRed()
{
    fake::Services services;
    Round round;
    // E is found first, then ten wrong letters end the round at level 1.
    begin(round, QStringLiteral("HELLO"), 1);
    guess(round, idx('E'));
    GuessOutcome out;
    // mid(0, 10) takes exactly the ten wrong letters that level 1 allows.
    for (int w : wrongLetters(QStringLiteral("HELLO")).mid(0, 10))
        out = guess(round, w);
    QCOMPARE(out.end, RoundEnd::Lost);
    // Only the boxes still unfound are revealed, so box 1 (E) is left out. redButtons lists each
    // unfound letter once (H, L, O), although L fills two boxes.
    QCOMPARE(out.revealedBoxes, (QList<int>{0, 2, 3, 4}));
    QCOMPARE(out.redButtons, (QList<int>{idx('H'), idx('L'), idx('O')}));
    QCOMPARE(out.wordsWrong, 1);
    QCOMPARE(out.wordsCorrect, 0);
    QCOMPARE(round.WordsWrongCount(), 1);
    QCOMPARE(round.BoxText(0), QStringLiteral("H"));
    // Revealed boxes turn red while the found E stays blue. Buttons of the word's unfound letters
    // turn red, and the tried E and the unrelated A stay black.
    QCOMPARE(round.boxColor(0), int(Red));
    QCOMPARE(round.boxColor(1), int(Blue));
    QCOMPARE(round.boxColor(3), int(Red));
    QCOMPARE(round.letterColor(idx('L')), int(Red));
    QCOMPARE(round.letterColor(idx('E')), int(Black));
    QCOMPARE(round.letterColor(idx('A')), int(Black));
    // Revealing L on the loss does not count as trying it.
    QVERIFY(!round.letterTried(idx('L')));
    QCOMPARE(round.RoundBusy(), int(Round::Busy));
}

void HangmanRoundTest::thankYouTexts_data()
{
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("lines");
    // The designed line is what thankYouLines returns before any win.
    const QStringList designed{"Another Good Person Goes Free"};
    const QStringList saved{"Thank You!", "You Saved", "My Life!"};
    const QStringList wonderful{"Thank You!", "You Are", "Wonderful!"};
    const QStringList goodMan{"Thanks To You!", "A Good Man", "Goes Free!"};
    // Draws of 0.0, 0.3 and 0.5 pick three fixed texts. Draws of 0.7 and above change nothing: at
    // a first win the designed line stays, and in later rows the previous win's lines stay, as
    // with 0.3 then 0.7 giving "wonderful".
    QTest::newRow("1") << QList<float>{0.0f} << saved;
    QTest::newRow("2") << QList<float>{0.3f} << wonderful;
    QTest::newRow("3") << QList<float>{0.5f} << goodMan;
    QTest::newRow("4 at the first win") << QList<float>{0.7f} << designed;
    QTest::newRow("5 at the first win") << QList<float>{0.99f} << designed;
    QTest::newRow("2 then 4") << QList<float>{0.3f, 0.7f} << wonderful;
    QTest::newRow("3 then 5 then 1") << QList<float>{0.5f, 0.9f, 0.1f} << saved;
}

void HangmanRoundTest::thankYouTexts()
{
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, lines);

    fake::Services services;
    // The script holds exactly one value per win.
    services.random.script = draws;
    Round round;
    QCOMPARE(round.thankYouLines(), designedThankYou());
    GuessOutcome out;
    for (int i = 0; i < draws.size(); ++i) {
        // Each pass starts a fresh "ABBA"; A then B completes it, so every pass is a win.
        begin(round, QStringLiteral("ABBA"), 1);
        guess(round, idx('A'));
        out = guess(round, idx('B'));
        QCOMPARE(out.end, RoundEnd::Won);
    }
    QCOMPARE(out.thankYouLines, lines);
    QCOMPARE(round.thankYouLines(), lines);
    QCOMPARE(out.wordsCorrect, int(draws.size()));
    QCOMPARE(round.WordsCorrectCount(), int(draws.size()));
    // Each win consumes exactly one random draw and no stage draws, since no letter misses.
    QCOMPARE(services.random.draws, int(draws.size()));
    for (int s = 1; s <= 9; ++s)
        QVERIFY(round.stageVisible(s)); // the whole figure, freed
    // After a win the round stays busy and refuses letters.
    QCOMPARE(round.RoundBusy(), int(Round::Busy));
}

void HangmanRoundTest::nextStartClearsTheBoard()
{
    fake::Services services;
    Game game;
    // The caption reads "&Start" until the first board is shown, then "&Next"; the ampersand is
    // Qt's accelerator mark.
    QCOMPARE(game.startButtonCaption(), QStringLiteral("&Start"));
    QVERIFY(!game.startedSinceLoad());
    game.StartRound();
    game.showBoard();
    QCOMPARE(game.startButtonCaption(), QStringLiteral("&Next"));
    QVERIFY(game.startedSinceLoad());
    // The word comes from the game's list, so the test guesses only its wrong letters and stops as
    // soon as the round ends.
    const QString word = game.round().CurrentWord();
    for (int w : wrongLetters(word)) {
        game.GuessLetter(w, QStringLiteral("10"));
        game.finishGuess();
        if (game.round().outcome() != RoundEnd::None)
            break;
    }
    QCOMPARE(game.round().outcome(), RoundEnd::Lost);

    const Game::StartOutcome next = game.StartRound();
    const Round &round = game.round();
    // Two StartRound calls in this test give two reseeds.
    QCOMPARE(services.random.reseeds, 2);
    QVERIFY(!round.boxesShown());
    for (int s = 1; s <= 9; ++s)
        QVERIFY(!round.stageVisible(s));
    for (int i = 0; i < 26; ++i)
        QVERIFY(!round.letterTried(i) && round.letterColor(i) == Black);
    QCOMPARE(round.RoundBusy(), int(Round::Busy)); // still refusing letters until the board
    game.showBoard();
    QCOMPARE(round.CurrentWord(), next.word);
    QCOMPARE(round.RoundBusy(), 0);
    QCOMPARE(round.MissCount(), 0);
    QCOMPARE(round.LettersFound(), 0);
    QCOMPARE(round.outcome(), RoundEnd::None);
    // Only boxes up to the new word's length are shown, and every box is emptied and blue again.
    for (int b = 0; b < Round::BoxCount; ++b) {
        QCOMPARE(round.boxShown(b), b < next.word.size());
        QCOMPARE(round.BoxText(b), QString());
        QCOMPARE(round.boxColor(b), int(Blue));
    }
    // The earlier loss still counts; starting the next word does not reset the tally.
    QCOMPARE(round.WordsWrongCount(), 1);
}

void HangmanRoundTest::reopeningGivesTheDefaults()
{
    fake::Services services;
    Game game;
    // Non-default choices are made here so that the reset below has something to undo.
    QVERIFY(game.chooseList(WordList::Other));
    QVERIFY(game.chooseWordLevel(2));
    game.chooseDisplayOrder(InRandomOrder);
    // The same 0.0 value yields the "You Saved" lines checked after the win, as in thankYouTexts.
    services.random.script = {0.0f, 0.0f}; // slot 1, then stage draws
    game.StartRound();
    game.showBoard();
    const QString word = game.round().CurrentWord();
    // Guesses each letter of the word in turn; repeated letters are refused as already tried, so
    // the word is won with no misses.
    for (QChar c : word) {
        game.GuessLetter(c.unicode() - u'A', QStringLiteral("10"));
        game.finishGuess();
    }
    QCOMPARE(game.round().outcome(), RoundEnd::Won);
    QCOMPARE(game.round().thankYouLines(), (QStringList{"Thank You!", "You Saved", "My Life!"}));

    // Closing runs the reset; opening runs the load.
    game.resetToStart();
    game.load();
    // After reset and load: Gospel list, first level, in-order display, zero tallies, the designed
    // thank-you line, 153 words at level 1 and none used at any level.
    QCOMPARE(game.list(), WordList::Gospel);
    QCOMPARE(game.WordLevelIndex(), 0);
    QCOMPARE(game.DisplayOrder(), int(InOrder));
    QCOMPARE(game.startButtonCaption(), QStringLiteral("&Start"));
    QVERIFY(!game.startedSinceLoad());
    QCOMPARE(game.round().WordsCorrectCount(), 0);
    QCOMPARE(game.round().WordsWrongCount(), 0);
    QCOMPARE(game.round().thankYouLines(), designedThankYou());
    QCOMPARE(game.words().LevelWordCount(1), 153);
    for (int level = 1; level <= 5; ++level)
        QCOMPARE(game.words().LevelUsedCount(level), 0);
    // After load, letters again ask for a start.
    QCOMPARE(game.GuessLetter(0, QStringLiteral("10")).response, GuessResponse::AskToStart);
}

void HangmanRoundTest::stagesHoldEveryShapeOnce()
{
    QSet<int> numbers;
    int shapes = 0;
    for (int stage = 1; stage <= figure::StageCount; ++stage) {
        QVERIFY(!figure::stageShapes(stage).empty());
        for (const figure::Shape &s : figure::stageShapes(stage)) {
            numbers.insert(s.number);
            ++shapes;
            // Inside the figure panel (1725 x 3954).
            QVERIFY(s.left >= 0 && s.top >= 0 && s.left + s.width <= 1725 && s.top + s.height <= 3954);
        }
    }
    // Sixteen shapes with sixteen distinct numbers, smallest 5 and largest 20, means each of 5 to
    // 20 appears exactly once across the stages.
    QCOMPARE(shapes, 16);
    QCOMPARE(int(numbers.size()), 16);
    QCOMPARE(*std::min_element(numbers.begin(), numbers.end()), 5);
    QCOMPARE(*std::max_element(numbers.begin(), numbers.end()), 20);
    // Stages outside 1 to StageCount have no shapes.
    QVERIFY(figure::stageShapes(0).empty() && figure::stageShapes(10).empty());
}

void HangmanRoundTest::walkOff()
{
    const figure::Motion m = figure::walkOff();
    QVERIFY(m.durationMs >= 2000 && m.durationMs <= 5000);
    // Before time 0 the pose is at StartLeft. From 0 the figure moves right from 1507.5 to 1507.5
    // + 3800, and any later time, even 2^40 ms, clamps to that end.
    QCOMPARE(m.poseAt(-50).left, figure::StartLeft);
    QCOMPARE(m.poseAt(0).left, 1507.5);
    QCOMPARE(m.endPose().left, 1507.5 + 3800);
    QCOMPARE(m.poseAt(qint64(1) << 40).left, 1507.5 + 3800);
    double previous = m.poseAt(0).left;
    // The pose is sampled at each frame interval to 100 ms past the end. Left never decreases,
    // never jumps more than 60 per frame, and top stays at StartTop.
    for (qint64 t = 0; t <= m.durationMs + 100; t += figure::FrameIntervalMs) {
        const figure::Pose p = m.poseAt(t);
        QVERIFY(p.left >= previous);
        QVERIFY(p.left - previous <= 60); // smooth: a few pixels a frame at most
        QCOMPARE(p.top, figure::StartTop);
        previous = p.left;
    }
    // finished turns true exactly at durationMs.
    QVERIFY(!m.finished(m.durationMs - 1));
    QVERIFY(m.finished(m.durationMs));
}

void HangmanRoundTest::fall()
{
    const figure::Motion m = figure::fall();
    QVERIFY(m.durationMs >= 2000 && m.durationMs <= 5000);
    // The fall runs top from 465 to 9499, clamped at the end like walkOff, with left fixed at
    // StartLeft.
    QCOMPARE(m.poseAt(0).top, 465.0);
    QCOMPARE(m.poseAt(0).ropeEnd, 465);
    QCOMPARE(m.endPose().top, 9499.0);
    QCOMPARE(m.endPose().ropeEnd, 9499);
    QCOMPARE(m.poseAt(qint64(1) << 40).top, 9499.0);
    double previous = 465;
    // The pose is sampled every 7 ms. At every sample top is an odd whole value within range, and
    // the rope end equals that top.
    for (qint64 t = 0; t <= m.durationMs + 100; t += 7) {
        const figure::Pose p = m.poseAt(t);
        QVERIFY(p.top >= previous && p.top <= 9499);
        QCOMPARE(int(p.top) % 2, 1);
        QCOMPARE(p.ropeEnd, int(p.top));
        QCOMPARE(p.left, figure::StartLeft);
        previous = p.top;
    }
    // At rest the figure's top is also 465, but the rope ends at 210 rather than 465 as at the
    // fall's first frame.
    QCOMPARE(figure::startPose().top, 465.0);
    QCOMPARE(figure::startPose().ropeEnd, 210);
}

// Runs the test class with a QCoreApplication, so no GUI is needed. The moc include below is
// required because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(HangmanRoundTest)
#include "hangman_round_test.moc"
