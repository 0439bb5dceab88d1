// Drawing words without repeats, moving on when a level is used up, and the words-used gauge.
#include "activities/words/scrambler_game.h"
#include "activities/words/scrambler_word_store.h"
#include "tests/support/fakes.h"
#include "tests/support/program_fixture.h"

#include <QSet>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

using namespace scrambler;

namespace {

// Builds a five-letter fixture word whose first letter is 'A' + level, so level 1 words start with
// 'B' and level 2 with 'C'; the startsWith checks below depend on this. For example, level 1, word
// 12 gives 'B', 'A', 'M' and "XY", so "BAMXY".
QString word(int level, int n)
{
    return QString(QChar('A' + level)) + QChar('A' + n / 26) + QChar('A' + n % 26) + QStringLiteral("XY");
}

// Sections 1 to 5 closed by END, section 6 running to the end.
QByteArray wordFile(const QList<int> &counts)
{
    QByteArray out;
    // counts[l - 1] holds level l. Only sections 1 to 5 get an END, so section 6 runs to the end
    // of the file. A list of five counts leaves level 6 empty.
    for (int l = 1; l <= counts.size(); ++l) {
        for (int n = 0; n < counts[l - 1]; ++n)
            out += word(l, n).toLatin1() + ",hint\r\n";
        if (l < 6)
            out += "END,x\r\n";
    }
    return out;
}

// Ends the word in play: both attempts wrong.
void loseWord(ScramblerGame &game)
{
    // Needs a word already in play from startWord. Each of the two wrong attempts must return a
    // result, and only after the second is the word out of play.
    QVERIFY(game.CheckAnswer().has_value());
    QVERIFY(game.CheckAnswer().has_value());
    QVERIFY(!game.WordInPlay());
}

} // namespace

class ScramblerWordStoreTest : public QObject {
    Q_OBJECT

private slots:
    void tenWordsThenNextLevel();
    void levelSixWrapsToOne();
    void emptyLevelsArePassedOver();
    void drawIsBoundedWhateverTheRandomNumbers_data();
    void drawIsBoundedWhateverTheRandomNumbers();
    void levelChosenAgainKeepsItsUsedWords();
    void gauge_data();
    void gauge();
    void loadStartsAfresh();
    void keptWordsForgottenWhenTheFileChanges();
};

void ScramblerWordStoreTest::tenWordsThenNextLevel()
{
    fake::Services services;
    // Repeated numbers force redraws: each word must still come once.
    for (int i = 0; i < 60; ++i)
        services.random.script << float((i * 7) % 10) / 10.0f + 0.05f;
    // The script repeats every ten values: 0.05, 0.75, 0.45, 0.15, 0.85, 0.55, 0.25, 0.95, 0.65,
    // 0.35. Once the first draws have marked words used, later values land on words already taken.
    ScramblerGame game;
    QCOMPARE(game.loadWordBytes(wordFile({10, 4, 3, 3, 3, 3})), LoadResult::Loaded);

    QSet<QString> drawn;
    for (int press = 1; press <= 10; ++press) {
        const StartOutcome start = game.startWord();
        QVERIFY(!start.loadingError);
        QVERIFY(!start.advance.advanced);
        QCOMPARE(game.store().CurrentLevel(), 1);
        QVERIFY(game.TargetWord().startsWith(QLatin1Char('B')));
        drawn.insert(game.TargetWord());
        // The used count rises at each start, so a word counts as used once it is drawn, before it
        // is finished.
        QCOMPARE(game.store().WordsUsedInLevel(), press);
        loseWord(game);
    }
    QCOMPARE(drawn.size(), 10);
    // Ten of the ten words used reads as 100%.
    QCOMPARE(game.store().gaugeText(), QStringLiteral("100%"));

    // The eleventh press moves to level 2 and draws from it; level 1 starts afresh later.
    const StartOutcome eleventh = game.startWord();
    QVERIFY(eleventh.advance.advanced);
    QCOMPARE(eleventh.advance.level, 2);
    QCOMPARE(game.store().CurrentLevel(), 2);
    // Level 2's words begin with 'C'. One of its four words used gives 25%.
    QVERIFY(game.TargetWord().startsWith(QLatin1Char('C')));
    QCOMPARE(game.store().WordsInLevel(), 4);
    QCOMPARE(game.store().WordsUsedInLevel(), 1);
    QCOMPARE(game.store().gaugeText(), QStringLiteral("25%"));
    // Leaving level 1 clears its used flags.
    QCOMPARE(game.store().UsedPerLevel(1), 0);
    // Eleven reseeds, one for each of the eleven startWord calls in this test.
    QCOMPARE(services.random.reseeds, 11);
}

