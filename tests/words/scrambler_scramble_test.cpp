// The scramble is always a rearrangement of the word's own letters and never the word itself,
// whatever numbers the random generator hands out.
#include "activities/words/scrambler_scramble.h"
#include "tests/support/fakes.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>

using namespace scrambler;

namespace {

// Sorting both strings compares them as collections of letters, so equal results mean the scramble
// only rearranged the word's own letters.
QString sorted(QString s)
{
    std::sort(s.begin(), s.end());
    return s;
}

// The kinds of numbers given to the fake generator: all zeros, all just below one, the identity
// sequence, or seeded pseudo-random numbers.
enum class Script { Zeros, NearOne, Identity, Pseudo };

// Numbers that draw positions 1, 2, 3 ... in order for a word of n letters: the word itself.
QList<float> identityScript(int n, int rounds)
{
    // Each number sits in the middle of its 1/n slice, at (p − 0.5)/n. For n = 4 that is 0.125,
    // 0.375, 0.625 and 0.875. Repeating the sequence rounds times keeps handing out the identity
    // if the scrambler draws again.
    QList<float> out;
    for (int round = 0; round < rounds; ++round)
        for (int p = 1; p <= n; ++p)
            out << (float(p) - 0.5f) / float(n);
    return out;
}

} // namespace

// Lets Script serve as a QTest data column type.
Q_DECLARE_METATYPE(Script)

class ScramblerScrambleTest : public QObject {
    Q_OBJECT

private slots:
    void differentPermutation_data();
    void differentPermutation();
    void wordsWithoutAnotherArrangement_data();
    void wordsWithoutAnotherArrangement();
};

void ScramblerScrambleTest::differentPermutation_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<Script>("script");
    // The words include repeated letters (ABA, AAB, ABAB), a long word, and a 30-letter word whose
    // only other arrangements move its single Y. That leaves 29 valid results out of all the
    // orders a draw can produce.
    const QStringList words{"WORD", "AB", "ABA", "AAB", "ABAB", "NEBUCHADNEZZAR", "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZY"};
    for (const QString &w : words) {
        const QByteArray name = w.toLatin1();
        QTest::newRow((name + " zeros").constData()) << w << Script::Zeros;
        QTest::newRow((name + " near one").constData()) << w << Script::NearOne;
        QTest::newRow((name + " identity").constData()) << w << Script::Identity;
        QTest::newRow((name + " pseudo").constData()) << w << Script::Pseudo;
    }
}

void ScramblerScrambleTest::differentPermutation()
{
    QFETCH(QString, word);
    QFETCH(Script, script);
    fake::Random random;
    // Seeded with 7, so the pseudo rows draw the same numbers on every run. The generator is not
    // reset between rounds, so each round gets new numbers.
    QRandomGenerator gen(7);
    for (int round = 0; round < 20; ++round) {
        switch (script) {
        case Script::Zeros: random.fallback = 0.0f; break;
        // 0.99999994f is the largest float below 1, the top end of the [0, 1) range.
        case Script::NearOne: random.fallback = 0.99999994f; break;
        case Script::Identity: random.script = identityScript(int(word.size()), 3); break;
        case Script::Pseudo:
            random.script.clear();
            // Two hundred numbers per round, in place of the previous round's numbers.
            for (int i = 0; i < 200; ++i)
                random.script << float(gen.bounded(1.0));
            break;
        }
        const QString scrambled = scrambleWord(word, random);
        QCOMPARE(sorted(scrambled), sorted(word));
        // On failure the message prints the scramble that came out.
        QVERIFY2(scrambled != word, qPrintable(scrambled));
    }
}

void ScramblerScrambleTest::wordsWithoutAnotherArrangement_data()
{
    QTest::addColumn<QString>("word");
    // An empty word, a single letter and one letter repeated have no other arrangement, so the
    // scramble must hand the word back unchanged.
    QTest::newRow("empty") << QString();
    QTest::newRow("one letter") << "A";
    QTest::newRow("one repeated letter") << "EEEE";
}

void ScramblerScrambleTest::wordsWithoutAnotherArrangement()
{
    QFETCH(QString, word);
    fake::Random random;
    QCOMPARE(scrambleWord(word, random), word);
}

QTEST_GUILESS_MAIN(ScramblerScrambleTest)
#include "scrambler_scramble_test.moc"
