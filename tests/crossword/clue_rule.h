// Whether a crossword clue is fair to the answers of its puzzle: it must not give its own answer
// away, nor name another answer of the same puzzle.
//
// A clue names another answer when one of its words (its runs of the letters A to Z, so ADAM'S
// gives ADAM) is of the answer's family:
// - the answer itself, or the answer with an ending: S, ES, ED or ING, an E before ED or ING
//   allowed to drop (EAR: EARS, EARED; LOVE: LOVED, LOVING); what is left must keep three letters;
// - for an answer of four letters or more, a word one letter longer that begins with it (OLIVE:
//   OLIVER), or a compound that ends in it, the part before being BE, UN or three letters or more
//   (CAKE: PANCAKES; LOVE: BELOVED; WARD: EASTWARD);
// - a word of the same root: both cut at ANT, ICE, IST, ISM, IZE or a final E leave the same
//   four letters or more (SERVE, SERVANT and SERVICE; BAPTIST and BAPTISM).
// The same holds the other way round (an answer that is a clue word with an ending). Letters that
// merely run alike do not count: MOTHER does not name MOTH, nor GRACEFUL RACE.
//
// The linking words OF, IN, ON, TO, BY, AN and AT, which nearly every clue needs, are named only
// where the clue sets them beside a word they stand beside in their own clue, its blank filled:
// SON OF names OF when OF's clue is SON ___ MAN, and IN THE names IN when IN's is ___ THE BEGINNING.
// Every other short answer (GO, MY, NO, IT, IS, OR ...) is named wherever it stands as a word.
//
// A clue gives its own answer away when it holds it (three letters or more anywhere in its text,
// two as a word), holds a word of four letters or more found inside the answer (LAND: ISLAND), or
// a word of the answer's family.
#pragma once

#include "activities/crossword/crossword_puzzle.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace cluerule {

// The words of a clue, its blank "___" filled with `fill` when one is given.
inline QStringList clueWords(const QString &clue, const QString &fill = QString())
{
    QString text = clue;
    if (!fill.isEmpty())
        text.replace(QStringLiteral("___"), QLatin1Char(' ') + fill + QLatin1Char(' '));
    static const QRegularExpression gap(QStringLiteral("[^A-Z]+"));
    return text.split(gap, Qt::SkipEmptyParts);
}

// The word and what it is without one ending, each of three letters or more.
inline QStringList withoutEnding(const QString &word)
{
    QStringList out{word};
    const auto add = [&out](const QString &base) {
        if (base.size() >= 3 && !out.contains(base))
            out << base;
    };
    for (const QString &ending : {QStringLiteral("S"), QStringLiteral("ES"), QStringLiteral("ED"), QStringLiteral("ING")}) {
        if (!word.endsWith(ending))
            continue;
        const QString base = word.chopped(ending.size());
        add(base);
        if (ending.size() > 1 && ending != QStringLiteral("ES"))
            add(base + QLatin1Char('E'));
    }
    return out;
}

// The root left by cutting ANT, ICE, IST, ISM, IZE or a final E, when four letters or more stay;
// empty when no such cut can be made.
inline QString rootOf(const QString &word)
{
    for (const QString &suffix : {QStringLiteral("ANT"), QStringLiteral("ICE"), QStringLiteral("IST"), QStringLiteral("ISM"),
                                  QStringLiteral("IZE"), QStringLiteral("E")})
        if (word.endsWith(suffix) && word.size() - suffix.size() >= 4)
            return word.chopped(suffix.size());
    return QString();
}

inline bool sameFamily(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    const QStringList aBases = withoutEnding(a);
    const QStringList bBases = withoutEnding(b);
    if (aBases.contains(b) || bBases.contains(a))
        return true;
    for (const auto &[shorter, longer] : {std::pair{&a, &bBases}, std::pair{&b, &aBases}}) {
        if (shorter->size() < 4)
            continue;
        for (const QString &y : *longer) {
            if (y.size() == shorter->size() + 1 && y.startsWith(*shorter))
                return true;
            if (y.size() > shorter->size() && y.endsWith(*shorter)) {
                const QString before = y.left(y.size() - shorter->size());
                if (before.size() >= 3 || before == QStringLiteral("BE") || before == QStringLiteral("UN"))
                    return true;
            }
        }
    }
    for (const QString &x : aBases) {
        const QString root = rootOf(x);
        if (root.isEmpty())
            continue;
        for (const QString &y : bBases)
            if (rootOf(y) == root)
                return true;
    }
    return false;
}

inline bool isLinkingWord(const QString &word)
{
    static const QSet<QString> linking{QStringLiteral("OF"), QStringLiteral("IN"), QStringLiteral("ON"), QStringLiteral("TO"),
                                       QStringLiteral("BY"), QStringLiteral("AN"), QStringLiteral("AT")};
    return linking.contains(word);
}

// The words standing next to `word` wherever it stands in `words`.
inline QSet<QString> besideOf(const QStringList &words, const QString &word)
{
    QSet<QString> out;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (words.at(i) != word)
            continue;
        if (i > 0)
            out.insert(words.at(i - 1));
        if (i + 1 < words.size())
            out.insert(words.at(i + 1));
    }
    return out;
}

inline bool givesOwnAnswer(const crossword::Entry &e)
{
    const QStringList words = clueWords(e.clue);
    if (e.word.size() > 2 ? e.clue.contains(e.word) : words.contains(e.word))
        return true;
    for (const QString &w : words)
        if ((w.size() >= 4 && e.word.contains(w)) || sameFamily(w, e.word))
            return true;
    return false;
}

// The answer of the puzzle that the clue of `e` gives away or names, its own first; empty when none.
inline QString namedAnswer(const crossword::Entry &e, const QList<crossword::Entry> &puzzle)
{
    if (givesOwnAnswer(e))
        return e.word;
    const QStringList words = clueWords(e.clue);
    for (const crossword::Entry &other : puzzle) {
        const QString &o = other.word;
        if (o == e.word)
            continue;
        if (isLinkingWord(o)) {
            if (besideOf(words, o).intersects(besideOf(clueWords(other.clue, o), o)))
                return o;
            continue;
        }
        for (const QString &w : words)
            if (sameFamily(w, o))
                return o;
    }
    return QString();
}

} // namespace cluerule
