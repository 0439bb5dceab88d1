// Where a key goes in a window: which controls take keys, their access keys and the menu bar's
// titles, the key spent on one of them, Enter and Esc, key preview, and the keyboard the menu bar
// lets go. The window's own part of it is declared in form.h.
#include "platform/forms/form.h"
#include "platform/forms/qt_doors.h"

#include <QAbstractButton>
#include <QActionEvent>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QTimer>

namespace forms {

namespace {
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

// Whether a shown control's caption lies under another control, wholly or in part: a shown control
// that takes the mouse, above it among its siblings or above one of the panels it lies in. The user
// cannot read a caption a panel cuts into, nor tell which control it names, so that control takes
// no key. A drawing the mouse passes through covers nothing. Controls placed from design twips have
// their place and size rounded apiece, so edges their design lines up may stand a pixel apart: the
// pixel along an edge does not count.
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
                && over->geometry().intersects(area))
                return true;
        }
    }
    return false;
}

// Whether a control takes the keys that name it, its access key and Enter, and the keyboard:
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
// went down, for Alt pressed alone, and take the keyboard where the user does not see it. That
// is Qt's own way with Alt, which nothing of Qt's promises: qt_doors.h.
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
    withoutTextAccessKeys([bar, &titles] {
        QActionEvent changed(QEvent::ActionChanged, titles.first());
        QCoreApplication::sendEvent(bar, &changed);
        bar->actionGeometry(titles.first());
    });
}

// Opens a menu-bar title as its own access key does: the menu drops down with its first item
// selected and the bar takes the keyboard; a title without a menu runs its command.
void openMenuTitle(QWidget *menuBar, QAction *title)
{
    auto *bar = static_cast<QMenuBar *>(menuBar);
    if (openMenuTitleByItsKey(bar, title))
        return;
    // A Qt without the bar's own handling: the nearest the bar offers to all, the menu dropped
    // down with no item selected and the keyboard left where it is.
    if (title->menu())
        bar->setActiveAction(title);
    else
        title->trigger();
}
} // namespace

void Form::watchKeyboard(QWidget *watched, QEvent::Type type)
{
    QWidget *bar = menuWidget();
    if (bar && watched == bar && (type == QEvent::FocusIn || type == QEvent::StatusTip)) {
        // The menu bar holds the keyboard only with a title lit; it tells the window's status bar
        // of every change of its lit title. Where it is left with the keyboard and none lit (given
        // the keyboard back with none once a dialog its menu opened has closed, or its title put
        // out while it keeps the keyboard), it lets it go as soon as the change is over.
        if (!barCheckQueued_) {
            barCheckQueued_ = true;
            QTimer::singleShot(0, this, [this] {
                barCheckQueued_ = false;
                if (loaded_ && isMenuBarUnlit() && !QApplication::activePopupWidget())
                    menuBarLetsGo();
            });
        }
    } else if (type == QEvent::FocusIn && watched->window() == this && watched != this
               && !(bar && bar->isAncestorOf(watched))) {
        keyboardControl_ = watched; // where the keyboard goes back to when the menu bar lets it go
    }
}

bool Form::isMenuBarUnlit() const
{
    auto *bar = qobject_cast<QMenuBar *>(menuWidget());
    return bar && bar->hasFocus() && !bar->activeAction();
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

bool Form::routeKey(QObject *watched, QEvent *event)
{
    // Every key starts at the window system's window (not a widget) and ends with its release:
    // either tells that the next key press is a new one, even at the same address.
    if (event->type() == QEvent::KeyRelease || (event->type() == QEvent::KeyPress && !watched->isWidgetType()))
        lastKey_ = nullptr;
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::StatusTip) && loaded_ && !unloading_
        && watched->isWidgetType())
        watchKeyboard(static_cast<QWidget *>(watched), event->type());
    // While the menu bar holds the keyboard, the pointer passing over the bar where no title
    // stands leaves the lit title lit, as the desktop does: Qt would put it out and leave the
    // keyboard in a bar with nothing lit. (A window shown or hidden under a still pointer makes
    // such a pass too.)
    if (event->type() == QEvent::MouseMove && loaded_ && watched == menuWidget() && menuWidget()->hasFocus()
        && !QApplication::activePopupWidget()) {
        auto *bar = static_cast<QMenuBar *>(menuWidget());
        if (bar->activeAction() && !bar->actionAt(static_cast<QMouseEvent *>(event)->position().toPoint()))
            return true;
    }
    // While a menu is open the X server gives the menu's own window the keyboard. Under load Qt can
    // hear of that only once Esc has closed the menu: it takes the closed menu for the active window
    // for a moment, then the window again. The menu bar keeps its lit title and the keyboard through
    // that moment, as it would have, had the word come in time; put out, it would give the keyboard
    // back to the window's controls, and the next Esc would press the window's Cancel.
    if (event->type() == QEvent::FocusOut && loaded_ && watched == menuWidget()
        && static_cast<QFocusEvent *>(event)->reason() == Qt::ActiveWindowFocusReason) {
        const QWidget *active = QApplication::activeWindow();
        if (qobject_cast<const QMenu *>(active) && !active->isVisible())
            return true;
    }
    const bool shortcutOverride = event->type() == QEvent::ShortcutOverride;
    if (!loaded_ || (event->type() != QEvent::KeyPress && !shortcutOverride))
        return QMainWindow::eventFilter(watched, event);
    QWidget *w = qobject_cast<QWidget *>(watched);
    if (!w || (w != this && !isAncestorOf(w)) || !isVisible())
        return QMainWindow::eventFilter(watched, event);
    // A key pressed while a menu is open, or while the menu bar has the keyboard, belongs to the
    // menu: the window hears nothing of it, whatever the menu leaves unused.
    bool inMenu = QApplication::activePopupWidget() || (menuWidget() && (w == menuWidget() || menuWidget()->isAncestorOf(w)));
    auto *key = static_cast<QKeyEvent *>(event);
    if (shortcutOverride && inMenu && !QApplication::activePopupWidget() && isMenuBarUnlit()) {
        // A key comes before the menu bar, left with the keyboard and nothing lit, has let it go:
        // it does so now, and the key goes to the control that has the keyboard again.
        menuBarLetsGo();
        inMenu = false;
    }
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
    // Esc presses the window's cancel button wherever it lies, shown and enabled, a panel over it
    // or not: a window whose panel must take Esc makes that panel's button its cancel button.
    if (key->key() == Qt::Key_Escape && cancelButton_ && cancelButton_->isVisible() && cancelButton_->isEnabled()) {
        cancelButton_->click();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace forms
