// The two word files installed beside the program: every section in its place, every level
// filled close to its room, every word playable, capitals only, with a hint.
#include "activities/words/scrambler_word_file.h"
#include "activities/words/scrambler_word_store.h"
#include "platform/files/list_file.h"
#include "platform/files/program_folder.h"
#include "tests/support/fakes.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QHash>
#include <QtTest>

using namespace scrambler;

class ScramblerDataTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void wordFile_data();
    void wordFile();

private:
    QString m_dataDir;
};

namespace {

// The stems a hint word stands for: itself, its singular and its root without -ing or -ed.
QStringList stemsOf(const QString &hintWord)
{
    static const QHash<QString, QString> irregular = {
        {"teeth", "tooth"}, {"feet", "foot"}, {"mice", "mouse"},   {"geese", "goose"}, {"men", "man"},
        {"women", "woman"}, {"children", "child"}, {"leaves", "leaf"}, {"knives", "knife"}, {"wolves", "wolf"},
    };
    const QString w = hintWord.toLower();
    QStringList out{w};
    if (irregular.contains(w))
        out << irregular.value(w);
    const QList<QPair<QString, QString>> endings = {{"ies", "y"}, {"es", ""}, {"s", ""}, {"ing", ""}, {"ed", ""}};
    for (const auto &[ending, put] : endings)
        if (w.endsWith(ending) && w.size() - ending.size() + put.size() >= 3)
            out << w.left(w.size() - ending.size()) + put;
    return out;
}

// The first stem of the hint that is part of the word: any of four letters or more, or one of
// three letters that begins or ends a longer word (small words of every sentence left aside).
QString givenAwayStem(const QString &word, const QString &hint)
{
    static const QStringList common = {"the", "her", "his", "and", "for", "are", "you", "our", "one", "was",
                                       "has", "who", "its", "not", "but", "all", "can", "out", "off", "two"};
    const QString w = word.toLower();
    static const QRegularExpression words(QStringLiteral("[A-Za-z]+"));
    for (auto it = words.globalMatch(hint); it.hasNext();) {
        for (const QString &stem : stemsOf(it.next().captured())) {
            if (stem.size() >= 4 && w.contains(stem))
                return stem;
            if (stem.size() == 3 && w.size() >= 6 && !common.contains(stem) && (w.startsWith(stem) || w.endsWith(stem)))
                return stem;
        }
    }
    return {};
}

// The half of the word a hint word spells out: a beginning or an ending of four letters or more
// that the two share, after or before which each goes on by three letters or more ("ship" of
// FRIENDSHIP for FELLOWSHIP). Words that merely rhyme or start alike share less ("night" and
// MOONLIGHT keep one letter each before "ight").
QString sharedHalf(const QString &word, const QString &hint)
{
    const QString w = word.toLower();
    static const QRegularExpression words(QStringLiteral("[A-Za-z]+"));
    for (auto it = words.globalMatch(hint); it.hasNext();) {
        const QString h = it.next().captured().toLower();
        qsizetype front = 0;
        while (front < w.size() && front < h.size() && w.at(front) == h.at(front))
            ++front;
        qsizetype back = 0;
        while (back < w.size() && back < h.size() && w.at(w.size() - 1 - back) == h.at(h.size() - 1 - back))
            ++back;
        if (front >= 4 && w.size() - front >= 3 && h.size() - front >= 3)
            return w.left(front);
        if (back >= 4 && w.size() - back >= 3 && h.size() - back >= 3)
            return w.right(back);
    }
    return {};
}

// A British spelling in the text, or nothing.
QString britishSpelling(const QString &text)
{
    static const QRegularExpression british(
        QStringLiteral("\\b(colour\\w*|centre\\w*|grey\\w*|plough\\w*|tyres?|armour\\w*|offence|defence|favour\\w*|"
                       "honour\\w*|neighbour\\w*|harbour\\w*|flavour\\w*|humour\\w*|labour\\w*|metres?|theatres?|"
                       "mums?|jewellery|travell\\w*|catalogue|programme|aeroplanes?|moustache|pyjamas|cheques?)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = british.match(text);
    return m.hasMatch() ? m.captured() : QString();
}

} // namespace

void ScramblerDataTest::initTestCase()
{
    m_dataDir = qEnvironmentVariable("ZELM_DATA_DIR");
    if (m_dataDir.isEmpty())
        m_dataDir = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
    QVERIFY2(QDir(m_dataDir).exists(), qPrintable(m_dataDir));
    files::ProgramFolder::setPath(m_dataDir);
}

void ScramblerDataTest::cleanupTestCase()
{
    files::ProgramFolder::setPath(QString());
}

void ScramblerDataTest::wordFile_data()
{
    QTest::addColumn<int>("wordListFlag");
    QTest::newRow("Wsctxt.Fil") << 0;
    QTest::newRow("WscOtxt.Fil") << 1;
}

void ScramblerDataTest::wordFile()
{
    QFETCH(int, wordListFlag);
    fake::Services services;

    // The layout itself: sections 1 to 5 each closed by END within the room the format gives
    // (39 words; 40 for level 3, all of which the draw can hold), section 6 at most 40 records.
    files::ListReader reader;
    QVERIFY(reader.open(wordFileName(wordListFlag)));
    QList<int> recordsPerSection;
    QSet<QString> seen;
    int section = 1;
    int records = 0;
    while (!reader.atEnd()) {
        bool ok = false;
        const QString word = reader.readField(&ok);
        QVERIFY(ok);
        const QString hint = reader.readField(&ok);
        QVERIFY2(ok, qPrintable(word));
        if (word == EndMarker && section < 6) {
            recordsPerSection << records;
            ++section;
            records = 0;
            continue;
        }
        ++records;
        QVERIFY2(isPlayableWord(word), qPrintable(word));
        for (const QChar c : word)
            QVERIFY2(c >= QLatin1Char('A') && c <= QLatin1Char('Z'), qPrintable(word));
        QVERIFY2(!seen.contains(word), qPrintable(word));
        seen.insert(word);
        // A hint of its own that does not give the word away, whole or by a large piece.
        bool givesAway = QRegularExpression(QStringLiteral("\\b%1\\b").arg(word),
                                            QRegularExpression::CaseInsensitiveOption)
                             .match(hint)
                             .hasMatch();
        for (int at = 0; at + 5 <= word.size() && !givesAway; ++at)
            givesAway = hint.contains(word.mid(at, 5), Qt::CaseInsensitive);
        QVERIFY2(hint.size() >= 10 && !givesAway, qPrintable(word + " " + hint));
        // Nor by a stem: a hint word, its plural or ending taken off, that is part of the word
        // ("ball" in BASKETBALL, "teeth" for TOOTHBRUSH, "day" for BIRTHDAY).
        const QString stem = givenAwayStem(word, hint);
        QVERIFY2(stem.isEmpty(), qPrintable(word + " " + hint + ": " + stem));
        // Nor by one half of a compound word, which a hint word shares ("Friendship" for
        // FELLOWSHIP).
        const QString half = sharedHalf(word, hint);
        QVERIFY2(half.isEmpty(), qPrintable(word + " " + hint + ": " + half));
        // One spelling throughout: the American forms.
        const QString british = britishSpelling(hint);
        QVERIFY2(british.isEmpty(), qPrintable(word + " " + hint + ": " + british));
        // Levels go by length: 3-4 letters, 5, 6, 7, 8-9, then 10 and more.
        static const int shortest[] = {3, 5, 6, 7, 8, 10};
        static const int longest[] = {4, 5, 6, 7, 9, MaxWordLength};
        QVERIFY2(word.size() >= shortest[section - 1] && word.size() <= longest[section - 1], qPrintable(word));
    }
    recordsPerSection << records;
    QCOMPARE(recordsPerSection.size(), LevelCount);
    for (int l = 1; l <= LevelCount; ++l) {
        const int room = l == 3 || l == 6 ? 40 : 39;
        QVERIFY2(recordsPerSection[l - 1] <= room && recordsPerSection[l - 1] >= room - 2,
                 qPrintable(QStringLiteral("level %1: %2 words").arg(l).arg(recordsPerSection[l - 1])));
    }

    // And as the program loads it: nothing dropped, every level playable.
    WordStore store;
    QCOMPARE(store.LoadWordFile(wordListFlag), LoadResult::Loaded);
    for (int l = 1; l <= LevelCount; ++l) {
        QCOMPARE(store.WordsPerLevel(l), recordsPerSection[l - 1]);
        for (int i = 1; i <= store.WordsPerLevel(l); ++i)
            QVERIFY(!store.hintAt(l, i).isEmpty());
    }
}

QTEST_GUILESS_MAIN(ScramblerDataTest)
#include "scrambler_data_test.moc"
