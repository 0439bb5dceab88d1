// The form runtime: instances, the order of a window's events, activation, modal display,
// key preview, geometry in twips, and the picture a window is drawn into.
#include "platform/forms/form.h"
#include "platform/services/help_window.h"
#include "platform/services/production.h"
#include "tests/support/event_counter.h"
#include "tests/support/program_fixture.h"

#include <QApplication>
#include <QBackingStore>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <algorithm>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {
QStringList events;

class Probe : public forms::Form {
public:
    QString tag;
    QPointer<QLineEdit> edit;
    QPointer<QPushButton> ok;
    QPointer<QPushButton> cancel;
    std::function<void()> onActivate, onGotFocus, onUnload;
    std::function<void(int)> onKeyPress;
    int resizes = 0;
    QList<forms::WindowState> resizedIn; // the state at each Resize
    bool refuseUnload = false;
    int windowVariable = 0;
    QList<int> keys;

protected:
    void createControls() override
    {
        events << tag + QStringLiteral(":build");
        auto *central = new QWidget(this);
        edit = new QLineEdit(central);
        ok = new QPushButton(QStringLiteral("OK"), central);
        cancel = new QPushButton(QStringLiteral("Cancel"), central);
        // Side by side: a control that lies wholly under another takes no keys.
        edit->setGeometry(10, 10, 120, 24);
        ok->setGeometry(10, 40, 80, 24);
        cancel->setGeometry(100, 40, 80, 24);
        setCentralWidget(central);
        connect(ok, &QPushButton::clicked, this, [this] { events << tag + QStringLiteral(":ok"); });
        connect(cancel, &QPushButton::clicked, this, [this] { events << tag + QStringLiteral(":cancel"); });
        setDefaultButton(ok);
        setCancelButton(cancel);
    }
    void formLoad() override { events << tag + QStringLiteral(":load"); }
    void formActivate() override
    {
        events << tag + QStringLiteral(":activate");
        if (onActivate)
            onActivate();
    }
    void formGotFocus() override
    {
        events << tag + QStringLiteral(":gotfocus");
        if (onGotFocus)
            onGotFocus();
    }
    void formQueryUnload(bool &cancelIt, forms::UnloadMode mode) override
    {
        events << tag + (mode == forms::UnloadMode::FromControlMenu ? QStringLiteral(":queryunload(user)")
                                                                     : QStringLiteral(":queryunload(code)"));
        cancelIt = refuseUnload;
    }
    void formUnload(bool &) override
    {
        events << tag + QStringLiteral(":unload");
        if (onUnload)
            onUnload();
    }
    void resetWindowVariables() override { windowVariable = 0; }
    void formResize() override
    {
        ++resizes;
        resizedIn << windowStateVB();
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == watchFor)
            ++eventsOfWatched;
        if (event->type() == QEvent::KeyPress && watched->isWidgetType())
            pressesHeard << static_cast<QKeyEvent *>(event)->key();
        return forms::Form::eventFilter(watched, event);
    }

public:
    const QObject *watchFor = nullptr; // compared by address only: it may be half destroyed
    int eventsOfWatched = 0;
    QList<int> pressesHeard; // by the window's own filter, before the runtime's

protected:
    void formKeyPress(int &ascii) override
    {
        keys << ascii;
        if (onKeyPress)
            onKeyPress(ascii);
        if (ascii == 'x')
            ascii = 0; // swallowed
    }
};

class MainProbe : public Probe {
    ZELM_FORM_INSTANCE(MainProbe)
public:
    MainProbe() { tag = QStringLiteral("main"); }
};
class ActivityProbe : public Probe {
    ZELM_FORM_INSTANCE(ActivityProbe)
public:
    ActivityProbe() { tag = QStringLiteral("act"); }
};
// A window with a menu bar whose Options title shares its access key with a button.
class MenuProbe : public Probe {
    ZELM_FORM_INSTANCE(MenuProbe)
public:
    MenuProbe() { tag = QStringLiteral("menu"); }
    QPointer<QMenu> options;
    QPointer<QPushButton> open;

protected:
    void createControls() override
    {
        Probe::createControls();
        options = menuBar()->addMenu(QStringLiteral("&Options"));
        options->addAction(QStringLiteral("&Start"));
        open = new QPushButton(QStringLiteral("&Open"), centralWidget());
        open->setGeometry(190, 40, 80, 24);
        connect(open, &QPushButton::clicked, this, [this] { events << tag + QStringLiteral(":open"); });
    }
};
class LargeProbe : public Probe {
    ZELM_FORM_INSTANCE(LargeProbe)
public:
    LargeProbe() { tag = QStringLiteral("large"); }
};

// Hears each exposure of one window after the window itself has, before Qt draws anything for
// it, and tells whether the picture the window is drawn into was then ready: made at the
// window's size, every page of it in memory.
class PictureWatch : public QObject {
public:
    explicit PictureWatch(QWidget *window) : window_(window) {}
    QList<bool> readyAtExposure;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && watched == window_->windowHandle())
            readyAtExposure << ready();
        return false;
    }

private:
    bool ready() const
    {
        QBackingStore *store = window_->backingStore();
        if (!store || store->size() != window_->size())
            return false;
        const QPaintDevice *device = store->paintDevice();
        if (!device || device->devType() != QInternal::Image)
            return false;
        const auto *picture = static_cast<const QImage *>(device);
        const auto page = quintptr(sysconf(_SC_PAGESIZE));
        const quintptr first = (quintptr(picture->constBits()) + page - 1) & ~(page - 1);
        const quintptr end = (quintptr(picture->constBits()) + quintptr(picture->sizeInBytes())) & ~(page - 1);
        std::vector<unsigned char> held((end - first) / page);
        if (held.empty() || mincore(reinterpret_cast<void *>(first), end - first, held.data()) != 0)
            return false;
        return std::all_of(held.begin(), held.end(), [](unsigned char c) { return (c & 1) != 0; });
    }

    QWidget *window_;
};

