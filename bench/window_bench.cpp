// What every window costs under a real X server: the time to open it from the main window (from
// the request to its load and activation done and the window mapped) and to return to the main
// menu, beside a bare Qt window with as many widgets, the same size and a menu bar, shown the same
// way; the resident memory after opening every window once beside a bare shell doing the same;
// the processor time of each window left idle; and an endurance run that opens and leaves every
// window many times in turn, sampling the resident memory each cycle.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/window_bench [options]
//     --runs N       program/bare process pairs, alternated (default 3)
//     --repeats R    opens of each window per process after the first (default 3)
//     --idle S       seconds each window is left idle (default 10; 0 leaves the figure out)
//     --endurance C  cycles of the endurance run (default 0: none)
//     --folder DIR   the program folder (default: bin/ beside bench/)
// The program runs in a copy of its folder, so nothing is written into the build. With
// ZELM_BENCH_PHASES set, each open also prints to stderr the time spent in the program's handlers
// and the window-system events its window took.
#include "app/activity_index.h"
#include "app/launch/launching.h"
#include "app/main_window.h"
#include "bench/bench_support.h"
#include "frame/activity_window.h"
#include "platform/files/program_folder.h"
#include "platform/services/production.h"
#include "platform/services/services.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QMenuBar>
#include <QProcess>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

struct Entry {
    const char *item;  // the main window's menu item
    const char *label;
    bool esc;          // Esc leaves the window
};

// One entry per window (and per mode where a mode changes what the window builds).
const Entry entries[] = {
    {"mAA", "Articles of Faith", true},
    {"mABM", "Ordering (book lists, presidents)", false},
    {"mAC", "Crossword", true},
    {"mAG1", "Vintrel 1", false},
    {"mAG2", "Vintrel 2", false},
    {"mAG", "Gospel Tic-Tac-Toe", false},
    {"mAGTTT", "Knowledge Tic-Tac-Toe", false},
    {"mAH", "Hangman", true},
    {"mAW", "Word Scrambler", true},
    {"mCHA", "Church History Activity", true},
    {"mCHR", "Church History Review", true},
    {"mCHM", "Map", true},
    {"mTG", "General Thoughts", true},
    {"mTH", "Humorous Thoughts", true},
    {"mSS", "Scripture quiz", false},
    {"mSDA", "Discussion mode", false},
    {"mTDate", "Date Function", true},
    {"mUF", "Family Names (dialog)", true},
    {"mUP", "New President (dialog)", true},
    {"mUSd", "Sound Information (dialog)", true},
    {"mHZelm", "About (dialog)", true},
};

// The splash's pause is measured on its own: here waits return at once.
class NoWaits : public svc::Waits {
public:
    void waitSeconds(int) override {}
    void pauseMilliseconds(int) override {}
};

// Message boxes answer at once and are noted, so that a window that cannot read its data says
// so in the table instead of waiting for a hand.
class NotingDialogs : public svc::Dialogs {
public:
    QStringList titles;
    int msgBox(const QString &, int style, const QString &title) override
    {
        titles << title;
        return (style & 7) == svc::YesNo || (style & 7) == svc::YesNoCancel ? svc::AnswerNo : svc::AnswerOk;
    }
    bool inputBox(const QString &, const QString &, const QString &, QString *) override { return false; }
    bool chooseColor(const QColor &, QColor *) override { return false; }
    bool chooseFont(const QFont &, QFont *) override { return false; }
    bool chooseFontAndColor(const QFont &, const QColor &, QFont *, QColor *) override { return false; }
    bool pageSetup(QPageLayout *) override { return false; }
};

NotingDialogs &notingDialogs()
{
    static NotingDialogs d;
    return d;
}

void out(const QString &line)
{
    std::puts(line.toUtf8().constData());
    std::fflush(stdout);
}

int widgetCount(QWidget *w) { return int(w->findChildren<QWidget *>().size()) + 1; }

// ---- the program's side ---------------------------------------------------------------------

void startProgram(const QString &folder)
{
    QApplication::setQuitOnLastWindowClosed(false);
    files::ProgramFolder::setPath(folder);
    svc::installProductionServices();
    static NoWaits waits;
    svc::setWaits(&waits);
    svc::setDialogs(&notingDialogs());
    QDir::setCurrent(folder);
    app::registerLaunchers();
    Startfrm::instance().showForm();
    bench::waitMapped(&Startfrm::instance());
}

