/*
 * Lets the user choose which toolbar buttons are shown and in what order, using two lists: buttons
 * off the bar and buttons on it. Each list item carries its 1-based button index under
 * Qt::UserRole, so items can move between the lists without losing which button they are. The
 * constructor lays out the widgets, connects the buttons, double-clicks and OK/Cancel to the
 * command methods, and then fills both lists from the given order. The commands only rearrange
 * items inside the dialog; the caller reads the result afterwards through chosenOrder(), which
 * turns the shown list back into indexes.
 */
#include "platform/controls/toolbar_customize.h"
#include "platform/controls/pictures.h"
#include "platform/files/program_folder.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace controls {

ToolbarCustomizeDialog::ToolbarCustomizeDialog(const QList<ToolButtonRow> &buttons, const QList<int> &order,
                                               QWidget *parent)
    : QDialog(parent), buttons_(buttons), available_(new QListWidget(this)), shown_(new QListWidget(this))
{
    setWindowTitle(tr("Customize Toolbar"));
    auto *grid = new QGridLayout(this);
    // Each caption's access key leads to its list (and is drawn underlined, not as "&").
    auto *availableLabel = new QLabel(tr("A&vailable buttons:"), this);
    auto *shownLabel = new QLabel(tr("&Toolbar buttons:"), this);
    availableLabel->setBuddy(available_);
    shownLabel->setBuddy(shown_);
    grid->addWidget(availableLabel, 0, 0);
    grid->addWidget(shownLabel, 0, 2);
    grid->addWidget(available_, 1, 0);
    grid->addWidget(shown_, 1, 2);

    auto *middle = new QVBoxLayout;
    auto *add = new QPushButton(tr("&Add ->"), this);
    auto *remove = new QPushButton(tr("<- &Remove"), this);
    middle->addStretch();
    middle->addWidget(add);
    middle->addWidget(remove);
    middle->addStretch();
    grid->addLayout(middle, 1, 1);

    auto *side = new QVBoxLayout;
    auto *up = new QPushButton(tr("Move &Up"), this);
    auto *down = new QPushButton(tr("Move &Down"), this);
    auto *reset = new QPushButton(tr("R&eset"), this);
    side->addWidget(up);
    side->addWidget(down);
    side->addStretch();
    side->addWidget(reset);
    grid->addLayout(side, 1, 3);

    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    grid->addWidget(box, 2, 0, 1, 4);

    connect(add, &QPushButton::clicked, this, &ToolbarCustomizeDialog::addSelected);
    connect(remove, &QPushButton::clicked, this, &ToolbarCustomizeDialog::removeSelected);
    // Up and down share one method, and delta is the row offset: -1 moves toward the top.
    connect(up, &QPushButton::clicked, this, [this] { moveSelected(-1); });
    connect(down, &QPushButton::clicked, this, [this] { moveSelected(1); });
    connect(reset, &QPushButton::clicked, this, &ToolbarCustomizeDialog::resetToDesign);
    // Each command acts on the list's current row, which the click that starts a double-click has
    // already set.
    connect(available_, &QListWidget::itemDoubleClicked, this, &ToolbarCustomizeDialog::addSelected);
    connect(shown_, &QListWidget::itemDoubleClicked, this, &ToolbarCustomizeDialog::removeSelected);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

    fill(order);
}

void ToolbarCustomizeDialog::fill(const QList<int> &order)
{
    available_->clear();
    shown_->clear();
    // The item text is the tool tip, or the caption when there is no tip. Every index in order
    // must lie in 1..buttons_.size(), or at() fails.
    auto makeItem = [this](int index) {
        const ToolButtonRow &button = buttons_.at(index - 1);
        auto *item = new QListWidgetItem(button.toolTip.isEmpty() ? button.caption : button.toolTip);
        if (!button.image.isEmpty())
            item->setIcon(programIcon(button.image));
        item->setData(Qt::UserRole, index);
        return item;
    };
    for (int index : order)
        shown_->addItem(makeItem(index));
    // Buttons missing from order go to the available list in designed order. For example, five
    // buttons with order [3, 1] leave 2, 4 and 5 available.
    for (int i = 1; i <= buttons_.size(); ++i)
        if (!order.contains(i))
            available_->addItem(makeItem(i));
}

QList<int> ToolbarCustomizeDialog::chosenOrder() const
{
    QList<int> order;
    for (int row = 0; row < shown_->count(); ++row)
        order.append(shown_->item(row)->data(Qt::UserRole).toInt());
    return order;
}

void ToolbarCustomizeDialog::addSelected()
{
    const int row = available_->currentRow();
    if (row < 0)
        return;
    QListWidgetItem *item = available_->takeItem(row);
    // The item goes just below the selected shown row, or at the end when nothing is selected. It
    // then becomes the selection, so repeated adds keep the order in which they were made.
    const int at = shown_->currentRow() < 0 ? shown_->count() : shown_->currentRow() + 1;
    shown_->insertItem(at, item);
    shown_->setCurrentRow(at);
}

void ToolbarCustomizeDialog::removeSelected()
{
    const int row = shown_->currentRow();
    if (row < 0)
        return;
    QListWidgetItem *item = shown_->takeItem(row);
    // Keep the available list in designed order.
    const int index = item->data(Qt::UserRole).toInt();
    // A linear scan finds the first item with a larger index. For example, with 1, 4, 6 available,
    // removing index 5 gives at = 2.
    int at = 0;
    while (at < available_->count() && available_->item(at)->data(Qt::UserRole).toInt() < index)
        ++at;
    available_->insertItem(at, item);
    available_->setCurrentRow(at);
}

void ToolbarCustomizeDialog::moveSelected(int delta)
{
    const int row = shown_->currentRow();
    const int to = row + delta;
    // Moving the top row up or the bottom row down does nothing.
    if (row < 0 || to < 0 || to >= shown_->count())
        return;
    QListWidgetItem *item = shown_->takeItem(row);
    shown_->insertItem(to, item);
    shown_->setCurrentRow(to);
}

void ToolbarCustomizeDialog::resetToDesign()
{
    // Shows every designed button as 1..n and empties the available list; the toolbar itself is
    // untouched until the caller reads chosenOrder().
    QList<int> all;
    for (int i = 1; i <= buttons_.size(); ++i)
        all.append(i);
    fill(all);
}

} // namespace controls