class DialogProbe : public Probe {
    ZELM_FORM_INSTANCE(DialogProbe)
public:
    DialogProbe() { tag = QStringLiteral("dlg"); }
};

// A window with a column of buttons in a panel of their own, a panel that can be shown over that
// column, and a button that can be shown over one of them: "&Next" and "Wo&rd" in the column,
// "Perf&Rp" beside it with the same key as "Wo&rd". Next is the default button.
class CoverProbe : public Probe {
    ZELM_FORM_INSTANCE(CoverProbe)
public:
    CoverProbe() { tag = QStringLiteral("cover"); }
    QPointer<QFrame> column, panel;
    QPointer<QPushButton> next, word, report, viewErrors;
    QPointer<QGroupBox> players;
    QPointer<QRadioButton> playerOptions[2];

protected:
    void createControls() override
    {
        Probe::createControls();
        QWidget *central = centralWidget();
        column = new QFrame(central);
        column->setGeometry(10, 80, 200, 80);
        next = new QPushButton(QStringLiteral("&Next"), column);
        next->setGeometry(10, 10, 80, 24);
        word = new QPushButton(QStringLiteral("Wo&rd"), column);
        word->setGeometry(10, 44, 80, 24);
        viewErrors = new QPushButton(QStringLiteral("&View Errors"), column);
        viewErrors->setGeometry(5, 40, 190, 32);
        viewErrors->hide();
        report = new QPushButton(QStringLiteral("Perf&Rp"), central);
        report->setGeometry(220, 80, 80, 24);
        players = new QGroupBox(QStringLiteral("&Players"), column);
        players->setGeometry(100, 5, 95, 70);
        for (int i = 0; i < 2; ++i) {
            auto *option = new QRadioButton(QString::number(i + 1), players);
            option->setGeometry(5, 20 + 22 * i, 80, 20);
            playerOptions[i] = option;
        }
        playerOptions[1]->setChecked(true);
        panel = new QFrame(central);
        panel->setAutoFillBackground(true);
        panel->setGeometry(0, 70, 215, 100);
        panel->hide();
        for (QPushButton *b : {next.data(), word.data(), report.data(), viewErrors.data()})
            connect(b, &QPushButton::clicked, this, [this, b] { events << tag + QLatin1Char(':') + b->text(); });
        setDefaultButton(next);
        resize(QSize(320, 200));
    }
};
} // namespace

class FormRuntimeTest : public QObject {
    Q_OBJECT
private slots:
    void init() { events.clear(); }
    void oneInstancePerClass();
    void loadShowUnloadOrder();
    void captionLoadsFirst();
    void handOverActivatesMainOnceAfterUnload();
    void modalDialogReactivatesOpener();
    void modalClosedDuringItsOwnFocus();
    void queryUnloadCanRefuse();
    void titleBarCloseUnloads();
    void keyPreviewAndDefaultButtons();
    void twipsGeometry();
    void fixedBorderKeepsItsSize();
    void noMinimiseBoxNoMinimise();
    void closedByItsOwnButton();
    void controlsOnTheirWayOutReachNoFilter();
    void activityGoneBeforeMainActivates();
    void gotFocusSkippedWhenActivateOpensAnother();
    void oneResizePerWindowState();
    void stateLostOnTheWayBackIsPutBack();
    void openerActiveAgainAfterModal();
    void oneKeyOneHandlingAcrossNestedKeys();
    void enterPressesTheFocusedButton();
    void coveredControlsTakeNoKeys_data();
    void coveredControlsTakeNoKeys();
    void frameAccessKeyFocusesItsChoice();
    void menuKeysWinAndBelongToTheMenu();
    void keyboardInSightAfterAnAccessKey_data();
    void keyboardInSightAfterAnAccessKey();
    void menuBarShowsWhereTheKeyboardIs();
    void titleThatCannotOpenLeavesItsKey_data();
    void titleThatCannotOpenLeavesItsKey();
    void keyboardBackAfterABox_data();
    void keyboardBackAfterABox();
    void keyboardBackToTheBoxUnderneath();
    void keyboardBackAfterTheHelpWindow();
    void yieldLeavesOneWindowsRepaintForLater();
    void pictureReadyBeforeFirstDrawing();
};

void FormRuntimeTest::oneInstancePerClass()
{
    ProgramFixture fx;
    MainProbe &a = MainProbe::instance();
    QCOMPARE(&MainProbe::instance(), &a);
    QVERIFY(!a.isLoaded());
    forms::Runtime::destroyAllForms();
    QVERIFY(!MainProbe::exists());
    QVERIFY(&MainProbe::instance() != nullptr);
}

