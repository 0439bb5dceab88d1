/*
 * Builds and draws the date printout. printFontFamily chooses the face, datePageLines gives each
 * line's text, size and centring, and paintPage walks that list from the page's top. paintPage
 * moves down by each line's font height, so an empty line still takes the room of its size.
 */
#include "activities/date/date_page.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

namespace dates {

QList<PageLine> datePageLines(const QDate &shown, const QDate &today)
{
    // The weekday and month print in English whatever the system's locale is.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return {
        {QString(), 6, false},
        {QStringLiteral("Calandar Function Printout"), 24, true},
        {QString(), 24, false},
        {english.toString(shown, QStringLiteral("dddd - MMMM d, yyyy")), 24, true},
        {QString(), 24, false},
        {QStringLiteral("Zelm Activites"), 6, false},
        {QStringLiteral("Printed on ") + today.toString(QStringLiteral("MM-dd-yyyy")), 6, false},
    };
}

QString printFontFamily(const QString &fieldFamily, const std::function<bool(const QString &)> &available)
{
    const auto has = [&](const QString &family) {
        // A checker passed in decides which faces exist; without one, the system font database is
        // asked.
        return available ? available(family) : QFontDatabase::hasFamily(family);
    };
    const QString times = QStringLiteral("Times New Roman");
    const QString courier = QStringLiteral("Courier");
    const bool screenFace = fieldFamily == QLatin1String("MS Sans Serif") || fieldFamily == QLatin1String("MS Serif");
    const QString wanted = screenFace ? times : fieldFamily;
    // The order tried is the wanted face, then Times New Roman, then Courier; an empty field
    // family is passed over.
    for (const QString &family : {wanted, times, courier})
        if (!family.isEmpty() && has(family))
            return family;
    // Returned even when missing, so the painter's font matching picks the nearest face.
    return times;
}

void paintPage(QPainter &painter, const QRectF &page, const QString &family, const QList<PageLine> &lines)
{
    QFont font(family);
    // The style hint steers Qt's substitution toward a serif or typewriter face when the named one
    // is missing.
    if (family == QLatin1String("Times New Roman"))
        font.setStyleHint(QFont::Serif);
    else if (family == QLatin1String("Courier"))
        font.setStyleHint(QFont::TypeWriter);
    painter.setPen(Qt::black);
    qreal y = page.top();
    for (const PageLine &line : lines) {
        font.setPointSizeF(line.pointSize);
        painter.setFont(font);
        // Measured against the painter's device, so the printer's resolution sets the sizes rather
        // than the screen's.
        const QFontMetricsF metrics(painter.font(), painter.device());
        if (!line.text.isEmpty()) {
            // Centred x is the page's left edge plus half its width, less half the text's width.
            const qreal x = line.centred ? page.left() + page.width() / 2 - metrics.horizontalAdvance(line.text) / 2
                                         : page.left();
            // drawText takes the baseline, so the ascent is added to the line's top.
            painter.drawText(QPointF(x, y + metrics.ascent()), line.text);
        }
        // y advances for empty lines too, which gives the gaps their height.
        y += metrics.height();
    }
}

} // namespace dates