void ScramblerWordStoreTest::levelSixWrapsToOne()
{
    fake::Services services;
    ScramblerGame game;
    QCOMPARE(game.loadWordBytes(wordFile({2, 2, 2, 2, 2, 2})), LoadResult::Loaded);
    // The difficulty index is zero-based: 5 selects level 6.
    game.SetDifficultyLevel(5);
    for (int i = 0; i < 2; ++i) {
        QVERIFY(!game.startWord().advance.advanced);
        QCOMPARE(game.store().CurrentLevel(), 6);
        loseWord(game);
    }
    const StartOutcome wrap = game.startWord();
    // After level 6 runs out, the advance wraps to level 1, not to a seventh level.
    QVERIFY(wrap.advance.advanced);
    QCOMPARE(wrap.advance.level, 1);
    QVERIFY(game.TargetWord().startsWith(QLatin1Char('B')));
}

void ScramblerWordStoreTest::emptyLevelsArePassedOver()
{
    fake::Services services;
    ScramblerGame game;
    // Levels 2 and 6 are empty: after level 1 comes 3, after level 5 comes 1.
    QCOMPARE(game.loadWordBytes(wordFile({1, 0, 1, 1, 1})), LoadResult::Loaded);
    QList<int> levels;
    for (int i = 0; i < 6; ++i) {
        const StartOutcome start = game.startWord();
        QVERIFY(!start.loadingError);
        levels << game.store().CurrentLevel();
        loseWord(game);
    }
    // Each level holds one word, so every start after the first advances. Levels 2 and 6 are
    // skipped, and the order goes 5 back to 1.
    QCOMPARE(levels, (QList<int>{1, 3, 4, 5, 1, 3}));

    // An empty level chosen by the player: the next Start moves on to a level with words.
    game.SetDifficultyLevel(1);
    // Index 1 is level 2, which has no words, so the gauge shows 0%.
    QCOMPARE(game.store().gaugeText(), QStringLiteral("0%"));
    const StartOutcome start = game.startWord();
    QVERIFY(start.advance.advanced);
    QCOMPARE(start.advance.level, 3);
    QVERIFY(!game.TargetWord().isEmpty());
}

void ScramblerWordStoreTest::drawIsBoundedWhateverTheRandomNumbers_data()
{
    QTest::addColumn<float>("r");
    // With the same value at every draw, the random number alone would keep picking one word.
    // Forty distinct words therefore show that a draw looks past used words, whether the value is
    // 0, the largest float below 1, or 0.5.
    QTest::newRow("always 0") << 0.0f;
    QTest::newRow("always just below 1") << 0.99999994f;
    QTest::newRow("always one half") << 0.5f;
}

void ScramblerWordStoreTest::drawIsBoundedWhateverTheRandomNumbers()
{
    QFETCH(float, r);
    fake::Services services;
    services.random.fallback = r;
    WordStore store;
    // Level 1 has 40 words, as many as a level can play.
    QCOMPARE(store.loadWordBytes(wordFile({40, 1, 1, 1, 1, 1})), LoadResult::Loaded);
    QSet<QString> drawn;
    for (int i = 0; i < 40; ++i) {
        QCOMPARE(store.PickScramblerWord(), WordStore::Pick::Drawn);
        drawn.insert(store.TargetWord());
        store.setWordFinished();
    }
    QCOMPARE(drawn.size(), 40);
    // All used: the next draw clears the level's flags and starts again.
    QCOMPARE(store.PickScramblerWord(), WordStore::Pick::Drawn);
    QCOMPARE(store.UsedPerLevel(1), 1);
}

