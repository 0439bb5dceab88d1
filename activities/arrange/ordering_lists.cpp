/*
 * Loads the ordering activity's three lists from the program folder. The presidents are a list
 * file of name and detail pairs, with an optional sixteenth from NameTxt.Fil. The two book lists
 * are fixed-length records. LoadOrderedList picks the file by mode and hands its bytes to
 * parseOrderedList, which can also be called directly on bytes.
 */
#include "activities/arrange/ordering_lists.h"

#include "app/zelmact.h"
#include "platform/basic/basic.h"
#include "platform/files/codepage.h"
#include "platform/files/list_file.h"
#include "platform/files/read_whole.h"


namespace arrange {

bool readListFile(const QString &bareName, QByteArray *bytes)
{
    std::optional<QByteArray> read = files::readProgramFile(bareName, MaxListFileBytes);
    *bytes = read ? std::move(*read) : QByteArray();
    return read.has_value();
}

QString fixedRecordText(const QByteArray &bytes, int recordLength, int n)
{
    if (recordLength < 3 || n < 1)
        return QString();
    // Record 3 of 20-byte records starts at offset 40, and its count is byte 40 plus 256 times
    // byte 41.
    const qint64 start = qint64(n - 1) * recordLength;
    if (start + 2 > bytes.size())
        return QString();
    const int count = quint8(bytes.at(start)) | (quint8(bytes.at(start + 1)) << 8);
    // A count too large for the record, or one running past the end of the bytes, gives an empty
    // text rather than reading into the next record.
    if (count > recordLength - 2 || start + 2 + count > bytes.size())
        return QString();
    return files::fromCp1252(bytes.mid(start + 2, count));
}

QString bookLineBreak(const QString &text)
{
    // InStr counts from 1 and gives 0 when there is no "#". For example, "AB#CD" becomes "AB", a
    // carriage return, then "CD".
    const int p = rt::InStr(text, QStringLiteral("#"));
    if (p == 0)
        return text;
    return rt::Left(text, p - 1) + QChar(13) + rt::Mid(text, p + 1);
}

bool parseNewPresident(const QByteArray &bytes, NamePair *out)
{
    files::ListReader reader;
    reader.openBytes(bytes);
    bool ok1 = false, ok2 = false;
    const QString name = reader.readField(&ok1);
    const QString details = reader.readField(&ok2);
    // Both texts must read. A file holding only a name gives no record.
    if (!ok1 || !ok2)
        return false;
    out->name = name;
    out->details = details;
    return true;
}

bool isNewPresident(const QString &name) { return !name.isEmpty() && name != QLatin1String(" "); }

QString NewPresidentTermYear(const QString &details)
{
    const int p = rt::InStr(details, QStringLiteral("AGE"));
    // For "JAN. 5 1990   AGE - 80", "AGE" is at 15, so the year is the four characters from 8:
    // "1990".
    if (p - 7 < 1)
        return QString();
    const QString year = rt::Mid(details, p - 7, 4);
    return year.size() == 4 ? year : QString();
}

bool parseOrderedList(int mode, const QByteArray &bytes, const NamePair &newPresident, OrderedList *out)
{
    *out = {};
    OrderedList list;
    if (mode == zelm::PresidentsList) {
        files::ListReader reader;
        reader.openBytes(bytes);
        // A short file leaves the remaining pairs empty. The sixteenth president is appended only
        // after all 15 read pairs.
        for (int i = 0; i < PresidentRecords; ++i) {
            list.names.append(reader.readField());
            list.details.append(reader.readField());
        }
        if (isNewPresident(newPresident.name)) {
            list.names.append(newPresident.name);
            list.details.append(newPresident.details);
        }
    } else if (mode == zelm::BookOfMormonList) {
        for (int i = 1; i <= BookOfMormonBooks; ++i)
            list.names.append(fixedRecordText(bytes, BookOfMormonRecordLength, i));
    } else if (mode == zelm::NewTestamentList) {
        for (int i = 1; i <= NewTestamentEntries; ++i)
            list.names.append(bookLineBreak(fixedRecordText(bytes, NewTestamentRecordLength, i)));
    } else {
        return false;
    }
    // A short file leaves its missing names empty and is played with empty slots; only a list
    // without its first name is not a list.
    if (list.names.value(0).isEmpty())
        return false;
    *out = list;
    return true;
}

bool LoadOrderedList(int mode, const NamePair &newPresident, OrderedList *out)
{
    *out = {};
    const QString file = mode == zelm::PresidentsList     ? PresidentsFile
                         : mode == zelm::BookOfMormonList ? BookOfMormonFile
                         : mode == zelm::NewTestamentList ? NewTestamentFile
                                                          : QString();
    QByteArray bytes;
    if (file.isEmpty() || !readListFile(file, &bytes))
        return false;
    return parseOrderedList(mode, bytes, newPresident, out);
}

} // namespace arrange
