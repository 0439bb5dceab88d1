#include "platform/controls/month_calendar.h"
#include "platform/forms/qt_doors.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>

namespace controls {

MonthCalendar::MonthCalendar(QWidget *parent) : QCalendarWidget(parent) { keepMonthClearOfArrow(); }

QToolButton *MonthCalendar::monthButton() const
{
    return forms::calendarMonthButton(this);
}

bool MonthCalendar::event(QEvent *event)
{
    const bool done = QCalendarWidget::event(event);
    // A new font or style comes to the header's buttons before it comes here: the month button
    // measures itself in it already.
    const QEvent::Type type = event->type();
    if (type == QEvent::FontChange || type == QEvent::StyleChange || type == QEvent::LocaleChange)
        keepMonthClearOfArrow();
    return done;
}

void MonthCalendar::keepMonthClearOfArrow()
{
    QToolButton *month = monthButton();
    if (!month)
        return;
    // The button's own width for its present name is the name's and its edges': the edges stay,
    // the longest name takes the name's place.
    const QFontMetrics fm(month->font());
    int longest = 0;
    for (int m = 1; m <= 12; ++m)
        longest = qMax(longest, fm.horizontalAdvance(calendar().standaloneMonthName(locale(), m)));
    const int edges = month->sizeHint().width() - fm.horizontalAdvance(month->text());
    QStyleOptionToolButton opt;
    opt.initFrom(month);
    opt.features = QStyleOptionToolButton::HasMenu;
    const int arrow = month->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, month);
    month->setMinimumWidth(edges + longest + 2 * arrow);
}

} // namespace controls