void FormRuntimeTest::loadShowUnloadOrder()
{
    ProgramFixture fx;
    MainProbe &m = MainProbe::instance();
    m.showForm();
    QCOMPARE(events, (QStringList{"main:build", "main:load", "main:activate", "main:gotfocus"}));
    QVERIFY(m.edit);
    m.windowVariable = 7;
    QPointer<QLineEdit> oldEdit = m.edit;
    events.clear();
    QVERIFY(m.unload());
    QCOMPARE(events, (QStringList{"main:queryunload(code)", "main:unload"}));
    QVERIFY(!m.isLoaded());
    QVERIFY(!m.isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(oldEdit.isNull()); // controls destroyed, object kept
    QCOMPARE(m.windowVariable, 0);
    events.clear();
    m.showForm();
    QCOMPARE(events, (QStringList{"main:build", "main:load", "main:activate", "main:gotfocus"}));
    // Showing the window that is already active raises nothing.
    events.clear();
    m.showForm();
    QVERIFY(events.isEmpty());
}

void FormRuntimeTest::captionLoadsFirst()
{
    ProgramFixture fx;
    ActivityProbe &a = ActivityProbe::instance();
    a.setCaption(QStringLiteral("Books of the New Testament"));
    QCOMPARE(events, (QStringList{"act:build", "act:load"}));
    QVERIFY(!a.isVisible());
    QCOMPARE(a.caption(), QStringLiteral("Books of the New Testament"));
}

void FormRuntimeTest::handOverActivatesMainOnceAfterUnload()
{
    ProgramFixture fx;
    MainProbe &m = MainProbe::instance();
    ActivityProbe &a = ActivityProbe::instance();
    m.showForm();
    // The activity hides the main window when it gets the focus, and shows it as it unloads.
    a.onGotFocus = [&m] { m.hideForm(); };
    a.onUnload = [&m] { m.showForm(); };
    events.clear();
    a.showForm();
    QCOMPARE(events, (QStringList{"act:build", "act:load", "act:activate", "act:gotfocus"}));
    QVERIFY(!m.isVisible());
    QCOMPARE(forms::Runtime::activeForm(), static_cast<forms::Form *>(&a));
    events.clear();
    a.unload();
    QCOMPARE(events, (QStringList{"act:queryunload(code)", "act:unload", "main:activate", "main:gotfocus"}));
    QCOMPARE(forms::Runtime::activeForm(), static_cast<forms::Form *>(&m));
}

void FormRuntimeTest::modalDialogReactivatesOpener()
{
    ProgramFixture fx;
    MainProbe &m = MainProbe::instance();
    DialogProbe &d = DialogProbe::instance();
    m.showForm();
    int hooks = 0;
    forms::Runtime::setModalHook([&](forms::Form *f) {
        ++hooks;
        QCOMPARE(f, static_cast<forms::Form *>(&d));
        QVERIFY(d.isModalShown());
        events << QStringLiteral("user closes");
        // Closed from within the nested loop, as a user would.
        QTimer::singleShot(0, &d, [&d] { d.unload(); });
    });
    events.clear();
    d.showModal();
    events << QStringLiteral("returned");
    QCOMPARE(hooks, 1);
    QCOMPARE(events, (QStringList{"dlg:build", "dlg:load", "dlg:activate", "dlg:gotfocus", "user closes",
                                  "dlg:queryunload(code)", "dlg:unload", "main:activate", "main:gotfocus", "returned"}));
    forms::Runtime::setModalHook(nullptr);
}

void FormRuntimeTest::modalClosedDuringItsOwnFocus()
{
    ProgramFixture fx;
    DialogProbe &d = DialogProbe::instance();
    d.onGotFocus = [&d] { d.unload(); };
    int hooks = 0;
    forms::Runtime::setModalHook([&](forms::Form *) { ++hooks; });
    d.showModal(); // returns without waiting: the dialog closed itself before the loop began
    QCOMPARE(hooks, 0);
    QVERIFY(!d.isLoaded());
    forms::Runtime::setModalHook(nullptr);
}

void FormRuntimeTest::queryUnloadCanRefuse()
{
    ProgramFixture fx;
    MainProbe &m = MainProbe::instance();
    m.showForm();
    m.refuseUnload = true;
    QVERIFY(!m.unload());
    QVERIFY(m.isLoaded());
    QVERIFY(m.isVisible());
    QVERIFY(!events.contains(QStringLiteral("main:unload")));
}

void FormRuntimeTest::titleBarCloseUnloads()
{
    ProgramFixture fx;
    MainProbe &m = MainProbe::instance();
    m.showForm();
    events.clear();
    m.close();
    QCOMPARE(events, (QStringList{"main:queryunload(user)", "main:unload"}));
    QVERIFY(!m.isLoaded());
}

void FormRuntimeTest::keyPreviewAndDefaultButtons()
{
    ProgramFixture fx;
    MainProbe &m = MainProbe::instance();
    m.setKeyPreview(true);
    m.showForm();
    QTest::keyClick(m.edit, Qt::Key_A);
    QTest::keyClick(m.edit, Qt::Key_X);
    QCOMPARE(m.keys, (QList<int>{'a', 'x'}));
    // A key the focused button does not use travels to its parents: the window hears it once.
    m.keys.clear();
    m.ok->setFocus();
    QTest::keyClick(m.ok, Qt::Key_Q);
    QCOMPARE(m.keys, QList<int>{'q'});
    // Later keys are new keys, even when the window itself is the first to get them.
    m.keys.clear();
    QTest::keyClick(m.ok, Qt::Key_B);
    QTest::keyClick(&m, Qt::Key_C);
    QTest::keyClick(&m, Qt::Key_D);
    QCOMPARE(m.keys, (QList<int>{'b', 'c', 'd'}));
    QCOMPARE(m.edit->text(), QStringLiteral("a")); // 'x' swallowed by the window
    events.clear();
    QTest::keyClick(m.edit, Qt::Key_Return);
    QTest::keyClick(m.edit, Qt::Key_Escape);
    QCOMPARE(events, (QStringList{"main:ok", "main:cancel"}));
    m.cancel->setEnabled(false);
    events.clear();
    QTest::keyClick(m.edit, Qt::Key_Escape);
    QVERIFY(events.isEmpty());
}

void FormRuntimeTest::twipsGeometry()
{
    ProgramFixture fx;
    MainProbe &m = MainProbe::instance();
    m.load();
    m.moveTwips(1500, 3000, 6000, 4500);
    QCOMPARE(m.pos(), QPoint(100, 200));
    QCOMPARE(m.size(), QSize(400, 300));
    QCOMPARE(m.twipsLeft(), 1500.0);
    QCOMPARE(m.twipsTop(), 3000.0);
    QCOMPARE(m.twipsWidth(), 6000.0);
    QCOMPARE(m.twipsHeight(), 4500.0);
}

void FormRuntimeTest::fixedBorderKeepsItsSize()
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
    m.setWindowStateVB(forms::WindowState::Maximized);
    QVERIFY(m.maximumSize().width() > 5000);
    m.setWindowStateVB(forms::WindowState::Normal);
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

void FormRuntimeTest::noMinimiseBoxNoMinimise()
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

void FormRuntimeTest::closedByItsOwnButton()
{
    // A button whose click unloads its own window, and the window loaded again at once, as a
    // jump from one activity to another does: nothing is deleted while it is still in use.
    ProgramFixture fx;
    MainProbe &m = MainProbe::instance();
    m.showForm();
    QPointer<QPushButton> first = m.ok;
    QObject::connect(m.ok, &QPushButton::clicked, &m, [&m] {
        m.unload();
        m.showForm();
    });
    QTest::mouseClick(m.ok, Qt::LeftButton);
    QVERIFY(m.isLoaded());
    QVERIFY(m.ok && m.ok != first);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
}



void FormRuntimeTest::controlsOnTheirWayOutReachNoFilter()
{
    // A control being taken apart still sends events; none may reach the window's filter, which
    // would look at a half-destroyed control as its own class.
    ProgramFixture fx;
    ActivityProbe &a = ActivityProbe::instance();
    a.showForm();
    QPointer<QPushButton> gone = a.ok;
    gone->installEventFilter(&a);
    a.watchFor = gone.data();
    a.unload();
    // The window hid its controls while they were whole; from here on they are taken apart.
    a.eventsOfWatched = 0;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(gone.isNull());
    QCOMPARE(a.eventsOfWatched, 0);
    a.watchFor = nullptr;
}

void FormRuntimeTest::activityGoneBeforeMainActivates()
{
    ProgramFixture fx;
    MainProbe &m = MainProbe::instance();
    ActivityProbe &a = ActivityProbe::instance();
    m.showForm();
    a.onGotFocus = [&m] { m.hideForm(); };
    a.onUnload = [&m] { m.showForm(); };
    a.showForm();
    // The main window's Activate sees the activity already unloaded, its window hidden.
    QStringList seen;
    m.onActivate = [&] { seen << (a.isLoaded() || a.isVisible() ? QStringLiteral("activity still there") : QStringLiteral("activity gone")); };
    QVERIFY(a.unload());
    QCOMPARE(seen, QStringList{QStringLiteral("activity gone")});
}

void FormRuntimeTest::gotFocusSkippedWhenActivateOpensAnother()
{
    ProgramFixture fx;
    MainProbe &m = MainProbe::instance();
    ActivityProbe &a = ActivityProbe::instance();
    // The main window's Activate opens an activity (a request left for it): the main window
    // hears no GotFocus, the activity is the active one.
    m.onActivate = [&a] { a.showForm(); };
    m.showForm();
    QCOMPARE(events, (QStringList{"main:build", "main:load", "main:activate", "act:build", "act:load", "act:activate",
                                  "act:gotfocus"}));
    QCOMPARE(forms::Runtime::activeForm(), static_cast<forms::Form *>(&a));
}

void FormRuntimeTest::oneResizePerWindowState()
{
    ProgramFixture fx;
    MainProbe &m = MainProbe::instance();
    m.showForm();
    m.resizeTwips(6000, 4500);
    QCoreApplication::processEvents();
    for (forms::WindowState state : {forms::WindowState::Maximized, forms::WindowState::Normal, forms::WindowState::Minimized,
                                     forms::WindowState::Normal}) {
        m.resizes = 0;
        m.setWindowStateVB(state);
        QCoreApplication::processEvents();
        QVERIFY2(m.resizes == 1, qPrintable(QStringLiteral("state %1: %2 resizes").arg(int(state)).arg(m.resizes)));
        QCOMPARE(m.windowStateVB(), state);
    }
}

void FormRuntimeTest::stateLostOnTheWayBackIsPutBack()
{
    // A window hidden and shown again at once may be taken in anew by a window manager that
    // forgets it was maximised, before the window is on the screen again: nobody chose that, and
    // the window is maximised again with no Resize in the state it lost. Once it is on the
    // screen, a change of state is the user's, and Resize tells it.
    using forms::WindowState;
    ProgramFixture fx;
    MainProbe &m = MainProbe::instance();
    m.showForm();
    m.setWindowStateVB(WindowState::Maximized);
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    m.hideForm();
    m.showForm();
    m.resizedIn.clear();
    m.setWindowState(Qt::WindowNoState); // the window manager, taking the window in again
    QTRY_COMPARE(m.windowStateVB(), WindowState::Maximized);
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    QCoreApplication::processEvents();
    QVERIFY(!m.resizedIn.contains(WindowState::Normal));
    m.setWindowState(Qt::WindowNoState); // the user
    QTRY_VERIFY(!m.resizedIn.isEmpty() && m.resizedIn.last() == WindowState::Normal);
    QCOMPARE(m.windowStateVB(), WindowState::Normal);

    // The window may reach the screen after the window manager's change and before the state is
    // put back: the change was still nobody's choice.
    m.setWindowStateVB(WindowState::Maximized);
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
    QTRY_COMPARE(m.windowStateVB(), WindowState::Maximized);
    QCoreApplication::processEvents();
    QVERIFY(!m.resizedIn.contains(WindowState::Normal));
}

void FormRuntimeTest::openerActiveAgainAfterModal()
{
    ProgramFixture fx;
    MainProbe &m = MainProbe::instance();
    ActivityProbe &a = ActivityProbe::instance();
    DialogProbe &d = DialogProbe::instance();
    // The activity was shown last, but the main window is the active one when it opens a dialog:
    // once the dialog closes, the main window is active again, not the window shown last.
    m.showForm();
    a.showForm();
    forms::Runtime::activate(&m);
    forms::Runtime::setModalHook([&d](forms::Form *) { QTimer::singleShot(0, &d, [&d] { d.unload(); }); });
    events.clear();
    d.showModal();
    forms::Runtime::setModalHook(nullptr);
    QCOMPARE(forms::Runtime::activeForm(), static_cast<forms::Form *>(&m));
    QCOMPARE(events.last(), QStringLiteral("main:gotfocus"));
}

void FormRuntimeTest::oneKeyOneHandlingAcrossNestedKeys()
{
    ProgramFixture fx;
    MainProbe &m = MainProbe::instance();
    m.setKeyPreview(true);
    m.showForm();
    // The handler answers a key with a box the user closes by a key of its own (Enter, Esc):
    // the first key, unused by the button, travels on to the button's parents and is still
    // heard once.
    QWidget box;
    box.show();
    m.onKeyPress = [&box](int ascii) {
        if (ascii == 'q') {
            QTest::keyClick(&box, Qt::Key_Return);
            QTest::keyClick(&box, Qt::Key_Escape);
        }
    };
    m.ok->setFocus();
    QTest::keyClick(m.ok, Qt::Key_Q);
    QCOMPARE(m.keys, QList<int>{'q'});
    // The next key is a new one.
    QTest::keyClick(m.ok, Qt::Key_Q);
    QCOMPARE(m.keys, (QList<int>{'q', 'q'}));
}

void FormRuntimeTest::enterPressesTheFocusedButton()
{
    ProgramFixture fx;
    MainProbe &m = MainProbe::instance();
    m.showForm();
    events.clear();
    // The focused command button is pressed, the default button only from another control.
    m.cancel->setFocus();
    QTest::keyClick(m.cancel, Qt::Key_Return);
    m.ok->setFocus();
    QTest::keyClick(m.ok, Qt::Key_Enter);
    m.edit->setFocus();
    QTest::keyClick(m.edit, Qt::Key_Return);
    QCOMPARE(events, (QStringList{"main:cancel", "main:ok", "main:ok"}));
    // A disabled button is not pressed, focused or default.
    events.clear();
    m.cancel->setEnabled(false);
    QTest::keyClick(m.cancel, Qt::Key_Return);
    m.ok->setEnabled(false);
    QTest::keyClick(m.edit, Qt::Key_Return);
    QVERIFY(events.isEmpty());
}

void FormRuntimeTest::coveredControlsTakeNoKeys_data()
{
    QTest::addColumn<QString>("over");
    // What Alt+N, Alt+R and then Enter (at the text box) press. An access key two controls that
    // take keys share presses neither: the focus goes to the first of them.
    QTest::addColumn<QStringList>("pressed");
    QTest::addColumn<QString>("focusAfterAltR");
    const QStringList nextTwice{"cover:&Next", "cover:&Next"};
    const QStringList nextReportNext{"cover:&Next", "cover:Perf&Rp", "cover:&Next"};
    QTest::newRow("nothing over them") << "" << nextTwice << "Wo&rd";
    QTest::newRow("a panel over their panel") << "panel" << QStringList{"cover:Perf&Rp"} << "";
    QTest::newRow("a panel over part of theirs") << "part" << nextTwice << "Wo&rd";
    QTest::newRow("a panel over their captions, not their edges") << "captions" << QStringList{"cover:Perf&Rp"} << "";
    QTest::newRow("a drawing over their panel") << "drawing" << nextTwice << "Wo&rd";
    QTest::newRow("a button over one of them") << "button" << nextReportNext << "";
    QTest::newRow("one of them hidden") << "hidden" << nextReportNext << "";
}

void FormRuntimeTest::coveredControlsTakeNoKeys()
{
    // A control that a shown panel wholly covers, or that is hidden, takes no access key and is
    // not pressed by Enter; the controls that share its key with it take it as if it were not there.
    QFETCH(QString, over);
    QFETCH(QStringList, pressed);
    QFETCH(QString, focusAfterAltR);
    ProgramFixture fx;
    CoverProbe &m = CoverProbe::instance();
    m.setKeyPreview(true);
    m.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    if (over == QLatin1String("panel") || over == QLatin1String("drawing")) {
        m.panel->show();
        m.panel->setAttribute(Qt::WA_TransparentForMouseEvents, over == QLatin1String("drawing"));
    } else if (over == QLatin1String("part")) {
        m.panel->setGeometry(0, 70, 60, 100);
        m.panel->show();
    } else if (over == QLatin1String("captions")) {
        m.panel->setGeometry(35, 85, 150, 70);
        m.panel->show();
    } else if (over == QLatin1String("button")) {
        m.viewErrors->show();
    } else if (over == QLatin1String("hidden")) {
        m.word->hide();
    }
    m.edit->setFocus();
    events.clear();
    auto press = [&](Qt::Key key, Qt::KeyboardModifiers mods) {
        QTest::keyClick(QApplication::focusWidget(), key, mods);
        QTest::qWait(250); // an access key presses its button a moment later
    };
    press(Qt::Key_N, Qt::AltModifier);
    press(Qt::Key_R, Qt::AltModifier);
    auto *focus = qobject_cast<QPushButton *>(QApplication::focusWidget());
    QCOMPARE(focus ? focus->text() : QString(), focusAfterAltR);
    // An access key, taken or passed over, is heard by none of the window's key handlers.
    QVERIFY(!m.pressesHeard.contains(Qt::Key_N) && !m.pressesHeard.contains(Qt::Key_R));
    QVERIFY(!m.keys.contains('n') && !m.keys.contains('r'));
    m.edit->setFocus();
    press(Qt::Key_Return, Qt::NoModifier);
    QCOMPARE(events, pressed);
    // Esc does not press a cancel button whose caption a shown panel covers.
    events.clear();
    const QRect panelWas = m.panel->geometry();
    const bool panelShown = m.panel->isVisible();
    const bool drawing = m.panel->testAttribute(Qt::WA_TransparentForMouseEvents);
    m.panel->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m.panel->setGeometry(m.cancel->geometry().adjusted(8, 4, -8, -4));
    m.panel->show();
    m.edit->setFocus();
    press(Qt::Key_Escape, Qt::NoModifier);
    QVERIFY2(events.isEmpty(), "Esc pressed a covered cancel button");
    m.panel->setGeometry(panelWas);
    m.panel->setVisible(panelShown);
    m.panel->setAttribute(Qt::WA_TransparentForMouseEvents, drawing);
    // Once nothing lies over them, the column's buttons take their keys again.
    m.panel->hide();
    m.viewErrors->hide();
    m.word->show();
    events.clear();
    press(Qt::Key_N, Qt::AltModifier);
    QCOMPARE(events, QStringList{"cover:&Next"});
    m.unload();
}

void FormRuntimeTest::frameAccessKeyFocusesItsChoice()
{
    // A frame's access key gives the focus to its chosen option; covered, the frame takes none.
    ProgramFixture fx;
    CoverProbe &m = CoverProbe::instance();
    m.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    m.edit->setFocus();
    QTest::keyClick(m.edit, Qt::Key_P, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m.playerOptions[1].data()));
    m.edit->setFocus();
    m.panel->show();
    QTest::keyClick(m.edit, Qt::Key_P, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m.edit.data()));
    m.unload();
}

