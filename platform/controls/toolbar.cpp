/*
 * Builds one QAction per designed button row, keeps them in actions_ by design position, and shows
 * a chosen subset in the order held by order_, a list of 1-based indices that rebuild turns into
 * the bar's actions. Layouts are saved and restored as button keys through storeLayout and
 * storedLayout, and customize takes a new order from ToolbarCustomizeDialog. The icon size shrinks
 * as far as 12 pixels so every visible button fits the bar's length, and restoreDesign puts texts,
 * icons, order, icon size and edge back as they were designed. Buttons are reported by their
 * design index through buttonClick.
 */
#include "platform/controls/toolbar.h"
#include "platform/controls/pictures.h"
#include "platform/controls/toolbar_customize.h"
#include "platform/files/program_folder.h"
#include "platform/files/save_file.h"

#include <QDir>
#include <QDateTime>
#include <QHash>
#include <QEvent>
#include <QIcon>
#include <QLayout>
#include <QMainWindow>
#include <QPainter>

namespace controls {

namespace {
// Top, and anything the switch does not return for, falls through to the top area.
Qt::ToolBarArea toolBarArea(Align align)
{
    switch (align) {
    case Align::Bottom: return Qt::BottomToolBarArea;
    case Align::Left: return Qt::LeftToolBarArea;
    case Align::Right: return Qt::RightToolBarArea;
    case Align::Top: break;
    }
    return Qt::TopToolBarArea;
}

} // namespace

// designAlign_ keeps the edge given here, which restoreDesign returns to.
Toolbar::Toolbar(const QString &name, QMainWindow *window, Align align)
    : QToolBar(window), window_(window), align_(align), designAlign_(align)
{
    setObjectName(name);
    setWindowTitle(name);
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The designed icon size is also the largest size fitButtons allows.
    designIconSize_ = QSize(24, 24);
    setIconSize(designIconSize_);
    // The right button is not passed on to the main window, so no menu opens from the bar.
    setContextMenuPolicy(Qt::PreventContextMenu);
    if (window_)
        window_->addToolBar(toolBarArea(align), this);
}

void Toolbar::setButtons(const QList<ToolButtonRow> &buttons)
{
    // Deleting the old actions also takes them off the bar.
    qDeleteAll(actions_);
    actions_.clear();
    designedIcons_.clear();
    // The rows are copied; a row's position fixes its button's index, its key and its designed
    // texts.
    designedButtons_ = buttons;
    for (int i = 0; i < designedButtons_.size(); ++i) {
        const ToolButtonRow &row = designedButtons_.at(i);
        auto *action = new QAction(this);
        action->setObjectName(row.key);
        // Without a caption the tooltip serves as the action's text, so the action always has some
        // text.
        action->setText(row.caption.isEmpty() ? row.toolTip : row.caption);
        action->setToolTip(row.toolTip);
        // An empty image name or an empty resolved path leaves the action without an icon.
        const QString path = row.image.isEmpty() ? QString() : files::ProgramFolder::resolve(row.image);
        if (!path.isEmpty())
            action->setIcon(sharedIcon(path));
        // The icon is recorded even when null, so designedIcons_ stays aligned with actions_.
        designedIcons_.append(action->icon());
        const int index = i + 1;
        // The index is captured by value: the third row's action emits buttonClick(3).
        connect(action, &QAction::triggered, this, [this, index] { emit buttonClick(index); });
        actions_.append(action);
    }
    // One captioned row switches the whole bar to text under icon.
    if (std::any_of(designedButtons_.begin(), designedButtons_.end(), [](const ToolButtonRow &s) { return !s.caption.isEmpty(); }))
        setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Shows every button in design order; with the old actions gone the bar's action count no
    // longer matches, so setLayoutOrder rebuilds unless there are no buttons at all.
    resetLayout();
}

QAction *Toolbar::buttonAction(int index) const
{
    return index >= 1 && index <= actions_.size() ? actions_.at(index - 1) : nullptr;
}

void Toolbar::setButtonEnabled(int index, bool on)
{
    if (QAction *a = buttonAction(index))
        a->setEnabled(on);
}

bool Toolbar::buttonEnabled(int index) const
{
    QAction *a = buttonAction(index);
    return a && a->isEnabled();
}

void Toolbar::setButtonVisible(int index, bool on)
{
    if (QAction *a = buttonAction(index))
        a->setVisible(on);
}

bool Toolbar::buttonVisible(int index) const
{
    QAction *a = buttonAction(index);
    // A button left out of the layout counts as hidden even while its action is visible.
    return a && a->isVisible() && order_.contains(index);
}

void Toolbar::setButtonToolTip(int index, const QString &tip)
{
    if (QAction *a = buttonAction(index))
        a->setToolTip(tip);
}

QString Toolbar::buttonToolTip(int index) const
{
    QAction *a = buttonAction(index);
    return a ? a->toolTip() : QString();
}

QString Toolbar::buttonCaption(int index) const
{
    // The designed caption, not the action's current text.
    return index >= 1 && index <= designedButtons_.size() ? designedButtons_.at(index - 1).caption : QString();
}

void Toolbar::moveToWindow(QMainWindow *window)
{
    // Moving to the same window changes nothing.
    if (window == window_)
        return;
    if (window_)
        window_->removeToolBar(this);
    window_ = window;
    if (window_)
        window_->addToolBar(toolBarArea(align_), this);
}

void Toolbar::setAlign(Align align)
{
    // align_ is kept even without a window, so a later moveToWindow uses it.
    align_ = align;
    if (!window_)
        return;
    const Qt::ToolBarArea area = toolBarArea(align);
    // Already on that edge: no re-adding.
    if (window_->toolBarArea(this) == area)
        return;
    // The hidden state is read before re-adding and put back if the move changed it.
    const bool hidden = isHidden();
    window_->addToolBar(area, this);
    if (hidden != isHidden())
        setHidden(hidden);
}

void Toolbar::setLayoutOrder(const QList<int> &order)
{
    // Only in-range indices are kept, each at its first place: with 3 buttons, {2, 9, 2, 1}
    // becomes {2, 1}.
    QList<int> clean;
    for (int index : order)
        if (index >= 1 && index <= designedButtons_.size() && !clean.contains(index))
            clean.append(index);
    // Rebuilding makes every button anew; a restore that changes nothing leaves them be.
    if (clean == order_ && QToolBar::actions().size() == order_.size())
        return;
    // order_ is set first because rebuild reads it.
    order_ = clean;
    rebuild();
}

void Toolbar::resetLayout()
{
    QList<int> all;
    for (int i = 1; i <= designedButtons_.size(); ++i)
        all.append(i);
    setLayoutOrder(all);
}

bool Toolbar::isDesignedLayout() const
{
    // The designed layout is exactly 1 to n in order, with nothing left out.
    if (order_.size() != designedButtons_.size())
        return false;
    for (int i = 0; i < order_.size(); ++i)
        if (order_.at(i) != i + 1)
            return false;
    return true;
}

void Toolbar::rebuild()
{
    // Actions are only taken off the bar, not deleted: they stay owned by the bar in actions_.
    for (QAction *a : QToolBar::actions())
        removeAction(a);
    // order_ holds 1-based indices, hence index - 1.
    for (int index : order_)
        addAction(actions_.at(index - 1));
}

bool Toolbar::saveLayout(const QString &appKey, const QString &section, const QString &value) const
{
    QStringList keys;
    // Keys are written in the order shown, so the stored layout keeps order as well as the set of
    // buttons.
    for (int index : order_)
        keys << designedButtons_.at(index - 1).key;
    // An empty layout is stored as one blank entry so that it is told apart from "nothing saved".
    if (keys.isEmpty())
        keys << QString();
    QString reason;
    // On failure the reason and the store's path are handed to reportSaveFailure, and false is
    // returned.
    if (storeLayout(appKey, section, value, keys, &reason))
        return true;
    files::reportSaveFailure(QDir::toNativeSeparators(userStorePath(appKey)), reason);
    return false;
}

bool Toolbar::restoreLayout(const QString &appKey, const QString &section, const QString &value)
{
    bool found = false;
    const QStringList keys = storedLayout(appKey, section, value, &found);
    // Nothing stored: the layout stays as it is.
    if (!found)
        return false;
    QStringList buttonKeys;
    for (const ToolButtonRow &row : designedButtons_)
        buttonKeys << row.key;
    bool usable = false;
    const QList<int> order = orderFromKeys(keys, buttonKeys, &usable);
    // A stored layout orderFromKeys cannot use is ignored, leaving the layout unchanged.
    if (!usable)
        return false;
    setLayoutOrder(order);
    return true;
}

void Toolbar::customize()
{
    // The dialog gets the designed rows and the current order, with the bar's window as its
    // parent.
    ToolbarCustomizeDialog dialog(designedButtons_, order_, window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QList<int> chosen = dialog.chosenOrder();
    // An unchanged choice emits no change.
    if (chosen == order_)
        return;
    setLayoutOrder(chosen);
    // change is emitted only after a new order chosen in the dialog, not after restoreLayout or
    // setLayoutOrder.
    emit change();
}

void Toolbar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The bar is filled with the Button colour and given a Mid-coloured line on the edge that
    // faces away from the window border.
    painter.fillRect(rect(), palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::Mid));
    switch (align_) {
    case Align::Top: painter.drawLine(rect().bottomLeft(), rect().bottomRight()); break;
    case Align::Bottom: painter.drawLine(rect().topLeft(), rect().topRight()); break;
    case Align::Left: painter.drawLine(rect().topRight(), rect().bottomRight()); break;
    case Align::Right: painter.drawLine(rect().topLeft(), rect().bottomLeft()); break;
    }
}

