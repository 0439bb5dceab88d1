// Gives the memory a closed window freed back to the system.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace app {

// The C library keeps the memory a window's controls and pictures freed for the next allocations
// of the process, and the process stays as large as its largest window has made it. Watching the
// application's events, this hands the free pages back a moment after a window, or the controls
// an unloaded window let go, have been deleted (not a menu, nor a tip): after the deletions that
// follow, once the event loop has the control again. A window opened later takes fresh pages as
// a first open does.
class MemoryRelease : public QObject {
public:
    // `release` gives the pages back; the default asks the C library to.
    explicit MemoryRelease(std::function<void()> release = {}, QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // How long after the last window hidden the release waits.
    static constexpr int DelayMs = 40;

    bool pending() const { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> release_;
};

// One release watcher for the whole program, on the application's events.
void releaseMemoryAfterWindowsClose();

} // namespace app
