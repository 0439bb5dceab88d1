#include "platform/forms/window_manager.h"
#include "platform/forms/form.h"

#include <QApplication>
#include <QHash>
#include <QTimer>
#include <QWindow>

#if ZELM_WITH_XCB
#include <QGuiApplication>
#include <xcb/xcb.h>
#include <cstdlib>
#include <cstring>
#endif

namespace forms {

namespace {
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

// The value of a window's property, up to `longs` four-byte units of it, as bytes: none where the
// window has no such property of that type.
QByteArray propertyOf(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                      uint32_t longs)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, longs), nullptr);
    QByteArray value;
    if (reply)
        value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    free(reply);
    return value;
}

// The window a window manager names as its own on the root window; none where no window manager
// runs.
xcb_window_t windowManagerWindow(xcb_connection_t *connection, xcb_window_t window)
{
    const xcb_window_t root = rootOf(connection, window);
    const xcb_atom_t check = internedAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    if (root == XCB_WINDOW_NONE || check == XCB_ATOM_NONE)
        return XCB_WINDOW_NONE;
    const QByteArray value = propertyOf(connection, root, check, XCB_ATOM_WINDOW, 1);
    xcb_window_t own = XCB_WINDOW_NONE;
    if (value.size() == sizeof own)
        std::memcpy(&own, value.constData(), sizeof own);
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
    return propertyOf(connection, own, nameAtom, XCB_GET_PROPERTY_TYPE_ANY, 16) == "Openbox";
}
#endif
} // namespace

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

void StatePutBack::expectArrival(const QWindow *handle, WindowState now)
{
    given_ = now;
    // A window hidden a moment ago may not have heard yet that it left the screen.
    arrival_ = handle && handle->isExposed() ? Arrival::LeavingOld : Arrival::Coming;
}

void StatePutBack::noteExpose(bool exposed)
{
    if (arrival_ == Arrival::LeavingOld && !exposed)
        arrival_ = Arrival::Coming;
    else if (arrival_ == Arrival::Coming && exposed)
        arrival_ = Arrival::OnScreen;
}

bool StatePutBack::notTheProgramsYet(WindowState now) const
{
    // Nobody can have changed the state of a window that is not on the screen yet: a window
    // manager taking in anew a window hidden and shown again at once may forget that it was
    // maximised. That state is not the user's choice, and it is put back.
    return (arrival_ != Arrival::OnScreen || owed_) && now != given_;
}

bool StatePutBack::settle(WindowState now)
{
    const bool owed = notTheProgramsYet(now);
    owed_ = false;
    return owed;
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
        if (putBack_.notTheProgramsYet(formWindowState())) {
            // The window may reach the screen before the state is put back; the change, and the
            // resizes on its way, were nobody's choice all the same.
            putBack_.owe();
            QTimer::singleShot(0, this, [this] {
                const bool owed = putBack_.settle(formWindowState());
                if (loaded_ && !unloading_ && isVisible() && owed)
                    setFormWindowState(putBack_.given());
            });
            return;
        }
        raiseResizeIfChanged();
    }
}

} // namespace forms
