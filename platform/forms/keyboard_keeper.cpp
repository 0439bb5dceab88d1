/*
 * Installed once as an application-wide event filter, the keeper gives the keyboard to a modal
 * window that is not a form as it shows, and hands it back when that window hides, or when the
 * other window that was last activated hides. give activates the window and sets its input focus
 * at once if its QWindow is exposed; otherwise it remembers that QWindow and sets the focus on its
 * first Expose. handBack picks the active modal widget, else the active form.
 */
#include "platform/forms/keyboard_keeper.h"
#include "platform/forms/form.h"
#include "platform/forms/window_manager.h"

#include <QApplication>
#include <QWindow>

namespace forms {

KeyboardKeeper &KeyboardKeeper::instance()
{
    // Built on the first call only; parented to qApp, so the application owns it.
    static KeyboardKeeper *keeper = [] {
        auto *k = new KeyboardKeeper(qApp);
        qApp->installEventFilter(k);
        return k;
    }();
    return *keeper;
}

void KeyboardKeeper::give(QWidget *window)
{
    if (!window || !window->isVisible())
        return;
    window->activateWindow();
    QWindow *handle = window->windowHandle();
    if (handle && handle->isExposed()) {
        setInputFocus(handle);
        waiting_ = nullptr;
    } else {
        // Only one window waits at a time: a later give replaces it, and giving to an exposed
        // window clears it.
        waiting_ = handle; // taken once the window is on the screen
    }
}

bool KeyboardKeeper::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Expose:
        if (watched == waiting_ && waiting_->isExposed()) {
            setInputFocus(waiting_);
            waiting_ = nullptr;
        }
        break;
    case QEvent::Show:
        if (isBox(watched)) {
            tellTitleBarBoxes(static_cast<QWidget *>(watched));
            give(static_cast<QWidget *>(watched));
        }
        break;
    case QEvent::WindowActivate:
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
            lastActive_ = static_cast<QWidget *>(watched);
        break;
    case QEvent::Hide:
        if (isBox(watched) || (watched == lastActive_ && isOtherWindow(watched)))
            handBack(static_cast<QWidget *>(watched));
        break;
    default: break;
    }
    // Never consumes an event; it only watches.
    return false;
}

bool KeyboardKeeper::isOtherWindow(QObject *o)
{
    if (!o->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(o);
    return w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip && !qobject_cast<Form *>(w);
}

bool KeyboardKeeper::isBox(QObject *o)
{
    return isOtherWindow(o) && static_cast<QWidget *>(o)->isModal();
}

void KeyboardKeeper::handBack(QWidget *box)
{
    QWidget *next = QApplication::activeModalWidget();
    if (!next || next == box || qobject_cast<Form *>(next))
        next = Runtime::activeForm();
    if (!next || !next->isVisible())
        return;
    give(next);
}

} // namespace forms
