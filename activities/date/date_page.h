// The date window's printout: one page with a heading, the date shown and a small footnote of
// when it was printed, as lines from the top of the printable area.
#pragma once

#include <QDate>
#include <QList>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;

namespace dates {

struct PageLine {
    QString text;      // empty: an empty line
    double pointSize;  // the line is as tall as a line of this size
    bool centred;      // centred across the printable width; else at the left margin
};

// The printout of `shown`, printed on `today`.
QList<PageLine> datePageLines(const QDate &shown, const QDate &today);

// The printout's font: the month field's font, except that the screen faces "MS Sans Serif"
// and "MS Serif" print in "Times New Roman"; a face the system lacks falls back to
// "Times New Roman", then "Courier". Without either, "Times New Roman" stays and the painter
// draws the nearest serif face.
QString printFontFamily(const QString &fieldFamily,
                        const std::function<bool(const QString &)> &available = nullptr);

// Draws the lines one under another from the page's top, each line as tall as its font's line.
void paintPage(QPainter &painter, const QRectF &page, const QString &family, const QList<PageLine> &lines);

} // namespace dates
