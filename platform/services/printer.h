// The printer: one page at a time, drawn by the caller on a painter. Production asks the user
// for the printer in the print dialog; tests put a fake in place that writes a PDF file.
#pragma once

#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;

namespace svc {

class Printer {
public:
    virtual ~Printer() = default;
    // Prints one page: `paint` draws it on the painter within the page rectangle (device pixels);
    // false when cancelled or failed. The page is the paper `sheet` names, in its orientation, and
    // the rectangle the whole sheet, from its corner; where `sheet` is no valid layout, the
    // printer's own paper, and the rectangle the part of it the printer can print on.
    virtual bool printPage(const QString &documentName, const QPageLayout &sheet,
                           const std::function<void(QPainter &, const QRectF &)> &paint) = 0;
    // Prints one page at once on the default printer's own paper, asking nothing; false, with
    // nothing said, where there is no printer or the printing fails.
    virtual bool printPageOnDefault(const QString &documentName,
                                    const std::function<void(QPainter &, const QRectF &)> &paint)
    {
        return printPage(documentName, QPageLayout(), paint);
    }
};

// The printer in force; the dialog printer until another is set.
Printer &printer();
void setPrinter(Printer *);

// The production printer: the print dialog chooses the printer, then the page is printed on it.
class DialogPrinter : public Printer {
public:
    bool printPage(const QString &documentName, const QPageLayout &sheet,
                   const std::function<void(QPainter &, const QRectF &)> &paint) override;
    bool printPageOnDefault(const QString &documentName,
                            const std::function<void(QPainter &, const QRectF &)> &paint) override;
};

// The page set-up dialog on `layout`: paper, orientation, margins; false when cancelled.
bool showPageSetup(QPageLayout *layout);

} // namespace svc