void FormRuntimeTest::menuKeysWinAndBelongToTheMenu()
{
    ProgramFixture fx;
    MenuProbe &m = MenuProbe::instance();
    m.setKeyPreview(true);
    m.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    m.edit->setFocus();
    events.clear();
    // Alt+O is the Options title's and the Open button's: the menu wins, the button is neither
    // pressed nor given the focus, and the window's key preview hears nothing of it.
    QTest::keyClick(m.edit, Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget *>(m.options.data()));
    QVERIFY(events.isEmpty());
    QVERIFY(m.focusWidget() != m.open.data());
    QVERIFY(m.keys.isEmpty());
    // A key the open menu has no use for is the menu's all the same, not the window's.
    QTest::keyClick(m.options, Qt::Key_Q);
    QTest::keyClick(m.options, Qt::Key_Return);
    QVERIFY(m.keys.isEmpty());
    QVERIFY2(!events.contains(QStringLiteral("menu:ok")), "Enter in the menu presses no button of the window");
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // Closed, the window hears its keys again.
    m.edit->setFocus();
    QTest::keyClick(m.edit, Qt::Key_Q);
    QCOMPARE(m.keys, QList<int>{'q'});
    // A button's own access key still presses it when no menu title has its letter.
    m.open->setText(QStringLiteral("O&pen"));
    QTest::keyClick(m.edit, Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(events, QStringList{"menu:open"}); // an access key presses the button as a click does, a moment later
    m.unload();
}

namespace {
// Alt and a key as a quick hand types them: Alt is let go before the key.
void altKeyLettingAltGoFirst(Qt::Key key)
{
    QTest::keyPress(QApplication::focusWidget(), key, Qt::AltModifier);
    for (const Qt::Key up : {Qt::Key_Alt, key}) {
        QWidget *receiver = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QKeyEvent release(QEvent::KeyRelease, up, up == Qt::Key_Alt ? Qt::AltModifier : Qt::NoModifier);
        QSpontaneKeyEvent::setSpontaneous(&release);
        QApplication::sendEvent(receiver, &release);
    }
}
} // namespace

void FormRuntimeTest::keyboardInSightAfterAnAccessKey_data()
{
    // What the Open button's command does to itself, and how the keys are let go.
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("altFirst");
    for (const bool altFirst : {false, true}) {
        const char *order = altFirst ? ", Alt let go first" : ", the key let go first";
        QTest::newRow(qPrintable(QStringLiteral("nothing") + order)) << "" << altFirst;
        QTest::newRow(qPrintable(QStringLiteral("disables itself") + order)) << "disable" << altFirst;
        QTest::newRow(qPrintable(QStringLiteral("hides itself") + order)) << "hide" << altFirst;
        QTest::newRow(qPrintable(QStringLiteral("hides itself under a box") + order)) << "box" << altFirst;
    }
}

void FormRuntimeTest::keyboardInSightAfterAnAccessKey()
{
    // After a button pressed by its access key, Esc presses the cancel button, whatever the
    // command did to the button and whichever key the hand let go first: the menu bar does not
    // take Alt's release for Alt pressed alone, and the keyboard stays on a control the user sees.
    QFETCH(QString, command);
    QFETCH(bool, altFirst);
    ProgramFixture fx;
    MenuProbe &m = MenuProbe::instance();
    m.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    m.open->setText(QStringLiteral("O&pen"));
    connect(m.open, &QPushButton::clicked, &m, [&m, command] {
        if (command == QLatin1String("disable"))
            m.open->setEnabled(false);
        else if (command == QLatin1String("hide"))
            m.open->hide();
        else if (command == QLatin1String("box")) {
            // The box has the keyboard while the button goes: Qt moves the keyboard on from a
            // control it hides only in the active window.
            QDialog box(&m);
            box.setModal(true);
            QTimer::singleShot(50, &box, [&m, &box] {
                m.open->hide();
                box.accept();
            });
            box.exec();
        }
    });
    m.open->setFocus();
    events.clear();
    if (altFirst)
        altKeyLettingAltGoFirst(Qt::Key_P);
    else
        QTest::keyClick(m.open, Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(events, QStringList{"menu:open"});
    QVERIFY2(!m.menuBar()->hasFocus(), "the menu bar took the keyboard");
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(!focus || focus == &m || (focus->isVisible() && focus->isEnabled()));
    QTest::keyClick(focus ? focus : &m, Qt::Key_Escape);
    QCOMPARE(events, (QStringList{"menu:open", "menu:cancel"}));
    m.unload();
}

void FormRuntimeTest::menuBarShowsWhereTheKeyboardIs()
{
    // Alt+O, Esc: the menu closes, and its title stays lit, and is shown lit, with the keyboard in
    // the menu bar; the next Esc puts it out and gives the keyboard back to the control that had
    // it; only the third reaches the window.
    ProgramFixture fx;
    MenuProbe &m = MenuProbe::instance();
    m.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    m.edit->setFocus();
    events.clear();
    QMenuBar *bar = m.menuBar();
    const QRect title = bar->actionGeometry(m.options->menuAction());
    const QImage unlit = bar->grab(title).toImage();
    QTest::keyClick(m.edit, Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(bar->hasFocus());
    QCOMPARE(bar->activeAction(), m.options->menuAction());
    QVERIFY2(bar->grab(title).toImage() != unlit, "the title the keyboard is on is not shown lit");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m.edit.data()));
    QVERIFY(!bar->activeAction());
    QCOMPARE(bar->grab(title).toImage(), unlit);
    QVERIFY(events.isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(events, QStringList{"menu:cancel"});
    m.unload();
}

void FormRuntimeTest::titleThatCannotOpenLeavesItsKey_data()
{
    QTest::addColumn<bool>("disabled"); // else hidden
    QTest::newRow("disabled title") << true;
    QTest::newRow("hidden title") << false;
}

void FormRuntimeTest::titleThatCannotOpenLeavesItsKey()
{
    // A menu title that cannot open claims no access key: Alt+O presses the Open button, each
    // time, and the menu bar neither opens a menu nor takes the keyboard.
    QFETCH(bool, disabled);
    ProgramFixture fx;
    MenuProbe &m = MenuProbe::instance();
    m.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    if (disabled)
        m.options->menuAction()->setEnabled(false);
    else
        m.options->menuAction()->setVisible(false);
    QCoreApplication::processEvents(); // the menu bar lays out its titles anew
    m.edit->setFocus();
    events.clear();
    for (int press = 1; press <= 2; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(events.size(), press);
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY2(!m.menuBar()->hasFocus(), "the menu bar took the keyboard");
        QVERIFY(m.menuBar()->isEnabled());
    }
    QCOMPARE(events, (QStringList{"menu:open", "menu:open"}));
    m.unload();
}

namespace {
// Answers the next box that comes up (a modal window that is not a form) by a key at the control
// that has its keyboard, and records whether the box was the active window then.
void answerNextBox(int key, bool *wasActive, int tries = 0)
{
    QTimer::singleShot(tries ? 10 : 0, qApp, [=] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box || qobject_cast<forms::Form *>(box) || !box->isVisible()) {
            if (tries < 500)
                answerNextBox(key, wasActive, tries + 1);
            return;
        }
        *wasActive = QTest::qWaitForWindowActive(box, 1000);
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key(key));
    });
}
} // namespace

