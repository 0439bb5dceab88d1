// The platform's doors into Qt's own inner workings, one function for each: Qt names none of them
// among the things it keeps from one version to the next. A Qt that no longer has one fails
// tests/platform/qt_doors_test.
//
// One more reliance has no door, as it is no call: the spent key (key_routing.cpp) drops the release
// of the Alt held for an access key, because the menu bar takes Alt pressed and let go with no key
// between for a wish to hold the keyboard. Should a Qt to come take that release otherwise,
// keyboardInSightAfterAnAccessKey in tests/platform/key_routing_test says so.
#pragma once

#include <functional>

class QAction;
class QCalendarWidget;
class QInputDialog;
class QLabel;
class QMenuBar;
class QToolButton;
class QWidget;

namespace forms {

// Opens a title of the bar by the bar's own handling of the title's access key: its menu drops
// down with the first item selected and the bar takes the keyboard. Returns false, having done
// nothing, where Qt no longer has that handling to call.
bool openMenuTitleByItsKey(QMenuBar *bar, QAction *title);

// Runs `work` with Qt's switch for access keys in texts off: meanwhile "&Open" has none.
void withoutTextAccessKeys(const std::function<void()> &work);

// The month calendar's header button that shows the month's name and drops the months' menu down;
// nullptr where the calendar has none that Qt names so.
QToolButton *calendarMonthButton(const QCalendarWidget *calendar);

// Whether `w` is one of the controls Qt builds a month calendar of (the header and its buttons
// and year box, the table of days), which it names all alike.
bool isCalendarPart(const QWidget *w);

// The label of an input box that shows its prompt; nullptr where the box has no label showing it.
QLabel *inputBoxPrompt(const QInputDialog *box);

} // namespace forms
