// The church-history pictures: for the year quiz and the map, a drawn scene for each place,
// building, book or event (a temple, a hill, a river, a ship, a route across a map ...) and a
// titled portrait card for each person, all with the picture's title on a plate. No photograph
// or painting is copied. The five presidents' cards come from the ordering activity's pictures.
#include "media.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace gen {

namespace {

// Selects the drawMotif branch that paints a picture's art. Person also makes draw use the
// portrait-card layout: the warm card background, the oval frame and the clip.
enum class Motif {
    Person, Angel, Temple, Hill, River, Grove, Books, Scroll, City, Jail, Route, Ship, Trail, Handcart,
    Monument, Gulls, Dome, Train, Children, Island, Flag, Light
};

// One table row. The stem plus ".bmp" becomes the file name, keeping its letter case. The title is
// printed on the plate. Width and height are the image size in pixels, and every drawing size is
// derived from them.
struct Picture {
    const char *stem;
    const char *title;
    Motif motif;
    int width;
    int height;
};

// Stems are written as the tables name them; a stem that differs only in letter case from
// another names the same file.
const Picture Pictures[] = {
    {"hs1", "Hyrum Smith", Motif::Person, 150, 200},
    {"mor1", "The Angel Moroni", Motif::Angel, 160, 220},
    {"mh1", "Martin Harris", Motif::Person, 150, 200},
    {"oc1", "Oliver Cowdery", Motif::Person, 150, 200},
    {"es1", "Emma Hale Smith", Motif::Person, 150, 200},
    {"sr1", "Sidney Rigdon", Motif::Person, 150, 200},
    {"hck1", "Heber C. Kimball", Motif::Person, 150, 200},
    {"dwp1", "David W. Patten", Motif::Person, 150, 200},
    {"wr1", "Willard Richards", Motif::Person, 150, 200},
    {"jhs1", "Joseph and Hyrum Smith", Motif::Person, 220, 180},
    {"fv1", "The First Vision", Motif::Light, 240, 240},
    {"sgr1", "The Sacred Grove", Motif::Grove, 280, 210},
    {"HC1", "The Hill Cumorah", Motif::Hill, 280, 200},
    {"AP1", "The Susquehanna River", Motif::River, 300, 200},
    {"mp1", "Melchizedek Priesthood", Motif::Light, 220, 240},
    {"st1", "The Standard Works", Motif::Books, 260, 200},
    {"pgp", "Pearl of Great Price", Motif::Books, 200, 240},
    {"boa", "Book of Abraham", Motif::Scroll, 260, 200},
    {"IM1", "Temple Site, Independence", Motif::Hill, 280, 200},
    {"krt1", "The Kirtland Temple", Motif::Temple, 260, 220},
    {"hmm", "Haun's Mill", Motif::River, 280, 200},
    {"nav1", "Nauvoo", Motif::City, 300, 200},
    {"nv2", "Nauvoo, Illinois", Motif::City, 300, 220},
    {"nv3", "The Nauvoo Temple", Motif::Temple, 240, 260},
    {"tbf", "Temple Work", Motif::Temple, 240, 240},
    {"Pal1", "Old Jerusalem", Motif::City, 300, 200},
    {"shp", "Saints Came by Ship", Motif::Ship, 300, 210},
    {"Rl1", "Relief Society", Motif::Children, 280, 200},
    {"mt2", "Into the Rocky Mountains", Motif::Trail, 300, 200},
    {"CJ1", "Carthage Jail", Motif::Jail, 270, 200},
    {"mb1", "Route of the Mormon Battalion", Motif::Route, 300, 220},
    {"slc1", "The Salt Lake Temple", Motif::Temple, 220, 280},
    {"Slc2", "Statehood Celebration", Motif::Flag, 280, 220},
    {"sea1", "Sea Gull Monument", Motif::Gulls, 240, 260},
    {"hwi", "Early Hawaiian Saints", Motif::Island, 300, 200},
    {"hct", "Handcart Pioneers", Motif::Handcart, 300, 210},
    {"tbn1", "The Salt Lake Tabernacle", Motif::Dome, 300, 200},
    {"tbn2", "Building the Tabernacle", Motif::Dome, 300, 210},
    {"rr1", "The Golden Spike", Motif::Train, 300, 200},
    {"sg1", "The St. George Temple", Motif::Temple, 260, 230},
    {"pri", "Primary Class", Motif::Children, 280, 210},
    {"lg1", "The Logan Temple", Motif::Temple, 260, 230},
    {"mnt1", "The Manti Temple", Motif::Temple, 240, 250},
    {"bym1", "Brigham Young Monument", Motif::Monument, 220, 260},
    {"msi", "Driven from Their Homes", Motif::Trail, 300, 200},
    {"Vm1", "Monument near Sharon, Vermont", Motif::Monument, 220, 260},
    {"WQ1", "Winter Quarters", Motif::City, 300, 200},
    {"MT1", "The Pioneer Trail", Motif::Route, 300, 200},
};

// A shared fill for temple bodies, towers and spires, so every temple uses the same stone colour.
QColor stone() { return QColor(0xe8, 0xe2, 0xd4); }

// The body is 60% of the area's width and 45% of its height, centred on the area's bottom. A tower
// of half the body height and a spire of another half sit on top, so a temple is 0.9 of the area
// tall. For a 200 by 200 area: body 120 by 90 with its top at 110, tower top at 65, spire apex at
// 20.
void drawTemple(QPainter &p, const QRectF &a, bool manySpires)
{
    const double w = a.width() * 0.6, h = a.height() * 0.45;
    const QRectF body(a.center().x() - w / 2, a.bottom() - h, w, h);
    p.setPen(QPen(QColor(0x6a, 0x64, 0x58), 1.5));
    p.setBrush(stone());
    p.drawRect(body);
    const int spires = manySpires ? 3 : 1;
    for (int k = 0; k < spires; ++k) {
        // Three spires are centred at 0.15, 0.50 and 0.85 of the body width. Each tower is 0.16
        // wide, so the outer ones span 0.07–0.23 and 0.77–0.93 and stay inside the body.
        const double cx = spires == 1 ? body.center().x() : body.left() + w * (0.15 + 0.35 * k);
        const double sw = w * 0.16;
        const QRectF tower(cx - sw / 2, body.top() - h * 0.5, sw, h * 0.5);
        p.drawRect(tower);
        QPainterPath spire;
        spire.moveTo(tower.left(), tower.top());
        spire.lineTo(cx, tower.top() - h * 0.5);
        spire.lineTo(tower.right(), tower.top());
        spire.closeSubpath();
        p.drawPath(spire);
    }
    // The window brush is set only after the spires, so towers stay stone-filled; the outline pen
    // from the body carries over. Columns start at 0.08 + 0.18c of the width, so the fifth spans
    // 0.80–0.88. The rows start at 0.15 and 0.57 of the height and end by 0.82.
    p.setBrush(QColor(0x5a, 0x7a, 0xa8));
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c)
            p.drawRect(QRectF(body.left() + w * (0.08 + c * 0.18), body.top() + h * (0.15 + r * 0.42), w * 0.08, h * 0.25));
}

