#include "platform/forms/form.h"
#include "platform/basic/memory_pages.h"
#include "platform/forms/keyboard_keeper.h"
#include "platform/forms/shared_style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QEventLoop>
#include <QImage>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

namespace forms {

namespace {
struct RuntimeState {
    Form *active = nullptr;
    Form *pending = nullptr;     // shown while a window was unloading: activated afterwards
    int unloadDepth = 0;
    QList<QPointer<Form>> zorder; // visible forms, the most recently shown last
    std::function<void(Form *)> modalHook;
    std::function<void(Form *)> loadObserver;
    QSize screenOverride;
    QList<QPair<Form *, void (*)()>> instances;
};

RuntimeState &rs()
{
    static RuntimeState s;
    return s;
}

void removeFromZorder(Form *f)
{
    auto &z = rs().zorder;
    z.erase(std::remove_if(z.begin(), z.end(), [f](const QPointer<Form> &p) { return p.isNull() || p == f; }), z.end());
}

// Takes the focus back from the window's controls before they go. Qt keeps a window's focus
// child as a plain pointer, and a control taken out of the window does not always clear it (the
// menu bar, given the keyboard by Alt+O and left by Esc, does not). A control deleted while still
// named there is reached by the window system's next activation of the window, or by its next
// Load, and the program falls over.
void releaseFocus(QWidget *window)
{
    for (int step = 0; step < 64; ++step) {
        QWidget *focus = window->focusWidget();
        if (!focus || focus == window)
            return;
        focus->clearFocus();
        if (window->focusWidget() == focus)
            break;
    }
    // A focus child the window cannot clear through its controls: the window takes its own
    // focus record back.
    if (QWidget *focus = window->focusWidget(); focus && focus != window)
        window->setFocus(Qt::OtherFocusReason);
}

Form *topmostVisible()
{
    auto &z = rs().zorder;
    for (auto it = z.rbegin(); it != z.rend(); ++it)
        if (*it && (*it)->isLoaded() && (*it)->isVisible())
            return *it;
    return nullptr;
}
} // namespace

// ---- Runtime ------------------------------------------------------------------------------

Form *Runtime::activeForm() { return rs().active; }

void Runtime::activate(Form *form)
{
    if (!form || rs().active == form || !form->isLoaded())
        return;
    rs().active = form;
    // The window the program makes active takes the keyboard too: a window manager would give
    // it anyway, and on a bare X server nothing else would.
    KeyboardKeeper::instance().give(form);
    form->raiseActivate();
    // A handler of Activate may have opened another window; GotFocus only when still active.
    if (rs().active == form && form->isLoaded() && form->isVisible())
        form->raiseGotFocus();
}

void Runtime::setModalHook(std::function<void(Form *)> hook) { rs().modalHook = std::move(hook); }

void Runtime::setLoadObserver(std::function<void(Form *)> observer) { rs().loadObserver = std::move(observer); }

void Runtime::runModalHook(Form *form)
{
    if (rs().modalHook)
        rs().modalHook(form);
}

QSizeF Runtime::screenSizeTwips()
{
    QSize px = rs().screenOverride;
    if (!px.isValid()) {
        QScreen *screen = QGuiApplication::primaryScreen();
        px = screen ? screen->geometry().size() : QSize(1024, 768);
    }
    return QSizeF(rt::pixelsToTwips(px.width()), rt::pixelsToTwips(px.height()));
}

void Runtime::setScreenSizeOverride(const QSize &pixels) { rs().screenOverride = pixels; }

void Runtime::registerInstance(Form *form, void (*forget)()) { rs().instances.append({form, forget}); }

void Runtime::destroyAllForms()
{
    auto instances = rs().instances;
    rs().instances.clear();
    for (auto &[form, forget] : instances) {
        forget();
        delete form;
    }
    rs().active = nullptr;
    rs().pending = nullptr;
    rs().unloadDepth = 0;
    rs().zorder.clear();
    rs().modalHook = nullptr;
    rs().loadObserver = nullptr;
}

void Runtime::formShown(Form *form, bool modal)
{
    removeFromZorder(form);
    rs().zorder.append(form);
    // A modal dialog is active at once, even in the middle of another window's unload.
    if (rs().unloadDepth > 0 && !modal) {
        rs().pending = form;
        return;
    }
    activate(form);
}

void Runtime::formHidden(Form *form)
{
    removeFromZorder(form);
    if (rs().pending == form)
        rs().pending = nullptr;
    if (rs().active != form)
        return;
    rs().active = nullptr;
    if (rs().unloadDepth == 0)
        activate(topmostVisible());
}

void Runtime::beginUnload() { ++rs().unloadDepth; }

void Runtime::endUnload(Form *form, bool unloaded)
{
    if (unloaded) {
        removeFromZorder(form);
        if (rs().active == form)
            rs().active = nullptr;
    }
    if (--rs().unloadDepth > 0)
        return;
    Form *next = rs().pending;
    rs().pending = nullptr;
    if (!next || !next->isLoaded() || !next->isVisible())
        next = rs().active ? nullptr : topmostVisible();
    if (next)
        activate(next);
}

// ---- Form ---------------------------------------------------------------------------------

Form::Form(QWidget *parent) : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    // The right button over the menu bar opens nothing: Qt's main window would offer a menu there
    // that hides and shows the toolbars behind the program's back.
    setContextMenuPolicy(Qt::NoContextMenu);
    KeyboardKeeper::instance();
}

