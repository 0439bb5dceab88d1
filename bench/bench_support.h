// Small helpers the benches share: a monotonic clock every process reads alike, the resident
// memory and processor time of this process, waiting for a window to be mapped, and a copy of
// the program folder so that nothing is written into the build.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace bench {

// Milliseconds on the system's monotonic clock: the same in every process of the machine.
double monoMs();
// Resident memory of this process in KiB.
long residentKb();
// Processor time (user and system) of this process in milliseconds.
double cpuMs();
// Handles events until the window is mapped and its first picture drawn (exposed), or the
// deadline passes. Returns false on the deadline.
bool waitMapped(QWidget *window, int deadlineMs = 5000);
// Handles events until the window is gone from the screen, or the deadline passes.
bool waitUnmapped(QWidget *window, int deadlineMs = 5000);
// Copies every file of `from` into a fresh folder under the system's temporary folder; returns it.
QString copyFolder(const QString &from);
double median(QList<double> values);

} // namespace bench