void leave(forms::Form *w)
{
    if (auto *activity = qobject_cast<frame::ActivityWindow *>(w))
        activity->ExitActivityWindow();
    else
        w->unload();
}

struct Opened {
    double openMs = -1;
    double backMs = -1;
    int widgets = 0;
    QSize size;
    bool modal = false;
    QString error;
};

// Opens one window from the main window's menu as a click on the item does, waits for it to be
// mapped, leaves it by its Exit command, and waits for the main menu to be back on the screen.
// `whileOpen` runs with the window up, outside the timing.
// With ZELM_BENCH_PHASES set, what the window system asks of the windows while one opens.
class WindowEvents : public QObject {
public:
    QMap<QString, int> counts;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && w->isWindow()
            && (e->type() == QEvent::Paint || e->type() == QEvent::Resize || e->type() == QEvent::UpdateRequest
                || e->type() == QEvent::Expose || e->type() == QEvent::LayoutRequest))
            ++counts[QString::fromLatin1(o->metaObject()->className()) + QLatin1Char('/')
                     + QString::number(int(e->type()))];
        return false;
    }
};

Opened openAndLeave(const Entry &e, const std::function<void(forms::Form *)> &whileOpen = {})
{
    WindowEvents events;
    const bool phases = qEnvironmentVariableIsSet("ZELM_BENCH_PHASES");
    if (phases)
        qApp->installEventFilter(&events);
    Startfrm &main = Startfrm::instance();
    Opened r;
    double t0 = 0, back = 0;
    forms::Form *seen = nullptr;
    notingDialogs().titles.clear();
    forms::Runtime::setModalHook([&](forms::Form *f) {
        seen = f;
        r.modal = true;
        if (bench::waitMapped(f))
            r.openMs = bench::monoMs() - t0;
        r.widgets = widgetCount(f);
        r.size = f->size();
        if (whileOpen)
            whileOpen(f);
        back = bench::monoMs();
        f->unload();
    });
    t0 = bench::monoMs();
    main.runMenuItem(QString::fromLatin1(e.item));
    forms::Runtime::setModalHook(nullptr);
    if (qEnvironmentVariableIsSet("ZELM_BENCH_PHASES"))
        std::fprintf(stderr, "phase %s handlers %.1f\n", e.item, bench::monoMs() - t0);
    if (!seen) {
        forms::Form *w = forms::Runtime::activeForm();
        if (!w || w == &main || !w->isLoaded()) {
            r.error = notingDialogs().titles.value(0, QStringLiteral("closed at once"));
            bench::waitMapped(&main);
            return r;
        }
        if (bench::waitMapped(w))
            r.openMs = bench::monoMs() - t0;
        if (phases) {
            qApp->removeEventFilter(&events);
            QStringList list;
            for (auto it = events.counts.cbegin(); it != events.counts.cend(); ++it)
                list << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
            std::fprintf(stderr, "events %s %s\n", e.item, qPrintable(list.join(QLatin1Char(' '))));
        }
        r.widgets = widgetCount(w);
        r.size = w->size();
        if (whileOpen)
            whileOpen(w);
        back = bench::monoMs();
        leave(w);
    }
    if (bench::waitMapped(&main) && main.isMainMenuState())
        r.backMs = bench::monoMs() - back;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return r;
}

int childProgram(const QString &folder, int repeats)
{
    startProgram(folder);
    Startfrm &main = Startfrm::instance();
    out(QStringLiteral("main %1 %2 %3").arg(widgetCount(&main)).arg(main.width()).arg(main.height()));
    out(QStringLiteral("rss_menu %1").arg(bench::residentKb()));
    for (int pass = 0; pass <= repeats; ++pass) {
        for (const Entry &e : entries) {
            const Opened r = openAndLeave(e);
            if (!r.error.isEmpty()) {
                out(QStringLiteral("error %1 %2").arg(QLatin1String(e.item), r.error));
                continue;
            }
            out(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                    .arg(pass == 0 ? QStringLiteral("first") : QStringLiteral("again"), QLatin1String(e.item))
                    .arg(r.openMs, 0, 'f', 2)
                    .arg(r.backMs, 0, 'f', 2)
                    .arg(r.widgets)
                    .arg(r.size.width())
                    .arg(r.size.height())
                    .arg(r.modal ? 1 : 0));
        }
        if (pass == 0)
            out(QStringLiteral("rss_after %1").arg(bench::residentKb()));
    }
    return 0;
}

