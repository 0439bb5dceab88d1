// What the arrangement activities' performance reports and halls of fame share: the accuracy
// column, the rows of a report, the reading of a time text, and the cleaning of a name typed for
// a file.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace arrange {

// The accuracy column of a report: up to 9 three blanks, the digit and "%"; 10 to 98 two blanks,
// the digits and "%"; 99 and above "100%". Below 0 counts as 0.
QString FormatAccuracyText(int percent);

// A time shown as minutes, ":" and two-digit seconds ("1:07", "12:05") in seconds; -1 when the
// text holds no such time. Any number of minute digits is read, so long times rank correctly.
int timeInSeconds(const QString &time);

// A name typed for a file of names: control characters are dropped and double quotes become
// single ones (a quote would end the field when the file is read back), then the first
// `maxLength` characters are kept, leading blanks removed and the whole put in capitals. An
// empty result means no name was given.
QString cleanTypedName(const QString &typed, int maxLength);

// The rows of a performance report, one text per column, kept in the order they were made for
// as long as the window is open. It holds `maxRows` rows at most: a round made once the report is
// full is not kept, and the last row is emptied with it, so that a full report ends one row short
// from then on.
class PerformanceReport {
public:
    explicit PerformanceReport(int maxRows) : maxRows_(maxRows) {}

    void clear()
    {
        rows_.clear();
        made_ = 0;
    }
    void addRow(const QStringList &cells);
    int rowCount() const { return int(rows_.size()); }
    // Row n, numbered from 1; an empty list outside 1..rowCount().
    QStringList row(int n) const { return n >= 1 && n <= rowCount() ? rows_.at(n - 1) : QStringList(); }

private:
    int maxRows_;
    QList<QStringList> rows_;
    int made_ = 0; // rows made, never counted past the most the report holds
};

} // namespace arrange
