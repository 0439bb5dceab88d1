/*
 * Reads a puzzle from its list file: a pattern record, Down records up to an "END" record, then
 * Across records to the end of the bytes. readPuzzleFile loads the bytes and hands them to
 * readPuzzleBytes. That function fills a Puzzle record by record and returns no puzzle with the
 * first problem it meets.
 */
#include "activities/crossword/crossword_puzzle_file.h"

#include "platform/files/list_file.h"
#include "platform/files/read_whole.h"


namespace crossword {

namespace {

struct Record {
    QString fields[4];
    // A record of four empty fields is blank, and the Across part passes over it.
    bool blank() const { return fields[0].isEmpty() && fields[1].isEmpty() && fields[2].isEmpty() && fields[3].isEmpty(); }
};

Record readRecord(files::ListReader &reader)
{
    Record r;
    for (QString &f : r.fields)
        f = reader.readField();
    return r;
}

Entry entryOf(const Record &r) { return {r.fields[0], r.fields[1], r.fields[2], r.fields[3]}; }

bool insideGrid(const Entry &e, Direction d, int level)
{
    const int columns = columnsOf(level);
    const int s = e.startCell();
    const int n = int(e.word.size());
    // An entry fails with no word or with a start off the grid; an Across word must end in its
    // row: at 13 columns, start 11 with 3 letters gives 11 % 13 + 3 = 14 > 13.
    if (s < 0 || n < 1 || s > lastCellOf(level))
        return false;
    if (d == Direction::Across)
        return s % columns + n <= columns;
    // A Down word's last cell, start + (length - 1) * columns, must not pass the level's last
    // cell.
    return s + (n - 1) * columns <= lastCellOf(level);
}

FileRead failed(FileProblem problem) { return {std::nullopt, problem}; }

} // namespace

QString fileNameOfPuzzle(int level, int number)
{
    return (level == 1 ? QStringLiteral("Cwpgh") : QStringLiteral("Cwpge")) + QString::number(number) + QStringLiteral(".Fil");
}

FileRead readPuzzleBytes(const QByteArray &bytes, int level)
{
    files::ListReader reader;
    reader.openBytes(bytes);
    Puzzle p;
    p.level = level == 1 ? 1 : 0;

    const Record first = readRecord(reader);
    // Only the first field of the first record is the pattern; its other three fields are dropped.
    p.pattern = first.fields[0];
    bool ended = false;
    // The Down list: its "END" record stands at index 30 at the latest.
    for (int i = 1; i <= DownCapacity + 1 && !reader.atEnd(); ++i) {
        const Record r = readRecord(reader);
        if (r.fields[0] == QLatin1String("END")) {
            ended = true;
            break;
        }
        if (i > DownCapacity)
            return failed(FileProblem::TooManyDown);
        p.down.append(entryOf(r));
    }
    // When the bytes end without "END", a list that already holds 29 entries counts as too many
    // Down and not as a missing end.
    if (!ended)
        return failed(p.down.size() >= DownCapacity ? FileProblem::TooManyDown : FileProblem::NoEnd);
    while (!reader.atEnd()) {
        const Record r = readRecord(reader);
        if (r.blank())
            continue;
        // The 21st non-blank Across record fails the read.
        if (p.across.size() == AcrossCapacity)
            return failed(FileProblem::TooManyAcross);
        p.across.append(entryOf(r));
    }
    // The pattern's size is checked only after every record is read: 104 cells at level 0, 144 at
    // level 1.
    if (p.pattern.size() != lastCellOf(p.level) + 1)
        return failed(FileProblem::PatternSize);
    if (p.isEmpty())
        return failed(FileProblem::NoWords);
    for (Direction d : {Direction::Down, Direction::Across})
        for (const Entry &e : p.list(d))
            if (!insideGrid(e, d, p.level))
                return failed(FileProblem::OutsideGrid);
    return {p, FileProblem::None};
}

FileRead readPuzzleFile(const QString &bareName, int level)
{
    // Only a bare name of the program folder is opened, and never a file larger than a list file.
    const std::optional<QByteArray> bytes = files::readProgramFile(bareName, files::ListReader::MaxFileSize);
    if (!bytes)
        return failed(FileProblem::Missing);
    return readPuzzleBytes(*bytes, level);
}

} // namespace crossword