Form::~Form()
{
    qApp->removeEventFilter(this);
    removeFromZorder(this);
    if (rs().active == this)
        rs().active = nullptr;
    if (rs().pending == this)
        rs().pending = nullptr;
}

void Form::load()
{
    if (loaded_ || loading_)
        return;
    loading_ = true;
    installProgramStyle();
    createControls();
    loaded_ = true;
    loading_ = false;
    qApp->installEventFilter(this);
    applyBackColor();
    if (rs().loadObserver)
        rs().loadObserver(this);
    formLoad();
}

bool Form::unload(UnloadMode mode)
{
    if (!loaded_ || unloading_)
        return !loaded_;
    bool cancel = false;
    formQueryUnload(cancel, mode);
    if (cancel || !loaded_)
        return !loaded_;
    // From here on a window shown by the unload (the main window, say) becomes active only once
    // this window has gone.
    unloading_ = true;
    Runtime::beginUnload();
    formUnload(cancel);
    if (cancel || !loaded_) {
        unloading_ = false;
        Runtime::endUnload(this, false);
        return !loaded_;
    }
    if (modalLoop_)
        modalLoop_->quit();
    qApp->removeEventFilter(this);
    QMainWindow::hide();
    destroyControls();
    loaded_ = false;
    resetWindowVariables();
    unloading_ = false;
    Runtime::endUnload(this, true);
    releaseNativeWindowLater();
    return true;
}

void Form::releaseNativeWindowLater()
{
    // An unloaded window gives its native window and its picture buffer back to the window
    // system; the next show makes new ones. The unload may have come from an event the native
    // window is still delivering (a key, a click in the title bar), so the release waits, as the
    // controls' deletion does, until the event loop that delivered it has the control again.
    auto *token = new QObject;
    connect(token, &QObject::destroyed, this, [this] {
        if (loaded_ || isVisible())
            return;
        if (testAttribute(Qt::WA_WState_Created))
            destroy(true, true);
        releaseKeptWindows();
    });
    token->deleteLater();
}

// The picture the window is drawn into before the screen shows it has the window's size, and the
// window's first drawing writes every page of it, each page a trap into the system of its own.
// When a native window is first shown, the picture is made here at the window's size and its
// pages asked for in one request, before Qt draws into it; Qt then finds it made at the size it
// wants and keeps it. Later showings leave it be.
void Form::takePicturePages()
{
    QBackingStore *store = backingStore();
    if (!store || !store->size().isEmpty() || size().isEmpty())
        return;
    store->resize(size());
    const QPaintDevice *device = store->paintDevice();
    if (device && device->devType() == QInternal::Image) {
        const auto *picture = static_cast<const QImage *>(device);
        rt::takeAllPages(const_cast<uchar *>(picture->constBits()), picture->sizeInBytes());
    }
}

void Form::destroyControls()
{
    // A control may be in the middle of an event of its own (a toolbar button whose click closed
    // the window): the controls leave the window at once and are deleted once that event is over.
    releaseFocus(this);
    QList<QObject *> doomed;
    for (QToolBar *tb : findChildren<QToolBar *>(Qt::FindDirectChildrenOnly)) {
        if (keepsFurniture(tb))
            continue;
        removeToolBar(tb);
        doomed << tb;
    }
    if (QWidget *central = takeCentralWidget())
        doomed << central;
    for (QObject *child : children()) {
        const bool window = child->isWidgetType() && static_cast<QWidget *>(child)->isWindow();
        const bool furniture = child == menuWidget() || qobject_cast<QStatusBar *>(child);
        if (furniture && keepsFurniture(static_cast<QWidget *>(child)))
            continue;
        if (window || furniture || qobject_cast<QTimer *>(child) || qobject_cast<QAction *>(child))
            doomed << child;
    }
    for (QObject *o : doomed) {
        // Nothing they do any more reaches the window's handlers, nor its filter, which would
        // otherwise see them half destroyed.
        o->blockSignals(true);
        o->removeEventFilter(this);
        for (QObject *inner : o->findChildren<QObject *>()) {
            inner->blockSignals(true);
            inner->removeEventFilter(this);
        }
        if (auto *timer = qobject_cast<QTimer *>(o))
            timer->stop();
        if (o->isWidgetType())
            static_cast<QWidget *>(o)->hide();
        o->setParent(nullptr);
        o->deleteLater();
    }
    defaultButton_ = nullptr;
    cancelButton_ = nullptr;
}

