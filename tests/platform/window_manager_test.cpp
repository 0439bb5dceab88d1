// The talk with the window manager: a fixed border keeps its size, a window without a minimise box
// is not left minimised, and a state the window lost on its way to the screen is put back.
#include "tests/platform/form_probes.h"
#include "tests/support/program_fixture.h"

#include <QApplication>
#include <QtTest>

class WindowManagerTest : public QObject {
    Q_OBJECT
private slots:
    void init() { events.clear(); }
    void fixedBorderKeepsItsSize();
    void noMinimiseBoxNoMinimise();
    void stateLostOnTheWayBackIsPutBack();
};

void WindowManagerTest::fixedBorderKeepsItsSize()
{
    // Only the program sizes a window with a fixed border; what the window manager is told
    // (smallest and largest size alike) keeps the user from resizing or maximising it.
    ProgramFixture fx;
    MainProbe &m = MainProbe::instance();
    m.load();
    QVERIFY(m.hasFixedBorder());
    m.moveTwips(1500, 3000, 6000, 4500);
    QCOMPARE(m.minimumSize(), QSize(400, 300));
    QCOMPARE(m.maximumSize(), QSize(400, 300));
    m.showForm();
    static_cast<QWidget &>(m).resize(200, 100); // as a window manager or a layout would
    QCOMPARE(m.size(), QSize(400, 300));
    m.resizeTwips(7500, 6000); // the program's own change holds
    QCOMPARE(m.size(), QSize(500, 400));
    QCOMPARE(m.maximumSize(), QSize(500, 400));
    // Maximised, the window manager sizes it; back to normal, the program's size holds again.
    m.setFormWindowState(forms::WindowState::Maximized);
    QVERIFY(m.maximumSize().width() > 5000);
    m.setFormWindowState(forms::WindowState::Normal);
    m.resizeTwips(6000, 4500);
    QCOMPARE(m.maximumSize(), QSize(400, 300));
    // A window with a sizable border is the user's to size.
    m.setFixedBorder(false);
    static_cast<QWidget &>(m).resize(200, 100);
    QCOMPARE(m.size(), QSize(200, 100));
    // A fixed border with a maximise box: the window manager, which offers to maximise only a
    // window it may size, may make it larger, never smaller than the program's size.
    m.setMaxButton(true);
    m.setFixedBorder(true);
    m.resizeTwips(6000, 4500);
    QCOMPARE(m.minimumSize(), QSize(400, 300));
    QCOMPARE(m.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    static_cast<QWidget &>(m).resize(200, 100);
    QCOMPARE(m.size(), QSize(400, 300));
}

void WindowManagerTest::noMinimiseBoxNoMinimise()
{
    // A window manager may offer a minimise box the window has not asked for; the window comes
    // straight back. A window with the box stays minimised.
    ProgramFixture fx;
    DialogProbe &d = DialogProbe::instance();
    d.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Each on the screen first, as a window is before anyone can minimise it.
    d.showForm();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(!d.isMinimized());
    QVERIFY(d.isVisible());
    ActivityProbe &a = ActivityProbe::instance();
    a.showForm();
    QVERIFY(QTest::qWaitForWindowExposed(&a));
    a.setWindowState(Qt::WindowMinimized);
    QTest::qWait(50);
    QVERIFY(a.isMinimized());
}

void WindowManagerTest::stateLostOnTheWayBackIsPutBack()
{
    // A window hidden and shown again at once may be taken in anew by a window manager that
    // forgets it was maximised, before the window is on the screen again: nobody chose that, and
    // the window is maximised again with no Resize in the state it lost. Once it is on the
    // screen, a change of state is the user's, and Resize tells it.
    using forms::WindowState;
    ProgramFixture fx;
    MainProbe &m = MainProbe::instance();
    m.showForm();
    m.setFormWindowState(WindowState::Maximized);
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    m.hideForm();
    m.showForm();
    m.resizedIn.clear();
    m.setWindowState(Qt::WindowNoState); // the window manager, taking the window in again
    QTRY_COMPARE(m.formWindowState(), WindowState::Maximized);
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    QCoreApplication::processEvents();
    QVERIFY(!m.resizedIn.contains(WindowState::Normal));
    m.setWindowState(Qt::WindowNoState); // the user
    QTRY_VERIFY(!m.resizedIn.isEmpty() && m.resizedIn.last() == WindowState::Normal);
    QCOMPARE(m.formWindowState(), WindowState::Normal);

    // The window may reach the screen after the window manager's change and before the state is
    // put back: the change was still nobody's choice.
    m.setFormWindowState(WindowState::Maximized);
    m.resizedIn.clear();
    struct ChangeBeforeExpose : QObject {
        MainProbe *window;
        bool done = false;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Expose && watched == window->windowHandle()
                && window->windowHandle()->isExposed() && !done) {
                done = true;
                window->setWindowState(Qt::WindowNoState); // the window manager, taking it in again
            }
            return false;
        }
    } wm;
    wm.window = &m;
    qApp->installEventFilter(&wm); // heard before the window's own filter
    m.hideForm();
    m.showForm();
    QTRY_VERIFY(wm.done);
    qApp->removeEventFilter(&wm);
    QTRY_COMPARE(m.formWindowState(), WindowState::Maximized);
    QCoreApplication::processEvents();
    QVERIFY(!m.resizedIn.contains(WindowState::Normal));
}

QTEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
