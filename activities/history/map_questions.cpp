#include "activities/history/map_questions.h"

#include "platform/files/kept_reading.h"
#include "platform/files/list_file.h"
#include "platform/files/plain_number.h"

#include <limits>

namespace history {

namespace {

// An answer number: a whole number, perhaps negative, with blanks around it, that a 16-bit
// integer holds. Whether it names one of the places is the window's question.
bool readAnswerNumber(const QString &field, qint16 *number)
{
    if (!files::isPlainNumber(field, {.blanks = true, .sign = true, .minDigits = 1, .maxDigits = 5}))
        return false;
    const int n = field.trimmed().toInt();
    if (n < std::numeric_limits<qint16>::min() || n > std::numeric_limits<qint16>::max())
        return false;
    *number = qint16(n);
    return true;
}

MapContents readMapFrom(files::ListReader &reader)
{
    MapContents out;
    int recordNumber = 0;
    while (!reader.atEnd() && recordNumber < MaxMapRecords) {
        bool ok[4] = {};
        const QString numberField = reader.readField(&ok[0]);
        // Blank lines carry no record.
        if (ok[0] && numberField.trimmed().isEmpty())
            continue;
        ++recordNumber;
        MapRecord record;
        record.recordNumber = qint16(recordNumber);
        record.question = reader.readField(&ok[1]);
        record.answer = reader.readField(&ok[2]);
        record.extra = reader.readField(&ok[3]);
        // A record that does not read is passed over; the next one is read.
        if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || !readAnswerNumber(numberField, &record.answerNumber)
            || record.question.trimmed().isEmpty())
            continue;
        out.records.append(record);
    }
    out.ok = !out.records.isEmpty();
    return out;
}

} // namespace

MapContents readMapBytes(const QByteArray &bytes)
{
    files::ListReader reader;
    reader.openBytes(bytes);
    return readMapFrom(reader);
}

MapContents readMapFile(const QString &bareName)
{
    static files::KeptReading<MapContents> kept;
    return kept.read(bareName, files::ListReader::MaxFileSize, readMapBytes).value_or(MapContents());
}

QString placeButtonCaption(int index)
{
    static const char *captions[PlaceCount] = {"&1", "&2", "&3", "&4", "&5", "&6", "&7", "&8", "&9", "&A", "&B"};
    return index >= 0 && index < PlaceCount ? QString::fromLatin1(captions[index]) : QString();
}

QString placeLabel(int index)
{
    static const char *labels[PlaceCount] = {"Sharon, Windsor, VT", "Palmyra, NY", "Kirkland, OH", "Nauvoo, IL",
                                             "Carthage, IL", "Independence, MO. Area", "Council Bluffs, Area",
                                             "Route of Mormon Battalion", "Pioneer Trail", "Salt Lake City, UT",
                                             "St. George, UT"};
    return index >= 0 && index < PlaceCount ? QString::fromLatin1(labels[index]) : QString();
}

QString rightPlaceText(int k)
{
    if (k == 9)
        return QStringLiteral("Correct Answer is Letter: A");
    if (k == 10)
        return QStringLiteral("Correct Answer is Letter: B");
    return QStringLiteral("Correct Answer is Number: ") + QString::number(k + 1);
}

QString countText(int n) { return QLatin1Char(' ') + QString::number(n); }

int wholePercent(int correct, int answered)
{
    if (answered <= 0)
        return 0;
    // Whole numbers throughout: 29 of 100 is 29, where a quotient in floating point times 100
    // would fall just short of it and be cut to 28.
    return int(qint64(qMax(0, correct)) * 100 / answered);
}

} // namespace history
