// Starts the program: the main window is the start-up object; loading and showing it is the start.
#include "app/memory_release.h"
#include "app/start.h"
#include "entry/launching.h"
#include "frame/open_ahead.h"

#include <QApplication>
#include <QPixmapCache>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The style keeps the pieces it has drawn (button faces, frames, gradients) in a picture cache.
    // Every window of the program draws pieces of its own sizes, so Qt's default cache filled with
    // those of windows long closed; this one holds what one window draws.
    QPixmapCache::setCacheLimit(512);
    app::releaseMemoryAfterWindowsClose();
    app::registerLaunchers();
    app::startProgram();
    // Once the main window is drawn, what first opens of windows need is made ready meanwhile.
    frame::prepareFirstOpens(app::openedWindows());
    return application.exec();
}
