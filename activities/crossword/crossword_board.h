// The crossword grid as the player sees it, without widgets: each cell's number, letter and
// colours; writing a word into its cells, lighting the selected word, and the check that sorts
// every word into correct, wrong or blank and colours the grid to show it. Beside it the small
// rules of play: which word a click on a numbered cell selects, what a key does to the word
// being typed, and how wide the entry box is.
#pragma once

#include "activities/crossword/crossword_puzzle.h"
#include "platform/basic/basic.h"

#include <QList>
#include <array>
#include <optional>

namespace crossword {

constexpr rt::ColorNum BlackCell = 0x404040;

struct Cell {
    QString number; // the caption: the cell's number, or empty
    QString letter;
    rt::ColorNum back = 0;
    rt::ColorNum fore = 0;
};

struct CheckResult {
    int correct = 0;
    int wrong = 0;
    int blank = 0;
    int total = 0;
    // The values put on each gauge, in order, as the check went along.
    QList<int> correctGauge, wrongGauge, blankGauge;
    // The Correct gauge's number is white once more than half the words are correct.
    std::optional<rt::ColorNum> correctNumberColor;
    QList<bool> acrossBlank, downBlank;
    bool solved() const { return total > 0 && wrong == 0 && blank == 0; }
};

class Board {
public:
    Board();

    // Every cell white and empty, without a number (a new puzzle or a new layout).
    void clear();
    // Numbers the '1' cells 1, 2, 3 ... and blackens the '*' cells, up to the level's last cell.
    void show(const Puzzle &puzzle);

    const Cell &cell(int i) const { return cells_.at(std::size_t(i)); }
    Cell &cell(int i) { return cells_.at(std::size_t(i)); }
    bool isBlack(int i) const { return cell(i).back == BlackCell; }

    // The letters of a word's cells joined in order; an empty cell adds nothing.
    QString readBack(const QList<int> &cells) const;

    // Writes `typed` into the cells of an entry, one letter a cell in blue, emptying the cells
    // past its end; `whiten` also makes each cell white (when every answer is being shown).
    void commit(const Puzzle &puzzle, Direction d, int entry, const QString &typed, bool whiten);

    // Unlights the lit word and lights entry `entry` of direction `d`.
    void highlight(const Puzzle &puzzle, Direction d, int entry);
    // Unlights the lit word without lighting another.
    void unlight();
    int highlightDirection() const { return litDirection_; }
    // Unlights every lit cell of the grid (the focus has left the Down list).
    void unlightAll(int lastCell);

    // Sorts every word and colours the grid: a word with an empty cell is blank (its empty cells
    // and its letters light magenta), else correct (letters blue unless a wrong word made them red)
    // or wrong (letters light red). Across words first, then Down words.
    CheckResult check(const Puzzle &puzzle);

private:
    std::array<Cell, CellCount> cells_;
    int litDirection_ = 0;
    QList<int> litCells_;
};

// Which word a click on a numbered cell selects: a cell where only one word starts gives that
// word; where both start, Across and Down in turn while the same cell is clicked again.
class CellChooser {
public:
    struct Choice {
        Direction direction;
        int entry;
    };
    std::optional<Choice> choose(const Puzzle &puzzle, int cellNumber);
    void clear() { lastNumber_ = 0; downNext_ = false; }

private:
    int lastNumber_ = 0;
    bool downNext_ = false;
};

// What a key does to the word being typed.
enum class KeyEffect { Ignored, Changed, Unchanged, Full };
struct KeyResult {
    KeyEffect effect;
    bool beep = false;
};
// `fromList`: the key was pressed in a clue list and handed on to the entry box. A key pressed in
// the entry box itself types only letters (and other codes from 65 up) and Backspace; a key
// handed on from a list also types digits, blanks and signs. Control characters type nothing.
// `limit` is the answer's length; a full word takes nothing more and beeps (not for a blank).
KeyResult applyKey(QString &typed, int code, int limit, bool fromList);

// The entry box's width in twips for an answer of `length` letters.
int entryBoxWidth(Direction d, int length, bool fullScreen);

// The information panel's text for a chosen clue: its number and " - Across" or " - Down".
QString clueCaption(const QString &item, Direction d);
// The clue line for a list item: a blank, the clue, a colon and thirty blanks.
QString clueLine(const QString &item);

} // namespace crossword
