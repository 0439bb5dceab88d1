// The two built-in hangman word lists: counts per level, letters and lengths, no repeats.
#include "activities/words/hangman_words.h"

#include <QSet>
#include <QString>
#include <QtTest>

using namespace gallows;

// Registers WordList so QTest data columns and QFETCH can carry it.
Q_DECLARE_METATYPE(gallows::WordList)

class HangmanWordsTest : public QObject {
    Q_OBJECT

private slots:
    void levels_data();
    void levels();
    void listsShareTheirCommonWords();
    void otherLevelsAreEmpty();
};

// Each row gives one list level: its word count, the shortest and longest allowed length, and
// words it must contain.
void HangmanWordsTest::levels_data()
{
    QTest::addColumn<WordList>("list");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("minLetters");
    QTest::addColumn<int>("maxLetters");
    QTest::addColumn<QStringList>("mustHold");

    const WordList g = WordList::Gospel, o = WordList::Other;
    QTest::newRow("gospel 1") << g << 1 << 153 << 4 << 4 << QStringList{"AMEN", "SEED", "TRUE"};
    QTest::newRow("gospel 2") << g << 2 << 127 << 5 << 5 << QStringList{"BREAD", "FAITH", "TEACH"};
    QTest::newRow("gospel 3") << g << 3 << 131 << 6 << 7 << QStringList{"BAPTISM", "GOSPEL", "TEMPLE"};
    QTest::newRow("gospel 4") << g << 4 << 108 << 8 << 9 << QStringList{"COVENANT", "SACRAMENT", "TESTIMONY"};
    QTest::newRow("gospel 5") << g << 5 << 120 << 10 << 12
                              << QStringList{"PRIESTHOOD", "REVELATION", "THANKSGIVING", "TABERNACLE"};
    QTest::newRow("other 1") << o << 1 << 174 << 4 << 4 << QStringList{"ACID", "BYTE", "XRAY"};
    QTest::newRow("other 2") << o << 2 << 164 << 5 << 5 << QStringList{"AFTER", "RADAR", "ZEBRA"};
    QTest::newRow("other 3") << o << 3 << 146 << 6 << 7 << QStringList{"ABSURD", "AIRFARE", "KEYPAD"};
    QTest::newRow("other 4") << o << 4 << 148 << 8 << 9 << QStringList{"ACOUSTIC", "DISKETTE", "XYLOPHONE"};
    QTest::newRow("other 5") << o << 5 << 148 << 10 << 12
                             << QStringList{"ACCEPTABLE", "THUNDERCLOUD", "TYPEWRITER", "THANKSGIVING", "TABERNACLE"};
}

void HangmanWordsTest::levels()
{
    QFETCH(WordList, list);
    QFETCH(int, level);
    QFETCH(int, count);
    QFETCH(int, minLetters);
    QFETCH(int, maxLetters);
    QFETCH(QStringList, mustHold);

    // levelWords returns C strings. Each one must be non-null, made only of capitals A to Z,
    // within the length range and not repeated within its level.
    const auto words = levelWords(list, level);
    QCOMPARE(int(words.size()), count);
    QSet<QString> seen;
    for (const char *w : words) {
        QVERIFY(w);
        const QString word = QString::fromLatin1(w);
        QVERIFY2(word.size() >= minLetters && word.size() <= maxLetters, qPrintable(word));
        for (QChar c : word)
            QVERIFY2(c >= u'A' && c <= u'Z', qPrintable(word));
        QVERIFY2(!seen.contains(word), qPrintable(QStringLiteral("twice: ") + word));
        seen.insert(word);
    }
    // Each required word has to be among the words read from this level.
    for (const QString &w : mustHold)
        QVERIFY2(seen.contains(w), qPrintable(w));
}

// The totals add up the rows: Gospel has 153+127+131+108+120 = 639 and Other has
// 174+164+146+148+148 = 780.
void HangmanWordsTest::listsShareTheirCommonWords()
{
    QSet<QString> gospel, other;
    int gospelTotal = 0, otherTotal = 0;
    for (int level = 1; level <= LevelCount; ++level) {
        for (const char *w : levelWords(WordList::Gospel, level))
            gospel.insert(QString::fromLatin1(w)), ++gospelTotal;
        for (const char *w : levelWords(WordList::Other, level))
            other.insert(QString::fromLatin1(w)), ++otherTotal;
    }
    QCOMPARE(gospelTotal, 639);
    QCOMPARE(otherTotal, 780);
    // The sets drop repeats, so 72 counts distinct words found in both lists; THANKSGIVING and
    // TABERNACLE are two of them. intersect changes gospel in place.
    QCOMPARE(int(gospel.intersect(other).size()), 72);
}

void HangmanWordsTest::otherLevelsAreEmpty()
{
    // Levels outside the list's range give an empty result rather than failing.
    QVERIFY(levelWords(WordList::Gospel, 0).empty());
    QVERIFY(levelWords(WordList::Other, 6).empty());
}

// Supplies main with a QCoreApplication; the .moc include compiles the Q_OBJECT class declared in
// this file.
QTEST_GUILESS_MAIN(HangmanWordsTest)
#include "hangman_words_test.moc"
