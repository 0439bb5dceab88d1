#include "app/program.h"
#include "app/activity_index.h"

#include <QCoreApplication>
#include <cstdlib>

namespace app {

namespace {
std::function<void()> &endHook()
{
    static std::function<void()> hook;
    return hook;
}
} // namespace

QList<controls::ToolButtonSpec> topToolbarButtons()
{
    QList<controls::ToolButtonSpec> buttons;
    for (const ActivityRow &row : ActivityIndex)
        buttons.append({QStringLiteral("A%1").arg(row.index), QString(), QString::fromLatin1(row.buttonText),
                        QStringLiteral("tb1_%1.png").arg(row.index, 2, 10, QLatin1Char('0'))});
    return buttons;
}

void endProgram()
{
    if (endHook()) {
        endHook()();
        return;
    }
    // Settings are written when they change, so nothing is left to save.
    std::fflush(nullptr);
    std::_Exit(0);
}

void programWindowClosed()
{
    if (endHook())
        return;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void setEndProgramHook(std::function<void()> hook) { endHook() = std::move(hook); }

} // namespace app
