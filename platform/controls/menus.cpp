#include "platform/controls/menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace controls {

namespace {
void addItems(MenuSet &set, QMenu *menu, const QList<MenuRow> &items)
{
    for (const MenuRow &item : items) {
        QAction *action = nullptr;
        if (!item.items.isEmpty()) {
            QMenu *sub = menu->addMenu(item.caption);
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
        QMenu *menu = bar->addMenu(top.caption);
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

} // namespace controls
