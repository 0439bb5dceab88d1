// Reading word files into six levels: sections, END markers, rooms, and files that are short,
// overlong or full of words that cannot be played.
#include "activities/words/scrambler_word_file.h"
#include "activities/words/scrambler_word_store.h"
#include "platform/files/program_folder.h"
#include "tests/support/fakes.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace scrambler;

namespace {

// A playable word that tells its level and place: level 2, word 7 -> "BHG" ... distinct letters.
QString fixtureWord(int level, int n)
{
    return QString(QChar('A' + level)) + QChar('A' + n / 26) + QChar('A' + n % 26) + QStringLiteral("XY");
}

// `count` records of a level, optionally closed by an END record.
QByteArray section(int level, int count, bool withEnd = true)
{
    QByteArray out;
    for (int n = 0; n < count; ++n)
        out += fixtureWord(level, n).toLatin1() + ",\"hint " + QByteArray::number(level) + "-"
            + QByteArray::number(n) + "\"\r\n";
    if (withEnd)
        out += "END,\"end of level " + QByteArray::number(level) + "\"\r\n";
    return out;
}

// A whole file: sections 1 to 5 with END, section 6 without.
QByteArray file(const QList<int> &counts)
{
    QByteArray out;
    for (int l = 1; l <= counts.size(); ++l)
        out += section(l, counts[l - 1], l < 6);
    return out;
}

using Counts = QList<int>;

} // namespace

class ScramblerWordFileTest : public QObject {
    Q_OBJECT

private slots:
    void sections_data();
    void sections();
    void unplayableWordsAreDropped();
    void onlyUnplayableWordsGiveTheLoadingError();
    void quotedFieldsAndMissingHint();
    void readsByBareNameFromTheProgramFolder();
    void survivesAnyBytes();
};

void ScramblerWordFileTest::sections_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Counts>("counts");
    // The first word of each level ("" for an empty one): shows where each section begins.
    QTest::addColumn<QStringList>("firstWords");

    QTest::newRow("39 words and END") << file({39, 3, 3, 3, 3, 3}) << Counts{39, 3, 3, 3, 3, 3}
                                      << QStringList{fixtureWord(1, 0), fixtureWord(2, 0), fixtureWord(3, 0),
                                                     fixtureWord(4, 0), fixtureWord(5, 0), fixtureWord(6, 0)};
    // The room is full before END: END opens level 2, which is left empty, and level 2's own
    // words become level 3, and so on down the file, until level 6 takes the rest (the last END
    // among them, as an ordinary word).
    QTest::newRow("40 words and END") << file({40, 3, 4, 5, 6, 7}) << Counts{40, 0, 3, 4, 5, 14}
                                      << QStringList{fixtureWord(1, 0), QString(), fixtureWord(2, 0),
                                                     fixtureWord(3, 0), fixtureWord(4, 0), fixtureWord(5, 0)};
    {
        QByteArray bytes = "ABC,one\r\nEnd,\"not the marker\"\r\nXYZ,three\r\nEND,x\r\n";
        bytes += section(2, 1) + section(3, 1) + section(4, 1) + section(5, 1) + section(6, 1, false);
        QTest::newRow("End is a word") << bytes << Counts{3, 1, 1, 1, 1, 1}
                                       << QStringList{"ABC", fixtureWord(2, 0), fixtureWord(3, 0), fixtureWord(4, 0),
                                                      fixtureWord(5, 0), fixtureWord(6, 0)};
    }
    {
        // Level 6 has no marker: an END record there is one more word.
        QByteArray bytes = file({2, 2, 2, 2, 2}) + section(6, 24, false) + "END,last\r\n";
        QTest::newRow("level 6 of 25 records") << bytes << Counts{2, 2, 2, 2, 2, 25}
                                               << QStringList{fixtureWord(1, 0), fixtureWord(2, 0), fixtureWord(3, 0),
                                                              fixtureWord(4, 0), fixtureWord(5, 0), fixtureWord(6, 0)};
    }
    QTest::newRow("no level 6") << file({2, 2, 2, 2, 2}) << Counts{2, 2, 2, 2, 2, 0}
                                << QStringList{fixtureWord(1, 0), fixtureWord(2, 0), fixtureWord(3, 0),
                                               fixtureWord(4, 0), fixtureWord(5, 0), QString()};
    // Level 3 has room for more words than its used flags hold: it plays the first 40, and
    // level 4 starts after its END.
    QTest::newRow("level 3 of 41 words") << file({1, 1, 41, 1, 1, 1}) << Counts{1, 1, 40, 1, 1, 1}
                                         << QStringList{fixtureWord(1, 0), fixtureWord(2, 0), fixtureWord(3, 0),
                                                        fixtureWord(4, 0), fixtureWord(5, 0), fixtureWord(6, 0)};
    QTest::newRow("level 6 longer than its room") << file({1, 1, 1, 1, 1, 55}) << Counts{1, 1, 1, 1, 1, 40}
                                                  << QStringList{fixtureWord(1, 0), fixtureWord(2, 0), fixtureWord(3, 0),
                                                                 fixtureWord(4, 0), fixtureWord(5, 0), fixtureWord(6, 0)};
    QTest::newRow("file ends in level 2") << (section(1, 5) + section(2, 3, false)) << Counts{5, 3, 0, 0, 0, 0}
                                          << QStringList{fixtureWord(1, 0), fixtureWord(2, 0), QString(), QString(),
                                                         QString(), QString()};
    QTest::newRow("file ends in a record") << (section(1, 2) + "QRS") << Counts{2, 1, 0, 0, 0, 0}
                                           << QStringList{fixtureWord(1, 0), "QRS", QString(), QString(), QString(),
                                                          QString()};
    QTest::newRow("empty sections") << QByteArray("END,a\r\nEND,b\r\nEND,c\r\nEND,d\r\nEND,e\r\nONLY,six\r\n")
                                    << Counts{0, 0, 0, 0, 0, 1}
                                    << QStringList{QString(), QString(), QString(), QString(), QString(), "ONLY"};
}

