// The ordering activity's lists: the presidents of the church, the books of the Book of Mormon
// and the books of the New Testament, read from their files in the program folder, and the
// optional sixteenth president the New President Entry leaves in "NameTxt.Fil".
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace arrange {

constexpr int PresidentRecords = 15;
constexpr int MaxListSize = 16;
constexpr int BookOfMormonRecordLength = 20;
constexpr int NewTestamentRecordLength = 40;
constexpr int BookOfMormonBooks = 15;
constexpr int NewTestamentEntries = 16;

inline const QString PresidentsFile = QStringLiteral("Prestxt.Fil");
inline const QString BookOfMormonFile = QStringLiteral("BofMrnd.Fil");
inline const QString NewTestamentFile = QStringLiteral("NTrnd.Fil");
inline const QString NewPresidentFile = QStringLiteral("NameTxt.Fil");

// No list or name file is anywhere near this size; a larger one is not read.
constexpr qint64 MaxListFileBytes = 64 * 1024;

// The bytes of a file of the program folder, opened for reading only (a missing file is never
// created); false when the name is not bare or the file is missing, unreadable or too large.
bool readListFile(const QString &bareName, QByteArray *bytes);

// Record n (from 1) of a file of fixed-length records: a 16-bit little-endian count, then that
// many cp1252 characters. A record beyond the end of the file, or one whose count does not fit
// the record or runs past the end of the file, reads as an empty text.
QString fixedRecordText(const QByteArray &bytes, int recordLength, int n);

// The first "#" of a book's text is its line break (a carriage return); a second one stays.
QString bookLineBreak(const QString &text);

// The two texts of a line of "NameTxt.Fil" (or of any two-field line file).
struct NamePair {
    QString name;
    QString details;
};

// The new president's record as read: false when the file gave no two fields.
bool parseNewPresident(const QByteArray &bytes, NamePair *out);
// A name that is empty or exactly one blank means there is no sixteenth president.
bool isNewPresident(const QString &name);
// The year of the details: the four characters that begin seven before the first "AGE"; empty
// when there is no "AGE" or too little before it.
QString NewPresidentTermYear(const QString &details);

// One list as a round uses it: names in their correct order, from index 0, and (presidents only)
// the detail line of each.
struct OrderedList {
    QStringList names;
    QStringList details;
    int size() const { return int(names.size()); }
};

// Reads the list of a mode from the program folder. The presidents take the first 15 records of
// "Prestxt.Fil" and, when `newPresident` names one, that president as the sixteenth. Names the
// file does not hold are empty. False (and an empty list) when the mode has no list, the file is
// missing, or the first name is empty.
bool LoadOrderedList(int mode, const NamePair &newPresident, OrderedList *out);

// The same from the file's bytes (for the presidents, the bytes of "Prestxt.Fil").
bool parseOrderedList(int mode, const QByteArray &bytes, const NamePair &newPresident, OrderedList *out);

} // namespace arrange