// Sizes come from the smaller side of the area, so a tall, narrow area gives a small head near its
// top and long shoulders reaching down to its bottom. The head centre sits 0.32s below the top.
// The shoulders curve from the bottom corners at ±0.4s up to the neck at head + 0.2s. The head is
// drawn last so it overlaps the collar. The pen is turned off and the brush is left as the head
// colour, so each caller sets its own pen and brush afterwards.
void drawPerson(QPainter &p, const QRectF &a, const QColor &coat)
{
    const double s = qMin(a.width(), a.height());
    const QPointF head(a.center().x(), a.top() + s * 0.32);
    p.setPen(Qt::NoPen);
    p.setBrush(coat);
    QPainterPath shoulders;
    shoulders.moveTo(a.center().x() - s * 0.4, a.bottom());
    shoulders.quadTo(a.center().x() - s * 0.4, head.y() + s * 0.22, a.center().x(), head.y() + s * 0.2);
    shoulders.quadTo(a.center().x() + s * 0.4, head.y() + s * 0.22, a.center().x() + s * 0.4, a.bottom());
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    p.setBrush(QColor(0xf5, 0xf2, 0xea));
    QPainterPath collar;
    collar.moveTo(a.center().x() - s * 0.08, head.y() + s * 0.2);
    collar.lineTo(a.center().x(), head.y() + s * 0.38);
    collar.lineTo(a.center().x() + s * 0.08, head.y() + s * 0.2);
    collar.closeSubpath();
    p.drawPath(collar);
    // The head uses a darker shade of the coat, so the figure reads as a silhouette rather than a
    // face.
    p.setBrush(coat.darker(130));
    p.drawEllipse(head, s * 0.17, s * 0.21);
}