void ScramblerWordFileTest::sections()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Counts, counts);
    QFETCH(QStringList, firstWords);

    const WordFileContents contents = readWordFileBytes(bytes);
    for (int l = 0; l < LevelCount; ++l) {
        QCOMPARE(contents.levels[l].size(), counts[l]);
        QCOMPARE(contents.levels[l].isEmpty() ? QString() : contents.levels[l].front().word, firstWords[l]);
    }

    WordStore store;
    QCOMPARE(store.loadWordBytes(bytes), LoadResult::Loaded);
    QVERIFY(!store.WordLoadFailed());
    QCOMPARE(store.CurrentLevel(), 1);
    QCOMPARE(store.WordsInLevel(), counts[0]);
    QCOMPARE(store.WordsUsedInLevel(), 0);
    for (int l = 1; l <= LevelCount; ++l)
        QCOMPARE(store.WordsPerLevel(l), counts[l - 1]);
}

void ScramblerWordFileTest::unplayableWordsAreDropped()
{
    // Empty, one letter, one repeated letter, 31 letters, a control character (a tab, or a
    // code-page byte that stands for one), anything but the letters A to Z (code-page noise, an
    // accented letter, a digit, a blank, an apostrophe): dropped, but each still takes its place
    // in the section (the room counts records).
    QByteArray level1 = ",empty\r\nA,one\r\nzzz,same\r\n" + QByteArray(31, 'Q').replace(0, 1, "R")
        + ",long\r\n\"A\tB\",tab\r\n\"A\x81" "B\",c1\r\nok,\"two letters, lower case\"\r\n" + QByteArray(30, 'K').replace(0, 1, "J")
        + ",thirty\r\n\"\xcb\xc0\x8e[\x88\xa9\",noise\r\ncaf\xe9,accent\r\nB52,digit\r\n\"ICE CREAM\",blank\r\n"
          "\"DON'T\",apostrophe\r\nEND,x\r\n";
    const WordFileContents contents = readWordFileBytes(level1 + section(2, 1));
    QCOMPARE(contents.levels[0].size(), 2);
    QCOMPARE(contents.levels[0][0].word, QStringLiteral("OK"));
    QCOMPARE(contents.levels[0][0].hint, QStringLiteral("two letters, lower case"));
    QCOMPARE(contents.levels[0][1].word.size(), 30);
    QCOMPARE(contents.levels[1].size(), 1);
    QCOMPARE(contents.dropped, 11);

    // A section full of unplayable records still ends at its room.
    QByteArray full;
    for (int n = 0; n < 40; ++n)
        full += "AA,x\r\n";
    const WordFileContents fullContents = readWordFileBytes(full + "BC,first of level 2\r\nEND,y\r\n");
    QCOMPARE(fullContents.levels[0].size(), 0);
    QCOMPARE(fullContents.levels[1].size(), 1);
}

