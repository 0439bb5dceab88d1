// Menus built from a table: each item has a name by which the window reaches it.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace controls {

struct MenuRow {
    QString name;
    QString caption;            // "-" makes a separator
    QList<MenuRow> items;      // a non-empty list makes a sub-menu
    bool hidden = false;        // hidden when the window is created
    bool disabled = false;      // disabled when the window is created
};

class MenuSet {
public:
    // The item or menu (its menu action) of that name; nullptr when there is none.
    QAction *action(const QString &name) const { return actions_.value(name); }
    QMenu *menu(const QString &name) const { return menus_.value(name); }
    void setVisible(const QString &name, bool on) const;
    void setChecked(const QString &name, bool on) const;
    void setEnabled(const QString &name, bool on) const;
    bool isVisible(const QString &name) const;
    bool isChecked(const QString &name) const;

    QHash<QString, QAction *> actions_;
    QHash<QString, QMenu *> menus_;
};

// Builds the menu bar's menus. Items carry a check mark only when the window sets one.
MenuSet buildMenus(QMenuBar *bar, const QList<MenuRow> &menus);

} // namespace controls