// Every size scales with the area's height s, horizontal ones too. Wide areas therefore get
// drawings centred on cx whose width follows the height. For a 300 by 200 picture the art is 252
// by 142 at (24, 12), so s = 142 and cx = 150. Each branch leaves the pen and brush as it last set
// them, and draw sets its own before the plate.
void drawMotif(QPainter &p, Motif motif, const QRectF &a)
{
    const double cx = a.center().x();
    const double s = a.height();
    switch (motif) {
    case Motif::Person:
        drawPerson(p, a, QColor(0x3a, 0x3f, 0x55));
        break;
    case Motif::Angel: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xf3, 0xb0, 150));
        // The halo's radius equals its centre's distance from the top, so it touches the top edge.
        // Its alpha of 150 lets the sky show through.
        p.drawEllipse(QPointF(cx, a.top() + s * 0.45), s * 0.45, s * 0.45);
        p.setBrush(QColor(0xd4, 0xa0, 0x2a));
        QPainterPath robe;
        robe.moveTo(cx - s * 0.18, a.bottom());
        robe.lineTo(cx - s * 0.05, a.top() + s * 0.3);
        robe.lineTo(cx + s * 0.05, a.top() + s * 0.3);
        robe.lineTo(cx + s * 0.18, a.bottom());
        robe.closeSubpath();
        p.drawPath(robe);
        p.drawEllipse(QPointF(cx, a.top() + s * 0.22), s * 0.08, s * 0.09);
        p.setPen(QPen(QColor(0xd4, 0xa0, 0x2a), s * 0.04, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(cx + s * 0.05, a.top() + s * 0.3), QPointF(cx + s * 0.35, a.top() + s * 0.1));
        break;
    }
    case Motif::Temple:
        drawTemple(p, a, false);
        break;
    case Motif::Hill:
    case Motif::Grove: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x5f, 0x8a, 0x48));
        QPainterPath hill;
        hill.moveTo(a.left(), a.bottom());
        // A quadratic curve reaches halfway to its control point. The Hill apex is therefore 0.5s
        // above the bottom and the Grove mound only 0.2s.
        hill.quadTo(cx, a.bottom() - s * (motif == Motif::Hill ? 1.0 : 0.4), a.right(), a.bottom());
        hill.closeSubpath();
        p.drawPath(hill);
        const int trees = motif == Motif::Grove ? 9 : 5;
        for (int k = 0; k < trees; ++k) {
            // Trees are spaced evenly at (k + 0.5)/trees of the width. Odd trees start 0.08s
            // lower, so the tops alternate. The trunk runs from 0.2s under the tree top down to
            // the area bottom.
            const double x = a.left() + a.width() * (k + 0.5) / trees;
            const double top = a.bottom() - s * (motif == Motif::Grove ? 0.85 : 0.3) + (k % 2) * s * 0.08;
            p.setBrush(QColor(0x5a, 0x3e, 0x22));
            p.drawRect(QRectF(x - s * 0.02, top + s * 0.2, s * 0.04, a.bottom() - top - s * 0.2));
            p.setBrush(QColor(0x2f, 0x6a, 0x2c));
            p.drawEllipse(QPointF(x, top + s * 0.12), s * 0.09, s * 0.14);
        }
        // The translucent beam is drawn after the trees, so it lightens the trunks and crowns it
        // crosses.
        if (motif == Motif::Grove) {
            p.setBrush(QColor(0xff, 0xfa, 0xd0, 150));
            QPainterPath beam;
            beam.moveTo(cx - s * 0.1, a.top());
            beam.lineTo(cx + s * 0.1, a.top());
            beam.lineTo(cx + s * 0.3, a.bottom());
            beam.lineTo(cx - s * 0.3, a.bottom());
            beam.closeSubpath();
            p.drawPath(beam);
        }
        break;
    }
    case Motif::River: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x4a, 0x7f, 0xb8));
        QPainterPath river;
        // The band lies between two cubics. Its top edge starts and ends 0.3s above the bottom and
        // its lower edge 0.1s above, so it is 0.2s thick at both sides.
        river.moveTo(a.left(), a.bottom() - s * 0.3);
        river.cubicTo(cx - s * 0.3, a.bottom() - s * 0.5, cx + s * 0.3, a.bottom() - s * 0.1, a.right(), a.bottom() - s * 0.3);
        river.lineTo(a.right(), a.bottom() - s * 0.1);
        river.cubicTo(cx + s * 0.3, a.bottom(), cx - s * 0.3, a.bottom() - s * 0.3, a.left(), a.bottom() - s * 0.1);
        river.closeSubpath();
        p.drawPath(river);
        p.setBrush(QColor(0x7a, 0x55, 0x30));
        // The house wall spans cx + 0.3s to cx + 0.65s. The roof runs 0.27s to 0.68s, overhanging
        // 0.03s each side, with its apex at their midpoint, 0.475s.
        p.drawRect(QRectF(cx + s * 0.3, a.bottom() - s * 0.75, s * 0.35, s * 0.3));
        QPainterPath roof;
        roof.moveTo(cx + s * 0.27, a.bottom() - s * 0.75);
        roof.lineTo(cx + s * 0.475, a.bottom() - s * 0.92);
        roof.lineTo(cx + s * 0.68, a.bottom() - s * 0.75);
        roof.closeSubpath();
        p.setBrush(QColor(0x5a, 0x2e, 0x20));
        p.drawPath(roof);
        break;
    }
    case Motif::Books: {
        const QColor covers[4] = {QColor(0x24, 0x3c, 0x6c), QColor(0x6c, 0x24, 0x24), QColor(0x2c, 0x5a, 0x34), QColor(0x5a, 0x44, 0x20)};
        p.setPen(QPen(QColor(0x20, 0x18, 0x10), 1));
        for (int k = 0; k < 4; ++k) {
            // Books are 0.22s wide at a pitch of 0.26s. The first starts at cx − 0.5s and the
            // fourth ends at cx + 0.5s, so the row is centred.
            const QRectF book(cx - s * 0.5 + k * s * 0.26, a.bottom() - s * 0.8, s * 0.22, s * 0.8);
            p.setBrush(covers[k]);
            p.drawRect(book);
            p.setPen(QPen(QColor(0xd9, 0xb9, 0x5c), 2));
            p.drawLine(QPointF(book.left() + 3, book.top() + s * 0.15), QPointF(book.right() - 3, book.top() + s * 0.15));
            p.drawLine(QPointF(book.left() + 3, book.bottom() - s * 0.15), QPointF(book.right() - 3, book.bottom() - s * 0.15));
            // The thin outline pen is restored after the two gilt bands, so the next book's
            // outline does not take the band pen.
            p.setPen(QPen(QColor(0x20, 0x18, 0x10), 1));
        }
        break;
    }
    case Motif::Scroll: {
        p.setPen(QPen(QColor(0x6b, 0x55, 0x30), 2));
        p.setBrush(QColor(0xf1, 0xe3, 0xbd));
        // The sheet is s wide and 0.8s tall. Eight spokes, one every 45 degrees, join the inner
        // ring of radius 0.18s to the outer ring of 0.3s.
        const QRectF sheet(cx - s * 0.5, a.top() + s * 0.1, s, s * 0.8);
        p.drawRect(sheet);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(sheet.center(), s * 0.3, s * 0.3);
        p.drawEllipse(sheet.center(), s * 0.18, s * 0.18);
        for (int k = 0; k < 8; ++k) {
            const double ang = k * 3.14159 / 4;
            p.drawLine(sheet.center() + QPointF(std::cos(ang), std::sin(ang)) * s * 0.18,
                       sheet.center() + QPointF(std::cos(ang), std::sin(ang)) * s * 0.3);
        }
        break;
    }
    case Motif::City:
    case Motif::Children: {
        p.setPen(QPen(QColor(0x40, 0x30, 0x20), 1));
        if (motif == Motif::City) {
            for (int k = 0; k < 6; ++k) {
                // Each house fills one sixth of the width, inset 2 px each side, and its roof
                // spans the whole slot. House heights cycle through 0.3s, 0.4s and 0.5s.
                const double x = a.left() + a.width() * k / 6.0;
                const double h = s * (0.3 + 0.1 * (k % 3));
                p.setBrush(k % 2 ? QColor(0xb0, 0x5a, 0x3c) : QColor(0xc8, 0xb0, 0x88));
                p.drawRect(QRectF(x + 2, a.bottom() - h, a.width() / 6.0 - 4, h));
                p.setBrush(QColor(0x5a, 0x2e, 0x20));
                QPainterPath roof;
                roof.moveTo(x, a.bottom() - h);
                roof.lineTo(x + a.width() / 12.0, a.bottom() - h - s * 0.15);
                roof.lineTo(x + a.width() / 6.0, a.bottom() - h);
                roof.closeSubpath();
                p.drawPath(roof);
            }
            // The temple is drawn after the houses, so it stays in front where the tallest roofs
            // reach up to it.
            drawTemple(p, QRectF(cx - s * 0.4, a.top(), s * 0.8, s * 0.55), false);
        } else {
            const QColor dress[5] = {QColor(0xc0, 0x40, 0x40), QColor(0x40, 0x70, 0xc0), QColor(0x40, 0xa0, 0x50),
                                     QColor(0xc0, 0x90, 0x30), QColor(0x90, 0x50, 0xa0)};
            for (int k = 0; k < 5; ++k) {
                // The first figure's area reaches 0.9s high and the others 0.55s. Because
                // drawPerson sizes by the narrower side, the first figure keeps the same head size
                // but gets a longer body. For a 300 by 210 picture each slot is 50.4 wide, and the
                // areas are 134 and 82 tall.
                const double h = k == 0 ? s * 0.9 : s * 0.55;
                const QRectF figure(a.left() + a.width() * k / 5.0, a.bottom() - h, a.width() / 5.0, h);
                drawPerson(p, figure, dress[k]);
            }
        }
        break;
    }
    case Motif::Jail: {
        p.setPen(QPen(QColor(0x50, 0x40, 0x30), 1.5));
        p.setBrush(QColor(0xa8, 0x9a, 0x80));
        // The building is 1.1s wide and 0.6s tall. The roof overhangs 6 px on each side and rises
        // 0.3s, so the jail is 0.9s tall in all.
        const QRectF house(cx - s * 0.55, a.bottom() - s * 0.6, s * 1.1, s * 0.6);
        p.drawRect(house);
        QPainterPath roof;
        roof.moveTo(house.left() - 6, house.top());
        roof.lineTo(cx, house.top() - s * 0.3);
        roof.lineTo(house.right() + 6, house.top());
        roof.closeSubpath();
        p.setBrush(QColor(0x4a, 0x3a, 0x30));
        p.drawPath(roof);
        p.setBrush(QColor(0x30, 0x30, 0x40));
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c)
                p.drawRect(QRectF(house.left() + s * (0.12 + c * 0.35), house.top() + s * (0.08 + r * 0.28), s * 0.14, s * 0.18));
        break;
    }
    case Motif::Route:
    case Motif::Trail: {
        p.setPen(QPen(QColor(0x70, 0x60, 0x40), 1));
        p.setBrush(QColor(0xe6, 0xd8, 0xa8));
        // Both motifs start from a parchment rectangle over the whole art area, which hides the
        // sky and ground gradient.
        p.drawRect(a);
        if (motif == Motif::Trail) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x8a, 0x80, 0x78));
            QPainterPath peaks;
            peaks.moveTo(a.left(), a.bottom() - s * 0.3);
            for (int k = 0; k <= 6; ++k)
                peaks.lineTo(a.left() + a.width() * (k + 0.5) / 7, a.top() + s * (k % 2 ? 0.2 : 0.45));
            peaks.lineTo(a.right(), a.bottom() - s * 0.3);
            peaks.lineTo(a.right(), a.bottom());
            peaks.lineTo(a.left(), a.bottom());
            peaks.closeSubpath();
            p.drawPath(peaks);
            for (int k = 0; k < 3; ++k) {
                const QPointF w(a.left() + a.width() * (0.2 + 0.28 * k), a.bottom() - s * 0.15);
                p.setBrush(QColor(0xf4, 0xf0, 0xe4));
                // Qt angles are in sixteenths of a degree, so 0 to 180·16 keeps the upper half of
                // the ellipse as the wagon cover. Wagons sit at 0.20, 0.48 and 0.76 of the width.
                p.drawChord(QRectF(w.x() - s * 0.1, w.y() - s * 0.16, s * 0.2, s * 0.24), 0, 180 * 16);
                p.setBrush(QColor(0x5a, 0x3e, 0x22));
                p.drawEllipse(QPointF(w.x() - s * 0.07, w.y() + s * 0.02), s * 0.03, s * 0.03);
                p.drawEllipse(QPointF(w.x() + s * 0.07, w.y() + s * 0.02), s * 0.03, s * 0.03);
            }
        } else {
            p.setPen(QPen(QColor(0xc0, 0x20, 0x20), 3, Qt::DashLine));
            QPainterPath route;
            // The dashed route runs from 8 px inside the upper right to 8 px inside the lower
            // left. The 5 px dots are placed on the same two points to mark its ends.
            route.moveTo(a.right() - 8, a.top() + s * 0.25);
            route.cubicTo(cx, a.top() + s * 0.3, cx, a.bottom() - s * 0.2, a.left() + 8, a.bottom() - s * 0.15);
            p.drawPath(route);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x20, 0x40, 0x80));
            p.drawEllipse(QPointF(a.right() - 8, a.top() + s * 0.25), 5, 5);
            p.drawEllipse(QPointF(a.left() + 8, a.bottom() - s * 0.15), 5, 5);
        }
        break;
    }
    case Motif::Ship: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x3a, 0x6a, 0xa0));
        p.drawRect(QRectF(a.left(), a.bottom() - s * 0.2, a.width(), s * 0.2));
        p.setBrush(QColor(0x5a, 0x3a, 0x20));
        QPainterPath hull;
        // The hull is 1.2s wide at the deck, 0.3s above the bottom, and narrows to 0.9s at 0.12s,
        // where it overlaps the 0.2s sea band.
        hull.moveTo(cx - s * 0.6, a.bottom() - s * 0.3);
        hull.lineTo(cx + s * 0.6, a.bottom() - s * 0.3);
        hull.lineTo(cx + s * 0.45, a.bottom() - s * 0.12);
        hull.lineTo(cx - s * 0.45, a.bottom() - s * 0.12);
        hull.closeSubpath();
        p.drawPath(hull);
        p.setBrush(QColor(0xf6, 0xf2, 0xe6));
        for (int k = -1; k <= 1; ++k) {
            QPainterPath sail;
            sail.moveTo(cx + k * s * 0.35, a.bottom() - s * 0.35);
            // Each sail's vertical edge sits at cx + k·0.35s and it reaches 0.22s to the right.
            // The middle sail rises to 0.1s below the top and the outer two to 0.2s.
            sail.lineTo(cx + k * s * 0.35, a.top() + s * 0.1 + qAbs(k) * s * 0.1);
            sail.lineTo(cx + k * s * 0.35 + s * 0.22, a.bottom() - s * 0.35);
            sail.closeSubpath();
            p.drawPath(sail);
        }
        break;
    }
    case Motif::Handcart: {
        p.setPen(QPen(QColor(0x4a, 0x34, 0x1c), 3));
        p.setBrush(QColor(0xb0, 0x88, 0x50));
        p.drawRect(QRectF(cx - s * 0.35, a.bottom() - s * 0.55, s * 0.6, s * 0.25));
        p.setBrush(Qt::NoBrush);
        // Both wheels have a radius of 0.18s and are centred 0.2s above the bottom, so they stop
        // 0.02s short of it.
        p.drawEllipse(QPointF(cx - s * 0.2, a.bottom() - s * 0.2), s * 0.18, s * 0.18);
        p.drawEllipse(QPointF(cx + s * 0.12, a.bottom() - s * 0.2), s * 0.18, s * 0.18);
        p.drawLine(QPointF(cx + s * 0.25, a.bottom() - s * 0.5), QPointF(cx + s * 0.6, a.bottom() - s * 0.6));
        // The puller's area starts at cx + 0.55s, just left of the handle's end at cx + 0.6s, so
        // the handle meets the figure's body.
        drawPerson(p, QRectF(cx + s * 0.55, a.bottom() - s * 0.9, s * 0.4, s * 0.9), QColor(0x60, 0x40, 0x60));
        break;
    }
    case Motif::Monument: {
        p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.5));
        p.setBrush(QColor(0xb8, 0xb4, 0xaa));
        p.drawRect(QRectF(cx - s * 0.25, a.bottom() - s * 0.3, s * 0.5, s * 0.3));
        p.drawRect(QRectF(cx - s * 0.15, a.bottom() - s * 0.45, s * 0.3, s * 0.15));
        // The statue's area is 0.55s tall from the top, so its bottom at 0.45s above the bottom
        // rests exactly on the upper pedestal step.
        drawPerson(p, QRectF(cx - s * 0.15, a.top(), s * 0.3, s * 0.55), QColor(0x60, 0x68, 0x58));
        break;
    }
    case Motif::Gulls: {
        p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.5));
        p.setBrush(QColor(0xc8, 0xc4, 0xba));
        p.drawRect(QRectF(cx - s * 0.06, a.bottom() - s * 0.6, s * 0.12, s * 0.6));
        p.setBrush(QColor(0xd8, 0xb0, 0x40));
        p.drawEllipse(QPointF(cx, a.bottom() - s * 0.65), s * 0.1, s * 0.06);
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 5; ++k) {
            const QPointF g(a.left() + a.width() * (0.15 + 0.17 * k), a.top() + s * (0.15 + 0.1 * (k % 2)));
            // Each gull is two upper-half arcs side by side. The birds sit at 0.15 + 0.17k of the
            // width, from 0.15 to 0.83, and alternate by 0.1s in height.
            p.drawArc(QRectF(g.x() - s * 0.08, g.y(), s * 0.08, s * 0.06), 0, 180 * 16);
            p.drawArc(QRectF(g.x(), g.y(), s * 0.08, s * 0.06), 0, 180 * 16);
        }
        break;
    }
    case Motif::Dome: {
        p.setPen(QPen(QColor(0x50, 0x48, 0x40), 1.5));
        p.setBrush(QColor(0xd0, 0xc8, 0xb0));
        // The chord keeps the upper half of an ellipse 1.4s wide and 1.2s tall. The roof therefore
        // runs from 0.7s down to 0.1s above the bottom, and the nine 0.12s piers fill the gap
        // below it.
        const QRectF dome(cx - s * 0.7, a.bottom() - s * 0.7, s * 1.4, s * 1.2);
        p.drawChord(dome, 0, 180 * 16);
        p.setBrush(QColor(0xa0, 0x90, 0x78));
        for (int k = 0; k < 9; ++k)
            p.drawRect(QRectF(dome.left() + s * 0.05 + k * s * 0.15, a.bottom() - s * 0.12, s * 0.08, s * 0.12));
        break;
    }
    case Motif::Train: {
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
        for (int k = 0; k < 12; ++k)
            p.drawLine(QPointF(a.left() + k * a.width() / 12, a.bottom()), QPointF(a.left() + k * a.width() / 12 + 8, a.bottom() - 6));
        p.drawLine(QPointF(a.left(), a.bottom() - 3), QPointF(a.right(), a.bottom() - 3));
        for (int side = -1; side <= 1; side += 2) {
            const double x = cx + side * s * 0.45;
            p.setBrush(QColor(0x20, 0x20, 0x20));
            p.drawRect(QRectF(x - s * 0.25, a.bottom() - s * 0.45, s * 0.5, s * 0.3));
            // The stack shifts by side·0.1s from the engine centre. The left engine's stack spans
            // x − 0.1s to x, and the right one's x + 0.1s to x + 0.2s.
            p.drawRect(QRectF(x + side * s * 0.1, a.bottom() - s * 0.65, s * 0.1, s * 0.2));
            p.setBrush(QColor(0xa0, 0x20, 0x20));
            p.drawEllipse(QPointF(x - s * 0.12, a.bottom() - s * 0.1), s * 0.08, s * 0.08);
            p.drawEllipse(QPointF(x + s * 0.12, a.bottom() - s * 0.1), s * 0.08, s * 0.08);
        }
        p.setBrush(QColor(0xe0, 0xb8, 0x30));
        p.drawRect(QRectF(cx - 3, a.bottom() - s * 0.35, 6, s * 0.3));
        break;
    }
    case Motif::Island: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x30, 0x80, 0xb0));
        p.drawRect(QRectF(a.left(), a.bottom() - s * 0.25, a.width(), s * 0.25));
        p.setBrush(QColor(0xe8, 0xd0, 0x90));
        // The sand mound is the upper half of a 1.4s by 0.5s ellipse, whose flat edge lies 0.2s
        // above the bottom, inside the 0.25s sea.
        p.drawChord(QRectF(cx - s * 0.7, a.bottom() - s * 0.45, s * 1.4, s * 0.5), 0, 180 * 16);
        p.setPen(QPen(QColor(0x6a, 0x4a, 0x24), 4));
        p.drawLine(QPointF(cx, a.bottom() - s * 0.3), QPointF(cx + s * 0.1, a.top() + s * 0.15));
        p.setPen(QPen(QColor(0x2a, 0x7a, 0x30), 4, Qt::SolidLine, Qt::RoundCap));
        for (int k = -2; k <= 2; ++k)
            p.drawLine(QPointF(cx + s * 0.1, a.top() + s * 0.15), QPointF(cx + s * 0.1 + k * s * 0.12, a.top() + s * (0.3 - qAbs(k) * 0.02)));
        break;
    }
    case Motif::Flag: {
        drawTemple(p, QRectF(cx - s * 0.5, a.top() + s * 0.1, s, s * 0.9), true);
        const QRectF flag(cx - s * 0.22, a.bottom() - s * 0.4, s * 0.44, s * 0.28);
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 7; ++k) {
            p.setBrush(k % 2 ? QColor(0xf6, 0xf6, 0xf6) : QColor(0xb0, 0x20, 0x30));
            // Each stripe is a seventh of the flag plus 0.5 px, so its antialiased edge overlaps
            // the next stripe and no seam shows.
            p.drawRect(QRectF(flag.left(), flag.top() + k * flag.height() / 7, flag.width(), flag.height() / 7 + 0.5));
        }
        p.setBrush(QColor(0x2a, 0x3a, 0x7a));
        // The canton is 40% of the flag's width and 4/7 of its height, covering the top four
        // stripes.
        p.drawRect(QRectF(flag.left(), flag.top(), flag.width() * 0.4, flag.height() * 4 / 7));
        break;
    }
    case Motif::Light: {
        // The gradient fades to full transparency at the same 0.6s radius as the circle, so the
        // light has no hard edge.
        QRadialGradient glow(QPointF(cx, a.top() + s * 0.3), s * 0.6);
        glow.setColorAt(0, QColor(0xff, 0xff, 0xf0));
        glow.setColorAt(1, QColor(0xff, 0xe8, 0x90, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(cx, a.top() + s * 0.3), s * 0.6, s * 0.6);
        p.setBrush(QColor(0x3a, 0x6a, 0x30));
        for (int k = 0; k < 7; ++k) {
            const double x = a.left() + a.width() * (k + 0.5) / 7;
            // Trees within 0.2s of the centre are skipped to leave room for the figure. For a 240
            // by 240 picture s = 170.4 and cx = 120. The tree centres are 28.8 apart, so k = 2, 3
            // and 4, at 91.2, 120 and 148.8, are skipped and four trees remain.
            if (qAbs(x - cx) < s * 0.2)
                continue;
            p.drawEllipse(QPointF(x, a.bottom() - s * 0.45), s * 0.08, s * 0.2);
            p.setBrush(QColor(0x5a, 0x3e, 0x22));
            p.drawRect(QRectF(x - 2, a.bottom() - s * 0.3, 4, s * 0.3));
            // The foliage brush is restored after each trunk, since the trunk brush would
            // otherwise fill the next crown.
            p.setBrush(QColor(0x3a, 0x6a, 0x30));
        }
        drawPerson(p, QRectF(cx - s * 0.12, a.bottom() - s * 0.35, s * 0.24, s * 0.35), QColor(0x50, 0x40, 0x30));
        break;
    }
    }
}