bool Toolbar::event(QEvent *event)
{
    // The base class handles the event first, so the layout is up to date before fitting.
    const bool handled = QToolBar::event(event);
    // A bar shown again at the size it had (kept while its window was away) is fitted again too.
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
        fitButtons();
    return handled;
}

void Toolbar::fitButtons()
{
    QLayout *bar = layout();
    // With no layout or a bar that is not visible nothing is fitted; the Show event brings it back
    // here.
    if (!bar || !isVisible())
        return;
    const bool across = orientation() == Qt::Horizontal;
    const int room = across ? width() : height();
    int buttons = 0;
    for (QAction *a : QToolBar::actions())
        if (a->isVisible() && !a->isSeparator())
            ++buttons;
    // No visible buttons or no room: the icon size is left as it is.
    if (buttons == 0 || room <= 0)
        return;
    // The bar's length at the present picture size, less what each button would lose at a
    // smaller one: the largest size at which all of them fit, no larger than designed.
    const QSize hint = bar->sizeHint();
    const int length = across ? hint.width() : hint.height();
    const int now = across ? iconSize().width() : iconSize().height();
    const int designed = across ? designIconSize_.width() : designIconSize_.height();
    constexpr int Smallest = 12;
    int side = designed;
    // Each pixel less is taken to shorten each button by one pixel: length 300 at 24, 5 buttons
    // and room 260 need 300 - 5 × (24 - side) ≤ 260, so side stops at 16.
    while (side > Smallest && length - buttons * (now - side) > room)
        --side;
    const QSize fitted(side, side);
    // Set only when it differs, since a new icon size lays the bar out again and so comes back
    // here.
    if (fitted != iconSize())
        setIconSize(fitted);
}

void Toolbar::refresh()
{
    // Qt repaints a changed bar by itself; a forced repaint here would only paint it twice.
}

void Toolbar::restoreDesign()
{
    // Each designed button is made enabled and visible again, with its designed texts; icons are
    // compared by cacheKey, so an unchanged icon is not set again.
    for (int i = 0; i < actions_.size(); ++i) {
        QAction *action = actions_.at(i);
        const ToolButtonRow &row = designedButtons_.at(i);
        action->setEnabled(true);
        action->setVisible(true);
        action->setText(row.caption.isEmpty() ? row.toolTip : row.caption);
        action->setToolTip(row.toolTip);
        if (action->icon().cacheKey() != designedIcons_.at(i).cacheKey())
            action->setIcon(designedIcons_.at(i));
    }
    // The layout is reset before the icon size and the edge, and later layout events may shrink
    // the icons again to fit.
    resetLayout();
    setIconSize(designIconSize_);
    setAlign(designAlign_);
    // A bar hidden while away is shown again.
    if (isHidden())
        show();
}

} // namespace controls
