#include "platform/forms/repaint_hold.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QExposeEvent>

namespace forms {

void doEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

RepaintHold::RepaintHold(QWidget *window) : window_(window), handle_(window ? window->windowHandle() : nullptr)
{
    if (window_)
        window_->installEventFilter(this);
    if (handle_)
        handle_->installEventFilter(this);
}

RepaintHold::~RepaintHold() { release(); }

void RepaintHold::release()
{
    if (released_)
        return;
    released_ = true;
    if (window_)
        window_->removeEventFilter(this);
    if (handle_)
        handle_->removeEventFilter(this);
    // Qt asks for a window's repaint once until the repaint is done: the request held back
    // is made again; the window is shown again whole.
    if (window_ && updateHeld_)
        QCoreApplication::postEvent(window_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    if (handle_ && exposeHeld_)
        QCoreApplication::postEvent(handle_, new QExposeEvent(QRect(QPoint(), handle_->size())));
}

bool RepaintHold::eventFilter(QObject *watched, QEvent *event)
{
    // A modal box shown meanwhile: the window is drawn under it.
    if (event->type() == QEvent::WindowBlocked) {
        release();
        return false;
    }
    if (watched == window_ && event->type() == QEvent::UpdateRequest) {
        updateHeld_ = true;
        return true;
    }
    // Only a part to show again waits; the word that the window left the screen does not.
    if (watched == handle_ && event->type() == QEvent::Expose && handle_->isExposed()) {
        exposeHeld_ = true;
        return true;
    }
    return false;
}

void doEventsLeavingRepaint(QWidget *window)
{
    if (!window || !window->isWindow()) {
        doEvents();
        return;
    }
    const RepaintHold hold(window);
    doEvents();
}

} // namespace forms
