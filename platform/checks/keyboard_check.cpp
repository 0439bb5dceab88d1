#include "platform/checks/keyboard_check.h"
#include "platform/checks/check_switch.h"
#include "platform/forms/form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QPointer>

#include <cstdio>

namespace forms::keyboard {

namespace {

// Hears every key press before anything else does, looks where the keyboard is as the key finds
// it, and remembers the key for the next report.
class Watcher : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override;
    const QEvent *lastEvent = nullptr;
    QString lastKey;
};

using State = CheckSwitch<Watcher, Report>;

State &st()
{
    static State s;
    return s;
}

void startUp() { st().switchOnIfAsked("ZELM_KEYBOARD_CHECK"); }
Q_COREAPP_STARTUP_FUNCTION(startUp)

QString keyName(const QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Alt: return QStringLiteral("Alt");
    case Qt::Key_Control: return QStringLiteral("Ctrl");
    case Qt::Key_Shift: return QStringLiteral("Shift");
    case Qt::Key_Meta: return QStringLiteral("Meta");
    default: break;
    }
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    return QKeySequence(QKeyCombination(mods, Qt::Key(key->key()))).toString(QKeySequence::PortableText);
}

QString nameOf(const QWidget *w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    return QString::fromLatin1(w->metaObject()->className());
}

void report(const Report &r)
{
    if (st().reported.contains(r.line()))
        return;
    st().reported.insert(r.line());
    if (st().reporter)
        st().reporter(r);
    else
        std::fprintf(stderr, "keyboard astray: %s\n", qPrintable(r.line()));
}

bool Watcher::eventFilter(QObject *watched, QEvent *event)
{
    // A key travels from the window system's window to the control that has the keyboard and on
    // to its parents: it is looked at once, as it comes. Each key starts at the window system's
    // window and ends with its release, and the next may come at the same address.
    if (event->type() == QEvent::KeyRelease)
        lastEvent = nullptr;
    // The last filter put in hears an event first: after each key and each window shown this
    // one is put in front again, so that it hears the next key before any other filter can keep it.
    if (event->type() == QEvent::KeyRelease || (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()))
        QMetaObject::invokeMethod(this, [this] { qApp->installEventFilter(this); }, Qt::QueuedConnection);
    if (event->type() == QEvent::KeyPress && (event != lastEvent || !watched->isWidgetType())) {
        lastEvent = event;
        checkNow();
        lastKey = keyName(static_cast<const QKeyEvent *>(event));
    }
    return false;
}

} // namespace

QString Report::line() const
{
    return QStringLiteral("%1: after %2 the keyboard is on %3").arg(window, lastKey.isEmpty() ? QStringLiteral("no key") : lastKey, holder);
}

bool on() { return st().on; }

void switchOn() { st().switchOn(); }

void setReporter(std::function<void(const Report &)> reporter)
{
    st().reporter = std::move(reporter);
    st().reported.clear();
}

void checkNow()
{
    if (!st().on)
        return;
    Form *form = Runtime::activeForm();
    // Only the program's active form is looked at, while it has the keyboard: a menu open over
    // it, a box or another window of the program's keeps the keys to itself.
    if (!form || !form->isVisible() || QApplication::activePopupWidget() || QApplication::activeWindow() != form)
        return;
    QWidget *holder = QApplication::focusWidget();
    if (!holder || holder == form)
        return;
    const QString lastKey = st().watcher ? st().watcher->lastKey : QString();
    const QString window = nameOf(form);
    if (auto *bar = qobject_cast<QMenuBar *>(form->menuWidget()); bar && (holder == bar || bar->isAncestorOf(holder))) {
        if (!bar->activeAction())
            report({window, QStringLiteral("the menu bar, with no title lit"), lastKey});
        return;
    }
    if (holder->window() != form)
        report({window, QStringLiteral("another window's ") + nameOf(holder), lastKey});
    else if (!holder->isVisible())
        report({window, QStringLiteral("the hidden ") + nameOf(holder), lastKey});
    else if (!holder->isEnabled())
        report({window, QStringLiteral("the disabled ") + nameOf(holder), lastKey});
}

} // namespace forms::keyboard
