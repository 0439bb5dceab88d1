/*
 * Builds the texts of the arrangement reports: the padded accuracy column, the seconds of an
 * "m:ss" time, a typed name cleaned for storing, and a report's row list, which stops growing once
 * full.
 */
#include "activities/arrange/performance_report.h"

#include "platform/basic/basic.h"

namespace arrange {

QString FormatAccuracyText(int percent)
{
    if (percent < 0)
        percent = 0;
    if (percent >= 99)
        return QStringLiteral("100%");
    if (percent <= 9)
        return QStringLiteral("   ") + QString::number(percent) + QLatin1Char('%');
    return QStringLiteral("  ") + QString::number(percent) + QLatin1Char('%');
}

int timeInSeconds(const QString &time)
{
    const QString t = time.trimmed();
    const int colon = int(t.indexOf(QLatin1Char(':')));
    // A digit must come before the colon and exactly two characters after it. For example, "1:07"
    // has the colon at 1 and a size of 4, and gives 67.
    if (colon < 1 || colon + 3 != t.size())
        return -1;
    for (int i = 0; i < t.size(); ++i)
        if (i != colon && !t.at(i).isDigit())
            return -1;
    // At most six minute digits: no time the timer can reach comes near it, and nothing overflows.
    if (colon > 6)
        return -1;
    const int minutes = t.left(colon).toInt();
    const int seconds = t.mid(colon + 1).toInt();
    if (seconds > 59)
        return -1;
    return minutes * 60 + seconds;
}

QString cleanTypedName(const QString &typed, int maxLength)
{
    QString clean;
    clean.reserve(typed.size());
    for (const QChar c : typed) {
        const char16_t u = c.unicode();
        // Both surrogate halves are dropped, so a character outside the 16-bit range goes out
        // whole.
        if (u < 32 || u == 127 || (u >= 0x80 && u < 0xA0) || c.isSurrogate())
            continue;
        clean.append(u == u'"' ? QChar(u'\'') : c);
    }
    return rt::UCase(rt::LTrim(rt::Left(clean, maxLength)));
}

void PerformanceReport::addRow(const QStringList &cells)
{
    if (made_ < maxRows_) {
        ++made_;
        rows_.append(cells);
        return;
    }
    if (rows_.size() == maxRows_)
        rows_.removeLast();
}

} // namespace arrange