void Form::showForm()
{
    load();
    if (!loaded_)
        return;
    const bool wasVisible = isVisible();
    if (!wasVisible) {
        tellWindowManager();
        expectArrival();
    }
    QMainWindow::show();
    if (!wasVisible || Runtime::activeForm() != this)
        Runtime::formShown(this);
}

void Form::showModal()
{
    load();
    if (!loaded_)
        return;
    Form *previous = Runtime::activeForm();
    setWindowModality(Qt::ApplicationModal);
    if (!isVisible()) {
        tellWindowManager();
        expectArrival();
    }
    QMainWindow::show();
    Runtime::formShown(this, true);
    if (loaded_ && isVisible()) {
        QEventLoop loop;
        modalLoop_ = &loop;
        Runtime::runModalHook(this);
        if (loaded_ && isVisible())
            loop.exec(QEventLoop::DialogExec);
        modalLoop_ = nullptr;
    }
    setWindowModality(Qt::NonModal);
    // The window that opened the dialog is active again; it hears Activate once more.
    if (previous && previous != this && previous->isLoaded() && previous->isVisible()
        && Runtime::activeForm() != previous) {
        Runtime::activate(previous);
    }
}

void Form::hideForm()
{
    if (modalLoop_)
        modalLoop_->quit();
    // A window hidden before it reached the screen stood where it was shown.
    if (isVisible() && !putBack_.arriving())
        keptPlace_ = QRect(pos(), size());
    QMainWindow::hide();
    Runtime::formHidden(this);
}

void Form::setCaption(const QString &caption)
{
    load();
    setWindowTitle(caption);
}

void Form::raiseActivate()
{
    if (loaded_)
        formActivate();
}

void Form::raiseGotFocus()
{
    if (loaded_)
        formGotFocus();
}

QRect Form::knownPlace() const
{
    if (keptPlace_.isNull())
        return QRect(pos(), size());
    // A window on its way to the screen, or closed again before it got there, stands where the
    // program showed it (and is as large as the program has made it since).
    if (putBack_.arriving())
        return QRect(keptPlace_.topLeft(), size());
    // A hidden window stands where the program left it, whatever the window system has since
    // done with it.
    if (!isVisible())
        return keptPlace_;
    return QRect(pos(), size());
}

double Form::twipsLeft() const { return rt::pixelsToTwips(knownPlace().x()); }
double Form::twipsTop() const { return rt::pixelsToTwips(knownPlace().y()); }
double Form::twipsWidth() const { return rt::pixelsToTwips(knownPlace().width()); }
double Form::twipsHeight() const { return rt::pixelsToTwips(knownPlace().height()); }

void Form::moveTwips(double left, double top)
{
    // A maximised or minimised window cannot be moved or sized; the step is passed over.
    if (formWindowState() != WindowState::Normal)
        return;
    move(rt::twipsToPixels(left), rt::twipsToPixels(top));
    if (!keptPlace_.isNull())
        keptPlace_.moveTopLeft(pos());
}

void Form::moveTwips(double left, double top, double width, double height)
{
    moveTwips(left, top);
    resizeTwips(width, height);
}

void Form::resizeTwips(double width, double height)
{
    if (formWindowState() != WindowState::Normal)
        return;
    resize(qMax(1, rt::twipsToPixels(width)), qMax(1, rt::twipsToPixels(height)));
}

void Form::resize(const QSize &size)
{
    if (fixedBorder_ && formWindowState() == WindowState::Normal)
        holdSize(size);
    else
        QMainWindow::resize(size);
    if (!keptPlace_.isNull())
        keptPlace_.setSize(this->size());
}

void Form::holdSize(const QSize &size)
{
    // The size hints the window manager reads. A window manager offers to maximise only a window
    // it may size, so a window with a maximise box may grow, though never shrink below the
    // program's size; every other one neither shrinks nor grows.
    if (maxButton_) {
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setMinimumSize(size);
        QMainWindow::resize(size);
    } else {
        setFixedSize(size);
    }
}