QImage draw(const Picture &pic)
{
    // RGB32 has no alpha, so the gradient fill must cover every pixel before anything is drawn.
    QImage img(pic.width, pic.height, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const bool card = pic.motif == Motif::Person;
    QLinearGradient back(0, 0, 0, pic.height);
    if (card) {
        back.setColorAt(0, QColor(0xf4, 0xee, 0xdc));
        back.setColorAt(1, QColor(0xd8, 0xca, 0xa8));
    } else {
        back.setColorAt(0, QColor(0xb8, 0xd4, 0xee));
        back.setColorAt(0.72, QColor(0xe6, 0xee, 0xf4));
        // The hard step between 0.72 and 0.73 puts the horizon at about 73% of the height, for
        // example about 146 px down a 200 px picture.
        back.setColorAt(0.73, QColor(0x9c, 0xb8, 0x78));
        back.setColorAt(1, QColor(0x7c, 0x98, 0x5a));
    }
    p.fillRect(img.rect(), back);

    // The plate is at least 30 px tall, or 17% of the height when that is larger. A 200 px picture
    // gets 34; any picture up to 176 px gets 30.
    const double plateH = qMax(30.0, pic.height * 0.17);
    // The art leaves 8% margins at the sides and 6% at the top. At the bottom it leaves the plate
    // and another 12% of the height: 6 px under the plate and the rest as a gap above it.
    const QRectF art(pic.width * 0.08, pic.height * 0.06, pic.width * 0.84, pic.height - plateH - pic.height * 0.12);
    if (card) {
        // An oval portrait frame with a figure in it.
        p.setPen(QPen(QColor(0x8c, 0x62, 0x1c), 4));
        p.setBrush(QColor(0xc8, 0xd2, 0xdc));
        p.drawEllipse(art);
        // The clip is saved and restored so it applies only to the figure; without restore the
        // plate and border would be clipped to the oval.
        p.save();
        QPainterPath clip;
        clip.addEllipse(art.adjusted(3, 3, -3, -3));
        p.setClipPath(clip);
        // The figure area is inset 10% at the sides and 8% at the top but keeps the oval's bottom,
        // so the shoulders run to the frame and the clip trims them.
        drawMotif(p, pic.motif, art.adjusted(art.width() * 0.1, art.height() * 0.08, -art.width() * 0.1, 0));
        p.restore();
    } else {
        drawMotif(p, pic.motif, art);
    }

    const QRectF plate(pic.width * 0.05, pic.height - plateH - 6, pic.width * 0.9, plateH);
    p.setPen(QPen(QColor(0x8c, 0x62, 0x1c), 1));
    p.setBrush(QColor(0xfb, 0xf7, 0xec, 235));
    p.drawRoundedRect(plate, 4, 4);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(12);
    const QString title = QString::fromLatin1(pic.title);
    // The title fits its plate on one or two lines.
    while (f.pixelSize() > 8) {
        // The check uses the same 4 by 2 px inset as the drawText call below, so a size that
        // passes is the size that gets drawn.
        const QRect need = QFontMetrics(f).boundingRect(plate.adjusted(4, 2, -4, -2).toRect(), Qt::AlignCenter | Qt::TextWordWrap, title);
        if (need.height() <= plate.height() - 4 && need.width() <= plate.width() - 8)
            break;
        // Shrinking stops at 8 px. If 9 px still does not fit, the title is drawn at 8 px without
        // another check.
        f.setPixelSize(f.pixelSize() - 1);
    }
    p.setFont(f);
    p.setPen(QColor(0x2a, 0x22, 0x14));
    p.drawText(plate.adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, title);

    p.setPen(QPen(QColor(0x40, 0x34, 0x20), 2));
    p.setBrush(Qt::NoBrush);
    // The 2 px border is inset by 1 px so its whole width lands inside the image.
    p.drawRect(QRectF(img.rect()).adjusted(1, 1, -1, -1));
    p.end();
    // The painted image is converted to 24-bit RGB before it is returned for saving as BMP.
    return img.convertToFormat(QImage::Format_RGB888);
}

// The review's window icon: an open book with a year ring, 32 by 32.
QImage reviewIcon()
{
    // ARGB32 filled with transparency, so only the book and the ring are opaque in the icon.
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x3a, 0x24, 0x10), 1));
    p.setBrush(QColor(0x8a, 0x2a, 0x20));
    p.drawRoundedRect(QRectF(2, 8, 28, 20), 2, 2);
    p.setBrush(QColor(0xfb, 0xf5, 0xe2));
    // The two pages are each 11.5 px wide, leaving a 1 px gutter between x = 15.5 and 16.5 where
    // the cover shows through as the spine.
    p.drawRect(QRectF(4, 9, 11.5, 17));
    p.drawRect(QRectF(16.5, 9, 11.5, 17));
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    for (int k = 0; k < 4; ++k) {
        // Four text lines per page, 3.5 px apart, at y = 13, 16.5, 20 and 23.5.
        p.drawLine(QPointF(6, 13 + k * 3.5), QPointF(13.5, 13 + k * 3.5));
        p.drawLine(QPointF(18.5, 13 + k * 3.5), QPointF(26, 13 + k * 3.5));
    }
    p.setPen(QPen(QColor(0xd0, 0xa0, 0x20), 2));
    p.setBrush(QColor(0x1f, 0x35, 0x66));
    // The ring is drawn last, over the cover's top right corner. With radius 6 about (24, 7) it
    // reaches from y = 1 to 13 and x = 18 to 30.
    p.drawEllipse(QPointF(24, 7), 6, 6);
    p.end();
    return img;
}

} // namespace

// Pictures are written in table order as stem.bmp in dir, then the icon. The result holds bare
// file names, not paths, with the icon last. On the first failed save it sets *error, and returns
// an empty list. Files saved before that stay on disk.
QStringList writeHistoryPictures(const QString &dir, QString *error)
{
    QStringList written;
    for (const Picture &pic : Pictures) {
        const QString name = QString::fromLatin1(pic.stem) + QStringLiteral(".bmp");
        if (!draw(pic).save(QDir(dir).filePath(name), "BMP")) {
            *error = QStringLiteral("cannot write ") + name;
            return {};
        }
        written << name;
    }
    // The icon's name is fixed and saved in ICO format from the ARGB image, so its transparency is
    // kept.
    const QString icon = QStringLiteral("12.Ico");
    if (!reviewIcon().save(QDir(dir).filePath(icon), "ICO")) {
        *error = QStringLiteral("cannot write ") + icon;
        return {};
    }
    written << icon;
    return written;
}

} // namespace gen
