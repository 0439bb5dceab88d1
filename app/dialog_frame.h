// What the small modal dialogs share: a fixed border, centring on the main window, a plain body,
// and an Options and Help menu bar kept from one open to the next; what the two entry dialogs
// (new president, family names) share: the marked field; and the right-button Options pop-up of
// the new president's (the family names dialog carries none).
#pragma once

#include "platform/basic/basic.h"
#include "platform/controls/menus.h"
#include "platform/forms/form.h"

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
    bool keepsFurniture(const QWidget *part) const override;
    // The menus stay, but the windows of those that dropped down go back to the window system.
    void releaseKeptWindows() override { menus.releaseWindows(); }
};

// Centres the dialog on the main window's size, as the dialogs of the program do.
void centreOnMainWindow(forms::Form *dialog);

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
