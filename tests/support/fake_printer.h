// A printer for tests: each page goes into a PDF file at the path the test chooses, and every
// call is recorded. Installed for the life of the object.
#pragma once

#include "platform/services/printer.h"

#include <QImage>
#include <QList>
#include <QPageSize>
#include <QRectF>
#include <QStringList>

namespace fake {

class Printer : public svc::Printer {
public:
    explicit Printer(const QString &pdfPath = QString());
    ~Printer() override;

    QString pdfPath;       // where the next page is written; empty: nothing is written
    bool cancel = false;   // answers as a cancelled dialog (or a missing printer) does
    QStringList documents; // document names of every call, cancelled ones included
    int pagesPrinted = 0;
    QRectF lastPage;       // the page rectangle handed to the last painting, device pixels
    double lastResolution = 0;
    std::function<void()> onPrint; // runs first in every call, to see the program as it prints
    QPageSize paper = QPageSize(QPageSize::Letter); // the paper the printer has
    // A paper the user picks in the print dialog in place of the one the document asks for; none
    // unless a test sets one.
    QPageSize chosenPaper;
    QImage lastImage; // the last page printed, painted again at a tenth of the printer's resolution

    bool printPage(const QString &documentName, const QPageLayout &sheet,
                   const std::function<void(QPainter &, const QRectF &)> &paint) override;
    int pagesAtOnce = 0; // calls that print on the default printer without asking
    bool printPageOnDefault(const QString &documentName,
                            const std::function<void(QPainter &, const QRectF &)> &paint) override
    {
        ++pagesAtOnce;
        return printPage(documentName, QPageLayout(), paint);
    }
};

// The number of pages of a PDF file as its page objects count them; -1 when it is no PDF.
int pdfPageCount(const QString &path);

// Whether this machine has a default printer: a test of the production printer that expects none
// is skipped where there is one.
bool machineHasDefaultPrinter();

} // namespace fake
