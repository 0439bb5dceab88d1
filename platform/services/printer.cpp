#include "platform/services/printer.h"

#include <QApplication>
#include <QCursor>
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
    if (!gPrinter) {
        static DialogPrinter fallback;
        gPrinter = &fallback;
    }
    return *gPrinter;
}

void setPrinter(Printer *p) { gPrinter = p; }

namespace {
bool paintOn(QPrinter &device, const std::function<void(QPainter &, const QRectF &)> &paint)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The painter's origin is the top left corner of the printable area.
    const QRectF page(QPointF(0, 0), device.pageRect(QPrinter::DevicePixel).size());
    paint(painter, page);
    return painter.end();
}
} // namespace

bool DialogPrinter::printPage(const QString &documentName, const std::function<void(QPainter &, const QRectF &)> &paint)
{
    QPrinter device(QPrinter::HighResolution);
    device.setDocName(documentName);
    {
        // The caller may be showing the hourglass; the user picks the printer with the arrow.
        QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
        QPrintDialog dialog(&device, QApplication::activeWindow());
        dialog.setWindowTitle(documentName);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        dialog.setMinMax(1, 1);
        const int result = dialog.exec();
        QApplication::restoreOverrideCursor();
        if (result != QDialog::Accepted)
            return false;
    }
    return paintOn(device, paint);
}

bool DialogPrinter::printPageOnDefault(const QString &documentName,
                                       const std::function<void(QPainter &, const QRectF &)> &paint)
{
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull())
        return false;
    QPrinter device(target, QPrinter::HighResolution);
    device.setDocName(documentName);
    return paintOn(device, paint);
}

} // namespace svc