// Which objects hear timer events, and how often, while a window stands idle.
class TimerCounter : public QObject {
public:
    QMap<QString, int> counts;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Timer) {
            QString name = QString::fromLatin1(o->metaObject()->className());
            if (!o->objectName().isEmpty())
                name += QLatin1Char(':') + o->objectName();
            if (o->parent())
                name += QStringLiteral(" in ") + QString::fromLatin1(o->parent()->metaObject()->className())
                        + (o->parent()->objectName().isEmpty() ? QString() : QLatin1Char(':') + o->parent()->objectName());
            ++counts[name];
        }
        return false;
    }
};

QString idleFigure(int seconds)
{
    TimerCounter counter;
    qApp->installEventFilter(&counter);
    const double cpu0 = bench::cpuMs();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const double cpu = bench::cpuMs() - cpu0;
    qApp->removeEventFilter(&counter);
    QStringList ticks;
    for (auto it = counter.counts.cbegin(); it != counter.counts.cend(); ++it)
        if (it.value() > 1) // the bench's own single shot is one
            ticks << QStringLiteral("%1x %2").arg(it.value()).arg(it.key());
    return QStringLiteral("%1 %2").arg(cpu, 0, 'f', 1).arg(ticks.join(QStringLiteral("; ")).replace(QLatin1Char(' '), QLatin1Char('_')));
}

int childIdle(const QString &folder, int seconds)
{
    startProgram(folder);
    QTest::qWait(300);
    out(QStringLiteral("idle main %1").arg(idleFigure(seconds)));
    for (const Entry &e : entries) {
        QString figure;
        const Opened r = openAndLeave(e, [&](forms::Form *) {
            QTest::qWait(300); // what opening started settles first
            figure = idleFigure(seconds);
        });
        if (r.error.isEmpty())
            out(QStringLiteral("idle %1 %2").arg(QLatin1String(e.item), figure));
    }
    return 0;
}

// ---- endurance ------------------------------------------------------------------------------

