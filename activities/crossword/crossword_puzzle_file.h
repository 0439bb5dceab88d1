// The gospel puzzle files "Cwpge1.Fil" ... "Cwpgh20.Fil": records of four comma-separated
// fields: the grid pattern first, then the Down entries, an "END" record, then the Across
// entries to the end of the file.
#pragma once

#include "activities/crossword/crossword_puzzle.h"

#include <QByteArray>
#include <optional>

namespace crossword {

// "Cwpge7.Fil" at Level 1, "Cwpgh7.Fil" at Level 2.
QString fileNameOfPuzzle(int level, int number);

enum class FileProblem { None, Missing, NoEnd, TooManyDown, TooManyAcross, PatternSize, OutsideGrid, NoWords };

struct FileRead {
    std::optional<Puzzle> puzzle; // empty when the file cannot be used
    FileProblem problem = FileProblem::None;
};

// Reads a puzzle of a level from the bytes of its file. Reads are bounded: at most 30 records
// before "END" and 20 after it (blank records at the end are passed over). A file without "END",
// with more entries than the lists hold, with a pattern of the wrong size, with a word whose cells
// leave the grid (or, across, its row), with an entry without a word, or without any entry at
// all, cannot be used.
FileRead readPuzzleBytes(const QByteArray &bytes, int level);
// The same from the file of the program folder; Missing when it cannot be opened.
FileRead readPuzzleFile(const QString &bareName, int level);

} // namespace crossword
