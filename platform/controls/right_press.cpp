// The right button belongs to the window (its Options pop-up), not to the control under the
// pointer: a press of it gives no control the keyboard focus, neither the control pressed nor a
// part of it (a list's arrow, the typing part of a list). Qt gives the focus at a press of any
// button before the control, its window or any filter of theirs hears of the press, so the rule
// stands where the press first reaches the program, at the window system's window: from there
// the press goes on with the click taken out of the focus policies of the widgets under the
// pointer, and they get their policies back as soon as it has been delivered. The control hears
// the press as ever.
//
// A text field with an edit menu of its own (Qt's, where the kit's text box has none) takes the
// focus as before: its menu works on it.
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace controls {

namespace {

QWidget *focusProxyEnd(QWidget *w)
{
    while (w->focusProxy())
        w = w->focusProxy();
    return w;
}

// While it lives, a click takes the focus to none of the widgets from `under` up to its window:
// their focus policies lose the click. A widget handing its focus on to another (its focus proxy)
// hands its policy on with it, so the proxies' own policies are kept and put back too, each after
// every widget that hands on to it.
class ClickFocusHold {
public:
    explicit ClickFocusHold(QWidget *under)
    {
        for (QWidget *w = under; w; w = w->isWindow() ? nullptr : w->parentWidget())
            for (QWidget *f = w; f; f = f->focusProxy())
                if (std::none_of(kept_.begin(), kept_.end(), [f](const Kept &k) { return k.widget == f; }))
                    kept_.append({f, f->focusPolicy(), proxyDepth(f)});
        std::stable_sort(kept_.begin(), kept_.end(), [](const Kept &a, const Kept &b) { return a.depth > b.depth; });
        for (const Kept &k : kept_)
            k.widget->setFocusPolicy(Qt::FocusPolicy(k.policy & ~Qt::ClickFocus));
    }
    ~ClickFocusHold()
    {
        for (const Kept &k : kept_)
            if (k.widget)
                k.widget->setFocusPolicy(k.policy);
    }
    ClickFocusHold(const ClickFocusHold &) = delete;
    ClickFocusHold &operator=(const ClickFocusHold &) = delete;

private:
    struct Kept {
        QPointer<QWidget> widget;
        Qt::FocusPolicy policy;
        int depth; // how many widgets it hands its focus on through
    };
    static int proxyDepth(const QWidget *w)
    {
        int depth = 0;
        for (const QWidget *f = w->focusProxy(); f; f = f->focusProxy())
            ++depth;
        return depth;
    }
    QList<Kept> kept_;
};

// The widget a click at `under` would give the focus to, as Qt chooses it: the first from `under`
// up to its window that takes the focus by a click, unless the focus is already on the way.
QWidget *clickTaker(QWidget *under)
{
    for (QWidget *w = under; w; w = w->parentWidget()) {
        QWidget *end = focusProxyEnd(w);
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) && (end->focusPolicy() & Qt::ClickFocus))
            return end;
        if (w->isWindow() || end->hasFocus())
            return nullptr;
    }
    return nullptr;
}

bool hasOwnEditMenu(const QWidget *w)
{
    return (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w)
            || qobject_cast<const QPlainTextEdit *>(w))
           && w->contextMenuPolicy() == Qt::DefaultContextMenu;
}

QWidget *widgetOf(const QWindow *window)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto it = std::find_if(windows.begin(), windows.end(), [window](const QWidget *w) { return w->windowHandle() == window; });
    return it == windows.end() ? nullptr : *it;
}

// Put in first, it hears the window system's presses after every other filter of the program.
class RightPressWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
            || !event->spontaneous() || !watched->isWindowType()
            || static_cast<QMouseEvent *>(event)->button() != Qt::RightButton
            || !qobject_cast<QApplication *>(QCoreApplication::instance()))
            return false;
        QWidget *window = widgetOf(static_cast<QWindow *>(watched));
        if (!window)
            return false;
        QWidget *under = window->childAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        if (!under)
            under = window;
        QWidget *taker = clickTaker(under);
        if (!taker || hasOwnEditMenu(taker))
            return false;
        const ClickFocusHold hold(under);
        watched->event(event);
        return true;
    }
};

void watchRightPresses()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(new RightPressWatch(app));
}
Q_COREAPP_STARTUP_FUNCTION(watchRightPresses)

} // namespace

} // namespace controls
