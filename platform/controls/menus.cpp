#include "platform/controls/menus.h"

#include <QAction>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <cstdio>

namespace controls {

namespace {
std::function<void(const UnknownMenuItem &)> &unknownItemReporter()
{
    static std::function<void(const UnknownMenuItem &)> reporter;
    return reporter;
}
} // namespace

QString UnknownMenuItem::line() const { return window + QStringLiteral(": ") + name; }

void setUnknownMenuItemReporter(std::function<void(const UnknownMenuItem &)> reporter)
{
    unknownItemReporter() = std::move(reporter);
}

namespace {
// A menu whose window (made when it first drops down) can be given back while it is closed.
class Menu : public QMenu {
public:
    Menu(const QString &title, QWidget *parent) : QMenu(title, parent) {}
    void releaseWindow()
    {
        // A closed menu's window is no longer marked as made, though it is still there.
        if (isHidden() && windowHandle())
            destroy(true, true);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (!takeAccessKey(event))
            QMenu::keyPressEvent(event);
    }

private:
    // An item's access key as the desktop's menus have it: a disabled item has none; a key that
    // one item alone has chooses it at once (or drops its own menu down); a key that several
    // share moves the selection on to the next of them, round again after the last, one press
    // each, and chooses nothing. False for a key no shown item has: the menu's own handling.
    bool takeAccessKey(QKeyEvent *event)
    {
        const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
        if ((mods & ~(Qt::AltModifier | Qt::ShiftModifier)) || event->text().size() != 1)
            return false;
        const QChar letter = event->text().at(0).toUpper();
        bool anyHasIt = false;
        QList<QAction *> sharing;
        for (QAction *item : actions()) {
            if (item->isSeparator() || !item->isVisible() || accessKey(item->text()) != letter)
                continue;
            anyHasIt = true;
            if (item->isEnabled())
                sharing << item;
        }
        if (!anyHasIt)
            return false;
        event->accept();
        if (sharing.isEmpty())
            return true;
        const qsizetype at = sharing.indexOf(activeAction());
        select(sharing.at(at < 0 ? 0 : (at + 1) % sharing.size()));
        if (sharing.size() == 1) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QMenu::keyPressEvent(&enter);
        }
        return true;
    }

    // The letter after a single '&' of a caption, upper case; none where it has none.
    static QChar accessKey(const QString &caption)
    {
        for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
            if (caption.at(i) != QLatin1Char('&'))
                continue;
            if (caption.at(i + 1) != QLatin1Char('&'))
                return caption.at(i + 1).toUpper();
            ++i;
        }
        return {};
    }

    // Selects an item as the arrow keys do, without dropping its own menu down.
    void select(QAction *item)
    {
        const QList<QAction *> all = actions();
        for (qsizetype step = 0; activeAction() != item && step <= all.size(); ++step) {
            const bool down = !activeAction() || all.indexOf(item) > all.indexOf(activeAction());
            QKeyEvent arrow(QEvent::KeyPress, down ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
            QMenu::keyPressEvent(&arrow);
        }
    }
};

void addItems(MenuSet &set, QMenu *menu, const QList<MenuRow> &items)
{
    for (const MenuRow &item : items) {
        QAction *action = nullptr;
        if (!item.items.isEmpty()) {
            QMenu *sub = new Menu(item.caption, menu);
            menu->addMenu(sub);
            sub->setObjectName(item.name);
            set.menus_.insert(item.name, sub);
            action = sub->menuAction();
            addItems(set, sub, item.items);
        } else if (item.caption == QLatin1String("-")) {
            action = menu->addSeparator();
        } else {
            action = menu->addAction(item.caption);
            // The check mark is the window's to set: a click must not toggle it on its own, and an
            // item without its mark shows nothing in its place.
            action->setProperty("zelmChecked", false);
            QObject::connect(action, &QAction::triggered, action,
                             [action] { action->setChecked(action->property("zelmChecked").toBool()); });
        }
        if (!item.name.isEmpty()) {
            action->setObjectName(item.name);
            set.actions_.insert(item.name, action);
        }
        if (item.hidden)
            action->setVisible(false);
        if (item.disabled)
            action->setEnabled(false);
    }
}
} // namespace

QAction *MenuSet::action(const QString &name) const
{
    if (QAction *a = actions_.value(name))
        return a;
    const QWidget *window = bar_ ? bar_->window() : nullptr;
    const UnknownMenuItem report{window ? window->objectName() : QStringLiteral("menus not built"), name};
    if (unknownItemReporter())
        unknownItemReporter()(report);
    else
        std::fprintf(stderr, "no such menu item: %s\n", qPrintable(report.line()));
    return nullptr;
}

QMenu *MenuSet::menu(const QString &name) const { return action(name) ? menus_.value(name) : nullptr; }

void MenuSet::setVisible(const QString &name, bool on) const
{
    if (QAction *a = action(name))
        a->setVisible(on);
}

void MenuSet::setChecked(const QString &name, bool on) const
{
    if (QAction *a = action(name)) {
        a->setProperty("zelmChecked", on);
        a->setCheckable(on);
        a->setChecked(on);
    }
}

