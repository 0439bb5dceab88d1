#include "platform/controls/file_list.h"

#include "platform/controls/shelf.h"

#include "platform/files/program_folder.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace controls {

namespace {
// The lists windows have handed back, for the next windows that ask for one.
Shelf<FileList> &shelf()
{
    static Shelf<FileList> lists;
    return lists;
}
} // namespace

FileList::FileList(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setUniformItemSizes(true);
}

FileList *FileList::take(QWidget *parent)
{
    if (FileList *list = shelf().take(parent))
        return list;
    return new FileList(parent);
}

void FileList::keep(FileList *list)
{
    if (!list)
        return;
    // The window's handlers go with the window; what the list showed goes with them.
    disconnect(list, &FileList::click, nullptr, nullptr);
    disconnect(list, &FileList::keyUp, nullptr, nullptr);
    disconnect(list, &FileList::mouseUp, nullptr, nullptr);
    {
        const QSignalBlocker block(list);
        list->clear();
    }
    list->pattern_.clear();
    list->setObjectName(QString());
    list->setEnabled(true);
    shelf().put(list);
}

void FileList::setPattern(const QString &pattern)
{
    pattern_ = pattern;
    refresh();
}

void FileList::refresh()
{
    const QSignalBlocker block(this);
    clear();
    addItems(files::ProgramFolder::list(pattern_));
    setCurrentRow(-1);
    clearSelection();
}

int FileList::listIndex() const
{
    const QList<QListWidgetItem *> sel = selectedItems();
    return sel.isEmpty() ? -1 : row(sel.first());
}

QString FileList::fileName() const
{
    const int i = listIndex();
    return i < 0 ? QString() : item(i)->text();
}

void FileList::setListIndex(int index)
{
    if (index < -1 || index >= count())
        return;
    if (index == listIndex())
        return;
    if (index < 0) {
        clearSelection();
        setCurrentRow(-1);
    } else {
        setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }
    emit click();
}

void FileList::keyPressEvent(QKeyEvent *event)
{
    const int before = listIndex();
    QListWidget::keyPressEvent(event);
    if (listIndex() != before)
        emit click();
}

void FileList::keyReleaseEvent(QKeyEvent *event)
{
    QListWidget::keyReleaseEvent(event);
    event->accept();
    emit keyUp(event->key(), event->modifiers());
}

void FileList::mousePressEvent(QMouseEvent *event)
{
    // Only the left button selects, as in the platform's own lists.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    // A press below the last item leaves the selection as it is.
    if (!itemAt(event->position().toPoint())) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
    event->accept();
    // A click on an item is a Click even when the item was selected already.
    emit click();
}

void FileList::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging with the left button held moves the selection along.
    if (!itemAt(event->position().toPoint()))
        return;
    const int before = listIndex();
    QListWidget::mouseMoveEvent(event);
    if (listIndex() != before)
        emit click();
}

void FileList::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const int before = listIndex();
        QListWidget::mouseReleaseEvent(event);
        if (listIndex() != before)
            emit click();
    }
    event->accept();
    emit mouseUp(event->button(), event->modifiers(), event->position().toPoint());
}

void FileList::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click selects like the first.
    mousePressEvent(event);
}

} // namespace controls
