// Prints how long the program takes from process start to its main menu mapped on the screen
// (the splash's designed pause left out, and given on its own line), beside a bare QMainWindow
// of the same size with a menu bar and a status bar started the same way, and the processor time
// a real two-second wait uses. The two sides take turns run by run; the program runs in a copy of
// its real folder.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/startup_bench [runs] [--folder DIR]
#include "app/launch/launching.h"
#include "app/main_window.h"
#include "bench/bench_support.h"
#include "platform/files/program_folder.h"
#include "platform/services/production.h"
#include "platform/services/services.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QStatusBar>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The splash's pause is left out of the figure: waits return at once.
class NoWaits : public svc::Waits {
public:
    void waitSeconds(int) override {}
    void pauseMilliseconds(int) override {}
};

void ready(QWidget *window)
{
    bench::waitMapped(window, 30000);
    std::printf("ready %.3f %d %d\n", bench::monoMs(), window->width(), window->height());
    std::fflush(stdout);
}

int childBare(int argc, char **argv, int width, int height)
{
    QApplication app(argc, argv);
    // The bare window has what every program window has: a menu bar, a status bar with a line of
    // text (both sides pay for loading the fonts once), the same size.
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Bare"));
    for (const char *title : {"&Options", "&Activities", "&History", "&Thoughts", "&Scriptures", "&Utilities", "&Help"})
        w.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    w.statusBar()->showMessage(QStringLiteral("Main Menu"));
    w.resize(width, height);
    w.show();
    ready(&w);
    return 0;
}

int childProgram(int argc, char **argv, const QString &folder, bool pause)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    files::ProgramFolder::setPath(folder);
    svc::installProductionServices();
    static NoWaits waits;
    if (!pause)
        svc::setWaits(&waits);
    QDir::setCurrent(folder);
    app::registerLaunchers();
    Startfrm::instance().showForm();
    if (!Startfrm::instance().isMainMenuState())
        return 1;
    ready(&Startfrm::instance());
    return 0;
}

// Starts the child and returns the time from its start to its window mapped, and its size.
double timeChild(const QStringList &args, QSize *size = nullptr)
{
    QProcess child;
    const double start = bench::monoMs();
    child.start(QCoreApplication::applicationFilePath(), args);
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return -1;
    const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
    if (f.value(0) != "ready")
        return -1;
    if (size)
        *size = QSize(f.value(2).toInt(), f.value(3).toInt());
    return f.value(1).toDouble() - start;
}

} // namespace

int main(int argc, char **argv)
{
    if (qgetenv("DISPLAY").isEmpty() && qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen"); // no X server: the figures leave out the mapping
    if (argc > 3 && std::strcmp(argv[1], "--bare") == 0)
        return childBare(argc, argv, std::atoi(argv[2]), std::atoi(argv[3]));
    if (argc > 2 && (std::strcmp(argv[1], "--program") == 0 || std::strcmp(argv[1], "--program-pause") == 0))
        return childProgram(argc, argv, QString::fromLocal8Bit(argv[2]), std::strcmp(argv[1], "--program-pause") == 0);

    QCoreApplication app(argc, argv);
    int runs = 7;
    QString source = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--folder") == 0 && i + 1 < argc)
            source = QString::fromLocal8Bit(argv[++i]);
        else
            runs = std::max(1, std::atoi(argv[i]));
    }
    const QString folder = bench::copyFolder(QDir(source).absolutePath());

    // One start of each side first, unmeasured, so that both find the libraries in memory; then
    // the two take turns.
    QSize size(800, 600);
    timeChild({QStringLiteral("--program"), folder}, &size);
    const QStringList bareArgs = {QStringLiteral("--bare"), QString::number(size.width()), QString::number(size.height())};
    timeChild(bareArgs);
    QList<double> bare, program;
    bool failed = false;
    for (int i = 0; i < runs; ++i) {
        const double p = timeChild({QStringLiteral("--program"), folder});
        const double b = timeChild(bareArgs);
        failed = failed || p < 0 || b < 0;
        program << p;
        bare << b;
    }
    const double withPause = timeChild({QStringLiteral("--program-pause"), folder});
    QDir(folder).removeRecursively();

    svc::ClockWaits waits;
    QElapsedTimer wall;
    const double cpuBefore = bench::cpuMs();
    wall.start();
    waits.waitSeconds(2);
    const double waitWallMs = double(wall.nsecsElapsed()) / 1e6;
    const double waitCpuMs = bench::cpuMs() - cpuBefore;

    const double b = bench::median(bare), p = bench::median(program);
    std::printf("%-52s %12s\n", "figure", "value");
    std::printf("%-52s %9.1f ms\n", "bare QMainWindow, start to mapped (median)", b);
    std::printf("%-52s %9.1f ms\n", "program, start to main menu mapped (median)", p);
    std::printf("%-52s %12.2f\n", "ratio (target 1.3 or below)", b > 0 ? p / b : -1.0);
    std::printf("%-52s %9.1f ms\n", "the splash's designed pause (one start, apart)", withPause > 0 ? withPause - p : -1.0);
    std::printf("%-52s %9.1f ms\n", "WaitTwoSeconds, wall time", waitWallMs);
    std::printf("%-52s %9.2f ms\n", "WaitTwoSeconds, processor time", waitCpuMs);
    std::printf("%-52s %11.2f%%\n", "processor share of the wait (target below 5%)", 100.0 * waitCpuMs / waitWallMs);
    std::printf("(%d runs of each side, %dx%d, %s)\n", runs, size.width(), size.height(),
                qgetenv("DISPLAY").isEmpty() ? "offscreen" : "X server");
    return failed ? 1 : 0;
}
