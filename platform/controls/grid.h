// A grid of text cells for performance reports and halls of fame: fixed rows at the top (the
// column titles), column widths in twips, scrolling, one selected row. Rows and columns are
// numbered from 0, fixed rows included, as the reports count them.
#pragma once

#include <QTableWidget>

namespace controls {

class Grid : public QTableWidget {
    Q_OBJECT
    // Read by the fit check, which measures the titles of the fixed rows.
    Q_PROPERTY(int fixedRows READ fixedRows)
public:
    Grid(const QString &name, QWidget *parent, int columns, int fixedRows = 1);

    int fixedRows() const { return fixed_; }
    void setColumnWidthsTwips(const QList<int> &twips);
    // The leading columns take these shares of the width the cells have and the last column
    // what is left, so that the columns fill the grid without a sideways scroll bar. The width
    // leaves room for the upright scroll bar where the rows need one. No column is made narrower
    // than its title: the others give up what it needs.
    void fitColumns(const QList<double> &leadingShares);
    void setColumnAlignment(int column, Qt::Alignment alignment);

    int rows() const { return rowCount(); }
    // Changes the number of rows (fixed rows included, never fewer); new rows are empty.
    void setRows(int rows);
    QString textMatrix(int row, int column) const;
    void setTextMatrix(int row, int column, const QString &text);
    // Adds a row below the last and returns its number.
    int addRow(const QStringList &cells);
    // Removes every row below the fixed ones.
    void clearRows();
    // The selected row, or -1; selecting scrolls it into view.
    int selectedRow() const;
    void selectRowAt(int row);

protected:
    // A click on a title row leaves the selected row as it is.
    void mousePressEvent(QMouseEvent *event) override;
    // The rows follow the grid's font as a window sizes it (elastic resize included); a row a
    // window gave a height of its own keeps it.
    void changeEvent(QEvent *event) override;

private:
    void setUp(const QString &name, int columns, int fixedRows);
    void styleRow(int row);
    int titleWidth(int column) const;
    // The height of a row for the grid's font as it stands.
    int rowHeightForFont() const;

    int fixed_;
    QList<Qt::Alignment> alignments_;
};

} // namespace controls
