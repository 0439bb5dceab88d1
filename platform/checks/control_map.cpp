// A check's eyes inside the program, on only when ZELM_CONTROL_MAP is set: a check that drives the
// program from outside learns from the program's error output where each control of a window
// lies, which control a right-button press and release fall on, and which menus open and close.
// Nothing else changes.
//
// Lines written:
//   control-map <window> <control> shown <x> <y> <mx> <my>
//                      (x, y): a point of the screen where the control is the one under the
//                      pointer; (mx, my): the control's middle
//   control-map <window> <control> covered <mx> <my> <mx> <my>
//                      shown, but other controls cover all of it
//   control-map <window> <control> hidden
//   control-map <window> <control> disabled      shown, but takes no mouse events
//   control-map-end <window>
//   right-press <window> <control>               the control a right-button press fell on
//   right-release <window> <control>             the same for the release
//   focus-at-right-press <control>               the control with the keyboard focus as the press
//                                                came ("-": none), written just before right-press
//   focus-at-right-release <control>             the same as the release came, once the press
//                                                had been handled; just before right-release
//   menu-shown <menu>                            a menu opened, by its name ("-": none)
//   menu-hidden <menu>                           a menu closed
// A window's map is written at a middle-button press in it (the middle button opens nothing). A
// control is a widget with a name of the program's own (Qt names its inner parts "qt_..."); the
// window's background is the window's own name, its menu bar "menu-bar".
#include "platform/forms/form.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QWindow>
#include <QWidget>

#include <cstdio>

namespace forms::controlmap {

namespace {

// The name a check knows the widget by: a control's own name; "menu-bar" for a main window's menu
// bar; empty for the window's background (its central widget) and for the inner parts of a control.
QString nameOf(const QWidget *w)
{
    if (auto *window = qobject_cast<const QMainWindow *>(w->parentWidget())) {
        if (window->menuWidget() == w)
            return QStringLiteral("menu-bar");
        if (window->centralWidget() == w)
            return QString();
    }
    return isNamedControl(w) ? w->objectName() : QString();
}

// The control that has the keyboard focus: the nearest named widget of the focus widget, its
// window's own name for the window's background; "-" when none has it.
QString focusedControl()
{
    const QWidget *w = QApplication::focusWidget();
    while (w && !w->isWindow() && nameOf(w).isEmpty())
        w = w->parentWidget();
    return !w ? QStringLiteral("-") : w->isWindow() ? w->objectName() : nameOf(w);
}

// The control a point of the window falls on: the nearest named widget under it, else the window.
const QWidget *controlAt(QWidget *window, const QPoint &pos)
{
    const QWidget *w = window->childAt(pos);
    while (w && w != window && nameOf(w).isEmpty())
        w = w->parentWidget();
    return w ? w : window;
}

// A point of the control's rectangle, in the window, where it is the control under the pointer:
// its centre, else the first of a grid of points across it. The window's background is looked
// for on its central widget.
bool reachablePoint(QWidget *window, const QWidget *control, QPoint *found)
{
    if (auto *main = qobject_cast<QMainWindow *>(window); control == window && main && main->centralWidget())
        control = main->centralWidget();
    const QRect area = QRect(control->mapTo(window, QPoint(0, 0)), control->size()) & window->rect();
    const QWidget *wanted = nameOf(control).isEmpty() ? window : control;
    if (area.isEmpty())
        return false;
    if (controlAt(window, area.center()) == wanted) {
        *found = area.center();
        return true;
    }
    constexpr int steps = 24;
    for (int j = 0; j < steps; ++j)
        for (int i = 0; i < steps; ++i) {
            const QPoint p(area.left() + (2 * i + 1) * area.width() / (2 * steps),
                           area.top() + (2 * j + 1) * area.height() / (2 * steps));
            if (area.contains(p) && controlAt(window, p) == wanted) {
                *found = p;
                return true;
            }
        }
    return false;
}

void say(const QString &line)
{
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

// Hears the mouse where it first reaches a window, on the window's window-system side, and the
// menus shown. The program's windows filter the application's events too, and the filter put in
// last hears an event first: each window shown puts this one in front again, so that it hears a
// right-button release before any window can keep it for itself.
class Watcher : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            const bool shown = event->type() == QEvent::Show;
            if (auto *menu = qobject_cast<QMenu *>(widget))
                say((shown ? QStringLiteral("menu-shown ") : QStringLiteral("menu-hidden "))
                    + (menu->objectName().isEmpty() ? QStringLiteral("-") : menu->objectName()));
            if (shown && widget->isWindow())
                QMetaObject::invokeMethod(this, [this] { qApp->installEventFilter(this); }, Qt::QueuedConnection);
            return false;
        }
        auto *handle = qobject_cast<QWindow *>(watched);
        if (!handle || (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease))
            return false;
        QWidget *window = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->windowHandle() == handle)
                window = w;
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!window || (mouse->button() != Qt::RightButton && mouse->button() != Qt::MiddleButton))
            return false;
        if (mouse->button() == Qt::MiddleButton) {
            if (event->type() == QEvent::MouseButtonPress)
                writeMap(window);
            return false;
        }
        const QWidget *under = controlAt(window, mouse->position().toPoint());
        const bool press = event->type() == QEvent::MouseButtonPress;
        // The focus first: a check that has read the press or the release has read it too.
        say((press ? QStringLiteral("focus-at-right-press ") : QStringLiteral("focus-at-right-release "))
            + focusedControl());
        say(QStringLiteral("%1 %2 %3")
                .arg(press ? QStringLiteral("right-press") : QStringLiteral("right-release"), window->objectName(),
                     under == window ? window->objectName() : nameOf(under)));
        return false;
    }

private:
    // Every named control of the window, the window first, with where it can be right-clicked.
    static void writeMap(QWidget *window)
    {
        QString map;
        QList<QWidget *> controls{window};
        for (QWidget *w : window->findChildren<QWidget *>())
            if (!nameOf(w).isEmpty() && w->window() == window)
                controls << w;
        for (const QWidget *c : controls) {
            QString where = QStringLiteral("hidden");
            if (c->isVisible() && !c->isEnabled()) {
                where = QStringLiteral("disabled");
            } else if (c->isVisible()) {
                const QPoint middle = window->mapToGlobal(
                    c == window ? window->rect().center() : c->mapTo(window, c->rect().center()));
                QPoint p;
                const bool reachable = reachablePoint(window, c, &p);
                p = reachable ? window->mapToGlobal(p) : middle;
                where = QStringLiteral("%1 %2 %3 %4 %5")
                            .arg(reachable ? QStringLiteral("shown") : QStringLiteral("covered"))
                            .arg(p.x()).arg(p.y()).arg(middle.x()).arg(middle.y());
            }
            map += QStringLiteral("control-map %1 %2 %3\n")
                       .arg(window->objectName(), c == window ? window->objectName() : nameOf(c), where);
        }
        map += QStringLiteral("control-map-end ") + window->objectName();
        say(map);
    }
};

void startUp()
{
    const QByteArray value = qgetenv("ZELM_CONTROL_MAP");
    if (value.isEmpty() || value == "0" || !QCoreApplication::instance())
        return;
    QCoreApplication::instance()->installEventFilter(new Watcher);
}
Q_COREAPP_STARTUP_FUNCTION(startUp)

} // namespace

} // namespace forms::controlmap
