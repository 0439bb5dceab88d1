// The word scrambler's word files: six difficulty levels of words with their hints, read from
// "Wsctxt.Fil" (gospel words) or "WscOtxt.Fil" (other words), keeping only words that can be
// scrambled and typed back.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

namespace files {
class ListReader;
}

namespace scrambler {

constexpr int LevelCount = 6;
// Words a level can hold for play: the used flags of the draw have room for this many.
constexpr int UsedFlagsPerLevel = 40;
// Longest word that can be scrambled.
constexpr int MaxWordLength = 30;
// The record whose word ends each of the sections 1 to 5.
inline const QString EndMarker = QStringLiteral("END");

// The word files, by word list: 0 gospel words, 1 other words.
QString wordFileName(int wordListFlag);

// Records a section may hold before its reading stops, the END record not counted: 40 for
// levels 1, 2, 4, 5 and 6, 42 for level 3. Only the first UsedFlagsPerLevel words of a section
// are kept; the rest are read (so the next section starts where the file says) and dropped.
int sectionRoom(int level);

struct WordEntry {
    QString word;
    QString hint;
};

struct WordFileContents {
    // levels[0] is level 1. Each holds at most UsedFlagsPerLevel playable words, in file order.
    std::array<QList<WordEntry>, LevelCount> levels;
    // Records read as words of a level but not kept: unplayable words and words past the
    // used-flag room.
    int dropped = 0;

    bool hasWords() const;
};

// A word as it is played: every character in capitals, one by one, as typing makes them.
QString capitalWord(const QString &word);
QChar capitalLetter(QChar c);

// Whether a word (already in capitals) can be played: 2 to MaxWordLength letters A to Z, the
// letters every keyboard types, at least two of them different (so a scramble that differs
// from it exists).
bool isPlayableWord(const QString &word);

// Reads the six sections of a word file:
// - sections 1 to 5 each end with a record whose word is exactly "END"; a section that reaches
//   its room without one stops there and the next section begins with the next record;
// - section 6 runs to the end of the file, at most sectionRoom(6) records;
// - a record is two fields, the word and its hint; a file that ends early leaves the remaining
//   levels empty.
// Words are capitalised; unplayable ones are dropped (they still take their place in the
// section).
WordFileContents readWordFile(files::ListReader &reader);
WordFileContents readWordFileBytes(const QByteArray &bytes);

} // namespace scrambler
