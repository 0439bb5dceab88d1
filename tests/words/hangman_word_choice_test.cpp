// Hangman's word choice: cycles per level with the "Word Usage" notice, the level options and
// Computer Selects, and what switching between the two lists keeps or clears.
#include "activities/words/hangman_game.h"
#include "activities/words/hangman_word_choice.h"
#include "tests/support/fakes.h"

#include <QSet>
#include <QtTest>

using namespace gallows;

// Registers WordList with Qt's metatype system, which QTest::addColumn and QFETCH need before the
// enum can serve as a data column.
Q_DECLARE_METATYPE(gallows::WordList)

namespace {

// The random number that draws slot k of a level of n words.
float slotDraw(int k, int n) { return (float(k) - 0.5f) / float(n); }

// Queues one draw for each slot from first to last inclusive, in order; slotDraw(k, n) is (k -
// 0.5) / n, the middle of slot k's share of [0, 1), so slot 2 of 4 gets 0.375. With first greater
// than last nothing is queued.
void scriptSlots(fake::Random &random, int first, int last, int n)
{
    for (int k = first; k <= last; ++k)
        random.script << slotDraw(k, n);
}

// Starts a round and loses it with wrong letters.
void playLostRound(Game &game)
{
    // The board is shown before any guess is made, and the word is read only after StartRound has
    // picked it.
    game.StartRound();
    game.showBoard();
    const QString word = game.round().CurrentWord();
    // Letters A to Z are tried in order and those in the word are skipped, so every guess is a
    // miss; the loop stops once the outcome leaves None, and the check below fails if the alphabet
    // runs out first.
    for (int i = 0; i < 26 && game.round().outcome() == RoundEnd::None; ++i) {
        if (!word.contains(QChar(u'A' + i))) {
            // Each guess is completed with finishGuess before the outcome is read again.
            game.GuessLetter(i, QStringLiteral("10"));
            game.finishGuess();
        }
    }
    QCOMPARE(game.round().outcome(), RoundEnd::Lost);
}

} // namespace

// Each private slot is run by QTest as one test, and each _data slot supplies the rows for the
// test of the same name.
class HangmanWordChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void cycleEndsWithNotice_data();
    void cycleEndsWithNotice();
    void redrawSkipsUsedSlots();
    void redrawIsBounded();
    void computerSelectsDrawsTheLevelForEveryWord();
    void levelText_data();
    void levelText();
    void missCounterStartsByLevel();
    void switchToOtherKeepsCycleAndCounters();
    void switchToGospelStartsAfresh();
    void choosingTheListInForceDoesNothing();
};

// The notice text is two sentences joined by a carriage return (QChar(13)); only levels 1 and 5 of
// the Gospel list have rows here.
void HangmanWordChoiceTest::cycleEndsWithNotice_data()
{
    QTest::addColumn<WordList>("list");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("words");
    QTest::addColumn<QString>("noticeText");

    const WordList g = WordList::Gospel, o = WordList::Other;
    const auto text = [](const char *l1, const char *l2) { return QString::fromLatin1(l1) + QChar(13) + QString::fromLatin1(l2); };
    QTest::newRow("gospel 1") << g << 1 << 153
        << text("All Level 1 Words have been used!", "The program will begin using Level 1 Words again.");
    QTest::newRow("gospel 5") << g << 5 << 120
        << text("All Level 5 Words have been used!", "The program will begin using Level 5 Words again.");
    QTest::newRow("other 1") << o << 1 << 174
        << text("All Level 1 Words have been used!", "The program will begin using Level 1 Words again.");
    QTest::newRow("other 2") << o << 2 << 164
        << text("All Level 2 Words have been used!", "The program will begin using Level 2 Words again.");
    QTest::newRow("other 3") << o << 3 << 146
        << text("All Level 3 Words have been used!", "The program will begin using Level 3 Words again.");
    QTest::newRow("other 4") << o << 4 << 148
        << text("All Level 4 Words have been used!", "The program will begin using Level 4 Words again.");
    QTest::newRow("other 5") << o << 5 << 148
        << text("All Level 5 Words have been used!", "The program will begin using Level 5 Words again.");
}