void ScramblerWordStoreTest::levelChosenAgainKeepsItsUsedWords()
{
    fake::Services services;
    ScramblerGame game;
    QCOMPARE(game.loadWordBytes(wordFile({5, 5, 10, 5, 5, 5})), LoadResult::Loaded);
    game.SetDifficultyLevel(2);
    for (int i = 0; i < 2; ++i) {
        game.startWord();
        loseWord(game);
    }
    // Level 1 has nothing used, so the gauge falls to 0%. Returning to level 3 shows 2 of its 10
    // words, or 20%. Used flags belong to each level and survive a change of level.
    game.SetDifficultyLevel(0);
    QCOMPARE(game.store().gaugeText(), QStringLiteral("0%"));
    game.SetDifficultyLevel(2);
    QCOMPARE(game.store().CurrentLevel(), 3);
    QCOMPARE(game.store().gaugeText(), QStringLiteral("20%"));
    QCOMPARE(game.store().UsedPerLevel(3), 2);
    // An index outside the six levels changes nothing.
    game.SetDifficultyLevel(6);
    game.SetDifficultyLevel(-1);
    QCOMPARE(game.store().CurrentLevel(), 3);
}

void ScramblerWordStoreTest::gauge_data()
{
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("used");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("7 of 20") << 20 << 7 << "35%" << 35;
    // 1 of 3 is 33.3%, which gives 33. 2 of 3 is 66.7%, which gives 67, so the gauge rounds to the
    // nearest point rather than cutting off.
    QTest::newRow("1 of 3") << 3 << 1 << "33%" << 33;
    QTest::newRow("2 of 3") << 3 << 2 << "67%" << 67;
    // With no words the gauge reads 0%.
    QTest::newRow("empty level") << 0 << 0 << "0%" << 0;
    QTest::newRow("nothing used") << 40 << 0 << "0%" << 0;
}

void ScramblerWordStoreTest::gauge()
{
    QFETCH(int, words);
    QFETCH(int, used);
    QFETCH(QString, text);
    QFETCH(int, value);
    fake::Services services;
    WordStore store;
    // Only level 2 gets `words`; every other level has one word, so the file still loads when
    // words is 0.
    QCOMPARE(store.loadWordBytes(wordFile({1, words, 1, 1, 1, 1})), LoadResult::Loaded);
    store.SetDifficultyLevel(1);
    for (int i = 0; i < used; ++i) {
        QCOMPARE(store.PickScramblerWord(), WordStore::Pick::Drawn);
        store.setWordFinished();
    }
    QCOMPARE(store.WordsUsedInLevel(), used);
    QCOMPARE(store.gaugeText(), text);
    QCOMPARE(store.gaugePercent(), value);
}

void ScramblerWordStoreTest::loadStartsAfresh()
{
    fake::Services services;
    ScramblerGame game;
    const QByteArray bytes = wordFile({3, 3, 3, 3, 3, 3});
    QCOMPARE(game.loadWordBytes(bytes), LoadResult::Loaded);
    // Options are set away from their defaults before the reload, which must reset them. The timer
    // option is the one setting expected to stay (1), while its state returns to 0.
    game.SetPlayers(2);
    game.SetTimerOption(1);
    game.SetPlayerOption(1);
    game.SetDifficultyLevel(3);
    game.startWord();
    loseWord(game);

    QCOMPARE(game.loadWordBytes(bytes), LoadResult::Loaded);
    QCOMPARE(game.store().CurrentLevel(), 1);
    QCOMPARE(game.store().WordsInLevel(), 3);
    QCOMPARE(game.store().WordsUsedInLevel(), 0);
    for (int l = 1; l <= LevelCount; ++l)
        QCOMPARE(game.store().UsedPerLevel(l), 0);
    QCOMPARE(game.PlayerCount(), 1);
    QCOMPARE(game.CurrentPlayer(), 1);
    // The player option set to 1 above comes back as UntilWrong.
    QCOMPARE(game.scores().PlayerOption(), int(UntilWrong));
    QCOMPARE(game.countdown().TimerOption(), 1);
    QCOMPARE(game.countdown().TimerState(), 0);
    QCOMPARE(game.scores().PossiblePoints(), 0);
    QCOMPARE(game.AttemptNumber(), 0);
    QVERIFY(game.TargetWord().isEmpty());

    // A failed load leaves nothing to play: Start only reports the loading error.
    QCOMPARE(game.loadWordBytes("A,x\r\n"), LoadResult::LoadingError);
    const StartOutcome start = game.startWord();
    QVERIFY(start.loadingError);
    QVERIFY(!game.WordInPlay());
    QCOMPARE(game.scores().PossiblePoints(), 0);
}

