// The Articles of Faith hall of fame, "QuotHof.Fil": the best timed result of every article and
// grouping in Two Panels, one 40-byte record each (a 16-bit length and the text), numbered
// (article - 1) x 4 + words per box. A taken record reads NAME#acc m:ss, the accuracy right-aligned
// in three characters.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace articles {

inline const QString HallOfFameFile = QStringLiteral("QuotHof.Fil");
constexpr int HallOfFameRecordLength = 40;
// "Delete All Entries" writes this many records.
constexpr int HallOfFameDeleteRecords = 168;
inline const QString BlankHallOfFameEntry = QStringLiteral(" #       ");

// A record's text split at its first "#".
struct HallOfFameEntry {
    QString text;
    QString name;     // before the "#"
    QString accuracy; // the three characters after it
    QString time;     // what follows the accuracy, blanks trimmed
    bool hasMark = false;

    // Free for the test: empty, no "#", a blank accuracy or a blank name.
    bool isFree() const;
    // Listed by the view: a "#" and a name that is not blank.
    bool isListed() const;
};

HallOfFameEntry splitHallOfFameText(const QString &text);

// Reads the text of record `record` from the bytes of a whole file: a record beyond the end, or
// one whose length does not fit its 38 bytes, reads empty.
QString hallOfFameRecordText(const QByteArray &file, int record);

// Whether a result (accuracy text such as "  92%", time m:ss) takes the place of the stored
// entry: a free record always; otherwise at least as accurate and no slower. Times are read
// by their ":", so ten minutes and more compare as they should.
bool qualifiesForHallOfFame(const HallOfFameEntry &stored, const QString &accuracyText, const QString &timeText);

// The name as stored: the first eight characters typed, leading blanks dropped, upper case, with
// "#" and control characters left out. Empty when nothing remains: such an answer stores nothing.
QString hallOfFameName(const QString &answer);

// NAME#acc time, the accuracy right-aligned in three characters.
QString hallOfFameText(const QString &name, const QString &accuracyText, const QString &timeText);

// The file in the program folder. Every call opens, reads or writes and closes it at once;
// writes save it whole through the one save path, so a failure leaves the old file as it was
// and gives its reason.
class QuotHallOfFame {
public:
    HallOfFameEntry read(int record) const;
    bool write(int record, const QString &text, QString *reason = nullptr);
    // Records 1 to 168 take the blank entry.
    bool deleteAll(QString *reason = nullptr);
    // The listed entries: (record, entry) for articles 1 to 13 and groupings 1 to 4 in order.
    QList<QPair<int, HallOfFameEntry>> listed() const;

private:
    QByteArray readAll() const;
};

} // namespace articles