void FormRuntimeTest::keyboardBackAfterABox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("overModalForm");
    for (const bool overModal : {false, true}) {
        const QString over = overModal ? QStringLiteral(" over a modal form") : QString();
        QTest::newRow(qPrintable(QStringLiteral("message box") + over)) << QStringLiteral("message") << overModal;
        QTest::newRow(qPrintable(QStringLiteral("input box") + over)) << QStringLiteral("input") << overModal;
    }
}

void FormRuntimeTest::keyboardBackAfterABox()
{
    // A box takes the keyboard while it shows; once it closes, the form that was active has it
    // again, at the control that had it. A modal form, closed, hands it back the same way.
    QFETCH(QString, box);
    QFETCH(bool, overModalForm);
    ProgramFixture fx;
    svc::QtDialogs desktop;
    MainProbe &m = MainProbe::instance();
    DialogProbe &d = DialogProbe::instance();
    m.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    m.cancel->setFocus();
    forms::Form *under = overModalForm ? static_cast<forms::Form *>(&d) : &m;
    QPointer<QWidget> underFocus;
    bool boxActive = false;
    bool handedBack = false;
    QWidget *focusAfter = nullptr;
    auto askAndWatch = [&] {
        // The form under the box has its own control focused (the modal form is loaded by now).
        underFocus = overModalForm ? static_cast<QWidget *>(d.ok.data()) : m.cancel.data();
        underFocus->setFocus();
        answerNextBox(Qt::Key_Escape, &boxActive);
        if (box == QLatin1String("message"))
            desktop.msgBox(QStringLiteral("Done."), svc::OkOnly, QStringLiteral("Box"));
        else
            desktop.inputBox(QStringLiteral("Name?"), QStringLiteral("Box"), QString(), nullptr);
        handedBack = QTest::qWaitFor([&] { return QApplication::activeWindow() == under; }, 1000);
        focusAfter = QApplication::focusWidget();
    };
    if (overModalForm) {
        forms::Runtime::setModalHook([&](forms::Form *) {
            QTimer::singleShot(0, &d, [&] {
                askAndWatch();
                d.unload();
            });
        });
        d.showModal();
        forms::Runtime::setModalHook(nullptr);
    } else {
        askAndWatch();
    }
    QVERIFY2(boxActive, "the box had the keyboard");
    QVERIFY2(handedBack, "the form under the box has the keyboard again");
    QCOMPARE(focusAfter, underFocus.data());
    if (overModalForm) {
        // The modal form closed: the main window has the keyboard again, at its own control.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&m));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m.cancel.data()));
    }
}

