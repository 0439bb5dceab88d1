// The puzzles built into the program: twenty per level on any subject, kept as constant text in
// the same four strings a puzzle file holds (number, word, clue, first cell).
#pragma once

#include <iterator>

namespace crossword {

struct BuiltinEntry {
    const char *number;
    const char *word;
    const char *clue;
    const char *start;
};

struct BuiltinPuzzle {
    const char *pattern;
    const BuiltinEntry *down;
    int downCount;
    const BuiltinEntry *across;
    int acrossCount;
};

// [level][number - 1]; level 0 is Level 1 (13 columns), level 1 is Level 2 (18 columns).
extern const BuiltinPuzzle BuiltinPuzzles[2][20];

} // namespace crossword
