/*
 * Reads and writes the family names as fixed 128-byte records: reading takes records 1 to count,
 * clamped to 0 through 18, from the file on disk or from bytes in memory, and writing builds all
 * eighteen records and hands them to the program-file save in one piece.
 */
#include "activities/matching/family_names_file.h"

#include "platform/files/codepage.h"
#include "platform/files/program_folder.h"
#include "platform/files/record_file.h"
#include "platform/files/save_file.h"


namespace matching {

QStringList readFamilyNames(int count)
{
    // A count of 25 reads 18 names; a negative count reads none.
    const int n = qBound(0, count, FamilyNameCount);
    const files::RecordFile file(FamilyNamesFile, FamilyNameRecordLength);
    QStringList names;
    for (int record = 1; record <= n; ++record)
        names << file.readString(record);
    return names;
}

QStringList familyNamesFrom(const QByteArray &file, int count)
{
    const int n = qBound(0, count, FamilyNameCount);
    QStringList names;
    for (int record = 1; record <= n; ++record)
        names << files::RecordFile::stringFromRecord(
            files::RecordFile::recordOf(file, FamilyNameRecordLength, record), FamilyNameRecordLength);
    return names;
}

QString readFirstFamilyName() { return readFamilyNames(1).value(0); }

int firstNameOutsideCodePage(const QStringList &names)
{
    for (int i = 0; i < names.size(); ++i)
        for (const QChar c : names.at(i))
            if (files::cp1252Byte(c.unicode()) < 0 || c.isSurrogate())
                return i;
    return -1;
}

QByteArray familyNamesBytes(const QStringList &names)
{
    QByteArray bytes;
    for (int i = 0; i < FamilyNameCount; ++i) {
        // The encoded text is cut to 126 bytes, leaving room for the two length bytes; "Anna"
        // gives a record starting 4, 0, 'A', 'n', 'n', 'a', then 122 zeros.
        QByteArray text = files::toCp1252(names.value(i)).left(FamilyNameRecordLength - 2);
        QByteArray record(FamilyNameRecordLength, '\0');
        record[0] = char(text.size() & 0xFF);
        record[1] = char((text.size() >> 8) & 0xFF);
        record.replace(2, text.size(), text);
        bytes += record;
    }
    return bytes;
}

bool saveFamilyNames(const QStringList &names, QString *reason)
{
    return files::saveProgramFile(FamilyNamesFile, familyNamesBytes(names), reason);
}

} // namespace matching
