/*
 * Finds each page's size by matching regular expressions against the raw text of the PDF. Each
 * page object's body, up to the first endobj after it, is searched for a MediaBox and a Rotate
 * entry. The file is read as Latin-1, one character per byte.
 */
#include "tests/support/pdf_pages.h"

#include <QFile>
#include <QRegularExpression>

namespace fake {

QList<QSizeF> pdfPageSizes(const QString &path)
{
    QList<QSizeF> sizes;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return sizes;
    const QString text = QString::fromLatin1(file.read(16 * 1024 * 1024));
    if (!text.startsWith(QLatin1String("%PDF-")))
        return sizes;
    // Each page object, up to its end, with its media box and any rotation.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])(.*?)endobj"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression box(QStringLiteral(
        "/MediaBox\\s*\\[\\s*([-0-9.]+)\\s+([-0-9.]+)\\s+([-0-9.]+)\\s+([-0-9.]+)\\s*\\]"));
    static const QRegularExpression turn(QStringLiteral("/Rotate\\s+(-?[0-9]+)"));
    for (auto pages = page.globalMatch(text); pages.hasNext();) {
        const QString body = pages.next().captured(1);
        const QRegularExpressionMatch media = box.match(body);
        // A page whose body holds no MediaBox of its own is skipped, so the list can be shorter
        // than the page count.
        if (!media.hasMatch())
            continue;
        // The width is the upper x minus the lower x, and the height the upper y minus the lower
        // y: [0 0 612 792] gives 612 by 792.
        QSizeF size(media.captured(3).toDouble() - media.captured(1).toDouble(),
                    media.captured(4).toDouble() - media.captured(2).toDouble());
        const QRegularExpressionMatch rotation = turn.match(body);
        // A rotation of 90, -90 or 270 swaps the two sides, so 612 by 792 becomes 792 by 612. A
        // rotation of 180 leaves the size as it is.
        if (rotation.hasMatch() && qAbs(rotation.captured(1).toInt()) % 180 == 90)
            size.transpose();
        sizes << size;
    }
    return sizes;
}

} // namespace fake