void ScramblerWordFileTest::onlyUnplayableWordsGiveTheLoadingError()
{
    WordStore store;
    QCOMPARE(store.loadWordBytes("A,x\r\nEND,y\r\nBB,z\r\nEND,e\r\nEND,e\r\nEND,e\r\nEND,e\r\n,\r\nC,c\r\n"),
             LoadResult::LoadingError);
    QVERIFY(store.WordLoadFailed());
    QCOMPARE(store.loadWordBytes(QByteArray()), LoadResult::LoadingError);
    QVERIFY(store.WordLoadFailed());
    // A good load clears the failure.
    QCOMPARE(store.loadWordBytes("AB,x\r\n"), LoadResult::Loaded);
    QVERIFY(!store.WordLoadFailed());
}

void ScramblerWordFileTest::quotedFieldsAndMissingHint()
{
    const QByteArray bytes = "  \"CAB\" , \"a hint, with a comma\"\r\nDOG,\"plain\"\nEND,\"x\"\r"
                             "EEL\r\n"; // level 2: a last record without a hint
    const WordFileContents contents = readWordFileBytes(bytes);
    QCOMPARE(contents.levels[0].size(), 2);
    QCOMPARE(contents.levels[0][0].word, QStringLiteral("CAB"));
    QCOMPARE(contents.levels[0][0].hint, QStringLiteral("a hint, with a comma"));
    QCOMPARE(contents.levels[0][1].hint, QStringLiteral("plain"));
    QCOMPARE(contents.levels[1].size(), 1);
    QCOMPARE(contents.levels[1][0].word, QStringLiteral("EEL"));
    QCOMPARE(contents.levels[1][0].hint, QString());
}

void ScramblerWordFileTest::readsByBareNameFromTheProgramFolder()
{
    fake::Services services;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    files::ProgramFolder::setPath(dir.path());

    WordStore store;
    // Missing file: the loading error, nothing stored.
    QCOMPARE(store.LoadWordFile(0), LoadResult::LoadingError);
    QVERIFY(store.WordLoadFailed());
    QCOMPARE(store.WordsPerLevel(1), 0);

    // Found whatever the letter case on disk; each list reads its own file.
    QFile gospel(dir.filePath("WSCTXT.FIL"));
    QVERIFY(gospel.open(QIODevice::WriteOnly));
    gospel.write(file({3, 1, 1, 1, 1, 1}));
    gospel.close();
    QCOMPARE(store.LoadWordFile(0), LoadResult::Loaded);
    QCOMPARE(store.WordsPerLevel(1), 3);
    QCOMPARE(store.LoadWordFile(1), LoadResult::LoadingError);

    QFile other(dir.filePath("wscotxt.fil"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write(file({5, 1, 1, 1, 1, 1}));
    other.close();
    QCOMPARE(store.LoadWordFile(1), LoadResult::Loaded);
    QCOMPARE(store.WordsPerLevel(1), 5);

    files::ProgramFolder::setPath(QString());
}

void ScramblerWordFileTest::survivesAnyBytes()
{
    QRandomGenerator gen(20240611);
    const QByteArray alphabet = "AB,\"\r\n END\x1a\t";
    for (int round = 0; round < 500; ++round) {
        QByteArray bytes;
        const int size = int(gen.bounded(400));
        for (int i = 0; i < size; ++i)
            bytes += round % 2 ? char(gen.bounded(256)) : alphabet.at(gen.bounded(int(alphabet.size())));
        const WordFileContents contents = readWordFileBytes(bytes);
        for (int l = 0; l < LevelCount; ++l) {
            QVERIFY(contents.levels[l].size() <= UsedFlagsPerLevel);
            for (const WordEntry &e : contents.levels[l])
                QVERIFY(isPlayableWord(e.word));
        }
    }
}

QTEST_GUILESS_MAIN(ScramblerWordFileTest)
#include "scrambler_word_file_test.moc"