void HangmanWordChoiceTest::cycleEndsWithNotice()
{
    QFETCH(WordList, list);
    QFETCH(int, level);
    QFETCH(int, words);
    QFETCH(QString, noticeText);

    fake::Services services;
    Game game;
    // The game starts on the Gospel list, so only Other has to be chosen.
    if (list == WordList::Other)
        QVERIFY(game.chooseList(list));
    // chooseWordLevel takes a zero-based index, so level 1 is index 0.
    QVERIFY(game.chooseWordLevel(level - 1));
    QCOMPARE(game.words().LevelWordCount(level), words);

    // Every word of the level once, in a shuffled slot order, without a notice.
    for (int k = 1; k <= words; ++k)
        services.random.script << slotDraw((k * 31) % words + 1, words);
    // Because 31 shares no factor with any word count in the rows, (k * 31) % words + 1 visits
    // every slot once; with 120 words, k = 1 gives slot 32 and k = 120 gives slot 1.
    QSet<QString> drawn;
    for (int k = 1; k <= words; ++k) {
        const Game::StartOutcome start = game.StartRound();
        QVERIFY2(!start.notice, qPrintable(QString::number(k)));
        QCOMPARE(start.level, level);
        drawn.insert(start.word);
    }
    QCOMPARE(int(drawn.size()), words);
    QCOMPARE(game.words().LevelUsedCount(level), words);
    // Each pick used exactly one random number, so no pick had to draw again.
    QCOMPARE(services.random.draws, words); // no slot was drawn twice

    // The next pick gives the notice, frees the level and draws from all its words again.
    services.random.script << slotDraw(1, words);
    // The level has no free word left, so this pick raises the notice.
    const Game::StartOutcome again = game.StartRound();
    QVERIFY(again.notice);
    QCOMPARE(again.notice->text, noticeText);
    QCOMPARE(again.notice->title, QStringLiteral("Word Usage"));
    // The style is the OkOnly and Information flags combined.
    QCOMPARE(again.notice->style, int(svc::OkOnly | svc::Information));
    // The slot 1 draw lands on the level's first word, which shows that every slot was freed; the
    // used count of 1 is that new word alone.
    QCOMPARE(again.word, game.words().levelWord(level, 1));
    QCOMPARE(game.words().LevelUsedCount(level), 1);
    // The notice comes back in StartOutcome, and the fake dialogs record no message.
    QVERIFY(services.dialogs.messages.isEmpty()); // the window shows it, not the model
}

void HangmanWordChoiceTest::redrawSkipsUsedSlots()
{
    fake::Services services;
    WordChoice choice;
    choice.LoadGospelWords();
    // Slot 1 of level 1 of the Gospel list is taken by the first 0.0. On the second pick, 0.0 and
    // 0.001 both fall in slot 1's range, which is already used, so the pick keeps drawing until
    // 0.999 reaches slot 153: four numbers in all.
    services.random.script = {0.0f, 0.0f, 0.001f, 0.999f};
    QVERIFY(!choice.pickLevelWord(1));
    QCOMPARE(choice.CurrentWord(), choice.levelWord(1, 1));
    QVERIFY(!choice.pickLevelWord(1));
    QCOMPARE(choice.CurrentWord(), choice.levelWord(1, 153));
    QCOMPARE(services.random.draws, 4);
    // Level 1 words have four letters.
    QCOMPARE(choice.CurrentWordLength(), 4);
}

void HangmanWordChoiceTest::redrawIsBounded()
{
    // A random source stuck on one number still gives every word once per cycle.
    fake::Services services;
    // Once the script is empty, every draw returns the fallback 0.0, which always points at slot
    // 1.
    services.random.fallback = 0.0f;
    WordChoice choice;
    choice.LoadGospelWords();
    QSet<QString> drawn;
    for (int k = 1; k <= 5; ++k) {
        QVERIFY(!choice.pickLevelWord(2));
        drawn.insert(choice.CurrentWord());
        // Picks still move on to free slots in order instead of drawing forever: the k-th pick
        // gives the k-th word of level 2.
        QCOMPARE(choice.CurrentWord(), choice.levelWord(2, k));
    }
    QCOMPARE(int(drawn.size()), 5);
}

