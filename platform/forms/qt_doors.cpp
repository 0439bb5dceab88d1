#include "platform/forms/qt_doors.h"

#include <QCalendarWidget>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QToolButton>

// Qt's switch for access keys in texts, on by default on this desktop (declared by Qt for its
// documentation only).
void qt_set_sequence_auto_mnemonic(bool on);

namespace forms {

bool openMenuTitleByItsKey(QMenuBar *bar, QAction *title)
{
    const int index = bar->actions().indexOf(title);
    return QMetaObject::invokeMethod(bar, "_q_internalShortcutActivated", Qt::DirectConnection, Q_ARG(int, index));
}

void withoutTextAccessKeys(const std::function<void()> &work)
{
    qt_set_sequence_auto_mnemonic(false);
    work();
    qt_set_sequence_auto_mnemonic(true);
}

QToolButton *calendarMonthButton(const QCalendarWidget *calendar)
{
    return calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
}

bool isCalendarPart(const QWidget *w) { return w->objectName().startsWith(QLatin1String("qt_calendar_")); }

QLabel *inputBoxPrompt(const QInputDialog *box)
{
    for (QLabel *label : box->findChildren<QLabel *>())
        if (label->text() == box->labelText())
            return label;
    return nullptr;
}

} // namespace forms
