// The questions of the map of historical events: the file that holds them, and the messages,
// counts and percentage an answer gives.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace history {

inline const QString MapFileName = QStringLiteral("Map1.Fil");
// The tables of the window hold this many records; further records are not read.
constexpr int MaxMapRecords = 75;
// The eleven places on the map, answer numbers 1 to 11.
constexpr int PlaceCount = 11;

struct MapRecord {
    // Its place in the file, the first record 1; the records passed over keep their numbers.
    qint16 recordNumber = 0;
    // 1 to 11: the place, button index answerNumber - 1. Any other number names no place, and
    // every click on the question is wrong.
    qint16 answerNumber = 0;
    QString question;
    QString answer;
    QString extra;
};

struct MapContents {
    // False when the file is missing or no record of it reads (an empty file, for one).
    bool ok = false;
    // The records that read, in the file's order. A record that does not read is passed over: one
    // the end of the file cuts short, one whose answer number is not a whole number, or one
    // without a question.
    QList<MapRecord> records;
};

MapContents readMapBytes(const QByteArray &bytes);
MapContents readMapFile(const QString &bareName = MapFileName);

// The button captions and place labels, by button index 0 to 10.
QString placeButtonCaption(int index);
QString placeLabel(int index);

namespace mapmsg {
inline const QString Title = QStringLiteral("Map Activity");
inline const QString ClickStart = QStringLiteral("Please Click Start to Begin");
inline const QString ClickNext = QStringLiteral("Please Click Next to Continue");
inline const QString Correct = QStringLiteral("That  Is Correct");
inline const QString Incorrect = QStringLiteral("Sorry  Incorrect");
inline const QString ResultStart = QStringLiteral("Answer Panel");
} // namespace mapmsg

// What the answer panel says after a wrong answer whose right place has button index k.
QString rightPlaceText(int k);
// The count panels: a blank, then the digits.
QString countText(int n);
// The share of right answers, cut to a whole per cent (two of three give 66).
int wholePercent(int correct, int answered);

} // namespace history
