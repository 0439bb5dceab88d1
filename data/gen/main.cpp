// zelm_datagen <output folder>: writes every generated sound and picture into the folder.
#include "media.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    // app.arguments() includes the program name, so exactly one folder argument means a size of 2.
    // Exit code 2 marks wrong usage and 1 marks a failure while working.
    if (args.size() != 2) {
        err << "usage: zelm_datagen <output folder>\n";
        return 2;
    }
    const QString dir = args.at(1);
    if (!QDir().mkpath(dir)) {
        err << "cannot create " << dir << "\n";
        return 1;
    }
    QString error;
    using Writer = QStringList (*)(const QString &, QString *);
    // The writers run in this order. The first one that returns an empty list stops the run, and
    // whatever message it put into error is printed.
    for (Writer write : {gen::writeSounds, gen::writePictures, gen::writeToolbarPictures,
                          gen::writeOrderingPictures, gen::writeHistoryPictures,
                          gen::writeMatchingPictures,
                          gen::writeScriptureIcons}) {
        if (write(dir, &error).isEmpty()) {
            err << "zelm_datagen: " << error << "\n";
            return 1;
        }
    }
    return 0;
}
