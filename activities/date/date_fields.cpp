/*
 * Turns dates into the window's field texts and back. Month names come from one fixed list and the
 * weekday from the English locale. formDate reads the day and year texts digit by digit, builds a
 * QDate and checks it against the calendar's range. isFieldYear and formDate both go through
 * digitsValue, so both refuse signs, decimal points and exponents that a numeric parse would
 * accept.
 */
#include "activities/date/date_fields.h"

#include <QLocale>

namespace dates {

namespace {
// Weekday names stay English whatever the system's locale is.
QLocale english() { return QLocale(QLocale::English, QLocale::UnitedStates); }

// A whole number written in decimal digits only (blanks around it allowed); -1 otherwise.
int digitsValue(const QString &text, int maxDigits)
{
    const QString t = text.trimmed();
    // Too many digits are refused before the loop, so the value cannot overflow: four digits give
    // at most 9999.
    if (t.isEmpty() || t.size() > maxDigits)
        return -1;
    int value = 0;
    for (QChar c : t) {
        // Only ASCII digits pass, so "-3", "+3" or "3.0" give -1.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}
} // namespace

const QStringList &monthNames()
{
    static const QStringList names = {
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),     QStringLiteral("April"),
        QStringLiteral("May"),     QStringLiteral("June"),     QStringLiteral("July"),      QStringLiteral("August"),
        QStringLiteral("September"), QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    return names;
}

// indexOf gives -1 for a name not in the list, so a lowercase "january" comes out as 0.
int monthOfName(const QString &name) { return int(monthNames().indexOf(name)) + 1; }

// value() gives an empty string for an invalid date, whose month index is -1.
QString monthText(const QDate &date) { return monthNames().value(date.month() - 1); }
QString dayText(const QDate &date) { return QString::number(date.day()); }
// Always four digits: year 800 becomes "0800".
QString yearText(const QDate &date) { return QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')); }
QString weekdayText(const QDate &date) { return english().toString(date, QStringLiteral("dddd")); }

bool isFieldYear(const QString &text)
{
    // The untrimmed length check refuses blanks: " 203" has four characters but trims to three.
    if (text.size() != 4 || text.trimmed().size() != 4)
        return false;
    const int year = digitsValue(text, 4);
    return year >= MinimumYear && year <= MaximumYear;
}

bool formDate(int month, const QString &day, const QString &year, QDate *out)
{
    const int d = digitsValue(day, 2);
    const int y = digitsValue(year, 4);
    // An unreadable day or year (-1) fails here, as does a day or year of 0.
    if (month < 1 || month > 12 || d < 1 || y < 1)
        return false;
    const QDate date(y, month, d);
    // The QDate constructor gives an invalid date for a day the month lacks, such as 31 April.
    if (!date.isValid() || date < FirstCalendarDate || date > LastCalendarDate)
        return false;
    *out = date;
    return true;
}

QDate withYear(const QDate &date, int year)
{
    const QDate first(year, date.month(), 1);
    // 29 February 2004 moved to 2003: first is 1 February 2003, daysInMonth is 28, and min(29, 28)
    // gives the 28th.
    return QDate(year, date.month(), std::min(date.day(), first.daysInMonth()));
}

} // namespace dates
