// One crossword puzzle: its grid pattern, the numbers of its cells and its Down and Across
// entries, with the rules every puzzle keeps (checked by validate()) and the built-in set.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace crossword {

constexpr int Rows = 8;
constexpr int CellCount = 144;      // cells kept by the window at both levels
constexpr int DownCapacity = 29;    // entries a Down list can hold
constexpr int AcrossCapacity = 20;  // entries an Across list can hold (a file; 19 built in)
constexpr int BuiltinAcrossCapacity = 19;
constexpr int PuzzlesPerLevel = 20;

// Level 0 is Level 1 (13 by 8 cells), level 1 is Level 2 (18 by 8).
int columnsOf(int level);
int lastCellOf(int level);

enum class Direction { Across = 1, Down = 2 };

struct Entry {
    QString number; // the number of its first cell, as text ("  7", "12")
    QString word;   // the answer in capitals
    QString clue;
    QString start;  // the index of its first cell, as decimal text

    int numberValue() const;
    // The first cell, or -1 when the text is not a whole number.
    int startCell() const;
    // "  7 - CLUE": the line of the clue list.
    QString listItem() const;
};

struct Puzzle {
    int level = 0;
    QString pattern; // one character per cell: '*' black, ' ' letter, '1' a word starts here
    QList<Entry> down;
    QList<Entry> across;

    int columns() const { return columnsOf(level); }
    int lastCell() const { return lastCellOf(level); }
    int wordTotal() const { return int(down.size() + across.size()); }
    bool isEmpty() const { return wordTotal() == 0; }
    const QList<Entry> &list(Direction d) const { return d == Direction::Across ? across : down; }
    // The cells an entry covers, in order.
    QList<int> cellsOf(Direction d, int index) const;
    // The entry whose number is n, or -1.
    int entryNumbered(Direction d, int n) const;
};

// The cell numbers a pattern gives: the '1' cells are numbered 1, 2, 3 ... in reading order;
// every other cell has 0.
QList<int> cellNumbers(const QString &pattern);

// The cells of a word of `length` letters from `start`, across or down a grid of `columns`.
QList<int> wordCells(Direction d, int start, int length, int columns);

// Everything that breaks the rules of a puzzle, one line each; empty when the puzzle is sound:
// pattern size and characters, entries in number order, each entry starting at a numbered cell
// with its number, running the whole run of letter cells, every numbered cell starting a word,
// every letter cell in a word, every across run an entry, crossings agreeing, list capacities.
QStringList validate(const Puzzle &puzzle, int acrossCapacity = AcrossCapacity);

// Built-in puzzle `number` (1 to 20) of a level; an empty puzzle outside that range.
Puzzle builtinPuzzle(int level, int number);

} // namespace crossword