void ScramblerWordStoreTest::keptWordsForgottenWhenTheFileChanges()
{
    ProgramFixture fixture;
    const QString name = wordFileName(0);
    // One word on level 1 tells the files apart; each is as long as the others.
    const auto fileWith = [](const char *first) {
        QByteArray bytes = wordFile({1, 3, 3, 3, 3, 3});
        bytes.replace(0, 5, first);
        return bytes;
    };
    // Gives an empty string after a failed load; the Removed case compares against "".
    const auto firstWord = [](const WordStore &store) { return store.wordAt(1, 1); };
    WordStore store;

    // A file written a moment ago is read at every load until its change has settled.
    fixture.writeFile(name, fileWith("FRESH"));
    // wordFilesRead counts actual reads of a file, so the difference between two readings gives
    // the reads caused by the loads in between.
    int before = WordStore::wordFilesRead();
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(store.LoadWordFile(0), LoadResult::Loaded);
        QCOMPARE(firstWord(store), QStringLiteral("FRESH"));
    }
    QCOMPARE(WordStore::wordFilesRead() - before, 2);

    enum Step { Unchanged, ChangedInPlaceTimesKept, ReplacedOutside, OtherList, Removed };
    struct Case {
        Step step;
        const char *expected; // the first word after the step; empty: the loading error
        int reads;            // files read by the two loads after the step
    };
    // The cases run in order and build on one another. For example, OtherList expects "OTHER",
    // which ReplacedOutside left in place.
    const QList<Case> cases = {
        {Unchanged, "FRESH", 0},
        // A file changed a moment ago is read again at each load.
        {ChangedInPlaceTimesKept, "INPLA", 2},
        {ReplacedOutside, "OTHER", 2},
        {OtherList, "OTHER", 0},
        {Removed, "", 0},
    };
    // The wait lets the fresh file's change settle. The load that follows keeps it, so the
    // Unchanged case then needs no reads.
    QTest::qSleep(2100);
    QCOMPARE(store.LoadWordFile(0), LoadResult::Loaded);
    for (const Case &c : cases) {
        const QByteArray path = QFile::encodeName(fixture.path(name));
        struct stat st;
        // The times are taken before the step, so ChangedInPlaceTimesKept can put them back
        // afterwards.
        QCOMPARE(::stat(path.constData(), &st), 0);
        switch (c.step) {
        case Unchanged:
            break;
        case ChangedInPlaceTimesKept: {
            // Same size, and the modification time put back: only the change time tells.
            fixture.writeFile(name, fileWith("INPLA"));
            // utimensat restores the access and modification times. The system still moves the
            // change time forward, and that cannot be set back.
            const struct timespec times[2] = {st.st_atim, st.st_mtim};
            QCOMPARE(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);
            break;
        }
        case ReplacedOutside:
            // Writing a new file and renaming it over the old one gives it a new identity, even
            // though its size is the same.
            fixture.writeFile(QStringLiteral("new"), fileWith("OTHER"));
            QVERIFY(QFile::remove(fixture.path(name)));
            QVERIFY(QFile::rename(fixture.path(QStringLiteral("new")), fixture.path(name)));
            break;
        case OtherList:
            // Once settled, the file is kept again; the other word list is another file, kept
            // beside it.
            QTest::qSleep(2100);
            fixture.writeFile(wordFileName(1), fileWith("OTHWL"));
            QCOMPARE(store.LoadWordFile(1), LoadResult::Loaded);
            QCOMPARE(firstWord(store), QStringLiteral("OTHWL"));
            QCOMPARE(store.LoadWordFile(0), LoadResult::Loaded);
            break;
        case Removed:
            QVERIFY(QFile::remove(fixture.path(name)));
            break;
        }
        before = WordStore::wordFilesRead();
        for (int i = 0; i < 2; ++i) {
            // An empty expected word marks a case that must give the loading error.
            const bool loads = *c.expected != '\0';
            QCOMPARE(store.LoadWordFile(0), loads ? LoadResult::Loaded : LoadResult::LoadingError);
            QCOMPARE(store.WordLoadFailed(), !loads);
            QCOMPARE(firstWord(store), QString::fromLatin1(c.expected));
        }
        // Only reads from the two loads after the step are counted.
        QCOMPARE(WordStore::wordFilesRead() - before, c.reads);
    }
}

QTEST_GUILESS_MAIN(ScramblerWordStoreTest)
#include "scrambler_word_store_test.moc"
