// The timeline file of the church-history year quiz: dated events, each with its question text
// and the answer text shown after an exact year or in the review.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace history {

inline const QString TimelineFileName = QStringLiteral("Tln10.Fil");
// The tables of the window hold this many records, the records passed over counting too;
// further records are not read.
constexpr int MaxTimelineRecords = 110;
// The years the year controls can set.
constexpr int FirstYear = 1800;
constexpr int LastYear = 1900;

struct TimelineRecord {
    // Its place in the file, the first record 1; the records passed over keep their numbers.
    qint16 recordNumber = 0;
    qint16 year = 0;
    QString event;
    // Every "*" of the file already replaced by a carriage return.
    QString answer;
};

struct TimelineContents {
    // False when the file is missing or no record of it reads (an empty file, for one).
    bool ok = false;
    // The records that read, in the file's order. A record that does not read is passed over: one
    // whose year is not a whole number from 1800 to 1900, one with an empty event text, or one
    // that its line or the file ends before its answer (the next record is then read from the
    // next line).
    QList<TimelineRecord> records;
};

TimelineContents readTimelineBytes(const QByteArray &bytes);
// Reads the file by bare name from the program folder.
TimelineContents readTimelineFile(const QString &bareName = TimelineFileName);

// The answer text as shown: each "*" becomes a carriage return, one character for one.
QString answerWithLineBreaks(const QString &text);

} // namespace history
