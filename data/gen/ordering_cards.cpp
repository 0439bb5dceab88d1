// The ordering activity's pictures: a portrait card for each president (a gilt frame, his
// initials in a medallion and his name; no photograph), and the intro pictures of the three
// lists, each a framed scene card with its title; and the window icons of the two book lists.
#include "media.h"

#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace gen {

namespace {

// Each portrait card's stem becomes its file name with ".bmp" appended, and its name is both
// printed on the plate and the source of the medallion's initials.
struct Card {
    const char *stem;
    const char *name;
};

// Sixteen cards, written in this order as sixteen .bmp files.
const Card Portraits[] = {
    {"js1", "Joseph Smith"},        {"by1", "Brigham Young"},         {"jt1", "John Taylor"},
    {"ww1", "Wilford Woodruff"},    {"ls1", "Lorenzo Snow"},          {"jfs1", "Joseph F. Smith"},
    {"hjg1", "Heber J. Grant"},     {"gas1", "George Albert Smith"},  {"dom1", "David O. McKay"},
    {"jfs2", "Joseph Fielding Smith"}, {"hbl1", "Harold B. Lee"},     {"swk1", "Spencer W. Kimball"},
    {"etb1", "Ezra Taft Benson"},   {"hwh1", "Howard W. Hunter"},     {"gbh1", "Gordon B. Hinckley"},
    {"tsm1", "Thomas S. Monson"},
};

// Takes the first character of each space-separated word, but only when it is a letter, so "Joseph
// F. Smith" gives "JFS" and "Brigham Young" gives "BY". SkipEmptyParts means every part has at
// least one character, so part.at(0) is in range; an empty name gives an empty string.
QString initials(const QString &name)
{
    QString out;
    for (const QString &part : name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (part.at(0).isLetter())
            out += part.at(0);
    return out;
}

// Paints a 6-pixel gilt band around the inside edge of `r` (outer rect minus the rect inset by 6),
// then outlines both edges of the band in dark brown.
void drawFrame(QPainter &p, const QRect &r)
{
    QLinearGradient gilt(r.topLeft(), r.bottomRight());
    gilt.setColorAt(0, QColor(0xb8, 0x8a, 0x2c));
    gilt.setColorAt(0.5, QColor(0xf2, 0xd6, 0x80));
    gilt.setColorAt(1, QColor(0x8c, 0x62, 0x1c));
    // No pen while filling, so the band has no stroke of its own; the outlines are drawn
    // separately below.
    p.setPen(Qt::NoPen);
    p.setBrush(gilt);
    QPainterPath outer;
    outer.addRect(r);
    QPainterPath inner;
    inner.addRect(r.adjusted(6, 6, -6, -6));
    p.drawPath(outer.subtracted(inner));
    p.setPen(QPen(QColor(0x5a, 0x3e, 0x10), 1));
    p.setBrush(Qt::NoBrush);
    // Both outline rects are pulled in by one extra pixel on the right and bottom so the outline
    // stays inside the band rather than one pixel past it.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.drawRect(r.adjusted(6, 6, -7, -7));
}

// Draws a 110x140 card in this order: parchment gradient, frame, medallion of radius 30 centred at
// (55, 54), then a name plate from y 94 to 128. Converting to RGB888 drops the unused alpha before
// the BMP is written.
QImage portrait(const Card &card)
{
    const int w = 110, h = 140;
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, h);
    back.setColorAt(0, QColor(0xf6, 0xf0, 0xe1));
    back.setColorAt(1, QColor(0xdc, 0xcf, 0xb0));
    p.fillRect(img.rect(), back);
    drawFrame(p, img.rect());

    // A medallion with the initials.
    const QPointF c(w / 2.0, 54);
    // Moving the focal point 8 pixels up and to the left puts the light spot of the medallion off
    // centre.
    QRadialGradient medal(c, 30, c - QPointF(8, 8));
    medal.setColorAt(0, QColor(0x4b, 0x6f, 0xa8));
    medal.setColorAt(1, QColor(0x1f, 0x35, 0x66));
    p.setBrush(medal);
    p.setPen(QPen(QColor(0xd9, 0xb9, 0x5c), 2));
    p.drawEllipse(c, 30, 30);
    QFont big(QStringLiteral("DejaVu Serif"));
    // Three initials get a smaller font so they fit the 60-pixel box: "HJG" uses 17 px, "BY" uses
    // 22 px.
    big.setPixelSize(initials(QString::fromLatin1(card.name)).size() > 2 ? 17 : 22);
    big.setBold(true);
    p.setFont(big);
    p.setPen(QColor(0xfb, 0xf3, 0xd8));
    p.drawText(QRectF(c.x() - 30, c.y() - 30, 60, 60), Qt::AlignCenter, initials(QString::fromLatin1(card.name)));

    // The name on a small plate.
    const QRectF plate(12, 94, w - 24, 34);
    p.setPen(QPen(QColor(0x8c, 0x62, 0x1c), 1));
    p.setBrush(QColor(0xfb, 0xf7, 0xec));
    p.drawRoundedRect(plate, 3, 3);
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(10);
    small.setBold(true);
    p.setFont(small);
    p.setPen(QColor(0x2a, 0x22, 0x14));
    // The plate is 86 pixels wide, so longer names such as "Joseph Fielding Smith" wrap onto a
    // second line within its 34-pixel height.
    p.drawText(plate.adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextWordWrap, QString::fromLatin1(card.name));
    p.end();
    return img.convertToFormat(QImage::Format_RGB888);
}

// Chooses which drawing drawMotif makes in the middle of a scene card.
enum class Motif { Tree, Tower, Mountain, Scroll };

// width and height are the picture's size in pixels; sky and ground colour the background above
// and below the horizon.
struct Scene {
    const char *stem;
    const char *title;
    int width;
    int height;
    Motif motif;
    QColor sky;
    QColor ground;
};

// Every size is a fraction of the area's height `s`, centred on the area's middle and standing on
// its bottom. For "sia1", `s` is 540 × 0.68 = 367.2, so the tree's trunk is about 29 pixels wide.
void drawMotif(QPainter &p, Motif motif, const QRectF &area)
{
    const double cx = area.center().x();
    const double base = area.bottom();
    const double s = area.height();
    switch (motif) {
    case Motif::Tree: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x6b, 0x48, 0x24));
        p.drawRect(QRectF(cx - s * 0.04, base - s * 0.45, s * 0.08, s * 0.45));
        p.setBrush(QColor(0x3f, 0x8a, 0x3a));
        p.drawEllipse(QPointF(cx, base - s * 0.6), s * 0.3, s * 0.24);
        p.setBrush(QColor(0xff, 0xff, 0xff));
        // Nine white dots in a 3×3 grid: columns at −0.2s, 0 and +0.2s from the centre, rows 0.1s
        // apart.
        for (int k = 0; k < 9; ++k)
            p.drawEllipse(QPointF(cx - s * 0.2 + (k % 3) * s * 0.2, base - s * 0.72 + (k / 3) * s * 0.1), s * 0.025,
                          s * 0.025);
        p.setPen(QPen(QColor(0x9a, 0x8a, 0x60), s * 0.02));
        p.drawLine(QPointF(area.left(), base - s * 0.2), QPointF(cx - s * 0.1, base - s * 0.3));
        break;
    }
    case Motif::Tower: {
        p.setPen(QPen(QColor(0x50, 0x3a, 0x20), 2));
        p.setBrush(QColor(0xb7, 0x8b, 0x54));
        QPainterPath tower;
        tower.moveTo(cx - s * 0.12, base);
        tower.lineTo(cx - s * 0.07, base - s * 0.7);
        tower.lineTo(cx + s * 0.07, base - s * 0.7);
        tower.lineTo(cx + s * 0.12, base);
        tower.closeSubpath();
        p.drawPath(tower);
        p.drawRect(QRectF(cx - s * 0.11, base - s * 0.78, s * 0.22, s * 0.08));
        p.setBrush(QColor(0x7a, 0x5a, 0x3a));
        // Seven small figures, k from −3 to 3, spaced 0.13s apart along the base.
        for (int k = -3; k <= 3; ++k)
            p.drawEllipse(QPointF(cx + k * s * 0.13, base - s * 0.05), s * 0.035, s * 0.05);
        break;
    }
    case Motif::Mountain: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x6f, 0x8f, 0x55));
        QPainterPath hill;
        hill.moveTo(area.left(), base);
        hill.quadTo(cx, base - s * 0.9, area.right(), base);
        hill.closeSubpath();
        p.drawPath(hill);
        p.setBrush(QColor(0xf4, 0xec, 0xd6));
        p.drawEllipse(QPointF(cx, base - s * 0.47), s * 0.04, s * 0.06);
        p.setBrush(QColor(0x5c, 0x4a, 0x3a));
        // k = 0 is skipped because the lighter figure near the top stands there. The outer figures
        // sit higher: y rises by 0.03s for each step of |k|.
        for (int k = -4; k <= 4; ++k)
            if (k != 0)
                p.drawEllipse(QPointF(cx + k * s * 0.11, base - s * 0.12 - qAbs(k) * s * 0.03), s * 0.03, s * 0.045);
        break;
    }
    case Motif::Scroll: {
        p.setPen(QPen(QColor(0x6b, 0x55, 0x30), 2));
        p.setBrush(QColor(0xf1, 0xe3, 0xbd));
        const QRectF sheet(cx - s * 0.4, base - s * 0.75, s * 0.8, s * 0.62);
        p.drawRect(sheet);
        p.setBrush(QColor(0xc9, 0xa8, 0x6a));
        p.drawEllipse(QRectF(sheet.left() - s * 0.05, sheet.top() - s * 0.04, s * 0.1, sheet.height() + s * 0.08));
        p.drawEllipse(QRectF(sheet.right() - s * 0.05, sheet.top() - s * 0.04, s * 0.1, sheet.height() + s * 0.08));
        p.setPen(QPen(QColor(0x8a, 0x7a, 0x5a), 1));
        // Six ruled lines, at one to six sevenths of the sheet's height.
        for (int k = 1; k < 7; ++k)
            p.drawLine(QPointF(sheet.left() + s * 0.08, sheet.top() + k * sheet.height() / 7),
                       QPointF(sheet.right() - s * 0.08, sheet.top() + k * sheet.height() / 7));
        p.setPen(QPen(QColor(0x33, 0x33, 0x33), 2));
        p.drawLine(QPointF(sheet.right() - s * 0.1, sheet.bottom() - s * 0.1), QPointF(sheet.right() + s * 0.05, sheet.top() + s * 0.1));
        break;
    }
    }
}

