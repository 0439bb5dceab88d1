#include "platform/controls/list_box.h"

#include <QEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace controls {

namespace {
class RowsWithRoom : public QStyledItemDelegate {
public:
    explicit RowsWithRoom(ListBox *box) : QStyledItemDelegate(box), box_(box) {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Every row is one line high, so that whole rows fill the box's height.
        return {QStyledItemDelegate::sizeHint(option, index).width(), box_->rowHeight()};
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The text keeps its place at the row's top; the room is all below it.
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = (option->displayAlignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
    }

private:
    ListBox *box_;
};
} // namespace

ListBox::ListBox(QWidget *parent) : QListWidget(parent) { setItemDelegate(new RowsWithRoom(this)); }

int ListBox::rowHeight() const
{
    // What the style gives a row of one line of text in the box's font, and the room below it.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("Xg");
    const QSize row = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this);
    return row.height() + RoomBelow;
}

bool ListBox::event(QEvent *event)
{
    // The box's own resizes come here; its view's resizes go to resizeEvent as well.
    if (event->type() == QEvent::Resize) {
        // A height other than the one the box took for itself comes from outside.
        const int h = static_cast<QResizeEvent *>(event)->size().height();
        if (h != keptHeight_)
            givenHeight_ = h;
    }
    const bool done = QListWidget::event(event);
    if (event->type() == QEvent::Resize)
        keepWholeRows();
    return done;
}

void ListBox::resizeEvent(QResizeEvent *event)
{
    // The view's rows take what the box's edges and scroll bars leave them. A scroll bar shown or
    // hidden as the view is laid out changes that: the box keeps to whole rows once the layout is
    // done.
    QListWidget::resizeEvent(event);
    if (keeping_ || keepLater_ || viewport()->height() % std::max(1, rowHeight()) == 0)
        return;
    keepLater_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            keepLater_ = false;
            keepWholeRows();
        },
        Qt::QueuedConnection);
}

void ListBox::changeEvent(QEvent *event)
{
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        keepWholeRows();
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
}

void ListBox::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging with another button held chooses nothing either.
    if (event->buttons() != Qt::NoButton && !(event->buttons() & Qt::LeftButton)) {
        event->accept();
        return;
    }
    QListWidget::mouseMoveEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QListWidget::mouseDoubleClickEvent(event);
}

void ListBox::keepWholeRows()
{
    if (givenHeight_ < 0)
        return;
    const int row = std::max(1, rowHeight());
    const int edges = height() - viewport()->height();
    const int rows = std::max(1, (givenHeight_ - edges) / row);
    keptHeight_ = edges + rows * row;
    if (keptHeight_ == height() || keeping_)
        return;
    // The resize lays the view out again, and that comes back here: once is enough.
    keeping_ = true;
    resize(width(), keptHeight_);
    keeping_ = false;
}

} // namespace controls