// Opens every window in turn and leaves it, by ways that change from cycle to cycle: the menu
// item and Options > Exit; the top toolbar's button and the side toolbar's exit; the menu item
// and Esc (where the window has it).
int childEndurance(const QString &folder, int cycles)
{
    startProgram(folder);
    Startfrm &main = Startfrm::instance();
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        const int way = cycle % 3;
        for (const Entry &e : entries) {
            notingDialogs().titles.clear();
            bool modal = false;
            forms::Runtime::setModalHook([&](forms::Form *f) {
                modal = true;
                bench::waitMapped(f);
                QTest::keyClick(f->focusWidget() ? f->focusWidget() : f, Qt::Key_Escape);
                if (f->isLoaded())
                    f->unload();
            });
            // The top toolbar opens what it has a button for, every third cycle; the menu the rest.
            const app::ActivityRow *button = nullptr;
            for (const app::ActivityRow &row : app::ActivityIndex)
                if (way == 1 && qstrcmp(row.menuItem, e.item) == 0)
                    button = &row;
            if (button && main.Toolbar1 && main.Toolbar1->buttonAction(button->index))
                main.Toolbar1->buttonAction(button->index)->trigger();
            else
                main.runMenuItem(QString::fromLatin1(e.item));
            forms::Runtime::setModalHook(nullptr);
            if (!modal) {
                auto *w = qobject_cast<frame::ActivityWindow *>(forms::Runtime::activeForm());
                if (!w)
                    continue;
                bench::waitMapped(w);
                if (way == 2 && e.esc) {
                    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
                } else if (way == 1) {
                    // The side toolbar's exit: the button whose command is Exit.
                    int exitButton = 0;
                    for (int i = 0; i < w->tableRow().side.size(); ++i) {
                        const frame::SideButton &b = w->tableRow().side.at(i);
                        if (b.command == frame::Command::Exit
                            || (!b.menuItem.isEmpty() && w->standardCommand(b.menuItem) == frame::Command::Exit))
                            exitButton = i + 1;
                    }
                    if (exitButton && w->Toolbar2)
                        w->Toolbar2->buttonAction(exitButton)->trigger();
                } else {
                    for (const frame::CommandItem &c : w->tableRow().commands)
                        if (c.command == frame::Command::Exit && w->menus.action(c.menuItem)) {
                            w->menus.action(c.menuItem)->trigger();
                            break;
                        }
                }
                if (w->isLoaded())
                    w->ExitActivityWindow(); // a way the window does not have
            }
            if (!bench::waitMapped(&main) || !main.isMainMenuState()) {
                out(QStringLiteral("stuck %1 %2").arg(cycle).arg(QLatin1String(e.item)));
                return 1;
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        out(QStringLiteral("cycle %1 %2").arg(cycle).arg(bench::residentKb()));
    }
    return 0;
}

// ---- the bare side --------------------------------------------------------------------------

// A bare window: a menu bar with one menu, and plain labels up to the widget count, placed by
// hand as the program's controls are.
QMainWindow *bareWindow(int widgets, const QSize &size, const QString &title)
{
    auto *w = new QMainWindow;
    w->setWindowTitle(title);
    w->menuBar()->addMenu(QStringLiteral("&Options"))->addAction(QStringLiteral("E&xit"));
    auto *central = new QWidget;
    w->setCentralWidget(central);
    for (int i = widgetCount(w); i < widgets; ++i) {
        auto *label = new QLabel(QStringLiteral("Label %1").arg(i), central);
        label->setGeometry(10 + (i % 12) * 90, 10 + (i / 12 % 30) * 24, 85, 20);
    }
    w->setFixedSize(size);
    return w;
}

int childBare(const QStringList &spec, int repeats)
{
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList head = spec.value(0).split(QLatin1Char(' '));
    QMainWindow *main = bareWindow(head.value(1).toInt(), QSize(head.value(2).toInt(), head.value(3).toInt()),
                                   QStringLiteral("Bare main"));
    main->statusBar()->showMessage(QStringLiteral("Main Menu"));
    main->show();
    bench::waitMapped(main);
    out(QStringLiteral("rss_menu %1").arg(bench::residentKb()));
    for (int pass = 0; pass <= repeats; ++pass) {
        for (const QString &line : spec.mid(1)) {
            const QStringList f = line.split(QLatin1Char(' '));
            const bool modal = f.value(5).toInt() == 1;
            const double t0 = bench::monoMs();
            QMainWindow *w = bareWindow(f.value(2).toInt(), QSize(f.value(3).toInt(), f.value(4).toInt()), f.value(1));
            w->show();
            if (!modal)
                main->hide();
            bench::waitMapped(w);
            const double open = bench::monoMs() - t0;
            const double t1 = bench::monoMs();
            w->hide();
            if (!modal)
                main->show();
            w->deleteLater();
            bench::waitMapped(main);
            const double back = bench::monoMs() - t1;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            out(QStringLiteral("%1 %2 %3 %4").arg(pass == 0 ? QStringLiteral("first") : QStringLiteral("again"), f.value(1))
                    .arg(open, 0, 'f', 2).arg(back, 0, 'f', 2));
        }
        if (pass == 0)
            out(QStringLiteral("rss_after %1").arg(bench::residentKb()));
    }
    delete main;
    return 0;
}

// ---- the parent: runs the two sides alternately and prints the table --------------------------

QStringList runChild(const QStringList &args, int timeoutMs = 600000)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), args);
    if (!child.waitForFinished(timeoutMs)) {
        child.kill();
        child.waitForFinished();
    }
    return QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

struct Figures {
    QList<double> firstOpen, firstBack, open, back;
    int widgets = 0;
    QString error;
};

void collect(const QStringList &lines, QMap<QString, Figures> &table, QList<double> &rssMenu, QList<double> &rssAfter)
{
    for (const QString &line : lines) {
        const QStringList f = line.split(QLatin1Char(' '));
        if (f.value(0) == QLatin1String("rss_menu"))
            rssMenu << f.value(1).toDouble();
        else if (f.value(0) == QLatin1String("rss_after"))
            rssAfter << f.value(1).toDouble();
        else if (f.value(0) == QLatin1String("error"))
            table[f.value(1)].error = f.mid(2).join(QLatin1Char(' '));
        else if (f.value(0) == QLatin1String("first") || f.value(0) == QLatin1String("again")) {
            Figures &fig = table[f.value(1)];
            const bool first = f.value(0) == QLatin1String("first");
            (first ? fig.firstOpen : fig.open) << f.value(2).toDouble();
            (first ? fig.firstBack : fig.back) << f.value(3).toDouble();
            if (f.size() > 4)
                fig.widgets = f.value(4).toInt();
        }
    }
}

