// The form runtime: instances, the order of a window's events, activation, modal display,
// geometry in twips, a window left undrawn for a pass, and the picture a window is drawn into.
#include "tests/platform/form_probes.h"
#include "tests/support/event_counter.h"
#include "tests/support/program_fixture.h"
#include "tests/support/window_system.h"

#include <QApplication>
#include <QBackingStore>
#include <QDialog>
#include <QtTest>

#include <algorithm>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {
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

} // namespace

class FormLifeTest : public QObject {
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
    void twipsGeometry();
    void closedByItsOwnButton();
    void controlsOnTheirWayOutReachNoFilter();
    void activityGoneBeforeMainActivates();
    void gotFocusSkippedWhenActivateOpensAnother();
    void oneResizePerWindowState();
    void windowOffTheScreenKeepsItsPlace_data();
    void windowOffTheScreenKeepsItsPlace();
    void openerActiveAgainAfterModal();
    void yieldLeavesOneWindowsRepaintForLater();
    void pictureReadyBeforeFirstDrawing();
};

void FormLifeTest::oneInstancePerClass()
{
    ProgramFixture fx;
    MainProbe &a = MainProbe::instance();
    QCOMPARE(&MainProbe::instance(), &a);
    QVERIFY(!a.isLoaded());
    forms::Runtime::destroyAllForms();
    QVERIFY(!MainProbe::exists());
    QVERIFY(&MainProbe::instance() != nullptr);
}

void FormLifeTest::loadShowUnloadOrder()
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

void FormLifeTest::captionLoadsFirst()
{
    ProgramFixture fx;
    ActivityProbe &a = ActivityProbe::instance();
    a.setCaption(QStringLiteral("Books of the New Testament"));
    QCOMPARE(events, (QStringList{"act:build", "act:load"}));
    QVERIFY(!a.isVisible());
    QCOMPARE(a.caption(), QStringLiteral("Books of the New Testament"));
}

void FormLifeTest::handOverActivatesMainOnceAfterUnload()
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

void FormLifeTest::modalDialogReactivatesOpener()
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

void FormLifeTest::modalClosedDuringItsOwnFocus()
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

void FormLifeTest::queryUnloadCanRefuse()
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

void FormLifeTest::titleBarCloseUnloads()
{
    ProgramFixture fx;
    MainProbe &m = MainProbe::instance();
    m.showForm();
    events.clear();
    m.close();
    QCOMPARE(events, (QStringList{"main:queryunload(user)", "main:unload"}));
    QVERIFY(!m.isLoaded());
}

void FormLifeTest::twipsGeometry()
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

void FormLifeTest::closedByItsOwnButton()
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



void FormLifeTest::controlsOnTheirWayOutReachNoFilter()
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

void FormLifeTest::activityGoneBeforeMainActivates()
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

void FormLifeTest::gotFocusSkippedWhenActivateOpensAnother()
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

void FormLifeTest::oneResizePerWindowState()
{
    ProgramFixture fx;
    MainProbe &m = MainProbe::instance();
    m.showForm();
    m.resizeTwips(6000, 4500);
    QCoreApplication::processEvents();
    for (forms::WindowState state : {forms::WindowState::Maximized, forms::WindowState::Normal, forms::WindowState::Minimized,
                                     forms::WindowState::Normal}) {
        m.resizes = 0;
        m.setFormWindowState(state);
        QCoreApplication::processEvents();
        QVERIFY2(m.resizes == 1, qPrintable(QStringLiteral("state %1: %2 resizes").arg(int(state)).arg(m.resizes)));
        QCOMPARE(m.formWindowState(), state);
    }
}

void FormLifeTest::windowOffTheScreenKeepsItsPlace_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<QRect>("letGo"); // where the window manager leaves it, in pixels
    QTest::newRow("normal, moved") << false << QRect(130, 100, 400, 300);
    // Given back its place and size from before it was maximised.
    QTest::newRow("maximised") << true << QRect(100, 80, 400, 300);
}

void FormLifeTest::windowOffTheScreenKeepsItsPlace()
{
    // A window manager that lets go of a hidden window may move and size it. The window, hidden
    // by the program, stands where the program left it and hears no Resize; what the program
    // does with it meanwhile holds. So it does while it is shown again and not on the screen yet.
    QFETCH(bool, maximised);
    QFETCH(QRect, letGo);
    ProgramFixture fx;
    MainProbe &m = MainProbe::instance();
    auto place = [&m] { return QRectF(m.twipsLeft(), m.twipsTop(), m.twipsWidth(), m.twipsHeight()); };
    m.setMaxButton(true);
    m.showForm();
    m.moveTwips(1500, 1200, 6000, 4500);
    if (maximised)
        m.setFormWindowState(forms::WindowState::Maximized);
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    const QRectF shown = place();
    m.hideForm();
    QTRY_VERIFY(!m.windowHandle()->isExposed());
    m.resizes = 0;
    placedByWindowSystem(&m, letGo);
    QCOMPARE(QRect(m.pos(), m.size()), letGo);
    QCOMPARE(place(), shown);
    QCOMPARE(m.resizes, 0);
    if (maximised) {
        m.setFormWindowState(forms::WindowState::Normal);
        QCOMPARE(place(), QRectF(1500, 1200, 6000, 4500));
    }
    m.moveTwips(3000, 2400, 7500, 6000);
    QCOMPARE(place(), QRectF(3000, 2400, 7500, 6000));
    // Shown again and on the screen, it is where the window system has it: moved there by the
    // user and closed, it stays there.
    m.showForm();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    static_cast<QWidget &>(m).move(300, 200);
    m.unload();
    QCOMPARE(place(), QRectF(4500, 3000, 7500, 6000));
    // On its way to the screen it stands where it was shown, whatever a window manager taking it
    // in tells of places on the way (its corner at the screen's, before its frame is placed);
    // hidden or closed again before it got there, it stood there.
    m.showForm();
    placedByWindowSystem(&m, QRect(QPoint(-1, -20), m.size()));
    QCOMPARE(place(), QRectF(4500, 3000, 7500, 6000));
    m.hideForm();
    QCOMPARE(place(), QRectF(4500, 3000, 7500, 6000));
    m.unload();
    QCOMPARE(place(), QRectF(4500, 3000, 7500, 6000));
}

void FormLifeTest::openerActiveAgainAfterModal()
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

void FormLifeTest::yieldLeavesOneWindowsRepaintForLater()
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
void FormLifeTest::pictureReadyBeforeFirstDrawing()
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

QTEST_MAIN(FormLifeTest)
#include "form_life_test.moc"