void Form::setFixedBorder(bool on)
{
    fixedBorder_ = on;
    if (on && formWindowState() == WindowState::Normal && testAttribute(Qt::WA_Resized))
        holdSize(size());
    else if (!on)
        releaseSize();
}

void Form::setMaxButton(bool on)
{
    maxButton_ = on;
    setWindowFlag(Qt::WindowMaximizeButtonHint, on);
    if (fixedBorder_ && formWindowState() == WindowState::Normal && testAttribute(Qt::WA_Resized))
        holdSize(size());
}

void Form::setMoveable(bool on) { moveable_ = on; }

void Form::releaseSize()
{
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void Form::setDesignSizeTwips(double width, double height)
{
    designSize_ = QSizeF(width, height);
    resizeTwips(width, height);
}

WindowState Form::formWindowState() const
{
    const Qt::WindowStates s = windowState();
    if (s & Qt::WindowMinimized)
        return WindowState::Minimized;
    if (s & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return WindowState::Maximized;
    return WindowState::Normal;
}

void Form::setFormWindowState(WindowState state)
{
    putBack_.give(state);
    if (formWindowState() == state)
        return;
    // The change is one event for the window: the resizes it causes on the way are not heard.
    changingState_ = true;
    switch (state) {
    case WindowState::Normal: setWindowState(Qt::WindowNoState); break;
    case WindowState::Minimized: setWindowState(Qt::WindowMinimized); break;
    case WindowState::Maximized:
        // A maximised window is sized by the window manager, so a fixed size is let go first.
        releaseSize();
        // Without a window manager nothing would fill the screen, so the window does it itself.
        if (QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
            setGeometry(screen->availableGeometry());
        setWindowState(Qt::WindowMaximized);
        break;
    }
    // The window system confirms the new geometry with events of its own; they are taken in
    // here (no input meanwhile), so that the one Resize comes at the new size.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    changingState_ = false;
    if (!keptPlace_.isNull())
        keptPlace_ = QRect(pos(), size());
    if (loaded_ && !unloading_)
        raiseResize();
}

void Form::raiseResize()
{
    heardSize_ = size();
    heardState_ = formWindowState();
    formResize();
}

void Form::raiseResizeIfChanged()
{
    // The window system may confirm a state change, or its size, some events later: what the
    // window has already heard of is not raised again.
    if (size() == heardSize_ && formWindowState() == heardState_)
        return;
    raiseResize();
}

void Form::setBackColor(rt::ColorNum color)
{
    backColor_ = color;
    applyBackColor();
}

void Form::applyBackColor()
{
    // The colour is the window's surface; menu bar, toolbars and status bar keep the desktop's.
    QWidget *target = centralWidget() ? centralWidget() : static_cast<QWidget *>(this);
    QPalette pal = target->palette();
    pal.setColor(QPalette::Window, rt::toQColor(backColor_));
    target->setPalette(pal);
    target->setAutoFillBackground(true);
}

void Form::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The window system may size a hidden window (a window manager letting go of it): the window
    // keeps its size, and hears of nothing.
    const bool toldWhileHidden = !isVisible() && event->spontaneous();
    if (loaded_ && !unloading_ && !changingState_ && !putBack_.notTheProgramsYet(formWindowState()) && !toldWhileHidden)
        raiseResizeIfChanged();
}

void Form::expectArrival()
{
    putBack_.expectArrival(windowHandle(), formWindowState());
    if (keptPlace_.isNull())
        keptPlace_ = QRect(pos(), size());
}

void Form::closeEvent(QCloseEvent *event)
{
    // The title bar's close box unloads the window; the window may refuse.
    event->ignore();
    if (!loaded_) {
        QMainWindow::hide();
        return;
    }
    unload(UnloadMode::FromControlMenu);
}

void Form::mouseReleaseEvent(QMouseEvent *event)
{
    QMainWindow::mouseReleaseEvent(event);
    if (!loaded_)
        return;
    // A release over the menu bar, a toolbar or the status bar is theirs, not the window's.
    for (QWidget *w = childAt(event->position().toPoint()); w && w != this; w = w->parentWidget())
        if (w == menuWidget() || qobject_cast<QToolBar *>(w) || qobject_cast<QStatusBar *>(w))
            return;
    formMouseUp(event->button(), event->pos());
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle()) {
        takePicturePages();
        const bool wasArriving = putBack_.arriving();
        putBack_.noteExpose(windowHandle()->isExposed());
        // On the screen, the window stands where the window system has it (the user may move it).
        if (wasArriving && !putBack_.arriving())
            keptPlace_ = QRect();
    }
    return routeKey(watched, event);
}

bool isNamedControl(const QWidget *w)
{
    const QString name = w ? w->objectName() : QString();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

} // namespace forms
