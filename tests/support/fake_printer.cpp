/*
 * Puts pages where a test can check them. printPage records each call and runs the onPrint hook.
 * Unless the call is cancelled or has no path, it paints the page twice: once into a PDF file at
 * pdfPath and once into a picture at a tenth of the size. The constructor installs the object as
 * the printer service and the destructor sets that service to null. pdfPageCount reads the PDF
 * back by counting its page objects, and machineHasDefaultPrinter asks Qt about the real machine.
 */
#include "tests/support/fake_printer.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace fake {

Printer::Printer(const QString &path) : pdfPath(path) { svc::setPrinter(this); }

Printer::~Printer() { svc::setPrinter(nullptr); }

bool Printer::printPage(const QString &documentName, const QPageLayout &sheet,
                        const std::function<void(QPainter &, const QRectF &)> &paint)
{
    documents << documentName;
    if (onPrint)
        onPrint();
    // The name was already recorded above, so a cancelled call shows up in documents but leaves
    // pagesPrinted, lastPage and lastImage as they were.
    if (cancel || pdfPath.isEmpty())
        return false;
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(pdfPath);
    // As the print dialog does: the document's paper is offered, and the sheet printed whole.
    if (sheet.isValid()) {
        // A valid layout prints on the paper the test picked in chosenPaper, or else on the
        // sheet's own paper. An invalid layout, as printPageOnDefault passes, falls to the
        // printer's own paper.
        device.setPageSize(chosenPaper.isValid() ? chosenPaper : sheet.pageSize());
        device.setPageOrientation(sheet.orientation());
        device.setFullPage(true);
    } else {
        device.setPageSize(paper);
    }
    device.setDocName(documentName);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The rectangle starts at the origin in device pixels. Under setFullPage it covers the whole
    // sheet.
    lastPage = QRectF(QPointF(0, 0), device.pageRect(QPrinter::DevicePixel).size());
    lastResolution = device.resolution();
    paint(painter, lastPage);
    if (!painter.end())
        return false;
    // The same page as a picture, to see where things landed on it.
    QImage image((lastPage.size() / 10).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter onImage(&image);
    onImage.scale(0.1, 0.1);
    paint(onImage, lastPage);
    onImage.end();
    lastImage = image;
    ++pagesPrinted;
    return true;
}

int pdfPageCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // Only the first 16 MiB is read, so pages past that point are not counted.
    const QByteArray bytes = file.read(16 * 1024 * 1024);
    if (!bytes.startsWith("%PDF-"))
        return -1;
    // Page objects carry "/Type /Page"; the page tree carries "/Type /Pages".
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    int pages = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(bytes)); it.hasNext(); it.next())
        ++pages;
    return pages;
}

bool machineHasDefaultPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

} // namespace fake
