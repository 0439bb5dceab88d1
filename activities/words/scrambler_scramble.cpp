// Shuffling a word's letters into an arrangement different from the word.
#include "activities/words/scrambler_scramble.h"

#include "platform/basic/basic.h"
#include "platform/services/services.h"

#include <QList>

namespace scrambler {

namespace {

constexpr int MaxPositionRedraws = 1000;
constexpr int MaxArrangements = 100;

int drawPosition(int n, svc::Random &random)
{
    // Computes Int(n * r + 1) in single precision; qBound keeps the result a valid 1-based
    // position in 1..n even if rounding lands outside it.
    const float x = float(n) * random.next() + 1.0f;
    return qBound(1, int(rt::Int(double(x))), n);
}

// True as soon as one letter differs from the first; for an empty word the loop never runs, so
// front() is never read and the result is false.
bool hasOtherArrangement(const QString &word)
{
    for (const QChar c : word) {
        if (c != word.front())
            return true;
    }
    return false;
}

QString arrangeOnce(const QString &word, svc::Random &random)
{
    const int n = int(word.size());
    // Tracks which 1-based positions of the word are already taken, so each letter is used exactly
    // once.
    QList<bool> positionUsed(n, false);
    QString scrambled;
    scrambled.reserve(n);
    for (int k = 0; k < n; ++k) {
        int p = drawPosition(n, random);
        // Redraws at random while the position is taken, but at most MaxPositionRedraws times so
        // the loop always ends.
        for (int redraw = 0; positionUsed[p - 1] && redraw < MaxPositionRedraws; ++redraw)
            p = drawPosition(n, random);
        // If still taken, walks forward cyclically to the next free position: with n = 4 and
        // position 4 taken, it tries 1, then 2; a free one exists because only k of n are used.
        for (int step = 0; positionUsed[p - 1] && step < n; ++step)
            p = p % n + 1;
        positionUsed[p - 1] = true;
        scrambled += word.at(p - 1);
    }
    return scrambled;
}

} // namespace

QString scrambleWord(const QString &word, svc::Random &random)
{
    if (!hasOtherArrangement(word))
        return word;
    for (int attempt = 0; attempt < MaxArrangements; ++attempt) {
        const QString scrambled = arrangeOnce(word, random);
        if (scrambled != word)
            return scrambled;
    }
    // After MaxArrangements equal results the word is turned by one letter: "abc" becomes "bca".
    return word.mid(1) + word.front();
}

} // namespace scrambler
