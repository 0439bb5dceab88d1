#include "platform/forms/form.h"
#include "platform/basic/memory_pages.h"
#include "platform/forms/shared_style.h"

#include <QAbstractButton>
#include <QActionEvent>
#include <QApplication>
#include <QBackingStore>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyleOptionGroupBox>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#if ZELM_WITH_XCB
#include <QGuiApplication>
#include <xcb/xcb.h>
#include <cstdlib>
#endif

// Qt's switch for access keys in texts, on by default on this desktop (declared by Qt for its
// documentation only).
void qt_set_sequence_auto_mnemonic(bool on);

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

// The access key a key press is: Alt and a letter or digit (Shift held or not), as an "&" before
// that letter in a caption gives it; an empty sequence for any other key.
QKeySequence accessKeyPressed(const QKeyEvent *key)
{
    const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::AltModifier || key->key() < Qt::Key_0 || key->key() > Qt::Key_Z)
        return {};
    return QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(key->key())));
}

// The menu-bar title whose access key is this key (Alt and a letter or digit), if the bar shows
// one that can open; on the program's platform it wins over a control's with the same letter.
QAction *menuTitleForKey(QWidget *menuBar, const QKeyEvent *key)
{
    auto *bar = qobject_cast<QMenuBar *>(menuBar);
    if (!bar || !bar->isVisible() || !bar->isEnabled())
        return nullptr;
    const QKeySequence pressed = accessKeyPressed(key);
    if (pressed.isEmpty())
        return nullptr;
    for (QAction *title : bar->actions())
        if (title->isVisible() && title->isEnabled() && !title->isSeparator()
            && QKeySequence::mnemonic(title->text()) == pressed)
            return title;
    return nullptr;
}

// Whether a title of the menu bar that cannot open (disabled or hidden) has this key (Alt and a
// letter or digit) while no title that can open has it.
bool onlyClosedTitleHasKey(QWidget *menuBar, const QKeyEvent *key)
{
    auto *bar = qobject_cast<QMenuBar *>(menuBar);
    if (!bar || !bar->isVisible() || !bar->isEnabled() || menuTitleForKey(menuBar, key))
        return false;
    const QKeySequence pressed = accessKeyPressed(key);
    if (pressed.isEmpty())
        return false;
    for (QAction *title : bar->actions())
        if (!title->isSeparator() && QKeySequence::mnemonic(title->text()) == pressed)
            return true;
    return false;
}

// The access key of a control: Alt and the letter after "&" in a button's caption or in a
// frame's title; none for any other control.
QKeySequence accessKeyOf(const QWidget *control)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->shortcut();
    if (auto *frame = qobject_cast<const QGroupBox *>(control))
        return QKeySequence::mnemonic(frame->title());
    return {};
}

// Where a control's caption stands, in the control's own pixels: a frame's title, an option's or
// check's text beside its mark, a button's text in its middle; the whole control for any other.
QRect captionArea(const QWidget *control)
{
    const QRect whole(QPoint(0, 0), control->size());
    const QFontMetrics metrics = control->fontMetrics();
    if (auto *frame = qobject_cast<const QGroupBox *>(control)) {
        if (frame->title().isEmpty())
            return whole;
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.textAlignment = frame->alignment();
        return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame) & whole;
    }
    auto *button = qobject_cast<const QAbstractButton *>(control);
    if (!button || button->text().isEmpty())
        return whole;
    const QSize text = metrics.size(Qt::TextShowMnemonic, button->text());
    if (qobject_cast<const QRadioButton *>(control) || qobject_cast<const QCheckBox *>(control)) {
        const int indicator = control->style()->pixelMetric(qobject_cast<const QRadioButton *>(control)
                                                                 ? QStyle::PM_ExclusiveIndicatorWidth
                                                                 : QStyle::PM_IndicatorWidth, nullptr, control);
        QRect area(indicator, (control->height() - text.height()) / 2, text.width() + 4, text.height());
        return area & whole;
    }
    QRect area(QPoint(0, 0), text);
    area.moveCenter(whole.center());
    return area & whole;
}

