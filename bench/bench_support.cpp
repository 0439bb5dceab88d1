/*
 * Implements the bench helpers on Linux interfaces: clock_gettime and getrusage for time,
 * /proc/self/status for memory, and one event-driven wait behind both window waits.
 */
#include "bench/bench_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <ctime>
#include <sys/resource.h>

namespace bench {

double monoMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    // For example, 2 s and 500000 ns give 2000.5 ms.
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

double cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0
           + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

namespace {
template <typename Done> bool waitUntil(Done done, int deadlineMs)
{
    QElapsedTimer timer;
    timer.start();
    // A slow tick wakes the wait should the window system stay silent; every other wake-up is an
    // event, so the figure is not rounded to a polling step.
    QTimer tick;
    tick.start(50);
    while (!done()) {
        // The done test runs before this check, so a condition already met returns true at once.
        if (timer.elapsed() > deadlineMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}
} // namespace

bool waitMapped(QWidget *window, int deadlineMs)
{
    // windowHandle() is null until the native window exists, so it is tested before isExposed().
    return waitUntil([window] { return window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed(); },
                     deadlineMs);
}

bool waitUnmapped(QWidget *window, int deadlineMs)
{
    return waitUntil([window] { return !window->windowHandle() || !window->windowHandle()->isExposed(); }, deadlineMs);
}

QString copyFolder(const QString &from)
{
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/zelm-bench-XXXXXX"));
    // The folder outlives the QTemporaryDir; the caller must remove it. Only files directly in
    // `from` are copied, not subfolders.
    dir.setAutoRemove(false);
    QDirIterator it(from, QDir::Files);
    while (it.hasNext()) {
        it.next();
        QFile::copy(it.filePath(), dir.filePath(it.fileName()));
    }
    return dir.path();
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    // An even count averages the two middle values: 1, 3, 5, 7 gives 4.
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

} // namespace bench
