#include "platform/controls/grid.h"

#include "platform/basic/basic.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

namespace controls {

Grid::Grid(const QString &name, QWidget *parent, int columns, int fixedRows)
    : QTableWidget(parent), fixed_(qMax(0, fixedRows))
{
    setObjectName(name);
    setColumnCount(qMax(1, columns));
    alignments_.fill(Qt::AlignLeft | Qt::AlignVCenter, columnCount());
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setRows(fixed_);
}

void Grid::setColumnWidthsTwips(const QList<int> &twips)
{
    for (int c = 0; c < twips.size() && c < columnCount(); ++c)
        setColumnWidth(c, rt::twipsToPixels(twips[c]));
}

void Grid::fitColumns(const QList<double> &leadingShares)
{
    // Worked out from the grid's own size, not its viewport's: rows just added have not been
    // laid out yet.
    int width = this->width() - 2 * frameWidth();
    int rowsHeight = 0;
    for (int r = 0; r < rowCount(); ++r)
        rowsHeight += rowHeight(r);
    if (rowsHeight > height() - 2 * frameWidth())
        width -= verticalScrollBar()->sizeHint().width();
    int used = 0;
    const int last = columnCount() - 1;
    for (int c = 0; c < last && c < leadingShares.size(); ++c) {
        const int w = qMax(1, int(width * leadingShares[c]));
        setColumnWidth(c, w);
        used += w;
    }
    if (last >= 0)
        setColumnWidth(last, qMax(1, width - used));
}

void Grid::setColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0 || column >= columnCount())
        return;
    alignments_[column] = alignment;
    for (int r = fixed_; r < rowCount(); ++r)
        if (QTableWidgetItem *it = item(r, column))
            it->setTextAlignment(alignment);
}

void Grid::styleRow(int row)
{
    for (int c = 0; c < columnCount(); ++c) {
        QTableWidgetItem *it = item(row, c);
        if (!it) {
            it = new QTableWidgetItem;
            setItem(row, c, it);
        }
        if (row < fixed_) {
            it->setFlags(Qt::ItemIsEnabled);
            it->setBackground(palette().color(QPalette::Button));
            QFont f = font();
            f.setBold(true);
            it->setFont(f);
            it->setTextAlignment(Qt::AlignCenter);
        } else {
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            it->setTextAlignment(alignments_.value(c, Qt::AlignLeft | Qt::AlignVCenter));
        }
    }
}

void Grid::setRows(int rows)
{
    const int old = rowCount();
    // The fixed rows stay: a report always keeps its titles.
    setRowCount(qMax(fixed_, rows));
    for (int r = old; r < rowCount(); ++r)
        styleRow(r);
}

QString Grid::textMatrix(int row, int column) const
{
    const QTableWidgetItem *it = item(row, column);
    return it ? it->text() : QString();
}

void Grid::setTextMatrix(int row, int column, const QString &text)
{
    if (row < 0 || column < 0 || column >= columnCount())
        return;
    if (row >= rowCount())
        setRows(row + 1);
    item(row, column)->setText(text);
}

int Grid::addRow(const QStringList &cells)
{
    const int row = rowCount();
    setRows(row + 1);
    for (int c = 0; c < cells.size() && c < columnCount(); ++c)
        item(row, c)->setText(cells[c]);
    return row;
}

void Grid::clearRows()
{
    clearSelection();
    setRowCount(fixed_);
}

void Grid::mousePressEvent(QMouseEvent *event)
{
    const int row = rowAt(event->position().toPoint().y());
    if (row >= 0 && row < fixed_) {
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

int Grid::selectedRow() const
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

void Grid::selectRowAt(int row)
{
    if (row < fixed_ || row >= rowCount()) {
        clearSelection();
        return;
    }
    selectRow(row);
    scrollToItem(item(row, 0));
}

} // namespace controls
