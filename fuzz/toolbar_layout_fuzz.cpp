// Fuzz target for the top toolbar's saved layout in the per-user store: any bytes in the store
// give a layout of the bar's own buttons, each at most once, or the designed layout; a layout
// saved again reads back as it was.
#include "fuzz/fuzz_check.h"
#include "platform/controls/toolbar.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QSet>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

const QString Key = QStringLiteral("ZelmAct72");
const QString Section = QStringLiteral("User1");
const QString Value = QStringLiteral("Toolbar1");

struct World {
    QTemporaryDir home;
    QApplication *app = nullptr;
    QMainWindow *window = nullptr;
    controls::Toolbar *bar = nullptr;
    QString store;

    World()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        static int argc = 1;
        static char name[] = "fuzz_toolbar_layout";
        static char *argv[] = {name, nullptr};
        app = new QApplication(argc, argv);
        window = new QMainWindow;
        bar = new controls::Toolbar(QStringLiteral("Toolbar1"), window);
        QList<controls::ToolButtonRow> rows;
        for (int i = 1; i <= 31; ++i)
            rows.append({QStringLiteral("b%1").arg(i), QString(), QString(), QString()});
        bar->setButtons(rows);
        store = controls::userStorePath(Key);
        QDir().mkpath(QFileInfo(store).path());
    }
};

World &world()
{
    static World *w = new World;
    return *w;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    World &w = world();
    {
        QFile out(w.store);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        out.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    w.bar->resetLayout();
    const bool restored = w.bar->restoreLayout(Key, Section, Value);
    const QList<int> order = w.bar->layoutOrder();
    if (!restored)
        FUZZ_CHECK(w.bar->isDesignedLayout());
    FUZZ_CHECK(QSet<int>(order.begin(), order.end()).size() == order.size());
    for (int index : order)
        FUZZ_CHECK(index >= 1 && index <= 31);

    w.bar->saveLayout(Key, Section, Value);
    w.bar->resetLayout();
    FUZZ_CHECK(w.bar->restoreLayout(Key, Section, Value));
    FUZZ_CHECK(w.bar->layoutOrder() == order);
    return 0;
}