// Draws the background, then the motif in the box from 15% to 85% of the width and 12% to 80% of
// the height, then the title plate, and the frame last so it overlaps everything at the edges.
QImage scene(const Scene &sc)
{
    QImage img(sc.width, sc.height, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, sc.height);
    sky.setColorAt(0, sc.sky.lighter(130));
    sky.setColorAt(0.7, sc.sky);
    // The stops at 0.70 and 0.71 make an almost sharp change from sky to ground, which forms the
    // horizon.
    sky.setColorAt(0.71, sc.ground);
    sky.setColorAt(1, sc.ground.darker(120));
    p.fillRect(img.rect(), sky);
    const double band = sc.height * 0.16;
    drawMotif(p, sc.motif, QRectF(sc.width * 0.15, sc.height * 0.12, sc.width * 0.7, sc.height * 0.68));
    const QRectF plate(sc.width * 0.08, sc.height - band - 14, sc.width * 0.84, band);
    p.setPen(QPen(QColor(0x8c, 0x62, 0x1c), 1));
    p.setBrush(QColor(0xfb, 0xf7, 0xec, 230));
    p.drawRoundedRect(plate, 4, 4);
    QFont font(QStringLiteral("DejaVu Serif"));
    // The font size follows the plate height (16% of the picture), with a floor of 11 px. For 540
    // pixels high: band 86.4, giving int(27.648) = 27 px; for 320: band 51.2, giving 16 px.
    font.setPixelSize(qMax(11, int(band * 0.32)));
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x2a, 0x22, 0x14));
    p.drawText(plate.adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, QString::fromLatin1(sc.title));
    drawFrame(p, img.rect());
    p.end();
    return img.convertToFormat(QImage::Format_RGB888);
}