void FormRuntimeTest::keyboardBackToTheBoxUnderneath()
{
    // A box opened from a box (a colour chosen in the font box) hands the keyboard back to the box
    // under it, not to the form that both of them block.
    ProgramFixture fx;
    svc::QtDialogs desktop;
    MainProbe &m = MainProbe::instance();
    m.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    QPointer<QWidget> lower;
    bool upperActive = false;
    bool lowerActiveAgain = false;
    QTimer::singleShot(0, qApp, [&] {
        lower = QApplication::activeModalWidget();
        QVERIFY(lower);
        answerNextBox(Qt::Key_Escape, &upperActive);
        desktop.msgBox(QStringLiteral("Done."), svc::OkOnly, QStringLiteral("Upper box"));
        lowerActiveAgain = QTest::qWaitFor([&] { return QApplication::activeWindow() == lower; }, 1000);
        QTest::keyClick(lower->focusWidget() ? lower->focusWidget() : lower.data(), Qt::Key_Escape);
    });
    desktop.inputBox(QStringLiteral("Name?"), QStringLiteral("Lower box"), QString(), nullptr);
    QVERIFY2(upperActive, "the upper box had the keyboard");
    QVERIFY2(lowerActiveAgain, "the box under it has the keyboard again");
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&m));
}

void FormRuntimeTest::keyboardBackAfterTheHelpWindow()
{
    // The help window takes the keyboard when it opens; closed by Esc, it hands it back to the form
    // that opened it, at the control that had it, without raising the form's Activate again.
    ProgramFixture fx;
    MainProbe &m = MainProbe::instance();
    m.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    m.cancel->setFocus();
    svc::WindowHelp help;
    help.show(QStringLiteral("ZelmAct.hlp"), 4001);
    QVERIFY(QTest::qWaitForWindowActive(help.window()));
    events.clear();
    QTest::keyClick(help.window(), Qt::Key_Escape);
    QVERIFY(!help.window()->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&m));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m.cancel.data()));
    QVERIFY(!events.contains(QStringLiteral("main:activate")));
}

