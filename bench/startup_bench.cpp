// Prints how long the program takes from process start to its main menu (the splash's designed
// pause left out) beside a bare QMainWindow started the same way, and the processor time a real
// two-second wait uses.
//
//   build/bench/startup_bench [runs]
#include "app/main_window.h"
#include "app/zelmact.h"
#include "platform/files/program_folder.h"
#include "platform/services/production.h"
#include "platform/services/services.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QStatusBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <sys/resource.h>

namespace {

// The splash's pause is left out of the figure: waits return at once.
class NoWaits : public svc::Waits {
public:
    void waitSeconds(int) override {}
    void pauseMilliseconds(int) override {}
};

int childBare(int argc, char **argv)
{
    QApplication app(argc, argv);
    // A bare window still shows a line of text, as every real window does, so that both sides
    // pay for loading the fonts once.
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Bare"));
    w.statusBar()->showMessage(QStringLiteral("Main Menu"));
    w.resize(800, 600);
    w.show();
    QCoreApplication::processEvents();
    std::puts("ready");
    std::fflush(stdout);
    return 0;
}

int childProgram(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    files::ProgramFolder::setPath(folder.path());
    svc::installProductionServices();
    static NoWaits waits;
    svc::setWaits(&waits);
    QDir::setCurrent(folder.path());
    Startfrm::instance().showForm();
    QCoreApplication::processEvents();
    if (!Startfrm::instance().isMainMenuState())
        return 1;
    std::puts("ready");
    std::fflush(stdout);
    return 0;
}

double medianMs(const char *mode, int runs)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        QElapsedTimer timer;
        timer.start();
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
        if (!child.waitForFinished(30000) || child.exitCode() != 0
            || !child.readAllStandardOutput().contains("ready"))
            return -1;
        times << double(timer.nsecsElapsed()) / 1e6;
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0)
        return childBare(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--program") == 0)
        return childProgram(argc, argv);

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    QCoreApplication app(argc, argv);
    const double bare = medianMs("--bare", runs);
    const double program = medianMs("--program", runs);

    svc::ClockWaits waits;
    QElapsedTimer wall;
    const double cpuBefore = cpuSeconds();
    wall.start();
    waits.waitSeconds(2);
    const double waitWallMs = double(wall.nsecsElapsed()) / 1e6;
    const double waitCpuMs = (cpuSeconds() - cpuBefore) * 1000.0;

    std::printf("%-44s %12s\n", "figure", "value");
    std::printf("%-44s %9.1f ms\n", "bare QMainWindow, start to shown (median)", bare);
    std::printf("%-44s %9.1f ms\n", "program, start to main menu (median)", program);
    std::printf("%-44s %12.2f\n", "ratio (target below 1.5)", bare > 0 ? program / bare : -1.0);
    std::printf("%-44s %9.1f ms\n", "WaitTwoSeconds, wall time", waitWallMs);
    std::printf("%-44s %9.2f ms\n", "WaitTwoSeconds, processor time", waitCpuMs);
    std::printf("%-44s %11.2f%%\n", "processor share of the wait (target below 5%)", 100.0 * waitCpuMs / waitWallMs);
    return bare > 0 && program > 0 ? 0 : 1;
}
