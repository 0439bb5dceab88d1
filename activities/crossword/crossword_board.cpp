/*
 * Keeps the crossword grid's letters, numbers and colours in cells_ and updates them from a
 * Puzzle: show() numbers and blackens cells, commit() writes a typed answer, highlight() and
 * unlight() mark the entry being typed, and check() recolours the grid and counts blank, correct
 * and wrong entries. CellChooser picks the entry a typed number opens. The free functions filter
 * keystrokes and size and label the entry box and clue text. litCells_ must hold the cells last
 * highlighted so that unlight() can restore them.
 */
#include "activities/crossword/crossword_board.h"

namespace crossword {

namespace {

// The entries a check or a give-up visits: from the first, up to the first without a word.
int visitedCount(const QList<Entry> &entries, int capacity)
{
    // Stops at capacity or at the first entry whose word is empty, so later entries are never
    // checked.
    int n = 0;
    while (n < entries.size() && n < capacity && !entries.at(n).word.isEmpty())
        ++n;
    return n;
}
} // namespace

Board::Board() { clear(); }

void Board::clear()
{
    // Every cell loses its letter and number and goes back to the default colours, including black
    // cells.
    for (Cell &c : cells_)
        c = {QString(), QString(), rt::QBColor(15), rt::QBColor(1)};
    litDirection_ = 0;
    litCells_.clear();
}

void Board::show(const Puzzle &puzzle)
{
    const QList<int> numbers = cellNumbers(puzzle.pattern);
    // Only cells up to lastCell() are touched; a '1' in the pattern marks a numbered cell and '*'
    // a black one.
    for (int i = 0; i <= puzzle.lastCell() && i < puzzle.pattern.size(); ++i) {
        if (puzzle.pattern.at(i) == QLatin1Char('1'))
            cells_[i].number = QString::number(numbers.at(i));
        else if (puzzle.pattern.at(i) == QLatin1Char('*'))
            cells_[i].back = BlackCell;
    }
}

QString Board::readBack(const QList<int> &cells) const
{
    QString word;
    // Empty cells add nothing, so a half-filled entry reads back shorter than its word and cannot
    // match it.
    for (int c : cells)
        if (c >= 0 && c < CellCount)
            word += cells_[c].letter;
    return word;
}

void Board::commit(const Puzzle &puzzle, Direction d, int entry, const QString &typed, bool whiten)
{
    const QList<int> cells = puzzle.cellsOf(d, entry);
    for (int k = 0; k < cells.size(); ++k) {
        const int c = cells.at(k);
        if (c < 0 || c >= CellCount)
            continue;
        cells_[c].fore = rt::QBColor(1);
        // Cells beyond the typed text are emptied, so a shorter retyped answer leaves no old
        // letters behind.
        cells_[c].letter = k < typed.size() ? QString(typed.at(k)) : QString();
        if (whiten)
            cells_[c].back = rt::QBColor(15);
    }
}

void Board::unlight()
{
    for (int c : std::as_const(litCells_))
        if (c >= 0 && c < CellCount)
            cells_[c].back = rt::QBColor(15);
    litCells_.clear();
    litDirection_ = 0;
}

void Board::highlight(const Puzzle &puzzle, Direction d, int entry)
{
    // Clearing first keeps at most one entry lit; if the entry has no cells, nothing stays lit and
    // litDirection_ stays 0.
    unlight();
    const QList<int> cells = puzzle.cellsOf(d, entry);
    if (cells.isEmpty())
        return;
    litDirection_ = int(d);
    litCells_ = cells;
    for (int c : cells)
        if (c >= 0 && c < CellCount)
            cells_[c].back = rt::QBColor(11);
}

void Board::unlightAll(int lastCell)
{
    // Unlike unlight(), this finds lit cells by their colour and leaves litCells_ as it is.
    for (int i = 0; i <= lastCell && i < CellCount; ++i)
        if (cells_[i].back == rt::QBColor(11))
            cells_[i].back = rt::QBColor(15);
}

CheckResult Board::check(const Puzzle &puzzle)
{
    CheckResult r;
    r.total = puzzle.wordTotal();
    const int last = puzzle.lastCell();
    // The highlight and every colour of an earlier check go.
    for (int i = 0; i <= last; ++i) {
        Cell &c = cells_[i];
        if (c.back != BlackCell)
            c.back = rt::QBColor(15);
        if (!c.letter.isEmpty())
            c.fore = rt::QBColor(1);
    }
    litCells_.clear();
    const int across = visitedCount(puzzle.across, AcrossCapacity);
    const int down = visitedCount(puzzle.down, DownCapacity);
    r.acrossBlank = QList<bool>(across, false);
    r.downBlank = QList<bool>(down, false);

    // A gauge value is added only when the rounded blank percentage changes.
    int blankShown = 0;
    for (Direction d : {Direction::Across, Direction::Down}) {
        QList<bool> &flags = d == Direction::Across ? r.acrossBlank : r.downBlank;
        for (int e = 0; e < flags.size(); ++e) {
            const QList<int> cells = puzzle.cellsOf(d, e);
            for (int c : cells) {
                if (c < 0 || c >= CellCount)
                    continue;
                // An entry counts as blank once, however many of its cells are empty; its empty
                // cells take colour 13 as background.
                if (cells_[c].letter.isEmpty()) {
                    if (!flags[e]) {
                        ++r.blank;
                        flags[e] = true;
                    }
                    cells_[c].back = rt::QBColor(13);
                }
                const int p = rt::percent(r.blank, r.total);
                if (r.total > 0 && p != blankShown) {
                    blankShown = p;
                    r.blankGauge.append(p);
                }
            }
            // The letters already typed in a blank entry are shown in colour 13 as well.
            if (flags[e])
                for (int c : cells)
                    if (c >= 0 && c < CellCount && !cells_[c].letter.isEmpty())
                        cells_[c].fore = rt::QBColor(13);
        }
    }

    for (Direction d : {Direction::Across, Direction::Down}) {
        const QList<bool> &flags = d == Direction::Across ? r.acrossBlank : r.downBlank;
        for (int e = 0; e < flags.size(); ++e) {
            // Blank entries were counted already and are neither correct nor wrong.
            if (flags[e])
                continue;
            const QList<int> cells = puzzle.cellsOf(d, e);
            if (readBack(cells) == puzzle.list(d).at(e).word) {
                ++r.correct;
                if (r.total > 0) {
                    const int p = rt::percent(r.correct, r.total);
                    // Example: with 10 words, the sixth correct one gives 60 percent, over 50, so
                    // the number is drawn in colour 15.
                    r.correctNumberColor = p > 50 ? rt::QBColor(15) : rt::QBColor(0);
                    r.correctGauge.append(p);
                }
                for (int c : cells)
                    if (c >= 0 && c < CellCount && cells_[c].fore != rt::QBColor(12))
                        cells_[c].fore = rt::QBColor(1);
            } else {
                ++r.wrong;
                if (r.total > 0)
                    r.wrongGauge.append(rt::percent(r.wrong, r.total));
                for (int c : cells)
                    if (c >= 0 && c < CellCount)
                        cells_[c].fore = rt::QBColor(12);
            }
        }
    }
    return r;
}

std::optional<CellChooser::Choice> CellChooser::choose(const Puzzle &puzzle, int n)
{
    const int a = puzzle.entryNumbered(Direction::Across, n);
    const int d = puzzle.entryNumbered(Direction::Down, n);
    // A number that starts both an across and a down entry alternates: the first choice is across,
    // choosing it again gives down, and a third time gives across again.
    if (n == lastNumber_ && downNext_ && d >= 0) {
        downNext_ = false;
        return Choice{Direction::Down, d};
    }
    lastNumber_ = n;
    if (a >= 0) {
        downNext_ = d >= 0;
        return Choice{Direction::Across, a};
    }
    downNext_ = false;
    if (d >= 0)
        return Choice{Direction::Down, d};
    return std::nullopt;
}

KeyResult applyKey(QString &typed, int code, int limit, bool fromList)
{
    // Backspace removes the last letter; on an empty answer it reports that nothing changed.
    if (code == 8) {
        if (typed.isEmpty())
            return {KeyEffect::Unchanged};
        typed.chop(1);
        return {KeyEffect::Changed};
    }
    // Enter, Tab and the other control characters type nothing.
    if (code < 32 || code == 127)
        return {KeyEffect::Ignored};
    // Since control codes are already rejected, this drops space, digits, punctuation and '@'
    // unless the key came from the list.
    if (!fromList && code >= 14 && code <= 64)
        return {KeyEffect::Ignored};
    if (typed.size() >= limit)
        return {KeyEffect::Full, code != 32};
    typed += QChar(code).toUpper();
    return {KeyEffect::Changed};
}

int entryBoxWidth(Direction d, int length, bool fullScreen)
{
    // Example: 3 letters across gives 570, below 600, so 700; 4 letters across gives 760, and full
    // screen adds 300 to either.
    int w = length * (d == Direction::Across ? 190 : 200);
    if (w < 600)
        w = 700;
    if (fullScreen)
        w += 300;
    return w;
}

QString clueCaption(const QString &item, Direction d)
{
    // The first two characters of the left-trimmed item are taken as the clue's number.
    return rt::Left(rt::LTrim(item), 2) + (d == Direction::Across ? QStringLiteral(" - Across") : QStringLiteral(" - Down"));
}

QString clueLine(const QString &item)
{
    const int p = rt::InStr(item, QStringLiteral("-"));
    // The clue text starts two characters past the position InStr reports for the first hyphen,
    // and is padded with 30 spaces.
    return QStringLiteral(" ") + rt::Mid(item, p + 2) + QStringLiteral(":") + rt::Space(30);
}

} // namespace crossword
