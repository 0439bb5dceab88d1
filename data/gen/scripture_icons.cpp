// The scripture question window's icons: the Standard Works (four books side by side), the New
// Testament (an open book with a ribbon bookmark), and the discussion scriptures activity
// and review (a speech bubble over an open book, the review's with a check mark). The Book of
// Mormon and Old Testament icons are the ordering lists' book icons.
#include "media.h"

#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>

namespace gen {

namespace {

QImage blank()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

const QColor Paper(0xf4, 0xec, 0xd6);
const QColor Gilt(0xd9, 0xb9, 0x5c);

// Four upright books of different colours and heights.
QImage standardWorks()
{
    QImage img = blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor covers[4] = {QColor(0x1f, 0x35, 0x66), QColor(0x7a, 0x1e, 0x1e), QColor(0x2c, 0x5e, 0x2e),
                              QColor(0x5a, 0x3a, 0x18)};
    const int heights[4] = {24, 27, 25, 22};
    for (int i = 0; i < 4; ++i) {
        const QRectF spine(3.5 + i * 6.5, 29.5 - heights[i], 6, heights[i]);
        p.setPen(QPen(covers[i].darker(160), 1));
        p.setBrush(covers[i]);
        p.drawRect(spine);
        p.setPen(Qt::NoPen);
        p.setBrush(Gilt);
        p.drawRect(QRectF(spine.left() + 1, spine.top() + 3, 4.5, 1.5));
        p.drawRect(QRectF(spine.left() + 1, spine.bottom() - 5, 4.5, 1.5));
    }
    p.setPen(QPen(QColor(0x50, 0x40, 0x30), 1.5));
    p.drawLine(QPointF(1, 30.25), QPointF(31, 30.25));
    p.end();
    return img;
}

// An open book seen from above: two pages with lines of text.
void openBook(QPainter &p, const QRectF &area, const QColor &cover)
{
    const double mid = area.center().x();
    p.setPen(QPen(cover.darker(150), 1));
    p.setBrush(cover);
    p.drawRoundedRect(area, 1.5, 1.5);
    p.setPen(QPen(QColor(0xa8, 0x98, 0x78), 0.8));
    p.setBrush(Paper);
    p.drawRect(QRectF(area.left() + 1.5, area.top() + 1, mid - area.left() - 2, area.height() - 3));
    p.drawRect(QRectF(mid + 0.5, area.top() + 1, area.right() - mid - 2, area.height() - 3));
    p.setPen(QPen(QColor(0x8a, 0x80, 0x70), 0.8));
    for (double y = area.top() + 4; y < area.bottom() - 3; y += 2.5) {
        p.drawLine(QPointF(area.left() + 3.5, y), QPointF(mid - 2, y));
        p.drawLine(QPointF(mid + 2.5, y), QPointF(area.right() - 3.5, y));
    }
}

QImage newTestament()
{
    QImage img = blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    openBook(p, QRectF(2.5, 9.5, 27, 18), QColor(0x1f, 0x35, 0x66));
    // The bookmark: a red ribbon lying over the right-hand page, its end cut in a notch.
    QPainterPath ribbon;
    ribbon.moveTo(19, 4);
    ribbon.lineTo(23, 4);
    ribbon.lineTo(23, 28);
    ribbon.lineTo(21, 25.5);
    ribbon.lineTo(19, 28);
    ribbon.closeSubpath();
    p.setPen(QPen(QColor(0x8a, 0x1a, 0x1a), 0.8));
    p.setBrush(QColor(0xc0, 0x28, 0x28));
    p.drawPath(ribbon);
    p.end();
    return img;
}

QImage discussion(bool review)
{
    QImage img = blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    openBook(p, QRectF(2.5, 16.5, 22, 13), QColor(0x2c, 0x5e, 0x2e));
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(12.5, 1.5, 18, 12), 4, 4);
    QPainterPath tail;
    tail.moveTo(16, 12);
    tail.lineTo(14, 18);
    tail.lineTo(21, 12.5);
    tail.closeSubpath();
    p.setPen(QPen(QColor(0x30, 0x50, 0x80), 1));
    p.setBrush(QColor(0xe8, 0xf2, 0xfc));
    p.drawPath(bubble.united(tail));
    if (review) {
        p.setPen(QPen(QColor(0x2c, 0x8a, 0x2e), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(16.5, 7.5), QPointF(20, 10.5), QPointF(26.5, 4.5)}));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x30, 0x50, 0x80));
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(16.5 + i * 5, 7.5), 1.4, 1.4);
    }
    p.end();
    return img;
}

} // namespace

QStringList writeScriptureIcons(const QString &dir, QString *error)
{
    const struct {
        const char *name;
        QImage image;
    } icons[] = {
        {"44.ico", standardWorks()},
        {"39.ico", newTestament()},
        {"45.ico", discussion(false)},
        {"43.ico", discussion(true)},
    };
    QStringList written;
    for (const auto &icon : icons) {
        const QString name = QString::fromLatin1(icon.name);
        QImageWriter writer(QDir(dir).filePath(name), "ico");
        if (!writer.write(icon.image)) {
            *error = QStringLiteral("cannot write %1: %2").arg(name, writer.errorString());
            return {};
        }
        written << name;
    }
    return written;
}

} // namespace gen