// Whether a shown control's caption lies wholly under another control: a shown control that
// takes the mouse, above it among its siblings or above one of the panels it lies in. The user
// cannot see which control that is, so it takes no key. A drawing the mouse passes through covers
// nothing. Controls placed from design twips have their place and size rounded apiece, so edges
// their design lines up may stand a pixel apart: the pixel along an edge does not count.
bool isCovered(const QWidget *control)
{
    QRect area = captionArea(control);
    if (area.width() > 2 && area.height() > 2)
        area.adjust(1, 1, -1, -1);
    for (const QWidget *w = control; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        area.translate(w->pos());
        area &= parent->rect(); // what its panel cuts off shows nowhere
        const QObjectList &siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(w)) + 1; i < siblings.size(); ++i) {
            const auto *over = qobject_cast<const QWidget *>(siblings.at(i));
            if (over && !over->isWindow() && over->isVisible() && !over->testAttribute(Qt::WA_TransparentForMouseEvents)
                && over->geometry().contains(area))
                return true;
        }
    }
    return false;
}

// Whether a control takes the keys that name it, its access key, Enter and Esc, and the keyboard:
// shown, enabled and its caption not covered by a panel shown over it.
bool takesKeys(const QWidget *control)
{
    return control && control->isVisible() && control->isEnabled() && !isCovered(control);
}

// The controls of the window with this access key that Qt would press by it (shown and enabled,
// covered or not), in the order the Tab key visits them.
QList<QWidget *> accessKeyHolders(QWidget *window, const QKeySequence &pressed)
{
    QList<QWidget *> holders;
    if (pressed.isEmpty())
        return holders;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (w->window() == window && w->isVisible() && w->isEnabled() && accessKeyOf(w) == pressed)
            holders << w;
    return holders;
}

