// Shuffling a word's letters for the word scrambler: a random arrangement that is never the
// word itself.
#pragma once

#include <QString>

namespace svc {
class Random;
}

namespace scrambler {

// A random arrangement of the letters of `word` that differs from it, drawn position by
// position from the random generator (Int(n * r + 1) in single precision, redrawn while the
// position is taken) and drawn again while it equals the word. Every loop is bounded: after
// too many redraws the next free position is taken, and after too many equal arrangements the
// word turned by one letter is used, which differs from any word of two different letters.
// A word with no different arrangement (empty, one letter, one repeated letter) comes back as
// it is.
QString scrambleWord(const QString &word, svc::Random &random);

} // namespace scrambler
