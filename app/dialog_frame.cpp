/*
 * Gives the small modal dialogs what they share. It places a dialog, in twips, on the main
 * window's recorded size, sets fixed-border window flags, adds a body widget, and builds an
 * Options/Help menu bar once and puts it back on later loads. It also marks one entry field by
 * colour and by a "marked" property, and pops up the Options menu on a right-click. The menu
 * helpers and the pop-up share the dialog's MenuSet, whose "mO" entry is the Options menu.
 */
#include "app/dialog_frame.h"

#include "app/main_window.h"
#include "app/zelmact.h"
#include "platform/forms/form.h"

#include "platform/controls/panels.h"

#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace app {

void centreOnMainWindow(forms::Form *dialog, double belowTwips)
{
    double left = 0, top = 0;
    // With no loaded main window the origin stays 0,0. The size always comes from Z's recorded
    // main-window size, not from the window's current geometry. Example: a main window at 1155
    // with width 12000 and a dialog 4000 wide gives a left of 1155 + 6000 - 2000 = 5155.
    if (Startfrm::exists() && Startfrm::instance().isLoaded()) {
        left = Startfrm::instance().twipsLeft();
        top = Startfrm::instance().twipsTop();
    }
    dialog->moveTwips(left + Z.MainWindowWidth / 2 - dialog->twipsWidth() / 2,
                      top + Z.MainWindowHeight / 2 - dialog->twipsHeight() / 2 + belowTwips);
}

void setEntryDialogFlags(QWidget *dialog)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

bool MenuDialog::buildMenus(const QList<controls::MenuRow> &options)
{
    // A successful restore means the menus were built at an earlier load. The false return tells
    // the caller not to link the items again, which would connect every item twice.
    if (controls::restoreKeptMenus(this, menus))
        return false;
    menus = controls::buildKeptMenus(this, {{QStringLiteral("mO"), QStringLiteral("&Options"), options},
                                            {QStringLiteral("mH"), QStringLiteral("&Help"), {}}});
    return true;
}

// Example: the designed outer size 5175 x 5760 gives an inside of 5175 x 5040. A designed height
// under 720 gives 0, not a negative height.
QSizeF insideTwips(double width, double height) { return {width, qMax(0.0, height - DesignedTitleAndMenuTwips)}; }

void MenuDialog::setOuterSizeTwips(double width, double height)
{
    const QSizeF inside = insideTwips(width, height);
    const int across = qMax(1, rt::twipsToPixels(inside.width()));
    const QWidget *bar = menuWidget();
    // The bar is asked for its height at the body's width because a bar that wraps needs more rows
    // when narrow. With no menu bar the height is 0.
    const int barHeight = !bar ? 0 : bar->hasHeightForWidth() ? bar->heightForWidth(across) : bar->sizeHint().height();
    // The old limits are lifted first; otherwise a fixed size from an earlier call would clamp the
    // resize below.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(across, qMax(1, rt::twipsToPixels(inside.height())) + barHeight);
    setFixedSize(size());
}

bool MenuDialog::keepsFurniture(const QWidget *part) const { return controls::isKeptMenuBar(this, menus, part); }

QWidget *createEntryBody(forms::Form *dialog)
{
    auto *body = new QWidget(dialog);
    body->setObjectName(QStringLiteral("body"));
    dialog->setCentralWidget(body);
    return body;
}

void markEntryField(QLabel *caption, QLineEdit *field, bool marked, rt::ColorNum normal)
{
    if (!caption || !field)
        return;
    controls::setForeColor(caption, rt::QBColor(marked ? 1 : 0));
    controls::setBackColor(field, marked ? rt::QBColor(14) : normal);
    // isMarkedEntryField reads this property back, so finding the marked field never depends on
    // comparing colours.
    field->setProperty("marked", marked);
}

bool isMarkedEntryField(const QLineEdit *field) { return field && field->property("marked").toBool(); }

void popUpOptions(const controls::MenuSet &menus)
{
    if (QMenu *options = menus.menu(QStringLiteral("mO")))
        options->exec(QCursor::pos());
}

bool popUpOptionsOnRightClick(forms::Form *dialog, QObject *watched, QEvent *event, const controls::MenuSet &menus)
{
    // Only the release counts, not the press, so each right-click pops up the menu once.
    if (event->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent *>(event)->button() != Qt::RightButton)
        return false;
    // The dialog's filter hears the whole program's events, the window system's side of each
    // window too: only a release on a control of the dialog's body counts, once, and the control
    // under the pointer decides. A text box keeps the right button for its own edit menu.
    auto *w = qobject_cast<QWidget *>(watched);
    QWidget *body = dialog->centralWidget();
    if (!w || !body || (w != body && !body->isAncestorOf(w)))
        return false;
    const QPoint at = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
    const QWidget *under = dialog->childAt(dialog->mapFromGlobal(at));
    // The walk goes up from the widget under the pointer to the dialog. Any line edit on that
    // chain keeps its own edit menu, and the Options menu stays shut.
    for (const QWidget *c = under; c && c != dialog; c = c->parentWidget())
        if (qobject_cast<const QLineEdit *>(c))
            return false;
    popUpOptions(menus);
    return true;
}

} // namespace app
