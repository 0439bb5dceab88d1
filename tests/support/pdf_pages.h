// Reads what a PDF file's pages are, to see what a print made.
#pragma once

#include <QList>
#include <QSizeF>
#include <QString>

namespace fake {

// The size in points of each page of a PDF file as a viewer shows it (its media box, turned by
// the page's rotation); none when it is no PDF.
QList<QSizeF> pdfPageSizes(const QString &path);

} // namespace fake
