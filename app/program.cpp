/*
 * Builds the toolbars and status bar that every window shares, and ends the run, either at once or
 * through a hook that takes the place of both endings.
 */
#include "app/program.h"
#include "app/activity_index.h"
#include "platform/basic/basic.h"
#include "platform/forms/form.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <cstdlib>

namespace app {

namespace {
std::function<void()> &endHook()
{
    // A function-local static, so the hook exists on first use, whatever order the program's
    // statics are set up in.
    static std::function<void()> hook;
    return hook;
}
} // namespace

QList<controls::ToolButtonRow> topToolbarButtons()
{
    QList<controls::ToolButtonRow> buttons;
    for (const ActivityRow &row : ActivityIndex)
        buttons.append({QStringLiteral("A%1").arg(row.index), QString(), QString::fromLatin1(row.buttonText),
                        QStringLiteral("tb1_%1.png").arg(row.index, 2, 10, QLatin1Char('0'))});
    return buttons;
}

controls::Toolbar *createTopToolbar(QMainWindow *window)
{
    auto *bar = new controls::Toolbar(QStringLiteral("Toolbar1"), window);
    bar->setButtons(topToolbarButtons());
    bar->setFixedHeight(rt::twipsToPixels(420));
    return bar;
}

controls::Toolbar *createRightToolbar(QMainWindow *window)
{
    auto *bar = new controls::Toolbar(QStringLiteral("Toolbar3"), window, controls::Align::Right);
    bar->setButtons({{QStringLiteral("R1"), QString(), QString(), QStringLiteral("tb3_01.png")}});
    return bar;
}

controls::StatusBar *createStatusBar(QMainWindow *window)
{
    auto *bar = new controls::StatusBar(window);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setPanels({{QString(), QString(), true, 3000, true},
                    {RestoreTopText, RestoreTopText, false},
                    {RestoreSideText, RestoreSideText, false}});
    window->setStatusBar(bar);
    return bar;
}

void restoreTopToolbarLayout(controls::Toolbar *bar)
{
    if (!bar)
        return;
    bar->refresh();
    bar->restoreLayout(ToolbarStoreKey, ToolbarStoreSection, ToolbarStoreValue);
}

void showTopToolbar(controls::Toolbar *bar)
{
    if (!bar)
        return;
    restoreTopToolbarLayout(bar);
    bar->show();
    // Lets the shown toolbar paint before the caller goes on.
    forms::doEvents();
}

void endProgram()
{
    if (endHook()) {
        // With a hook in place, the hook runs instead of the exit and the process keeps running.
        endHook()();
        return;
    }
    // Settings are written when they change, so nothing is left to save.
    std::fflush(nullptr);
    // _Exit skips atexit handlers and static destructors, so buffered output is flushed first.
    std::_Exit(0);
}

void programWindowClosed()
{
    if (endHook())
        return;
    // Queued, so the quit comes only once the current handler has returned to the event loop.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void setEndProgramHook(std::function<void()> hook) { endHook() = std::move(hook); }

} // namespace app
