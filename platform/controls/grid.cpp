#include "platform/controls/grid.h"

#include "platform/basic/basic.h"
#include "platform/checks/fit_check.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

namespace controls {

Grid::Grid(const QString &name, QWidget *parent, int columns, int fixedRows) : QTableWidget(parent), fixed_(0)
{
    setUp(name, columns, fixedRows);
}

void Grid::setUp(const QString &name, int columns, int fixedRows)
{
    fixed_ = qMax(0, fixedRows);
    setObjectName(name);
    // The headers go before the columns come: a hidden header is not measured for them.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setColumnCount(qMax(1, columns));
    alignments_.fill(Qt::AlignLeft | Qt::AlignVCenter, columnCount());
    verticalHeader()->setDefaultSectionSize(rowHeightForFont());
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setRows(fixed_);
}

int Grid::rowHeightForFont() const { return fontMetrics().height() + 6; }

void Grid::changeEvent(QEvent *event)
{
    QTableWidget::changeEvent(event);
    if (event->type() != QEvent::FontChange)
        return;
    QHeaderView *rowsHeader = verticalHeader();
    const int before = rowsHeader->defaultSectionSize();
    const int now = rowHeightForFont();
    if (now == before)
        return;
    // The header gives every row the new size: the rows sized by a window get theirs back.
    QList<QPair<int, int>> own;
    for (int r = 0; r < rowCount(); ++r)
        if (!isRowHidden(r) && rowHeight(r) != before)
            own.append({r, rowHeight(r)});
    rowsHeader->setDefaultSectionSize(now);
    for (const auto &[row, height] : own)
        setRowHeight(row, height);
}

void Grid::setColumnWidthsTwips(const QList<int> &twips)
{
    for (int c = 0; c < twips.size() && c < columnCount(); ++c)
        setColumnWidth(c, rt::twipsToPixels(twips[c]));
    forms::fit::changed(this);
}

int Grid::titleWidth(int column) const
{
    // The room a title needs before the view elides it, measured as the fit check measures it.
    int most = 0;
    for (int r = 0; r < fixed_ && r < rowCount(); ++r)
        most = qMax(most, forms::fit::cellWidthNeeded(this, r, column));
    return most;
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
    const int columns = columnCount();
    if (columns <= 0)
        return;
    // Each column its share (the last what is left), but never less than its title needs; what a
    // title takes beyond its share comes from the columns with room to spare.
    QList<int> widths(columns), least(columns);
    int used = 0;
    for (int c = 0; c < columns; ++c) {
        least[c] = titleWidth(c);
        widths[c] = c < columns - 1 ? qMax(1, int(width * leadingShares.value(c, 0.0))) : qMax(1, width - used);
        used += widths[c];
    }
    int lacking = 0;
    for (int c = 0; c < columns; ++c)
        if (widths[c] < least[c]) {
            lacking += least[c] - widths[c];
            widths[c] = least[c];
        }
    for (int c = columns - 1; c >= 0 && lacking > 0; --c) {
        const int spare = qMin(lacking, widths[c] - qMax(least[c], 1));
        if (spare > 0) {
            widths[c] -= spare;
            lacking -= spare;
        }
    }
    for (int c = 0; c < columns; ++c)
        setColumnWidth(c, widths[c]);
    forms::fit::changed(this);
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
            // The grid's font in bold, whatever size the grid is given later: only the weight
            // is the title's own.
            QFont f;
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
    if (row < fixed_)
        forms::fit::changed(this);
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
