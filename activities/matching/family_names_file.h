// The family names file "FNames.Fil": eighteen names in records of 128 bytes, each a 16-bit
// little-endian length and the name's bytes in the single-byte code page. The family names
// entry writes all of them at once; the matching game reads the first ten or all eighteen.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace matching {

inline const QString FamilyNamesFile = QStringLiteral("FNames.Fil");
constexpr int FamilyNameCount = 18;
constexpr int FamilyNameRecordLength = 128;
constexpr int FamilyNameMaxLength = 8;

// Names 1 to `count` (at most 18) as stored; a missing file is created empty and, like a record
// beyond its end or one that cannot be read, gives empty names.
QStringList readFamilyNames(int count = FamilyNameCount);
// The same from a whole file's bytes held in memory.
QStringList familyNamesFrom(const QByteArray &file, int count = FamilyNameCount);
// Name 1 alone: whether the family names can be offered as a game's content.
QString readFirstFamilyName();

// The first name (0-based) that holds a character the code page cannot store, or -1.
int firstNameOutsideCodePage(const QStringList &names);
// The bytes of a whole file holding these names, record n at byte (n - 1) x 128, each record
// padded with zeros to its full length. Names past the eighteenth are left out.
QByteArray familyNamesBytes(const QStringList &names);
// Replaces the file with these names at once (a temporary file renamed over the old one), so a
// failed save leaves the old file whole. False with the system's reason when it cannot be done.
bool saveFamilyNames(const QStringList &names, QString *reason = nullptr);

} // namespace matching
