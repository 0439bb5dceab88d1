#include "platform/controls/menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace controls {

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
