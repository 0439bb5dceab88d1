// The matching game's shipped content: the nine word lists in their stored form, each good for a
// game at either level, the one list that names a word twice with its copies where the game
// expects them, and the fifty pictures the build puts beside the program, each 32 by 32 and no
// two alike.
#include "activities/matching/matching_word_lists.h"

#include <QDir>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace matching;

namespace {

// The words of a stored list: the texts between its asterisks.
QStringList wordsOf(const QString &stored)
{
    QStringList parts = stored.split(QLatin1Char('*'));
    if (parts.size() >= 2) {
        parts.removeFirst();
        parts.removeLast();
    }
    return parts;
}

QString pictureName(int n) { return QStringLiteral("Match%1.png").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

class MatchingContentTest : public QObject {
    Q_OBJECT

private slots:
    void storedForm_data();
    void storedForm();
    void listNumbersOutsideTheRange_data();
    void listNumbersOutsideTheRange();
    void oneListNamesOneWordTwice();

    void picturesAreShipped();
    void picturesDifferFromEachOther();
};

void MatchingContentTest::storedForm_data()
{
    QTest::addColumn<int>("list");
    for (int n = 1; n <= WordListCount; ++n)
        QTest::addRow("list %d", n) << n;
}

// Every list is "*", then 18 words each followed by "*", so that splitting between the asterisks
// hands a game 10 or 18 words; the first ten, a first-level game, are all different.
void MatchingContentTest::storedForm()
{
    QFETCH(int, list);
    const QString stored = wordList(list);
    QVERIFY2(stored.startsWith(QLatin1Char('*')) && stored.endsWith(QLatin1Char('*')), qPrintable(stored));
    QCOMPARE(stored.count(QLatin1Char('*')), WordsPerList + 1);

    static const QRegularExpression word(QStringLiteral("^[A-Z]{2,8}$"));
    const QStringList words = wordsOf(stored);
    QCOMPARE(words.size(), WordsPerList);
    for (const QString &w : words)
        QVERIFY2(word.match(w).hasMatch(), qPrintable(QStringLiteral("list %1: \"%2\"").arg(list).arg(w)));

    const QStringList levelOne = words.mid(0, 10);
    QCOMPARE(QSet<QString>(levelOne.begin(), levelOne.end()).size(), 10);
}

void MatchingContentTest::listNumbersOutsideTheRange_data()
{
    QTest::addColumn<int>("list");
    QTest::newRow("zero") << 0;
    QTest::newRow("one past the last") << WordListCount + 1;
    QTest::newRow("negative") << -1;
    QTest::newRow("far out") << 32767;
    QTest::newRow("most negative") << int(INT_MIN);
}

void MatchingContentTest::listNumbersOutsideTheRange()
{
    QFETCH(int, list);
    QVERIFY(wordList(list).isEmpty());
}

// Across the nine lists exactly one word is named twice, in one list, with one copy among the
// first ten words and the other among the last eight: a first-level game never shows it twice,
// a second-level game shows two pairs alike. Every other list has 18 different words.
void MatchingContentTest::oneListNamesOneWordTwice()
{
    int listsWithRepeats = 0;
    for (int n = 1; n <= WordListCount; ++n) {
        const QStringList words = wordsOf(wordList(n));
        QHash<QString, QList<int>> places;
        for (int i = 0; i < words.size(); ++i)
            places[words.at(i)].append(i);
        if (places.size() == words.size())
            continue;
        ++listsWithRepeats;
        QCOMPARE(places.size(), words.size() - 1);
        for (auto it = places.cbegin(); it != places.cend(); ++it) {
            if (it.value().size() < 2)
                continue;
            QCOMPARE(it.value().size(), 2);
            QVERIFY2(it.value().at(0) < 10 && it.value().at(1) >= 10,
                     qPrintable(QStringLiteral("list %1: %2 at %3 and %4")
                                    .arg(n)
                                    .arg(it.key())
                                    .arg(it.value().at(0) + 1)
                                    .arg(it.value().at(1) + 1)));
        }
    }
    QCOMPARE(listsWithRepeats, 1);
}

// The fifty pictures the game draws its picture numbers 1 to 50 from, each 32 by 32 on a light
// tile with a subject that fills a fair part of it.
void MatchingContentTest::picturesAreShipped()
{
    const QDir dir(qEnvironmentVariable("ZELM_DATA_DIR"));
    for (int n = 1; n <= 50; ++n) {
        const QString name = pictureName(n);
        QImage img(dir.filePath(name));
        QVERIFY2(!img.isNull(), qPrintable(name + QStringLiteral(" is missing or unreadable in ") + dir.path()));
        QCOMPARE(img.size(), QSize(32, 32));
        img = img.convertToFormat(QImage::Format_RGB32);
        const QColor corner = img.pixelColor(0, 0);
        QVERIFY2(corner.lightness() > 200, qPrintable(name));
        int drawn = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                drawn += img.pixel(x, y) != corner.rgb() ? 1 : 0;
        QVERIFY2(drawn > 32 * 32 / 8, qPrintable(QStringLiteral("%1 is almost empty").arg(name)));
    }
}

void MatchingContentTest::picturesDifferFromEachOther()
{
    const QDir dir(qEnvironmentVariable("ZELM_DATA_DIR"));
    QHash<QByteArray, int> seen;
    for (int n = 1; n <= 50; ++n) {
        const QImage img = QImage(dir.filePath(pictureName(n))).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!img.isNull());
        const QByteArray pixels(reinterpret_cast<const char *>(img.constBits()), img.sizeInBytes());
        QVERIFY2(!seen.contains(pixels),
                 qPrintable(QStringLiteral("%1 is the same as %2").arg(pictureName(n), pictureName(seen.value(pixels)))));
        seen.insert(pixels, n);
    }
}

QTEST_GUILESS_MAIN(MatchingContentTest)
#include "matching_content_test.moc"
