/*
 * Sets the application up and shows the main window, with services and the working folder ready
 * first.
 */
#include "app/start.h"

#include "app/main_window.h"
#include "platform/files/program_folder.h"
#include "platform/services/services.h"

#include <QApplication>
#include <QDir>

namespace app {

void startProgram()
{
    QApplication::setApplicationName(QStringLiteral("Zelm Activities"));
    // The run keeps going when its last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    svc::installProductionServices();
    QDir::setCurrent(files::ProgramFolder::path());
    Startfrm::instance().showForm();
}

} // namespace app
