/*
 * Holds the printer in force and the dialog printer's work. Both printing paths build a
 * high-resolution QPrinter named after the document. When there is a sheet, they give the printer
 * the sheet's paper and orientation. They then hand a painter and the page rectangle to the
 * caller's paint function through paintOn. printChosen runs the print dialog first, limited to one
 * page, while printOnDefault goes straight to the system's default printer. showPageSetup edits a
 * layout through Qt's page set-up dialog and writes it back only on accept.
 */
#include "platform/services/printer.h"

#include <QApplication>
#include <QCursor>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace svc {

namespace {
Printer *gPrinter = nullptr;
} // namespace

Printer &printer()
{
    // With nothing set, a function-local dialog printer is put in force on first use, so
    // setPrinter(nullptr) brings it back at the next call.
    if (!gPrinter) {
        static DialogPrinter fallback;
        gPrinter = &fallback;
    }
    return *gPrinter;
}

void setPrinter(Printer *p) { gPrinter = p; }

namespace {

using PagePainter = std::function<void(QPainter &, const QRectF &)>;

// The paper of the document's sheet, in its orientation, offered in the print dialog.
void takeSheet(QPrinter &device, const QPageLayout *sheet)
{
    if (!sheet)
        return;
    device.setPageSize(sheet->pageSize());
    device.setPageOrientation(sheet->orientation());
}

bool paintOn(QPrinter &device, const QPageLayout *sheet, const PagePainter &paint)
{
    // A sheet the document lays out itself, margins and all, is painted whole.
    if (sheet)
        device.setFullPage(true);
    QPainter painter;
    // When the painter cannot begin on the device, paint is not called and the page counts as
    // failed.
    if (!painter.begin(&device))
        return false;
    // The painter's origin is the top left corner of the page rectangle.
    const QRectF page(QPointF(0, 0), device.pageRect(QPrinter::DevicePixel).size());
    // With full-page mode this size is the whole sheet; without it, the printable part of the
    // printer's own paper.
    paint(painter, page);
    return painter.end();
}

bool printChosen(const QString &documentName, const QPageLayout *sheet, const PagePainter &paint)
{
    QPrinter device(QPrinter::HighResolution);
    device.setDocName(documentName);
    takeSheet(device, sheet);
    {
        // The caller may be showing the hourglass; the user picks the printer with the arrow.
        QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
        QPrintDialog dialog(&device, QApplication::activeWindow());
        dialog.setWindowTitle(documentName);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        // Only page 1 is offered, since each call prints a single page.
        dialog.setMinMax(1, 1);
        const int result = dialog.exec();
        // The cursor is restored before the answer is looked at, so a cancel also leaves the
        // caller's cursor as it was.
        QApplication::restoreOverrideCursor();
        if (result != QDialog::Accepted)
            return false;
    }
    return paintOn(device, sheet, paint);
}

bool printOnDefault(const QString &documentName, const QPageLayout *sheet, const PagePainter &paint)
{
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    // A null printer info means the system names no default printer; false comes back with no
    // message.
    if (target.isNull())
        return false;
    QPrinter device(target, QPrinter::HighResolution);
    device.setDocName(documentName);
    takeSheet(device, sheet);
    return paintOn(device, sheet, paint);
}

} // namespace

bool DialogPrinter::printPage(const QString &documentName, const QPageLayout &sheet,
                              const std::function<void(QPainter &, const QRectF &)> &paint)
{
    // An invalid layout, such as a default-constructed QPageLayout, means the printer's own paper
    // and its printable area.
    return printChosen(documentName, sheet.isValid() ? &sheet : nullptr, paint);
}

bool DialogPrinter::printPageOnDefault(const QString &documentName,
                                       const std::function<void(QPainter &, const QRectF &)> &paint)
{
    return printOnDefault(documentName, nullptr, paint);
}

bool showPageSetup(QPageLayout *layout)
{
    QPrinter printer;
    // With a null layout the dialog still runs on default settings, and only the accept or cancel
    // answer comes back.
    if (layout)
        printer.setPageLayout(*layout);
    QPageSetupDialog dialog(&printer, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (layout)
        *layout = printer.pageLayout();
    return true;
}

} // namespace svc
