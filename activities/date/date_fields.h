// The date window's texts: month and weekday names, the year range the fields hold, and dates
// formed from the month, day and year fields.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace dates {

constexpr int MinimumYear = 1753;
constexpr int MaximumYear = 2500;
// The month calendar's range.
inline const QDate FirstCalendarDate{1753, 1, 1};
inline const QDate LastCalendarDate{9999, 12, 31};

// "January" .. "December", as the month list holds them.
const QStringList &monthNames();
// 1 to 12 for a month name (exact match), 0 for anything else.
int monthOfName(const QString &name);

// The field texts of a date: "mmmm", "d", "yyyy" and the weekday "dddd", in English.
QString monthText(const QDate &date);
QString dayText(const QDate &date);
QString yearText(const QDate &date);
QString weekdayText(const QDate &date);

// True for a year box text the lists can form dates with: four digits from 1753 to 2500.
bool isFieldYear(const QString &text);

// The date month / day / year, with the day and the year given as the fields hold them (decimal
// digits, blanks around them allowed). False when they name no day of the calendar's range, as
// 31 April or 29 February 2003.
bool formDate(int month, const QString &day, const QString &year, QDate *out);

// The same month and day in another year; 29 February becomes 28 February in a common year.
QDate withYear(const QDate &date, int year);

} // namespace dates
