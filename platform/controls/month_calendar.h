// The month calendar: Qt's, its month's name kept clear of the arrow of the month menu.
#pragma once

#include <QCalendarWidget>

class QToolButton;

namespace controls {

// Qt sizes the header's month button to the month's name alone and draws the arrow of its menu
// within it, in its lower right corner, where a long name ("December") ran under the arrow. Here
// the button is as wide as the longest name needs with the arrow's room at both sides (the name
// is centred), in the button's present font: every name stays clear of the arrow, and the header
// keeps one width from month to month.
class MonthCalendar : public QCalendarWidget {
public:
    explicit MonthCalendar(QWidget *parent = nullptr);
    // The header's month button.
    QToolButton *monthButton() const;

protected:
    bool event(QEvent *event) override;

private:
    void keepMonthClearOfArrow();
};

} // namespace controls
