#include "platform/controls/list_box.h"

#include <QStyledItemDelegate>

namespace controls {

namespace {
class RowsWithRoom : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, ListBox::RoomBelow);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The text keeps its place at the row's top; the room is all below it.
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = (option->displayAlignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
    }
};
} // namespace

ListBox::ListBox(QWidget *parent) : QListWidget(parent) { setItemDelegate(new RowsWithRoom(this)); }

} // namespace controls
