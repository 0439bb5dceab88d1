/*
 * Turns a puzzle's text fields into grid positions and checks a puzzle against the grid rules.
 * columnsOf and lastCellOf fix the grid size for a level, and wordCells turns a start cell, a
 * length and a direction into cell indices for both cellsOf and validate. validate stops at once
 * on a pattern of the wrong size or character. Otherwise it walks the Down entries, then the
 * Across ones, and records each cell's letter so that crossings can be compared. A final sweep
 * over every cell finds unused numbers, uncovered letters and unlisted across runs. builtinPuzzle
 * copies one row of the built-in table into a Puzzle.
 */
#include "activities/crossword/crossword_puzzle.h"

#include "activities/crossword/builtin_puzzles.h"
#include "platform/basic/basic.h"

#include <QSet>

namespace crossword {

// Level 1 has 18 columns and any other level 13, so with 8 rows the last cell is 143 at level 1
// and 103 otherwise.
int columnsOf(int level) { return level == 1 ? 18 : 13; }
int lastCellOf(int level) { return columnsOf(level) * Rows - 1; }

int Entry::numberValue() const { return int(rt::Val(number)); }

int Entry::startCell() const
{
    // Blanks around the text are trimmed first, so " 27" gives 27; text that is not a whole number
    // gives -1, which validate reports as not starting at a numbered cell.
    bool ok = false;
    const int cell = start.trimmed().toInt(&ok);
    return ok ? cell : -1;
}

QString Entry::listItem() const { return number + QStringLiteral(" - ") + clue; }

QList<int> wordCells(Direction d, int start, int length, int columns)
{
    QList<int> cells;
    // Across steps one cell and Down one row: a Down word of 3 letters from cell 5 on 13 columns
    // covers 5, 18 and 31.
    const int step = d == Direction::Across ? 1 : columns;
    for (int k = 0; k < length; ++k)
        cells.append(start + k * step);
    return cells;
}

QList<int> Puzzle::cellsOf(Direction d, int index) const
{
    const QList<Entry> &entries = list(d);
    // An index outside the list gives no cells.
    if (index < 0 || index >= entries.size())
        return {};
    const Entry &e = entries.at(index);
    return wordCells(d, e.startCell(), int(e.word.size()), columns());
}

int Puzzle::entryNumbered(Direction d, int n) const
{
    const QList<Entry> &entries = list(d);
    // The first entry with a matching number wins, so a later entry with the same number is never
    // found.
    for (int i = 0; i < entries.size(); ++i)
        if (entries.at(i).numberValue() == n)
            return i;
    return -1;
}

QList<int> cellNumbers(const QString &pattern)
{
    QList<int> numbers;
    int running = 0;
    // Each '1' takes the next running number and every other cell 0: the pattern "1 1*1" gives 1,
    // 0, 2, 0, 3.
    for (QChar c : pattern)
        numbers.append(c == QLatin1Char('1') ? ++running : 0);
    return numbers;
}

QStringList validate(const Puzzle &p, int acrossCapacity)
{
    QStringList problems;
    const int columns = p.columns();
    const int cells = columns * Rows;
    // Later checks index the pattern by cell, so a pattern of the wrong size or with a foreign
    // character ends the check with that single problem.
    if (p.pattern.size() != cells) {
        problems << QStringLiteral("pattern has %1 cells, not %2").arg(p.pattern.size()).arg(cells);
        return problems;
    }
    for (QChar c : p.pattern)
        if (c != QLatin1Char('*') && c != QLatin1Char(' ') && c != QLatin1Char('1')) {
            problems << QStringLiteral("pattern holds '%1'").arg(c);
            return problems;
        }
    if (p.isEmpty())
        problems << QStringLiteral("no words");
    if (p.down.size() > DownCapacity)
        problems << QStringLiteral("%1 Down entries").arg(p.down.size());
    if (p.across.size() > acrossCapacity)
        problems << QStringLiteral("%1 Across entries").arg(p.across.size());

    const QList<int> numbers = cellNumbers(p.pattern);
    // letterAt is false outside the grid as well as on black cells, so the runs below stop at the
    // grid's edge and at black cells alike.
    auto letterAt = [&](int cell) { return cell >= 0 && cell < cells && p.pattern.at(cell) != QLatin1Char('*'); };
    // The letter each cell got from the first word through it; a null QChar marks a cell no word
    // has reached yet.
    QList<QChar> letters(cells);
    QSet<int> covered, starting;
    QSet<int> acrossStarts;

    for (Direction d : {Direction::Down, Direction::Across}) {
        const QString name = d == Direction::Across ? QStringLiteral("Across") : QStringLiteral("Down");
        int lastNumber = 0;
        for (int i = 0; i < p.list(d).size(); ++i) {
            const Entry &e = p.list(d).at(i);
            const QString where = QStringLiteral("%1 %2").arg(name, e.number.trimmed());
            const int s = e.startCell();
            // Numbers must rise strictly within a list: for 1, 3, 3 the second 3 is reported, and
            // lastNumber still moves on to it.
            if (e.numberValue() <= lastNumber)
                problems << where + QStringLiteral(": out of number order");
            lastNumber = e.numberValue();
            // An entry with an unusable start is reported once and skipped, so none of the checks
            // below index the pattern from a bad cell.
            if (s < 0 || s >= cells || p.pattern.at(s) != QLatin1Char('1')) {
                problems << where + QStringLiteral(": does not start at a numbered cell");
                continue;
            }
            // The entry's number must equal the running number that cellNumbers gives its start
            // cell.
            if (numbers.at(s) != e.numberValue())
                problems << where + QStringLiteral(": cell %1 is numbered %2").arg(s).arg(numbers.at(s));
            starting.insert(s);
            if (d == Direction::Across)
                acrossStarts.insert(s);
            // The cell before the word is black or outside the grid.
            const bool openBefore = d == Direction::Across ? (s % columns > 0 && letterAt(s - 1))
                                                           : (s >= columns && letterAt(s - columns));
            if (openBefore)
                problems << where + QStringLiteral(": the cell before it holds a letter");
            // The run of letter cells from the start.
            int run = 0;
            // An Across run stops at the row's last column so that it never wraps: at 13 columns,
            // letter cells 11 and 12 give a run of 2, since (12 + 1) % 13 is 0. A Down run ends
            // where letterAt leaves the grid.
            for (int c = s; letterAt(c); c += d == Direction::Across ? 1 : columns) {
                ++run;
                if (d == Direction::Across && (c + 1) % columns == 0)
                    break;
            }
            if (e.word.size() != run)
                problems << where + QStringLiteral(": %1 letters in a run of %2").arg(e.word.size()).arg(run);
            // A word that is empty, or longer than its run, keeps only the length problem and
            // skips the letter and crossing checks; a shorter word goes on.
            if (e.word.isEmpty() || e.word.size() > run)
                continue;
            // Each character outside A to Z adds its own line, so a word with two such characters
            // is reported twice.
            for (QChar ch : e.word)
                if (ch < QLatin1Char('A') || ch > QLatin1Char('Z'))
                    problems << where + QStringLiteral(": word '%1' is not in capitals").arg(e.word);
            if (e.clue.trimmed().isEmpty())
                problems << where + QStringLiteral(": no clue");
            const QList<int> wc = wordCells(d, s, int(e.word.size()), columns);
            for (int k = 0; k < wc.size(); ++k) {
                const int c = wc.at(k);
                covered.insert(c);
                // A cell that already holds a different letter from an earlier word is a crossing
                // that disagrees; the later word's letter then takes its place.
                if (!letters[c].isNull() && letters[c] != e.word.at(k))
                    problems << where + QStringLiteral(": crossing at cell %1 has %2 and %3").arg(c).arg(letters[c]).arg(e.word.at(k));
                letters[c] = e.word.at(k);
            }
        }
    }
    for (int c = 0; c < cells; ++c) {
        if (p.pattern.at(c) == QLatin1Char('1') && !starting.contains(c))
            problems << QStringLiteral("numbered cell %1 starts no word").arg(c);
        if (letterAt(c) && !covered.contains(c))
            problems << QStringLiteral("letter cell %1 is in no word").arg(c);
        // Every horizontal run of two or more letter cells is an Across entry.
        const bool runStart = letterAt(c) && (c % columns == 0 || !letterAt(c - 1));
        const bool hasNext = (c + 1) % columns != 0 && letterAt(c + 1);
        if (runStart && hasNext && !acrossStarts.contains(c))
            problems << QStringLiteral("the run from cell %1 is no Across entry").arg(c);
    }
    return problems;
}

Puzzle builtinPuzzle(int level, int number)
{
    Puzzle p;
    // Any level other than 1 is stored as 0 and set before the range check, so even an empty
    // puzzle has its grid size.
    p.level = level == 1 ? 1 : 0;
    if (number < 1 || number > PuzzlesPerLevel)
        return p;
    // The table is indexed from zero, so puzzle number 1 is row 0.
    const BuiltinPuzzle &b = BuiltinPuzzles[p.level][number - 1];
    p.pattern = QString::fromLatin1(b.pattern);
    auto entries = [](const BuiltinEntry *e, int n) {
        QList<Entry> out;
        for (int i = 0; i < n; ++i)
            out.append({QString::fromLatin1(e[i].number), QString::fromLatin1(e[i].word),
                        QString::fromLatin1(e[i].clue), QString::fromLatin1(e[i].start)});
        return out;
    };
    p.down = entries(b.down, b.downCount);
    p.across = entries(b.across, b.acrossCount);
    return p;
}

} // namespace crossword