// The focus to a control by its access key. A frame gives it to the control inside it that had it
// last, else to its chosen option, else to the first control inside it that takes Tab.
void focusByAccessKey(QWidget *control)
{
    QWidget *target = control;
    if (auto *frame = qobject_cast<QGroupBox *>(control)) {
        target = frame->focusWidget() != frame ? frame->focusWidget() : nullptr;
        QWidget *firstTaker = nullptr;
        for (QWidget *w = frame->nextInFocusChain(); !target && w && w != frame; w = w->nextInFocusChain()) {
            if (!frame->isAncestorOf(w) || (w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || !w->isVisibleTo(frame))
                continue;
            if (auto *option = qobject_cast<QRadioButton *>(w); option && option->isChecked())
                target = w;
            else if (!firstTaker)
                firstTaker = w;
        }
        if (!target)
            target = firstTaker;
    }
    if (target && target->focusPolicy() != Qt::NoFocus)
        target->setFocus(Qt::ShortcutFocusReason);
    control->window()->setAttribute(Qt::WA_KeyboardFocusChange);
}

// An access key of the window's controls, as the desktop takes it, but only for the controls
// that take keys: a control covered by a panel shown over it, or hidden, is passed over. The one
// control left is pressed, a moment later as a click by its key is (a frame gives the focus
// inside it); where several share the key, the focus moves to the next of them after the one
// that has it, and none is pressed. Returns false when no control of the window has the key.
bool pressAccessKey(QWidget *window, const QKeyEvent *key)
{
    const QList<QWidget *> holders = accessKeyHolders(window, accessKeyPressed(key));
    if (holders.isEmpty())
        return false;
    QList<QWidget *> takers;
    for (QWidget *w : holders)
        if (!isCovered(w))
            takers << w;
    if (takers.size() == 1) {
        if (auto *button = qobject_cast<QAbstractButton *>(takers.first()))
            button->animateClick();
        else
            focusByAccessKey(takers.first());
    } else if (takers.size() > 1) {
        const QWidget *focus = QApplication::focusWidget();
        qsizetype at = -1;
        for (qsizetype i = 0; i < takers.size(); ++i)
            if (focus && (takers.at(i) == focus || takers.at(i)->isAncestorOf(focus)))
                at = i;
        focusByAccessKey(takers.at((at + 1) % takers.size()));
    }
    return true;
}

// Drops the key press that follows a key a window has taken as an access key. Qt hands a key the
// window took from its shortcuts on to the focused control as a key press; the window's handlers,
// and the filters its windows put before the runtime's, must not hear it as well, as they hear
// nothing of a key that Qt's shortcuts take. Put in front of every other filter for that press.
// Drops the release of the Alt held for it too, whenever it comes (before the key's own release,
// as a quick hand lets go): the menu bar would take that release, with no key heard since Alt
// went down, for Alt pressed alone, and take the keyboard where the user does not see it.
class SpentKey : public QObject {
public:
    static void drop(const QKeyEvent *key)
    {
        static SpentKey *spent = new SpentKey(qApp);
        spent->key_ = key->key();
        spent->mods_ = key->modifiers();
        spent->armed_ = true;
        spent->altHeld_ = key->modifiers() & Qt::AltModifier;
        qApp->installEventFilter(spent); // again: in front of the filters put in since
        // The press follows straight away, in the same pass through the message loop.
        QTimer::singleShot(0, spent, [] { spent->armed_ = false; });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (altHeld_ && type == QEvent::KeyRelease) {
            const int released = static_cast<const QKeyEvent *>(event)->key();
            if (released == Qt::Key_Alt || released == Qt::Key_Meta) {
                altHeld_ = false;
                return true;
            }
        } else if (altHeld_ && (type == QEvent::MouseButtonPress
                                || (type == QEvent::KeyPress
                                    && !(static_cast<const QKeyEvent *>(event)->modifiers() & Qt::AltModifier)))) {
            altHeld_ = false; // Alt went up unheard (in another program, say)
        }
        if (!armed_ || (type != QEvent::KeyPress && type != QEvent::KeyRelease))
            return false;
        armed_ = false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        return type == QEvent::KeyPress && key->key() == key_ && key->modifiers() == mods_;
    }

private:
    using QObject::QObject;
    bool armed_ = false;
    bool altHeld_ = false;
    int key_ = 0;
    Qt::KeyboardModifiers mods_;
};

// The menu bar holds a shortcut of its own for the access key of each of its titles, of a title
// that cannot open too; where a control has the same key, the key is then ambiguous: the control
// only takes the focus, or the bar takes the keyboard for a title it cannot open. The window takes
// its titles' keys itself (menuTitleForKey): the bar lets its own shortcuts go. It takes them
// anew whenever its titles change, so this is done as a key comes that a closed title has.
void letGoMenuBarShortcuts(QWidget *menuBar)
{
    auto *bar = static_cast<QMenuBar *>(menuBar);
    const QList<QAction *> titles = bar->actions();
    if (titles.isEmpty())
        return;
    // The bar lays its titles out again at once, taking a shortcut for each title's access key:
    // while it does, no text has an access key.
    qt_set_sequence_auto_mnemonic(false);
    QActionEvent changed(QEvent::ActionChanged, titles.first());
    QCoreApplication::sendEvent(bar, &changed);
    bar->actionGeometry(titles.first());
    qt_set_sequence_auto_mnemonic(true);
}

// Opens a menu-bar title as its own access key does: the menu drops down with its first item
// selected and the bar takes the keyboard; a title without a menu runs its command.
void openMenuTitle(QWidget *menuBar, QAction *title)
{
    auto *bar = static_cast<QMenuBar *>(menuBar);
    const int index = bar->actions().indexOf(title);
    if (QMetaObject::invokeMethod(bar, "_q_internalShortcutActivated", Qt::DirectConnection, Q_ARG(int, index)))
        return;
    if (title->menu())
        bar->setActiveAction(title);
    else
        title->trigger();
}

// Gives a window the keyboard as a window manager would. Qt asks the window manager for it;
// where none runs, Qt sets the X input focus itself, but stamped with the time of the last event
// it heard, which the X server refuses if the focus has moved later than that (a closed window's
// focus falls back at the server's own time): there the runtime sets it as well, at the server's
// time, once the window is on the screen.
#if ZELM_WITH_XCB
// An atom by its name, asked of the X server once a run: the program has one connection, and an
// atom keeps its number as long as the server runs.
xcb_atom_t internedAtom(xcb_connection_t *connection, const char *name)
{
    static QHash<QByteArray, xcb_atom_t> atoms;
    const QByteArray key(name);
    if (const auto found = atoms.constFind(key); found != atoms.cend())
        return *found;
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(key.size()), name), nullptr);
    if (!reply)
        return XCB_ATOM_NONE; // asked again next time
    const xcb_atom_t atom = reply->atom;
    free(reply);
    atoms.insert(key, atom);
    return atom;
}

// The root window above a window: on a display of one screen the screen's own, known without
// asking; on more, asked of the server.
xcb_window_t rootOf(xcb_connection_t *connection, xcb_window_t window)
{
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    if (screens.rem == 1)
        return screens.data->root;
    xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!geometry)
        return XCB_WINDOW_NONE;
    const xcb_window_t root = geometry->root;
    free(geometry);
    return root;
}