void HangmanWordChoiceTest::computerSelectsDrawsTheLevelForEveryWord()
{
    fake::Services services;
    Game game;
    // Computer Selects is passed as a level index, like the numbered levels.
    QVERIFY(game.chooseWordLevel(WordChoice::ComputerSelects));

    // The numbers come in pairs, the first drawing the level and the second the slot: 0.5 gives
    // level 3, 0.99 level 5 and 0.0 level 1.
    services.random.script = {0.5f, 0.0f, 0.99f, 0.0f, 0.0f, 0.0f};
    Game::StartOutcome first = game.StartRound();
    QCOMPARE(first.level, 3);
    // Level 3 holds six- and seven-letter words.
    QVERIFY(first.word.size() == 6 || first.word.size() == 7);
    Game::StartOutcome second = game.StartRound();
    QCOMPARE(second.level, 5);
    Game::StartOutcome third = game.StartRound();
    QCOMPARE(third.level, 1);
    // Each pick marks a word used only at the level it came from.
    QCOMPARE(game.words().LevelUsedCount(1), 1);
    QCOMPARE(game.words().LevelUsedCount(2), 0);
    QCOMPARE(game.words().LevelUsedCount(3), 1);
    QCOMPARE(game.words().LevelUsedCount(5), 1);

    // A level's cycle moves only with the words drawn at that level; its notice names it.
    for (int k = 1; k <= 127; ++k)
        services.random.script << 0.3f << slotDraw(k, 127);
    // 0.3 draws level 2, whose 127 Gospel words the paired slot draws walk in order, so these 127
    // picks use up level 2 without a notice.
    for (int k = 1; k <= 127; ++k)
        QVERIFY(!game.StartRound().notice);
    services.random.script << 0.3f << 0.0f;
    // The 128th level-2 pick raises the notice for level 2, while level 1's count stays at its
    // single word.
    const Game::StartOutcome used = game.StartRound();
    QCOMPARE(used.level, 2);
    QVERIFY(used.notice);
    QVERIFY(used.notice->text.startsWith(QStringLiteral("All Level 2 Words have been used!")));
    QCOMPARE(game.words().LevelUsedCount(1), 1);
}

// Indexes 0 to 4 stand for levels 1 to 5, index 5 for Computer Selects, and index 6 is out of
// range with empty text.
void HangmanWordChoiceTest::levelText_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 0 << "Level 1 Word Level = 4 Letter Words";
    QTest::newRow("2") << 1 << "Level 2 Word Level = 5 Letter Words";
    QTest::newRow("3") << 2 << "Level 3 Word Level = 6 or 7 Letter Words";
    QTest::newRow("4") << 3 << "Level 4 Word Level = 8 or 9 Letter Words";
    QTest::newRow("5") << 4 << "Level 5 Word Level = 10 or more Letter Words";
    QTest::newRow("C.S.") << 5 << "Computer Randomly Selects from All Words";
    QTest::newRow("none") << 6 << "";
}

void HangmanWordChoiceTest::levelText()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QCOMPARE(WordChoice::LevelText(index), text);
    Game game;
    // Only indexes 0 to 5 are accepted; a rejected index leaves WordLevelIndex at its starting 0.
    QCOMPARE(game.chooseWordLevel(index), index <= 5);
    QCOMPARE(game.WordLevelIndex(), index <= 5 ? index : 0);
}

void HangmanWordChoiceTest::missCounterStartsByLevel()
{
    fake::Services services;
    Game game;
    // These are the extra misses the round allows at levels 1 to 5, read after showBoard.
    const int expected[] = {6, 6, 4, 2, 0};
    for (int level = 1; level <= 5; ++level) {
        QVERIFY(game.chooseWordLevel(level - 1));
        game.StartRound();
        game.showBoard();
        // The same game is reused, so each level is chosen and a new round started on top of the
        // one before.
        QCOMPARE(game.round().ExtraMissCount(), expected[level - 1]);
    }
}

