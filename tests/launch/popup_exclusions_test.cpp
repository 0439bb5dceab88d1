// The controls that windows leave out of their right-click Options pop-up, as the frame lists
// them by name: each names a control its window has. A renamed control would otherwise start to
// carry the menu unnoticed. Every window the list holds is opened from the main window's menus.
#include "app/activity_index.h"
#include "app/launch/launching.h"
#include "app/main_window.h"
#include "frame/popup_exclusions.h"
#include "tests/support/program_fixture.h"

#include <QSet>
#include <QtTest>

class PopupExclusionsTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlLeftOutExists();
};

void PopupExclusionsTest::everyControlLeftOutExists()
{
    ProgramFixture fx;
    // The activities read their data files at load; without them a window closes at once.
    fx.copyAllFromBuild({QStringLiteral("*.Fil"), QStringLiteral("*.FIL")});
    app::registerLaunchers();
    Startfrm &main = Startfrm::instance();
    main.showForm();
    const auto &table = frame::popupExclusionTable();
    QSet<QString> opened;
    for (int index = app::FirstDispatched; index <= app::LastDispatched; ++index) {
        const app::ActivityRow *activity = app::activityRow(index);
        main.menus.action(QString::fromLatin1(activity->menuItem))->trigger();
        forms::Form *window = forms::Runtime::activeForm();
        QVERIFY2(window && window != &main, activity->menuItem);
        opened << window->objectName();
        for (const frame::PopupExclusion &e : table.value(window->objectName())) {
            const QList<QWidget *> named = window->findChildren<QWidget *>(e.control);
            QVERIFY2(named.size() == 1, qPrintable(QStringLiteral("%1 has %2 controls named %3")
                                                       .arg(window->objectName())
                                                       .arg(named.size())
                                                       .arg(e.control)));
        }
        window->unload();
        QVERIFY(main.isVisible());
    }
    for (auto it = table.constBegin(); it != table.constEnd(); ++it)
        QVERIFY2(opened.contains(it.key()), qPrintable(QStringLiteral("no menu item opens %1").arg(it.key())));
}

QTEST_MAIN(PopupExclusionsTest)
#include "popup_exclusions_test.moc"