void FormRuntimeTest::yieldLeavesOneWindowsRepaintForLater()
{
    ProgramFixture fx;
    MainProbe &m = MainProbe::instance();
    ActivityProbe &a = ActivityProbe::instance();
    m.showForm();
    a.showForm();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    QVERIFY(QTest::qWaitForWindowExposed(&a));
    forms::doEvents();
    EventCounter mainPaints(QEvent::Paint), otherPaints(QEvent::Paint);
    m.centralWidget()->installEventFilter(&mainPaints);
    a.centralWidget()->installEventFilter(&otherPaints);

    // The held window is not drawn by the yield; another window is. Nor by a second such yield,
    // while the repaint still waits; the next plain pass draws it, once.
    m.centralWidget()->update();
    a.centralWidget()->update();
    forms::doEventsLeavingRepaint(&m);
    QCOMPARE(mainPaints.count, 0);
    QCOMPARE(otherPaints.count, 1);
    forms::doEventsLeavingRepaint(&m);
    QCOMPARE(mainPaints.count, 0);
    forms::doEvents();
    QCOMPARE(mainPaints.count, 1);

    // The same when the window system says to show the window again meanwhile.
    m.centralWidget()->update();
    QCoreApplication::postEvent(m.windowHandle(), new QExposeEvent(QRect(QPoint(), m.size())));
    forms::doEventsLeavingRepaint(&m);
    QCOMPARE(mainPaints.count, 1);
    forms::doEvents();
    QCOMPARE(mainPaints.count, 2);

    // A window hidden while its repaint waits is drawn whole when it shows again.
    m.centralWidget()->update();
    forms::doEventsLeavingRepaint(&m);
    m.hideForm();
    forms::doEvents();
    QCOMPARE(mainPaints.count, 2);
    m.showForm();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    QTRY_VERIFY(mainPaints.count >= 3);

    // Held across yields, the repaint is drawn once the hold ends; a modal box shown meanwhile
    // ends it at once: the window is drawn under the box.
    for (const bool box : {false, true}) {
        const int before = mainPaints.count;
        {
            const forms::RepaintHold hold(&m);
            m.centralWidget()->update();
            forms::doEvents();
            forms::doEvents();
            QCOMPARE(mainPaints.count, before);
            if (box) {
                QDialog modal(&a);
                modal.setModal(true);
                modal.show();
                QTRY_VERIFY(mainPaints.count > before);
                modal.hide();
            }
        }
        QTRY_VERIFY2(mainPaints.count >= before + 1, box ? "with a box" : "without a box");
    }
}

