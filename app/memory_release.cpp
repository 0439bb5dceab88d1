/*
 * Has the C library hand back its free heap pages a short while after a top-level window is
 * deleted, through one filter on all of the application's events.
 */
#include "app/memory_release.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <malloc.h>

namespace app {

MemoryRelease::MemoryRelease(std::function<void()> release, QObject *parent)
    : QObject(parent), release_(release ? std::move(release) : [] { ::malloc_trim(0); })
{
    // The timer is single-shot, and each deletion restarts it, so a burst of deletions gives one
    // release, DelayMs after the last of them.
    timer_.setSingleShot(true);
    timer_.setInterval(DelayMs);
    connect(&timer_, &QTimer::timeout, this, [this] { release_(); });
}

bool MemoryRelease::eventFilter(QObject *watched, QEvent *event)
{
    // An unloaded window's controls leave it without a parent, so they are windows of their own.
    if (event->type() == QEvent::DeferredDelete && watched->isWidgetType()) {
        const auto *widget = static_cast<QWidget *>(watched);
        const Qt::WindowType type = widget->windowType();
        if (widget->isWindow() && type != Qt::Popup && type != Qt::ToolTip)
            timer_.start();
    }
    // Returning false lets every event, the deletion included, go on as usual; the filter only
    // watches.
    return false;
}

void releaseMemoryAfterWindowsClose()
{
    static MemoryRelease *watcher = nullptr;
    // A second call, or a call made before the application object exists, does nothing; the
    // application object owns the one watcher.
    if (watcher || !qApp)
        return;
    watcher = new MemoryRelease({}, qApp);
    qApp->installEventFilter(watcher);
}

} // namespace app
