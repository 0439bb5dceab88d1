#include "activities/history/timeline_file.h"

#include "platform/files/kept_reading.h"
#include "platform/files/list_file.h"
#include "platform/files/plain_number.h"


namespace history {

namespace {

// A year item: digits only, perhaps with blanks around them (the list input leaves none at the
// front), within the years the controls can reach.
bool readYear(const QString &field, qint16 *year)
{
    if (!files::isPlainNumber(field, {.blanks = true, .minDigits = 4, .maxDigits = 4}))
        return false;
    const int y = field.trimmed().toInt();
    if (y < FirstYear || y > LastYear)
        return false;
    *year = qint16(y);
    return true;
}

TimelineContents readTimelineFrom(files::ListReader &reader)
{
    TimelineContents out;
    int recordNumber = 0;
    while (!reader.atEnd() && recordNumber < MaxTimelineRecords) {
        bool okYear = false, okEvent = false, okAnswer = false;
        const QString yearField = reader.readField(&okYear);
        // Blank lines between or after the records carry no record.
        if (okYear && yearField.trimmed().isEmpty())
            continue;
        ++recordNumber;
        TimelineRecord record;
        record.recordNumber = qint16(recordNumber);
        // A record keeps to its line: one whose line ends before its answer is cut short, and
        // the next record starts on the next line.
        if (okYear && !reader.lastFieldEndedLine()) {
            record.event = reader.readField(&okEvent);
            if (okEvent && !reader.lastFieldEndedLine())
                record.answer = answerWithLineBreaks(reader.readField(&okAnswer));
        }
        // A record that does not read is passed over; the next one is read.
        if (!okYear || !okEvent || !okAnswer || !readYear(yearField, &record.year) || record.event.trimmed().isEmpty())
            continue;
        out.records.append(record);
    }
    out.ok = !out.records.isEmpty();
    return out;
}

} // namespace

QString answerWithLineBreaks(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('*'), QLatin1Char('\r'));
    return out;
}

TimelineContents readTimelineBytes(const QByteArray &bytes)
{
    files::ListReader reader;
    reader.openBytes(bytes);
    return readTimelineFrom(reader);
}

TimelineContents readTimelineFile(const QString &bareName)
{
    static files::KeptReading<TimelineContents> kept;
    return kept.read(bareName, files::ListReader::MaxFileSize, readTimelineBytes).value_or(TimelineContents());
}

} // namespace history
