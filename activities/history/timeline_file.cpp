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
    while (!reader.atEnd() && out.records.size() < MaxTimelineRecords) {
        bool okYear = false, okEvent = false, okAnswer = false;
        const QString yearField = reader.readField(&okYear);
        // Blank lines between or after the records carry no record.
        if (okYear && yearField.trimmed().isEmpty())
            continue;
        TimelineRecord record;
        record.event = reader.readField(&okEvent);
        record.answer = answerWithLineBreaks(reader.readField(&okAnswer));
        if (!okYear || !okEvent || !okAnswer || !readYear(yearField, &record.year) || record.event.trimmed().isEmpty())
            return {};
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
