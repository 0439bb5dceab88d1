// Reading, testing and writing the Articles of Faith hall of fame.
#include "activities/arrange/articles_hall_of_fame.h"

#include "activities/arrange/articles_texts.h"
#include "platform/basic/basic.h"
#include "platform/files/codepage.h"
#include "platform/files/program_folder.h"
#include "platform/files/read_whole.h"
#include "platform/files/save_file.h"


namespace articles {

namespace {

// Nothing the program writes comes near this; a larger file is not read.
constexpr qint64 MaxFileSize = 1024 * 1024;

struct MinSec {
    int minutes = 0;
    int seconds = 0;
};

// With a ":" the minutes are the text before it and the seconds the two characters after it, so
// "12:05" gives 12 and 5. Without one, the first character is taken as the minutes and the last
// two as the seconds, so "305" gives 3 and 5.
MinSec readTime(const QString &time)
{
    const QString t = time.trimmed();
    const int colon = int(t.indexOf(QLatin1Char(':')));
    if (colon < 0)
        return {int(rt::Val(t.left(1))), int(rt::Val(t.right(2)))};
    return {int(rt::Val(t.left(colon))), int(rt::Val(t.mid(colon + 1, 2)))};
}

QByteArray recordBytes(const QString &text)
{
    // The text is converted to code page 1252 and cut to 38 bytes, the room left after the
    // two-byte length. The stored length therefore never exceeds what hallOfFameRecordText
    // accepts.
    QByteArray bytes = files::toCp1252(text).left(HallOfFameRecordLength - 2);
    // The bytes after the text stay zero, so every record is exactly 40 bytes whatever its text.
    QByteArray record(HallOfFameRecordLength, '\0');
    const int n = int(bytes.size());
    // The length is stored low byte first: a 9-byte text stores 9 and then 0.
    record[0] = char(n & 0xFF);
    record[1] = char((n >> 8) & 0xFF);
    record.replace(2, n, bytes);
    return record;
}

bool writeFile(const QByteArray &bytes, QString *reason)
{
    return files::saveProgramFile(HallOfFameFile, bytes, reason);
}

} // namespace

// Any one condition is enough. BlankHallOfFameEntry has a mark, but its name is a blank and its
// accuracy is three blanks, so a deleted record is free.
bool HallOfFameEntry::isFree() const
{
    // A blank name lists nowhere, so it holds its place for no one.
    return text.isEmpty() || !hasMark || accuracy == QLatin1String("   ") || name.trimmed().isEmpty();
}

// A name made only of blanks is not listed, so records cleared by deleteAll do not appear in the
// view.
bool HallOfFameEntry::isListed() const { return hasMark && !rt::LTrim(name).isEmpty(); }

HallOfFameEntry splitHallOfFameText(const QString &text)
{
    HallOfFameEntry e;
    e.text = text;
    // Only the first "#" splits the text. Without one, only `text` is set, hasMark stays false and
    // the record counts as free.
    const int mark = int(text.indexOf(QLatin1Char('#')));
    if (mark < 0)
        return e;
    e.hasMark = true;
    e.name = text.left(mark);
    // "ANN# 921:05" gives name "ANN", accuracy " 92" and time "1:05", which is the layout
    // hallOfFameText writes.
    e.accuracy = text.mid(mark + 1, 3);
    e.time = text.mid(mark + 4).trimmed();
    return e;
}

QString hallOfFameRecordText(const QByteArray &file, int record)
{
    if (record < 1)
        return {};
    // Records count from 1, so record 5 starts at byte 160.
    const qint64 start = qint64(record - 1) * HallOfFameRecordLength;
    // Both length bytes must lie inside the file before they are read.
    if (start + 2 > file.size())
        return {};
    const int n = quint8(file.at(start)) | (quint8(file.at(start + 1)) << 8);
    // A length over 38, or one that runs past the end of the file, gives an empty text rather than
    // part of a record.
    if (n > HallOfFameRecordLength - 2 || start + 2 + n > file.size())
        return {};
    return files::fromCp1252(file.mid(start + 2, n));
}

bool qualifiesForHallOfFame(const HallOfFameEntry &stored, const QString &accuracyText, const QString &timeText)
{
    if (stored.isFree())
        return true;
    const double newAccuracy = rt::Val(accuracyText);
    const double oldAccuracy = rt::Val(stored.accuracy);
    const MinSec now = readTime(timeText);
    const MinSec before = readTime(stored.time);
    // A lower accuracy or more minutes fails at once. Otherwise the result wins on fewer minutes,
    // or on equal minutes with no more seconds. A stored 92 at 1:10 is replaced by 92 at 1:10,
    // since ties replace, but not by 95 at 1:20.
    if (newAccuracy < oldAccuracy || now.minutes > before.minutes)
        return false;
    return now.minutes < before.minutes || now.seconds <= before.seconds;
}

QString hallOfFameName(const QString &answer)
{
    QString name;
    // Only the first eight characters are taken, and this happens before leading blanks are
    // dropped, so "   ABCDEFGH" keeps "ABCDE". Each "#" left out shortens the name further and
    // cannot break the split at the mark.
    for (const QChar c : rt::LTrim(answer.left(8))) {
        if (c == QLatin1Char('#') || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            continue;
        name += c;
    }
    name = name.toUpper();
    // Trailing blanks are kept in a name that has letters.
    return name.trimmed().isEmpty() ? QString() : name;
}

QString hallOfFameText(const QString &name, const QString &accuracyText, const QString &timeText)
{
    const int accuracy = int(rt::Val(accuracyText));
    // The time follows the accuracy with no blank between them: "ANN", 92 and " 1:05" give "ANN#
    // 921:05". splitHallOfFameText can split this back because the accuracy always takes three
    // characters.
    return name + QLatin1Char('#') + QStringLiteral("%1").arg(accuracy, 3) + rt::LTrim(timeText);
}

QByteArray QuotHallOfFame::readAll() const
{
    // When the read gives no value, the result is an empty array, so every record reads empty and
    // counts as free.
    return files::readProgramFile(HallOfFameFile, MaxFileSize).value_or(QByteArray());
}

HallOfFameEntry QuotHallOfFame::read(int record) const
{
    // The whole file is read again on every call.
    return splitHallOfFameText(hallOfFameRecordText(readAll(), record));
}

bool QuotHallOfFame::write(int record, const QString &text, QString *reason)
{
    if (record < 1 || record > HallOfFameDeleteRecords)
        return false;
    // The other records are kept as they are: a file that cannot be read is not written over.
    QByteArray file;
    const QString path = files::ProgramFolder::resolveForWrite(HallOfFameFile);
    // Any outcome other than Refused goes on with whatever bytes were read.
    if (files::readFileForSave(path, MaxFileSize, &file, reason) == files::ReadOutcome::Refused)
        return false;
    const qint64 start = qint64(record - 1) * HallOfFameRecordLength;
    // A short file is padded with zero bytes up to the end of this record. For example, writing
    // record 5 into an empty file appends 200 bytes, and the zero-length records before it read as
    // empty.
    if (file.size() < start + HallOfFameRecordLength)
        file.append(QByteArray(start + HallOfFameRecordLength - file.size(), '\0'));
    // Exactly 40 bytes are replaced, so the neighbouring records keep their bytes.
    file.replace(start, HallOfFameRecordLength, recordBytes(text));
    return writeFile(file, reason);
}

bool QuotHallOfFame::deleteAll(QString *reason)
{
    QByteArray file;
    const QString path = files::ProgramFolder::resolveForWrite(HallOfFameFile);
    if (files::readFileForSave(path, MaxFileSize, &file, reason) == files::ReadOutcome::Refused)
        return false;
    // That is 168 × 40 = 6720 bytes. Any bytes beyond this are left as they are.
    const qint64 whole = qint64(HallOfFameDeleteRecords) * HallOfFameRecordLength;
    if (file.size() < whole)
        file.append(QByteArray(whole - file.size(), '\0'));
    const QByteArray blank = recordBytes(BlankHallOfFameEntry);
    for (int r = 0; r < HallOfFameDeleteRecords; ++r)
        file.replace(qint64(r) * HallOfFameRecordLength, HallOfFameRecordLength, blank);
    return writeFile(file, reason);
}

QList<QPair<int, HallOfFameEntry>> QuotHallOfFame::listed() const
{
    QList<QPair<int, HallOfFameEntry>> out;
    const QByteArray file = readAll();
    for (int a = 1; a <= ArticleCount; ++a) {
        for (int w = 1; w <= 4; ++w) {
            // Articles form the outer loop and groupings the inner loop, so the list runs article
            // by article. The file is read once for all the records.
            const int record = hallOfFameRecordOf(a, w);
            const HallOfFameEntry e = splitHallOfFameText(hallOfFameRecordText(file, record));
            if (e.isListed())
                out.append({record, e});
        }
    }
    return out;
}

} // namespace articles
