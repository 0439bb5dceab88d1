// Starts the program: the main window is the start-up object; loading and showing it is the start.
#include "app/launch/launching.h"
#include "app/start.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    app::registerLaunchers();
    app::startProgram();
    return application.exec();
}