// Each scene is written as stem + ".bmp" at its own width and height.
const Scene Scenes[] = {
    {"sia1", "Lehi's Dream of the Tree of Life", 600, 540, Motif::Tree, QColor(0x9c, 0xc4, 0xe8), QColor(0x7a, 0x9a, 0x50)},
    {"Lai", "King Benjamin Speaks from the Tower", 400, 360, Motif::Tower, QColor(0xf0, 0xc8, 0x8c), QColor(0xb0, 0x94, 0x60)},
    {"ntb1", "The Sermon on the Mount", 520, 480, Motif::Mountain, QColor(0xa8, 0xd0, 0xf0), QColor(0x88, 0xa8, 0x5c)},
    {"ntb2", "Paul Writes to the Churches", 340, 320, Motif::Scroll, QColor(0xe8, 0xd8, 0xb8), QColor(0xa0, 0x88, 0x60)},
};

// The window icon of a book list: a closed book with a gilt band on its spine.
QImage bookIcon(const QColor &cover)
{
    // A transparent 32×32 ARGB canvas, kept unconverted so the icon keeps its alpha. The pages are
    // drawn first and the cover over them, so only a strip of pages shows to the right and below.
    // Half-pixel coordinates centre the 1-pixel outlines on pixel rows.
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xf4, 0xec, 0xd6), 1));
    p.setBrush(QColor(0xf4, 0xec, 0xd6));
    p.drawRect(QRectF(9.5, 5.5, 18, 23));
    p.setPen(QPen(cover.darker(160), 1));
    p.setBrush(cover);
    p.drawRoundedRect(QRectF(5.5, 3.5, 20, 24), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(cover.darker(130));
    p.drawRect(QRectF(6, 4, 4, 23));
    p.setBrush(QColor(0xd9, 0xb9, 0x5c));
    p.drawRect(QRectF(6, 8, 4, 2));
    p.drawRect(QRectF(6, 21, 4, 2));
    p.drawRect(QRectF(13, 11, 9, 2));
    p.end();
    return img;
}

