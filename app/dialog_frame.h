// What the small modal dialogs share: a fixed border, centring on the main window, a plain body,
// and an Options and Help menu bar kept from one open to the next; what the two entry dialogs
// (new president, family names) share: the marked field; and the right-button Options pop-up of
// the new president's (the family names dialog carries none).
#pragma once

#include "platform/basic/basic.h"
#include "platform/controls/menus.h"
#include "platform/forms/form.h"

#include <QSizeF>
#include <QString>

class QEvent;
class QLabel;
class QLineEdit;
class QObject;
class QWidget;

namespace app {

// A small dialog with a menu bar: "&Options" with the dialog's items, and "&Help" straight on the
// bar. The menus are built at the dialog's first load and kept from one load to the next; a later
// load puts them back as first built.
class MenuDialog : public forms::Form {
    Q_OBJECT

public:
    controls::MenuSet menus;

protected:
    // Builds the menu bar, or puts it back. True when it was built now: the caller then links its
    // items to the dialog's commands.
    bool buildMenus(const QList<controls::MenuRow> &options);
    // Sizes the dialog for the outer size its design gives it (width x height, twips) and holds
    // that size: its body takes the inside that outer size holds (insideTwips), and the window
    // that much more as its menu bar takes here.
    void setOuterSizeTwips(double width, double height);
    bool keepsFurniture(const QWidget *part) const override;
    // The menus stay, but the windows of those that dropped down go back to the window system.
    void releaseKeptWindows() override { menus.releaseWindows(); }
};

// The design gives a dialog's size as its outer size, its title bar, menu bar and border included:
// the family names entry, laid out on an inside of 5175 x 5040, is loaded 5760 high. Here the
// window manager draws the title bar and the border outside the window and the menu bar is this
// desktop's own, so a dialog's body is given the inside of its designed size: as wide, and this
// much less high.
constexpr double DesignedTitleAndMenuTwips = 720;
QSizeF insideTwips(double width, double height);

// Centres the dialog, at the size it has, on the main window's size, as the dialogs of the
// program do; some stand `belowTwips` lower than the centre.
void centreOnMainWindow(forms::Form *dialog, double belowTwips = 0);

// An entry dialog's window: a fixed border without minimise and maximise boxes.
void setEntryDialogFlags(QWidget *dialog);
// The body every control of an entry dialog stands on.
QWidget *createEntryBody(forms::Form *dialog);

// The marked field of an entry dialog: its caption blue and its box light yellow; the others have
// black captions and boxes of the normal colour. The light-yellow box is how the dialog finds the
// field to give the focus back to.
void markEntryField(QLabel *caption, QLineEdit *field, bool marked, rt::ColorNum normal);
bool isMarkedEntryField(const QLineEdit *field);

// The dialog's Options menu popped up at the mouse.
void popUpOptions(const controls::MenuSet &menus);
// For an entry dialog's event filter: a right-button release on a control of the dialog's body
// but a text box pops up the Options menu; true when it did.
bool popUpOptionsOnRightClick(forms::Form *dialog, QObject *watched, QEvent *event, const controls::MenuSet &menus);
} // namespace app