// A window's first drawing finds its picture made and in memory, and draws all of it, at each
// showing after a load (the unload gives the native window and its picture back); a window shown
// again without an unload keeps the picture it has.
void FormRuntimeTest::pictureReadyBeforeFirstDrawing()
{
    ProgramFixture fx;
    LargeProbe &w = LargeProbe::instance();
    PictureWatch watch(&w);
    // Before the window's own: the watch hears each event after the window has.
    qApp->installEventFilter(&watch);
    for (int load = 0; load < 2; ++load) {
        w.load();
        w.resize(1100, 800);
        EventCounter paints(QEvent::Paint);
        w.centralWidget()->installEventFilter(&paints);
        w.showForm();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY(paints.count > 0);
        QVERIFY(!watch.readyAtExposure.isEmpty());
        QVERIFY(std::all_of(watch.readyAtExposure.begin(), watch.readyAtExposure.end(), [](bool r) { return r; }));
        const auto *drawn = static_cast<const QImage *>(w.backingStore()->paintDevice());
        QCOMPARE(drawn->size(), w.size());
        // Drawn whole: all of it as the window draws itself afresh, but for the text box, whose
        // caret blinks in one and not the other.
        QImage picture = drawn->convertToFormat(QImage::Format_RGB32);
        QImage afresh = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect box(w.edit->mapTo(&w, QPoint()), w.edit->size());
        for (QImage *image : {&picture, &afresh}) {
            QPainter blank(image);
            blank.fillRect(box, Qt::black);
        }
        QCOMPARE(picture, afresh);

        w.hideForm();
        w.showForm();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(std::all_of(watch.readyAtExposure.begin(), watch.readyAtExposure.end(), [](bool r) { return r; }));
        watch.readyAtExposure.clear();
        w.unload();
        // The native window goes once the unload's event is over.
        QTRY_VERIFY(!w.testAttribute(Qt::WA_WState_Created));
    }
    qApp->removeEventFilter(&watch);
}

QTEST_MAIN(FormRuntimeTest)
#include "form_runtime_test.moc"
