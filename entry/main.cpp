// Starts the program: the main window is the start-up object; loading and showing it is the start.
#include "app/memory_release.h"
#include "app/start.h"
#include "entry/launching.h"
#include "frame/open_ahead.h"

#include <QApplication>
#include <QPixmapCache>

int main(int argc, char *argv[])
{
    // The program matches a few short patterns (stored numbers, the folder's file names) a handful
    // of times. Compiled to machine code at their first match, they brought about a quarter of a
    // megabyte of the pattern library's compiler into the program's memory for good; matched as
    // they are written, they take microseconds all the same.
    qputenv("QT_ENABLE_REGEXP_JIT", "0");
    QApplication application(argc, argv);
    // The style keeps the pieces it has drawn (button faces, frames, gradients) in a picture cache
    // of ten megabytes. Every window of the program draws pieces of its own sizes, so the cache
    // filled with those of windows long closed; half a megabyte holds what one window draws.
    QPixmapCache::setCacheLimit(512);
    app::releaseMemoryAfterWindowsClose();
    app::registerLaunchers();
    app::startProgram();
    // Once the main window is drawn, what first opens of windows need is made ready meanwhile.
    frame::prepareFirstOpens(app::openedWindows());
    return application.exec();
}