void HangmanWordChoiceTest::switchToOtherKeepsCycleAndCounters()
{
    fake::Services services;
    Game game;
    // The first 19 rounds are only started and the 20th is lost, so exactly one word counts as
    // wrong.
    const int k = 20;
    scriptSlots(services.random, 1, k - 1, 153);
    for (int i = 1; i < k; ++i)
        game.StartRound();
    services.random.script << slotDraw(k, 153);
    playLostRound(game); // the k-th level-1 word
    QCOMPARE(game.words().LevelUsedCount(1), k);
    // The level is moved off index 0 so that the reset by the list switch can be seen.
    QVERIFY(game.chooseWordLevel(3));

    // Switching to Other resets the level index to 0 but keeps level 1's used count of 20, even
    // though that level now holds 174 words.
    QVERIFY(game.chooseList(WordList::Other));
    QCOMPARE(game.list(), WordList::Other);
    QCOMPARE(game.WordLevelIndex(), 0);
    QCOMPARE(game.words().LevelWordCount(1), 174);
    QCOMPARE(game.words().LevelUsedCount(1), k);
    QCOMPARE(game.round().WordsWrongCount(), 1);
    // A finished round still leaves the caption at &Next.
    QCOMPARE(game.startButtonCaption(), QStringLiteral("&Next"));
    QVERIFY(!game.round().boxesShown());
    // The finished round still holds RoundBusy: letters do nothing until Next.
    QCOMPARE(game.GuessLetter(0, QStringLiteral("10")).response, GuessResponse::Ignored);

    // The notice comes after 174 - k further level-1 words.
    scriptSlots(services.random, k + 1, 174, 174);
    for (int i = 0; i < 174 - k; ++i)
        QVERIFY(!game.StartRound().notice);
    // The 175th pick raises the notice and draws from the freed level.
    services.random.script << 0.0f;
    QVERIFY(game.StartRound().notice);
}

void HangmanWordChoiceTest::switchToGospelStartsAfresh()
{
    fake::Services services;
    Game game;
    QVERIFY(game.chooseList(WordList::Other));
    // Index 2 is level 3. The single 0.1 feeds the lost round, and the next start draws from the
    // fallback, which makes two level-3 words used.
    QVERIFY(game.chooseWordLevel(2));
    services.random.script = {0.1f};
    playLostRound(game);
    game.StartRound();
    QCOMPARE(game.words().LevelUsedCount(3), 2);

    // Going back to Gospel clears the used counts of every level and both word counters, returns
    // the caption to &Start and the level index to 0.
    QVERIFY(game.chooseList(WordList::Gospel));
    QCOMPARE(game.list(), WordList::Gospel);
    QCOMPARE(game.WordLevelIndex(), 0);
    QCOMPARE(game.round().WordsWrongCount(), 0);
    QCOMPARE(game.round().WordsCorrectCount(), 0);
    QCOMPARE(game.startButtonCaption(), QStringLiteral("&Start"));
    for (int level = 1; level <= 5; ++level)
        QCOMPARE(game.words().LevelUsedCount(level), 0);
    QCOMPARE(game.words().LevelWordCount(5), 120);
    // Back in Not started: a letter asks for Start.
    QCOMPARE(game.GuessLetter(0, QStringLiteral("10")).response, GuessResponse::AskToStart);
}

void HangmanWordChoiceTest::choosingTheListInForceDoesNothing()
{
    fake::Services services;
    Game game;
    // The round started at the default index 0, so level 1 has one used word.
    game.StartRound();
    QVERIFY(game.chooseWordLevel(4));
    // Choosing the list already in force returns false and keeps the level index, the used count
    // and the caption.
    QVERIFY(!game.chooseList(WordList::Gospel));
    QCOMPARE(game.WordLevelIndex(), 4);
    QCOMPARE(game.words().LevelUsedCount(1), 1);
    QCOMPARE(game.startButtonCaption(), QStringLiteral("&Next"));

    // Switching to Other resets the index, so level 4 is chosen again before choosing Other a
    // second time.
    QVERIFY(game.chooseList(WordList::Other));
    QVERIFY(game.chooseWordLevel(4));
    QVERIFY(!game.chooseList(WordList::Other));
    QCOMPARE(game.WordLevelIndex(), 4);
    QCOMPARE(game.words().LevelUsedCount(1), 1);
}

// QTEST_GUILESS_MAIN supplies main with a QCoreApplication. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(HangmanWordChoiceTest)
#include "hangman_word_choice_test.moc"