// The window a window manager names as its own on the root window; none where no window manager
// runs.
xcb_window_t windowManagerWindow(xcb_connection_t *connection, xcb_window_t window)
{
    const xcb_window_t root = rootOf(connection, window);
    const xcb_atom_t check = internedAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    if (root == XCB_WINDOW_NONE || check == XCB_ATOM_NONE)
        return XCB_WINDOW_NONE;
    xcb_get_property_reply_t *property = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t own = XCB_WINDOW_NONE;
    if (property && xcb_get_property_value_length(property) == 4)
        own = *static_cast<const xcb_window_t *>(xcb_get_property_value(property));
    free(property);
    return own;
}

bool windowManagerRuns(xcb_connection_t *connection, xcb_window_t window)
{
    return windowManagerWindow(connection, window) != XCB_WINDOW_NONE;
}

// Whether the window manager that runs is Openbox: by the name it gives its own window.
bool openboxRuns(xcb_connection_t *connection, xcb_window_t window)
{
    const xcb_window_t own = windowManagerWindow(connection, window);
    const xcb_atom_t nameAtom = internedAtom(connection, "_NET_WM_NAME");
    if (own == XCB_WINDOW_NONE || nameAtom == XCB_ATOM_NONE)
        return false;
    xcb_get_property_reply_t *name = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, own, nameAtom, XCB_GET_PROPERTY_TYPE_ANY, 0, 16), nullptr);
    const bool openbox = name
                         && QByteArray(static_cast<const char *>(xcb_get_property_value(name)),
                                       xcb_get_property_value_length(name))
                                == "Openbox";
    free(name);
    return openbox;
}
#endif

// A window whose title bar has neither a minimise nor a maximise box says so to the window manager
// before it shows. Qt says it in the Motif hints, which most window managers read; Openbox gives a
// dialog both boxes whatever those hints say, and leaves them off only a window of the toolbar kind
// (a torn-off toolbar, whose title bar has its close box alone): where it runs, such a window says
// it is of that kind first, before the kinds Qt names.
void tellTitleBarBoxes(QWidget *window)
{
#if ZELM_WITH_XCB
    const Qt::WindowFlags flags = window->windowFlags();
    const Qt::WindowType type = window->windowType();
    const bool titled = type == Qt::Dialog || type == Qt::Tool || type == Qt::Window;
    // A plain window's title bar has both boxes unless its flags name its boxes one by one.
    const bool boxesNamed = type != Qt::Window || (flags & Qt::CustomizeWindowHint);
    if (!titled || !boxesNamed || (flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
        || (flags & Qt::FramelessWindowHint))
        return;
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (!openboxRuns(connection, id))
        return;
    const xcb_atom_t typeAtom = internedAtom(connection, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t toolbar = internedAtom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR");
    if (typeAtom == XCB_ATOM_NONE || toolbar == XCB_ATOM_NONE)
        return;
    QList<xcb_atom_t> kinds{toolbar};
    xcb_get_property_reply_t *named = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, typeAtom, XCB_ATOM_ATOM, 0, 16), nullptr);
    if (named && named->format == 32) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(named));
        for (int i = 0; i < xcb_get_property_value_length(named) / 4; ++i)
            if (atoms[i] != toolbar)
                kinds.append(atoms[i]);
    }
    free(named);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, typeAtom, XCB_ATOM_ATOM, 32, uint32_t(kinds.size()),
                        kinds.constData());
    xcb_flush(connection);
#else
    Q_UNUSED(window);
#endif
}

void setInputFocus(QWindow *window)
{
#if ZELM_WITH_XCB
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || !window)
        return;
    xcb_connection_t *connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (windowManagerRuns(connection, id))
        return;
    // A window that left the screen meanwhile cannot take the focus: the refusal is expected.
    free(xcb_request_check(connection,
                           xcb_set_input_focus_checked(connection, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME)));
#else
    Q_UNUSED(window);
#endif
}