// `file` is used as the whole file name, extension included.
struct Icon {
    const char *file;
    QColor cover;
};

const Icon Icons[] = {
    {"Book01b.ico", QColor(0x1f, 0x35, 0x66)},
    {"Book02.Ico", QColor(0x7a, 0x1e, 0x1e)},
};

// The format is given explicitly instead of being taken from the path, so "Book02.Ico" is still
// written as an ICO. `error` is written without a check, so callers must pass a valid pointer.
bool save(const QImage &img, const QString &path, QString *error, const char *format = "bmp")
{
    QImageWriter writer(path, format);
    if (!writer.write(img)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, writer.errorString());
        return false;
    }
    return true;
}

} // namespace

// Writes portraits, then scenes, then icons, joining `dir` and each name with '/'. At the first
// failure it returns an empty list with `error` set; files already written stay on disk.
QStringList writeOrderingPictures(const QString &dir, QString *error)
{
    QStringList written;
    for (const Card &card : Portraits) {
        const QString name = QString::fromLatin1(card.stem) + QStringLiteral(".bmp");
        if (!save(portrait(card), dir + QLatin1Char('/') + name, error))
            return {};
        written << name;
    }
    for (const Scene &sc : Scenes) {
        const QString name = QString::fromLatin1(sc.stem) + QStringLiteral(".bmp");
        if (!save(scene(sc), dir + QLatin1Char('/') + name, error))
            return {};
        written << name;
    }
    for (const Icon &icon : Icons) {
        const QString name = QString::fromLatin1(icon.file);
        if (!save(bookIcon(icon.cover), dir + QLatin1Char('/') + name, error, "ico"))
            return {};
        written << name;
    }
    return written;
}

} // namespace gen
