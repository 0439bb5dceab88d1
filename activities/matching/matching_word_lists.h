// The matching game's nine built-in word lists, each kept in the game's common content form:
// an asterisk, then every word followed by a further asterisk. A game at the first level uses a
// list's first ten words, at the second level all eighteen.
#pragma once

#include <QString>

namespace matching {

constexpr int WordListCount = 9;
constexpr int WordsPerList = 18;

// List n (1 to 9) in its stored form: "*", then each of its 18 words followed by "*".
// Any other n gives an empty string.
QString wordList(int n);

} // namespace matching