int parent(int runs, int repeats, int idleSeconds, int cycles, const QString &programFolder)
{
    const QString folder = bench::copyFolder(programFolder);
    const QString rep = QString::number(repeats);
    QMap<QString, Figures> program, bare;
    QList<double> pMenu, pAfter, bMenu, bAfter;
    QStringList spec;
    for (int run = 0; run < runs; ++run) {
        // The two sides take turns, run by run, so that neither gains from a warmer machine.
        const QStringList p = runChild({QStringLiteral("--program"), folder, rep});
        collect(p, program, pMenu, pAfter);
        if (spec.isEmpty()) {
            for (const QString &line : p) {
                const QStringList f = line.split(QLatin1Char(' '));
                if (f.value(0) == QLatin1String("main"))
                    spec.prepend(line);
                else if (f.value(0) == QLatin1String("first"))
                    spec << QStringLiteral("w %1 %2 %3 %4 %5").arg(f.value(1), f.value(4), f.value(5), f.value(6), f.value(7));
            }
            if (spec.isEmpty() || !spec.first().startsWith(QLatin1String("main"))) {
                std::fprintf(stderr, "the program side gave no figures\n");
                return 1;
            }
        }
        QFile specFile(folder + QStringLiteral("/bench-spec.txt"));
        specFile.open(QIODevice::WriteOnly | QIODevice::Truncate);
        specFile.write(spec.join(QLatin1Char('\n')).toUtf8());
        specFile.close();
        collect(runChild({QStringLiteral("--bare"), specFile.fileName(), rep}), bare, bMenu, bAfter);
    }
    QMap<QString, QString> idle;
    QString idleMain;
    if (idleSeconds > 0) {
        for (const QString &line : runChild({QStringLiteral("--idle"), folder, QString::number(idleSeconds)})) {
            const QStringList f = line.split(QLatin1Char(' '));
            if (f.value(0) == QLatin1String("idle"))
                (f.value(1) == QLatin1String("main") ? idleMain : idle[f.value(1)]) = f.mid(2).join(QLatin1Char(' '));
        }
    }

    std::printf("Opening and leaving each window under X (ms, medians; %d process pairs alternated, %d opens "
                "after the first in each)\n", runs, repeats);
    std::printf("%-34s %5s | %7s %7s %5s | %7s %7s %5s | %7s %7s %5s | %8s\n", "window", "wdgts", "first", "bare", "x",
                "open", "bare", "x", "return", "bare", "x", "idle cpu");
    QList<double> openRatios;
    for (const Entry &e : entries) {
        const QString item = QString::fromLatin1(e.item);
        const Figures &p = program.value(item);
        const Figures &b = bare.value(item);
        const QString idleCpu = idle.value(item).section(QLatin1Char(' '), 0, 0);
        if (!p.error.isEmpty() && p.open.isEmpty() && p.firstOpen.isEmpty()) {
            std::printf("%-34s %s\n", e.label, qPrintable(QStringLiteral("(not opened: ") + p.error + QLatin1Char(')')));
            continue;
        }
        const double fo = bench::median(p.firstOpen), fb = bench::median(b.firstOpen);
        const double o = bench::median(p.open), ob = bench::median(b.open);
        const double r = bench::median(p.back), rb = bench::median(b.back);
        openRatios << o / ob;
        std::printf("%-34s %5d | %7.1f %7.1f %5.2f | %7.1f %7.1f %5.2f | %7.1f %7.1f %5.2f | %8s\n", e.label, p.widgets,
                    fo, fb, fo / fb, o, ob, o / ob, r, rb, r / rb, qPrintable(idleCpu.isEmpty() ? QStringLiteral("-") : idleCpu));
    }
    const double pm = bench::median(pMenu), pa = bench::median(pAfter);
    const double bm = bench::median(bMenu), ba = bench::median(bAfter);
    std::printf("\nResident memory (KiB, medians)          program      bare     x\n");
    std::printf("  at the main menu                   %10.0f %9.0f %5.2f\n", pm, bm, pm / bm);
    std::printf("  after opening every window once    %10.0f %9.0f %5.2f\n", pa, ba, pa / ba);
    if (idleSeconds > 0) {
        std::printf("\nProcessor time left idle %d s: main menu %s ms", idleSeconds,
                    qPrintable(idleMain.section(QLatin1Char(' '), 0, 0)));
        std::printf("; timers that ticked:\n");
        bool any = false;
        for (const Entry &e : entries) {
            const QString ticks = idle.value(QString::fromLatin1(e.item)).section(QLatin1Char(' '), 1);
            if (!ticks.isEmpty()) {
                std::printf("  %-32s %s\n", e.label, qPrintable(QString(ticks).replace(QLatin1Char('_'), QLatin1Char(' '))));
                any = true;
            }
        }
        if (!any)
            std::printf("  none\n");
    }
    if (cycles > 0) {
        QList<QPair<int, long>> samples;
        bool stuck = false;
        for (const QString &line : runChild({QStringLiteral("--endurance"), folder, QString::number(cycles)}, 3600000)) {
            const QStringList f = line.split(QLatin1Char(' '));
            if (f.value(0) == QLatin1String("cycle"))
                samples.append({f.value(1).toInt(), f.value(2).toLong()});
            else if (f.value(0) == QLatin1String("stuck")) {
                std::printf("\nEndurance: stuck at cycle %s in %s\n", qPrintable(f.value(1)), qPrintable(f.value(2)));
                stuck = true;
            }
        }
        std::printf("\nEndurance: %d windows opened and left %lld times in turn%s\n", int(std::size(entries)),
                    qlonglong(samples.size()), stuck || samples.size() < cycles ? " (ended early)" : "");
        QStringList row;
        for (const auto &[cycle, kb] : samples)
            row << QString::number(kb);
        std::printf("  resident KiB per cycle: %s\n", qPrintable(row.join(QLatin1Char(' '))));
        if (samples.size() >= 6) {
            // Growth after warm-up: least-squares slope over the second half of the cycles.
            const qsizetype from = samples.size() / 2;
            double sx = 0, sy = 0, sxx = 0, sxy = 0;
            const double n = double(samples.size() - from);
            for (qsizetype i = from; i < samples.size(); ++i) {
                const double x = samples.at(i).first, y = double(samples.at(i).second);
                sx += x; sy += y; sxx += x * x; sxy += x * y;
            }
            const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
            std::printf("  growth after warm-up (cycles %d to %d): %.1f KiB per cycle\n", samples.at(from).first,
                        samples.last().first, slope);
        }
    }
    QDir(folder).removeRecursively();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--program" || mode == "--bare" || mode == "--idle" || mode == "--endurance") {
        qputenv("QT_QPA_PLATFORM", "xcb");
        QApplication app(argc, argv);
        const QString a2 = QString::fromLocal8Bit(argc > 2 ? argv[2] : "");
        const int n = argc > 3 ? std::atoi(argv[3]) : 0;
        if (mode == "--program")
            return childProgram(a2, n);
        if (mode == "--idle")
            return childIdle(a2, n);
        if (mode == "--endurance")
            return childEndurance(a2, n);
        QFile specFile(a2);
        specFile.open(QIODevice::ReadOnly);
        return childBare(QString::fromUtf8(specFile.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts), n);
    }
    QCoreApplication app(argc, argv);
    int runs = 3, repeats = 3, idle = 10, cycles = 0;
    QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
    for (int i = 1; i + 1 < argc; i += 2) {
        const QByteArray opt(argv[i]);
        if (opt == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
        else if (opt == "--repeats") repeats = std::max(1, std::atoi(argv[i + 1]));
        else if (opt == "--idle") idle = std::max(0, std::atoi(argv[i + 1]));
        else if (opt == "--endurance") cycles = std::max(0, std::atoi(argv[i + 1]));
        else if (opt == "--folder") folder = QString::fromLocal8Bit(argv[i + 1]);
    }
    if (qgetenv("DISPLAY").isEmpty()) {
        std::fprintf(stderr, "window_bench measures under a real X server: run it with xvfb-run\n");
        return 2;
    }
    return parent(runs, repeats, idle, cycles, QDir(folder).absolutePath());
}