// Watches the program's windows for what a window manager would do with the keyboard: a box
// (any modal window that is not a form) takes it when it shows, and hands it back when it
// closes, to the box under it or else to the active form, whose focused control has it again.
// Another window that is not a form (the help window) hands it back the same way when it closes
// while it has it; where no window manager runs, the keyboard would otherwise go to no window.
class KeyboardKeeper : public QObject {
public:
    static KeyboardKeeper &instance()
    {
        static KeyboardKeeper *keeper = [] {
            auto *k = new KeyboardKeeper(qApp);
            qApp->installEventFilter(k);
            return k;
        }();
        return *keeper;
    }

    void give(QWidget *window)
    {
        if (!window || !window->isVisible())
            return;
        window->activateWindow();
        QWindow *handle = window->windowHandle();
        if (handle && handle->isExposed()) {
            setInputFocus(handle);
            waiting_ = nullptr;
        } else {
            waiting_ = handle; // taken once the window is on the screen
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Expose:
            if (watched == waiting_ && waiting_->isExposed()) {
                setInputFocus(waiting_);
                waiting_ = nullptr;
            }
            break;
        case QEvent::Show:
            if (isBox(watched)) {
                tellTitleBarBoxes(static_cast<QWidget *>(watched));
                give(static_cast<QWidget *>(watched));
            }
            break;
        case QEvent::WindowActivate:
            if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
                lastActive_ = static_cast<QWidget *>(watched);
            break;
        case QEvent::Hide:
            if (isBox(watched) || (watched == lastActive_ && isOtherWindow(watched)))
                handBack(static_cast<QWidget *>(watched));
            break;
        default: break;
        }
        return false;
    }

private:
    using QObject::QObject;

