// The bare side of the window benchmark: a plain Qt Widgets program that links nothing of Zelm
// Activities. Its main window has a menu bar with the same menus and item keys as the program's
// main window, a status bar, and as many widgets as the program's main window, at the same size;
// each item opens a window of the size and widget count the program's window for that entry has
// (a main window with a menu bar, an Options menu whose Exit has the same key, a status bar), or
// for a dialog entry a modal dialog, built anew at every open and destroyed when left. An activity
// window takes the main window's place, as the program's do.
//
//   bare_windows <table>
// The table has a line "main <width> <height> <widgets>" and a line
// "<entry index> <width> <height> <widgets>" for each entry of the main window's menus; the
// window benchmark measures it from the program and writes it.
#include "xdrive/menu_entries.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTextStream>

namespace {

struct Size {
    int width = 640;
    int height = 480;
    int widgets = 1;
};

QMap<QString, Size> readTable(const QString &path)
{
    QMap<QString, Size> table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return table;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList f = in.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.size() >= 4)
            table[f[0]] = {f[1].toInt(), f[2].toInt(), f[3].toInt()};
    }
    return table;
}

// Puts labels and push buttons with short captions on `area`, in rows, until `window` has
// `widgets` widgets in all (itself and its menus, bars and their parts counted).
void fill(QWidget *window, QWidget *area, int widgets, int width)
{
    int made = 0;
    int have = int(window->findChildren<QWidget *>().size()) + 1;
    const int cellWidth = 90, cellHeight = 24, columns = qMax(1, width / cellWidth);
    for (; have < widgets; ++have, ++made) {
        QWidget *w;
        if (made % 2)
            w = new QPushButton(QStringLiteral("Button %1").arg(made), area);
        else
            w = new QLabel(QStringLiteral("Label %1").arg(made), area);
        w->setGeometry((made % columns) * cellWidth, (made / columns) * cellHeight % qMax(cellHeight, 400),
                       cellWidth - 4, cellHeight - 2);
    }
}

QString itemText(const xdrive::Entry &e) { return QStringLiteral("&%1 %2").arg(QLatin1String(e.item), QLatin1String(e.label)); }

QMainWindow *mainWindow = nullptr;

// Shown and given the keyboard, as the program does with each window it shows: a window manager
// would give it anyway, and on a bare X server nothing else would.
void showActive(QWidget *w)
{
    w->show();
    w->activateWindow();
}

void openActivity(const xdrive::Entry &e, const Size &size)
{
    auto *w = new QMainWindow;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(QString::fromLatin1(e.label));
    QMenu *options = w->menuBar()->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("&Start"));
    options->addAction(QStringLiteral("&%1 Exit").arg(QLatin1Char(e.exitKey)), w, &QWidget::close);
    w->menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&Contents"));
    w->statusBar()->showMessage(QString::fromLatin1(e.label));
    auto *area = new QWidget;
    w->setCentralWidget(area);
    if (e.esc)
        new QShortcut(QKeySequence(Qt::Key_Escape), w, w, &QWidget::close);
    fill(w, area, size.widgets, size.width);
    w->resize(size.width, size.height);
    QObject::connect(w, &QObject::destroyed, [] { showActive(mainWindow); });
    mainWindow->hide();
    showActive(w);
}

void openDialog(const xdrive::Entry &e, const Size &size)
{
    QDialog d(mainWindow);
    d.setWindowTitle(QString::fromLatin1(e.label));
    fill(&d, &d, size.widgets, size.width);
    d.resize(size.width, size.height);
    QMetaObject::invokeMethod(&d, [&d] { d.activateWindow(); }, Qt::QueuedConnection);
    d.exec();
    mainWindow->activateWindow();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QMap<QString, Size> table = readTable(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());

    QMainWindow main;
    mainWindow = &main;
    main.setWindowTitle(QStringLiteral("Bare Activities"));
    const QMap<QString, QString> titles = {{QStringLiteral("a"), QStringLiteral("&Activities")},
                                           {QStringLiteral("c"), QStringLiteral("&Church History")},
                                           {QStringLiteral("t"), QStringLiteral("&Thoughts")},
                                           {QStringLiteral("s"), QStringLiteral("&Scriptures")},
                                           {QStringLiteral("u"), QStringLiteral("&Utilities")}};
    QMap<QString, QMenu *> menus;
    for (int i = 0; i < xdrive::entryCount; ++i) {
        const xdrive::Entry &e = xdrive::entries[i];
        const QString menu = QString::fromLatin1(e.menu);
        if (!menus.contains(menu))
            menus[menu] = main.menuBar()->addMenu(titles.value(menu, QStringLiteral("&") + menu));
        const Size size = table.value(QString::number(i));
        menus[menu]->addAction(itemText(e), &main, [&e, size] {
            if (e.exitKey)
                openActivity(e, size);
            else
                openDialog(e, size);
        });
    }
    main.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    main.statusBar()->showMessage(QStringLiteral("Main Menu"));
    auto *area = new QWidget;
    main.setCentralWidget(area);
    const Size size = table.value(QStringLiteral("main"), Size{800, 600, 1});
    fill(&main, area, size.widgets, size.width);
    main.resize(size.width, size.height);
    showActive(&main);
    return app.exec();
}
