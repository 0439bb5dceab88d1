// Menus built from a table: each item has a name by which the window reaches it.
#pragma once

#include <QFont>
#include <QHash>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>

class QAction;
class QMainWindow;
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

// The windows reach their menu items by the items' names. A name that no item or menu of the set
// has is a fault of the window's code, which would otherwise pass unseen (the item stays as it
// was, its handler never runs): every look-up by such a name is reported, by default as a line on
// the standard error starting with "no such menu item: ". The tests fail at once instead.
struct UnknownMenuItem {
    QString window; // the window whose menus were asked
    QString name;
    QString line() const;
};
// Where reports go; nullptr restores the default.
void setUnknownMenuItemReporter(std::function<void(const UnknownMenuItem &)> reporter);

class MenuSet {
public:
    // The item or menu (its menu action) of that name; nullptr, and a report, when there is none.
    QAction *action(const QString &name) const;
    // The menu of that name; nullptr for an item that drops no menu down, and a report besides
    // when no item has the name.
    QMenu *menu(const QString &name) const;
    // Whether an item or menu has that name, for a window whose menus may lack it (no report).
    bool has(const QString &name) const { return actions_.contains(name); }
    void setVisible(const QString &name, bool on) const;
    void setChecked(const QString &name, bool on) const;
    void setEnabled(const QString &name, bool on) const;
    bool isVisible(const QString &name) const;
    bool isChecked(const QString &name) const;

    // Notes the menus as they stand as their design: every menu's items in order, and every
    // item's caption, shortcut, tips, picture, font, check mark, enabled and shown state.
    void noteDesign(QMenuBar *bar);
    // Puts the menus back as noted: items a window added since are taken off and deleted, items
    // it took off come back in their places, and every item shows as designed. For menus kept
    // from one load of their window to the next. False, and nothing done, when a noted item or
    // menu no longer exists (the menus must then be built anew).
    bool restoreDesign() const;
    bool hasDesign() const { return !listDesigns_.isEmpty(); }
    // Gives back the windows (and their picture buffers) of the menus that have dropped down and
    // are closed now; a menu makes its window again when it next drops down. For menus kept
    // while their window is closed.
    void releaseWindows() const;

    QHash<QString, QAction *> actions_;
    QHash<QString, QMenu *> menus_;

private:
    friend MenuSet buildMenus(QMenuBar *bar, const QList<MenuRow> &menus);
    QPointer<QMenuBar> bar_; // the menu bar built, whose window a report names
    struct ItemDesign {
        QPointer<QAction> action;
        QString text;
        QString toolTip;
        QString statusTip;
        QList<QKeySequence> shortcuts;
        QIcon icon;
        QFont font;
        QVariant data;
        bool enabled = true; // as the item is while shown
        bool visible = true;
        bool checkable = false;
        bool checked = false;
        bool marked = false; // the window's check mark
    };
    struct ListDesign {
        QPointer<QWidget> owner; // the menu bar or a menu
        QList<QPointer<QAction>> items;
        bool enabled = true;
    };
    QList<ItemDesign> itemDesigns_;
    QList<ListDesign> listDesigns_;
};

// Builds the menu bar's menus. Items carry a check mark only when the window sets one.
MenuSet buildMenus(QMenuBar *bar, const QList<MenuRow> &menus);

// Menus a window keeps from one of its loads to the next. Built into a new menu bar of the
// window (any menu bar it had goes with that), their design noted.
MenuSet buildKeptMenus(QMainWindow *window, const QList<MenuRow> &menus);
// Puts the window's kept menus back as built; false, with nothing done, when it has none or they
// can no longer be put back (they must then be built anew).
bool restoreKeptMenus(const QMainWindow *window, const MenuSet &menus);
// Whether `part` is the window's menu bar holding its kept menus.
bool isKeptMenuBar(const QMainWindow *window, const MenuSet &menus, const QWidget *part);

} // namespace controls
