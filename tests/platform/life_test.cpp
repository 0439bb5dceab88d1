// The guard a handler takes before it yields: after the yield it tells whether the window is
// still the life the handler started in.
#include "platform/forms/form.h"
#include "platform/forms/life.h"
#include "tests/support/program_fixture.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

class Plain : public forms::Form {
protected:
    void createControls() override
    {
        auto *surface = new QWidget(this);
        new QPushButton(QStringLiteral("OK"), surface);
        setCentralWidget(surface);
    }
};

} // namespace

class LifeTest : public QObject {
    Q_OBJECT
private slots:
    void stillAliveAfter_data();
    void stillAliveAfter();
    void yieldNoticesAnUnloadDuringIt();
};

void LifeTest::stillAliveAfter_data()
{
    QTest::addColumn<std::function<void(Plain &)>>("meanwhile");
    QTest::addColumn<bool>("alive");
    QTest::newRow("nothing") << std::function<void(Plain &)>([](Plain &) {}) << true;
    QTest::newRow("hidden and shown") << std::function<void(Plain &)>([](Plain &f) {
        f.hideForm();
        f.showForm();
    }) << true;
    QTest::newRow("unloaded") << std::function<void(Plain &)>([](Plain &f) { f.unload(); }) << false;
    QTest::newRow("unloaded and loaded again") << std::function<void(Plain &)>([](Plain &f) {
        f.unload();
        f.showForm();
    }) << false;
    QTest::newRow("unloaded, loaded, unloaded") << std::function<void(Plain &)>([](Plain &f) {
        f.unload();
        f.load();
        f.unload();
    }) << false;
}

void LifeTest::stillAliveAfter()
{
    QFETCH(std::function<void(Plain &)>, meanwhile);
    QFETCH(bool, alive);
    ProgramFixture fx;
    Plain f;
    f.showForm();
    const forms::Life life(f);
    QVERIFY(life.stillAlive());
    meanwhile(f);
    QCoreApplication::processEvents();
    QCOMPARE(life.stillAlive(), alive);
    f.unload();
}

void LifeTest::yieldNoticesAnUnloadDuringIt()
{
    ProgramFixture fx;
    Plain f;
    f.showForm();
    QVERIFY(forms::yieldStillAlive(f));
    // The window is closed and opened again by an event the yield handles.
    QTimer::singleShot(0, &f, [&f] {
        f.unload();
        f.showForm();
    });
    QVERIFY(!forms::yieldStillAlive(f));
    // A guard taken before the window was ever loaded never counts as alive.
    Plain never;
    QVERIFY(!forms::Life(never).stillAlive());
    f.unload();
}

QTEST_MAIN(LifeTest)
#include "life_test.moc"