void MenuSet::setEnabled(const QString &name, bool on) const
{
    if (QAction *a = action(name))
        a->setEnabled(on);
}

bool MenuSet::isVisible(const QString &name) const
{
    QAction *a = action(name);
    return a && a->isVisible();
}

bool MenuSet::isChecked(const QString &name) const
{
    QAction *a = action(name);
    return a && a->property("zelmChecked").toBool();
}

void MenuSet::noteDesign(QMenuBar *bar)
{
    itemDesigns_.clear();
    listDesigns_.clear();
    QList<QWidget *> owners{bar};
    for (int i = 0; i < owners.size(); ++i) {
        QWidget *owner = owners.at(i);
        ListDesign list{owner, {}, owner->isEnabled()};
        for (QAction *a : owner->actions()) {
            list.items.append(a);
            // A hidden item is disabled while hidden; shown, it tells whether it is enabled.
            const bool visible = a->isVisible();
            if (!visible)
                a->setVisible(true);
            itemDesigns_.append({a, a->text(), a->toolTip(), a->statusTip(), a->shortcuts(), a->icon(),
                                 a->font(), a->data(), a->isEnabled(), visible, a->isCheckable(),
                                 a->isChecked(), a->property("zelmChecked").toBool()});
            if (!visible)
                a->setVisible(false);
            if (a->menu() && !owners.contains(a->menu()))
                owners.append(a->menu());
        }
        listDesigns_.append(list);
    }
}

void MenuSet::releaseWindows() const
{
    for (QMenu *menu : menus_)
        if (auto *own = dynamic_cast<Menu *>(menu))
            own->releaseWindow();
}

bool MenuSet::restoreDesign() const
{
    for (const ListDesign &list : listDesigns_) {
        if (!list.owner)
            return false;
        for (const QPointer<QAction> &a : list.items)
            if (!a)
                return false;
    }
    for (const ListDesign &list : listDesigns_) {
        QWidget *owner = list.owner;
        if (owner->isEnabled() != list.enabled)
            owner->setEnabled(list.enabled);
        QList<QAction *> designed;
        for (const QPointer<QAction> &a : list.items)
            designed.append(a);
        const QList<QAction *> now = owner->actions();
        if (now == designed)
            continue;
        for (QAction *a : now) {
            owner->removeAction(a);
            if (designed.contains(a))
                continue;
            // An item the window made for this menu goes with it, and a menu it opened with it.
            if (QMenu *sub = a->menu(); sub && sub->parent() == owner)
                delete sub;
            else if (a->parent() == owner)
                delete a;
        }
        owner->addActions(designed);
    }
    for (const ItemDesign &d : itemDesigns_) {
        // Each setter leaves an equal value as it is; only a picture cannot be compared.
        QAction *a = d.action;
        a->setText(d.text);
        a->setToolTip(d.toolTip);
        a->setStatusTip(d.statusTip);
        a->setShortcuts(d.shortcuts);
        if (a->icon().cacheKey() != d.icon.cacheKey())
            a->setIcon(d.icon);
        a->setFont(d.font);
        a->setData(d.data);
        a->setCheckable(d.checkable);
        a->setChecked(d.checked);
        a->setProperty("zelmChecked", d.marked);
        // Shown, the item tells whether it is enabled; then it is hidden as designed.
        a->setVisible(true);
        a->setEnabled(d.enabled);
        if (!d.visible)
            a->setVisible(false);
    }
    return true;
}

MenuSet buildMenus(QMenuBar *bar, const QList<MenuRow> &menus)
{
    MenuSet set;
    set.bar_ = bar;
    for (const MenuRow &top : menus) {
        if (top.items.isEmpty()) {
            // A command straight on the menu bar, without a menu under it.
            QAction *action = bar->addAction(top.caption);
            action->setObjectName(top.name);
            set.actions_.insert(top.name, action);
            action->setVisible(!top.hidden);
            continue;
        }
        QMenu *menu = new Menu(top.caption, bar);
        bar->addMenu(menu);
        menu->setObjectName(top.name);
        set.menus_.insert(top.name, menu);
        set.actions_.insert(top.name, menu->menuAction());
        menu->menuAction()->setObjectName(top.name);
        if (top.hidden)
            menu->menuAction()->setVisible(false);
        addItems(set, menu, top.items);
    }
    return set;
}

MenuSet buildKeptMenus(QMainWindow *window, const QList<MenuRow> &menus)
{
    auto *bar = new QMenuBar(window);
    window->setMenuBar(bar);
    MenuSet set = buildMenus(bar, menus);
    set.noteDesign(bar);
    return set;
}

bool restoreKeptMenus(const QMainWindow *window, const MenuSet &menus)
{
    return isKeptMenuBar(window, menus, window->menuWidget()) && menus.restoreDesign();
}

bool isKeptMenuBar(const QMainWindow *window, const MenuSet &menus, const QWidget *part)
{
    return part && part == window->menuWidget() && menus.hasDesign();
}

} // namespace controls
