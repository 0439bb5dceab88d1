// Printing and the page set-up take Qt's print support, a library the program would otherwise load,
// relocate and start before its first window, for a print that comes later if at all. The code
// that needs it is a module of its own beside the program library, opened at the first print or
// page set-up (printer.cpp); these are the entry points the two share.
#pragma once

#include <QRectF>
#include <QString>

#include <functional>

class QPainter;
class QPageLayout;

namespace svc::printing {

// Draws one page on the painter within the page rectangle (device pixels).
using PagePainter = std::function<void(QPainter &, const QRectF &)>;

// Prints one page on the printer the user picks in the print dialog, or, `onDefault`, at once on
// the default printer (false where there is none); false when cancelled or failed. With a
// `sheet`, on its paper in its orientation, the whole sheet handed to `paint`; without, on the
// printer's own paper, its printable part handed over.
using PrintPage = bool (*)(const QString &documentName, bool onDefault, const QPageLayout *sheet,
                           const PagePainter &paint);
// The page set-up dialog on `layout`; false when cancelled.
using PageSetup = bool (*)(QPageLayout *layout);

// The module's file, in the program library's folder, and its entry points' names.
inline constexpr char ModuleFile[] = "libzelm_printing.so";
inline constexpr char PrintPageName[] = "zelmPrintPage";
inline constexpr char PageSetupName[] = "zelmPageSetup";

} // namespace svc::printing