    // A window of the program's that is neither a form nor a menu or tip over one.
    static bool isOtherWindow(QObject *o)
    {
        if (!o->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(o);
        return w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip && !qobject_cast<Form *>(w);
    }

    static bool isBox(QObject *o) { return isOtherWindow(o) && static_cast<QWidget *>(o)->isModal(); }

    void handBack(QWidget *box)
    {
        QWidget *next = QApplication::activeModalWidget();
        if (!next || next == box || qobject_cast<Form *>(next))
            next = Runtime::activeForm();
        if (!next || !next->isVisible())
            return;
        give(next);
    }

    QPointer<QWindow> waiting_;
    QPointer<QWidget> lastActive_; // the window that last had the keyboard
};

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

void doEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

RepaintHold::RepaintHold(QWidget *window) : window_(window), handle_(window ? window->windowHandle() : nullptr)
{
    if (window_)
        window_->installEventFilter(this);
    if (handle_)
        handle_->installEventFilter(this);
}

RepaintHold::~RepaintHold() { release(); }

void RepaintHold::release()
{
    if (released_)
        return;
    released_ = true;
    if (window_)
        window_->removeEventFilter(this);
    if (handle_)
        handle_->removeEventFilter(this);
    // Qt asks for a window's repaint once until the repaint is done: the request held back
    // is made again; the window is shown again whole.
    if (window_ && updateHeld_)
        QCoreApplication::postEvent(window_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    if (handle_ && exposeHeld_)
        QCoreApplication::postEvent(handle_, new QExposeEvent(QRect(QPoint(), handle_->size())));
}

bool RepaintHold::eventFilter(QObject *watched, QEvent *event)
{
    // A modal box shown meanwhile: the window is drawn under it.
    if (event->type() == QEvent::WindowBlocked) {
        release();
        return false;
    }
    if (watched == window_ && event->type() == QEvent::UpdateRequest) {
        updateHeld_ = true;
        return true;
    }
    // Only a part to show again waits; the word that the window left the screen does not.
    if (watched == handle_ && event->type() == QEvent::Expose && handle_->isExposed()) {
        exposeHeld_ = true;
        return true;
    }
    return false;
}

void doEventsLeavingRepaint(QWidget *window)
{
    if (!window || !window->isWindow()) {
        doEvents();
        return;
    }
    const RepaintHold hold(window);
    doEvents();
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

double Form::twipsLeft() const { return rt::pixelsToTwips(pos().x()); }
double Form::twipsTop() const { return rt::pixelsToTwips(pos().y()); }
double Form::twipsWidth() const { return rt::pixelsToTwips(width()); }
double Form::twipsHeight() const { return rt::pixelsToTwips(height()); }

void Form::moveTwips(double left, double top)
{
    // A maximised or minimised window cannot be moved or sized; the step is passed over.
    if (windowStateVB() != WindowState::Normal)
        return;
    move(rt::twipsToPixels(left), rt::twipsToPixels(top));
}

void Form::moveTwips(double left, double top, double width, double height)
{
    moveTwips(left, top);
    resizeTwips(width, height);
}

void Form::resizeTwips(double width, double height)
{
    if (windowStateVB() != WindowState::Normal)
        return;
    resize(qMax(1, rt::twipsToPixels(width)), qMax(1, rt::twipsToPixels(height)));
}

void Form::resize(const QSize &size)
{
    if (fixedBorder_ && windowStateVB() == WindowState::Normal)
        holdSize(size);
    else
        QMainWindow::resize(size);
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
    if (on && windowStateVB() == WindowState::Normal && testAttribute(Qt::WA_Resized))
        holdSize(size());
    else if (!on)
        releaseSize();
}

void Form::setMaxButton(bool on)
{
    maxButton_ = on;
    setWindowFlag(Qt::WindowMaximizeButtonHint, on);
    if (fixedBorder_ && windowStateVB() == WindowState::Normal && testAttribute(Qt::WA_Resized))
        holdSize(size());
}

void Form::setMoveable(bool on) { moveable_ = on; }

void Form::tellWindowManager()
{
    // Qt tells the window manager which boxes the title bar has, but always lets the user move
    // the window: a window that is not moveable says so itself, in the hints of the Motif window
    // manager that X window managers read. Said before the window is mapped, and again after
    // each unload, which gives the native window back.
    tellTitleBarBoxes(this);
    if (moveable_)
        return;
#if ZELM_WITH_XCB
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    const xcb_atom_t hintsAtom = internedAtom(connection, "_MOTIF_WM_HINTS");
    if (hintsAtom == XCB_ATOM_NONE)
        return;
    enum : uint32_t { HintFunctions = 1, HintDecorations = 2 };
    enum : uint32_t { FuncResize = 2, FuncMove = 4, FuncMinimize = 8, FuncMaximize = 16, FuncClose = 32 };
    enum : uint32_t { DecorBorder = 2, DecorResize = 4, DecorTitle = 8, DecorMenu = 16, DecorMinimize = 32,
                      DecorMaximize = 64 };
    const Qt::WindowFlags flags = windowFlags();
    uint32_t functions = 0;
    uint32_t decorations = DecorBorder | DecorTitle;
    if (flags & Qt::WindowCloseButtonHint)
        functions |= FuncClose;
    if (flags & Qt::WindowSystemMenuHint)
        decorations |= DecorMenu;
    if (flags & Qt::WindowMinimizeButtonHint) {
        functions |= FuncMinimize;
        decorations |= DecorMinimize;
    }
    if (!fixedBorder_) {
        functions |= FuncResize;
        decorations |= DecorResize;
        if (maxButton_) {
            functions |= FuncMaximize;
            decorations |= DecorMaximize;
        }
    }
    const uint32_t hints[5] = {HintFunctions | HintDecorations, functions, decorations, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(winId()), hintsAtom, hintsAtom,
                        32, 5, hints);
    xcb_flush(connection);
#endif
}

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

WindowState Form::windowStateVB() const
{
    const Qt::WindowStates s = windowState();
    if (s & Qt::WindowMinimized)
        return WindowState::Minimized;
    if (s & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return WindowState::Maximized;
    return WindowState::Normal;
}

void Form::setWindowStateVB(WindowState state)
{
    givenState_ = state;
    if (windowStateVB() == state)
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
    if (loaded_ && !unloading_)
        raiseResize();
}

void Form::raiseResize()
{
    heardSize_ = size();
    heardState_ = windowStateVB();
    formResize();
}

void Form::raiseResizeIfChanged()
{
    // The window system may confirm a state change, or its size, some events later: what the
    // window has already heard of is not raised again.
    if (size() == heardSize_ && windowStateVB() == heardState_)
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
    if (loaded_ && !unloading_ && !changingState_ && !stateNotTheProgramsYet())
        raiseResizeIfChanged();
}

void Form::expectArrival()
{
    givenState_ = windowStateVB();
    // A window hidden a moment ago may not have heard yet that it left the screen.
    const QWindow *handle = windowHandle();
    arrival_ = handle && handle->isExposed() ? Arrival::LeavingOld : Arrival::Coming;
}

void Form::noteExpose(bool exposed)
{
    if (arrival_ == Arrival::LeavingOld && !exposed)
        arrival_ = Arrival::Coming;
    else if (arrival_ == Arrival::Coming && exposed)
        arrival_ = Arrival::OnScreen;
}

bool Form::stateNotTheProgramsYet() const
{
    // Nobody can have changed the state of a window that is not on the screen yet: a window
    // manager taking in anew a window hidden and shown again at once may forget that it was
    // maximised. That state is not the user's choice, and it is put back.
    return (arrival_ != Arrival::OnScreen || stateOwed_) && windowStateVB() != givenState_;
}

void Form::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // A window without a minimise box is not left minimised by a window manager that offers the
    // box anyway: where nothing on the desktop lists the program's windows, a dialog minimised
    // that way could not be brought back, and the program would wait on it for ever.
    const Qt::WindowFlags flags = windowFlags();
    if (event->type() == QEvent::WindowStateChange && loaded_ && (windowState() & Qt::WindowMinimized)
        && (flags & Qt::CustomizeWindowHint) && !(flags & Qt::WindowMinimizeButtonHint)) {
        QTimer::singleShot(0, this, [this] {
            if (!loaded_ || !(windowState() & Qt::WindowMinimized))
                return;
            setWindowState(windowState() & ~Qt::WindowMinimized);
            activateWindow();
        });
    }
    if (event->type() == QEvent::WindowStateChange && loaded_ && !unloading_ && !changingState_ && isVisible()) {
        if (stateNotTheProgramsYet()) {
            // The window may reach the screen before the state is put back; the change, and the
            // resizes on its way, were nobody's choice all the same.
            stateOwed_ = true;
            QTimer::singleShot(0, this, [this] {
                const bool owed = stateNotTheProgramsYet();
                stateOwed_ = false;
                if (loaded_ && !unloading_ && isVisible() && owed)
                    setWindowStateVB(givenState_);
            });
            return;
        }
        raiseResizeIfChanged();
    }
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

void Form::watchKeyboard(QWidget *watched, QEvent::Type type)
{
    QWidget *bar = menuWidget();
    if (bar && watched == bar && (type == QEvent::FocusIn || type == QEvent::Paint)) {
        // The menu bar holds the keyboard only with a title lit; it is drawn anew whenever its lit
        // title changes. Where it is left with the keyboard and none lit (given the keyboard back
        // with none once a dialog its menu opened has closed, or its title put out with its menu
        // while it keeps the keyboard), it lets it go at once.
        if (!barCheckQueued_) {
            barCheckQueued_ = true;
            QTimer::singleShot(0, this, [this] {
                barCheckQueued_ = false;
                auto *menus = qobject_cast<QMenuBar *>(menuWidget());
                if (loaded_ && menus && menus->hasFocus() && !menus->activeAction() && !QApplication::activePopupWidget())
                    menuBarLetsGo();
            });
        }
    } else if (type == QEvent::FocusIn && watched->window() == this && watched != this
               && !(bar && bar->isAncestorOf(watched))) {
        keyboardControl_ = watched; // where the keyboard goes back to when the menu bar lets it go
    }
}

void Form::keyboardToNextControl(QWidget *from)
{
    for (QWidget *w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (w->window() == this && w != this && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && takesKeys(w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    // No control can have it: the window itself has the keyboard.
    setFocus(Qt::OtherFocusReason);
}

void Form::menuBarLetsGo()
{
    QWidget *bar = menuWidget();
    const QPointer<QWidget> back = keyboardControl_;
    // Losing the focus, the bar puts its title out, leaves its keyboard mode and gives the focus
    // back to the control it came from, if it knows it.
    bar->clearFocus();
    QWidget *focus = focusWidget();
    if (focus && focus != this && focus != bar && focus->isVisible() && focus->isEnabled())
        return;
    if (back && back->window() == this && takesKeys(back))
        back->setFocus(Qt::OtherFocusReason);
    else if (back && back->window() == this)
        keyboardToNextControl(back);
    else
        setFocus(Qt::OtherFocusReason);
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle()) {
        takePicturePages();
        noteExpose(windowHandle()->isExposed());
    }
    // Every key starts at the window system's window (not a widget) and ends with its release:
    // either tells that the next key press is a new one, even at the same address.
    if (event->type() == QEvent::KeyRelease || (event->type() == QEvent::KeyPress && !watched->isWidgetType()))
        lastKey_ = nullptr;
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::Paint) && loaded_ && !unloading_
        && watched->isWidgetType())
        watchKeyboard(static_cast<QWidget *>(watched), event->type());
    const bool shortcutOverride = event->type() == QEvent::ShortcutOverride;
    if (!loaded_ || (event->type() != QEvent::KeyPress && !shortcutOverride))
        return QMainWindow::eventFilter(watched, event);
    QWidget *w = qobject_cast<QWidget *>(watched);
    if (!w || (w != this && !isAncestorOf(w)) || !isVisible())
        return QMainWindow::eventFilter(watched, event);
    // A key pressed while a menu is open, or while the menu bar has the keyboard, belongs to the
    // menu: the window hears nothing of it, whatever the menu leaves unused.
    const bool inMenu = QApplication::activePopupWidget() || (menuWidget() && (w == menuWidget() || menuWidget()->isAncestorOf(w)));
    auto *key = static_cast<QKeyEvent *>(event);
    if (shortcutOverride) {
        // A menu title's access key is the window's to take before any control's shortcut with
        // the same letter, and before any filter of the window's own hears the key press: the
        // title opens now, and the key goes no further.
        if (!inMenu) {
            if (QAction *title = menuTitleForKey(menuWidget(), key)) {
                openMenuTitle(menuWidget(), title);
                SpentKey::drop(key);
                event->accept();
                return true;
            }
        }
        // So are the access keys of its controls: the window presses them itself, now, passing
        // over the controls that take no keys, and the key goes no further.
        if (!inMenu && pressAccessKey(this, key)) {
            SpentKey::drop(key);
            event->accept();
            return true;
        }
        // A title that cannot open claims no key: a control that has it takes it.
        if (!inMenu && onlyClosedTitleHasKey(menuWidget(), key))
            letGoMenuBarShortcuts(menuWidget());
        return QMainWindow::eventFilter(watched, event);
    }
    // A key its first receiver leaves unused travels on to the receiver's parents; the window
    // hears it once, at the first.
    if (event == lastKey_ && lastKeyReceiver_ && w != lastKeyReceiver_ && w->isAncestorOf(lastKeyReceiver_))
        return QMainWindow::eventFilter(watched, event);
    lastKey_ = event;
    lastKeyReceiver_ = w;
    if (inMenu) {
        // Esc with the menu bar holding the keyboard and no menu open puts its lit title out and
        // gives the keyboard back to the window, as the desktop does (Qt's own Esc leaves the
        // keyboard in the bar with nothing lit, where no key the user presses does anything).
        if (key->key() == Qt::Key_Escape && w == menuWidget() && !QApplication::activePopupWidget()) {
            menuBarLetsGo();
            return true;
        }
        return QMainWindow::eventFilter(watched, event);
    }
    if (QAction *title = menuTitleForKey(menuWidget(), key)) {
        openMenuTitle(menuWidget(), title);
        return true;
    }
    if (keyPreview_) {
        // A handler may run a nested loop (a message box closed with Enter or Esc) whose keys
        // would make this one look new again as it travels on: it stays the key just heard.
        const QPointer<QWidget> receiver = w;
        auto stillThisKey = [&] {
            lastKey_ = event;
            lastKeyReceiver_ = receiver;
        };
        int code = key->key();
        formKeyDown(code, key->modifiers());
        stillThisKey();
        if (code == 0)
            return true;
        const QString text = key->text();
        if (!text.isEmpty() && text.at(0).unicode() < 256) {
            int ascii = text.at(0).unicode();
            formKeyPress(ascii);
            stillThisKey();
            if (ascii == 0)
                return true;
        }
        // The handlers may have closed the window or moved the focus: the key goes on only
        // while the window is still there.
        if (!loaded_ || !receiver)
            return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Enter presses the command button that has the focus, else the window's default button;
        // a button that takes no keys (disabled, hidden, covered by a panel) is not pressed.
        auto *focused = qobject_cast<QPushButton *>(w);
        QAbstractButton *pressed = focused ? focused : defaultButton_.data();
        if (takesKeys(pressed)) {
            pressed->click();
            return true;
        }
    }
    if (key->key() == Qt::Key_Escape && takesKeys(cancelButton_)) {
        cancelButton_->click();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool isNamedControl(const QWidget *w)
{
    const QString name = w ? w->objectName() : QString();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

} // namespace forms
