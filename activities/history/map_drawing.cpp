#include "activities/history/map_drawing.h"

#include <QPainter>

namespace history {

namespace {

void addPath(QList<MapSegment> &out, SegmentKind kind, std::initializer_list<QPoint> points)
{
    const QPoint *prev = nullptr;
    for (const QPoint &p : points) {
        if (prev)
            out.append({kind, QLine(*prev, p)});
        prev = &p;
    }
}

// Splits the longest segments of a kind in two at their middles until the kind has count
// segments; the drawing stays the same. The named segments are never split.
void splitToCount(QList<MapSegment> &out, SegmentKind kind, int count, const QList<QLine> &keep)
{
    auto length2 = [](const QLine &l) { return qint64(l.dx()) * l.dx() + qint64(l.dy()) * l.dy(); };
    for (int guard = 0; guard < 1000; ++guard) {
        int have = 0, longest = -1;
        for (int i = 0; i < out.size(); ++i) {
            if (out[i].kind != kind)
                continue;
            ++have;
            if (!keep.contains(out[i].line) && (longest < 0 || length2(out[i].line) > length2(out[longest].line)))
                longest = i;
        }
        if (have >= count || longest < 0)
            return;
        const QLine l = out[longest].line;
        const QPoint mid((l.x1() + l.x2()) / 2, (l.y1() + l.y2()) / 2);
        out[longest].line = QLine(l.p1(), mid);
        out.insert(longest + 1, {kind, QLine(mid, l.p2())});
    }
}

QList<MapSegment> buildSegments()
{
    QList<MapSegment> s;
    using K = SegmentKind;
    // The outline: the Pacific coast, the straight northern border, the Great Lakes, New England
    // and the Atlantic coast, and a straight southern edge.
    addPath(s, K::Outline, {{450, 3246}, {330, 2950}, {210, 2600}, {120, 2200}, {90, 1800}, {130, 1400},
                            {200, 1000}, {300, 650}, {390, 380}, {495, 171}});
    s.append({K::Outline, QLine(495, 171, 4230, 171)});
    addPath(s, K::Outline, {{4230, 171}, {4330, 240}, {4620, 330}, {4900, 430}, {5120, 520}, {5300, 600},
                            {5420, 700}, {5560, 760}, {5700, 820}, {5820, 900}, {5890, 1020}, {5940, 1150},
                            {5990, 1260}, {6120, 1330}, {6300, 1370}, {6480, 1290}, {6680, 1180}, {6850, 1070},
                            {6960, 990}, {7120, 930}, {7300, 880}, {7480, 820}, {7620, 720}, {7780, 610},
                            {7950, 520}, {8150, 440}, {8330, 330}, {8480, 200}, {8620, 47}, {8760, 120},
                            {8900, 330}, {9050, 520}, {9120, 700}});
    addPath(s, K::Outline, {{9120, 700}, {8980, 860}, {8820, 960}, {8700, 1080}, {8760, 1180}, {8620, 1260},
                            {8440, 1330}, {8290, 1420}, {8160, 1560}, {8080, 1720}, {8040, 1900}, {8000, 2100},
                            {8080, 2300}, {8180, 2500}, {8240, 2700}, {8300, 2900}, {8330, 3100}, {8340, 3246}});
    s.append({K::Outline, QLine(8340, 3246, 450, 3246)});
    // Lake Michigan, part of the Great Lakes' shore.
    addPath(s, K::Outline, {{5120, 800}, {5050, 1050}, {5100, 1250}, {5250, 1320}, {5330, 1150}, {5300, 900}});

    // Borders of the states from Utah eastwards.
    const K E = K::EasternBorder;
    s.append({E, QLine(1755, 1584, 2175, 1584)});
    addPath(s, E, {{2175, 1584}, {2175, 1790}, {2500, 1790}, {2500, 2827}, {1755, 2827}, {1755, 1584}});
    addPath(s, E, {{2175, 1584}, {2175, 1000}, {3350, 1000}, {3350, 1790}, {2500, 1790}});
    addPath(s, E, {{3350, 1790}, {3350, 2827}, {2500, 2827}});
    addPath(s, E, {{3350, 1000}, {3350, 544}, {4300, 544}, {4330, 1000}, {3350, 1000}});
    addPath(s, E, {{3350, 1400}, {4000, 1400}, {4090, 1640}, {4150, 1960}, {3350, 1960}});
    addPath(s, E, {{4150, 1960}, {4230, 2240}, {4230, 2827}, {3350, 2827}});
    addPath(s, E, {{4000, 1400}, {4700, 1400}, {4760, 1620}, {4660, 1900}, {4150, 1960}});
    addPath(s, E, {{4660, 1900}, {4780, 2300}, {4950, 2600}, {4950, 2827}, {4230, 2827}});
    addPath(s, E, {{4700, 1400}, {5170, 1400}, {5170, 2500}, {4950, 2600}});
    addPath(s, E, {{5170, 1460}, {5560, 1460}, {5560, 2450}, {5170, 2500}});
    addPath(s, E, {{5560, 1460}, {5990, 1420}, {6300, 1370}, {6300, 2100}, {5900, 2380}, {5560, 2450}});
    addPath(s, E, {{6300, 1370}, {6480, 1290}, {6580, 1270}, {7600, 1270}, {7600, 1820}, {6300, 1820}});
    addPath(s, E, {{6580, 1270}, {6580, 1120}, {6850, 1070}});
    addPath(s, E, {{7600, 1270}, {7800, 1420}, {8160, 1560}});
    addPath(s, E, {{7800, 1420}, {7850, 1100}, {7800, 720}});
    addPath(s, E, {{7850, 1100}, {8475, 1100}, {8440, 1330}});
    addPath(s, E, {{8040, 1100}, {8100, 610}});
    addPath(s, E, {{5560, 1460}, {5500, 900}, {5420, 700}});
    addPath(s, E, {{8100, 610}, {8330, 1100}});

    // Borders of the western and northern states.
    const K O = K::OtherBorder;
    s.append({O, QLine(1755, 1584, 150, 1584)});
    addPath(s, O, {{1755, 1584}, {1755, 500}, {1500, 171}});
    addPath(s, O, {{1755, 900}, {2175, 1000}});
    addPath(s, O, {{2175, 1000}, {2175, 171}});
    addPath(s, O, {{1200, 1584}, {1200, 171}});
    addPath(s, O, {{150, 700}, {1200, 700}});
    addPath(s, O, {{900, 1584}, {900, 2200}, {1755, 2827}});
    addPath(s, O, {{1755, 2827}, {1755, 3246}});
    addPath(s, O, {{2500, 2827}, {2500, 3246}});
    addPath(s, O, {{3350, 2827}, {3350, 3246}});
    addPath(s, O, {{3350, 544}, {3350, 171}});
    addPath(s, O, {{4300, 544}, {4230, 171}});
    addPath(s, O, {{4330, 1000}, {4700, 1400}});
    addPath(s, O, {{4330, 700}, {5100, 700}, {5170, 1400}});
    addPath(s, O, {{4620, 330}, {4750, 700}});
    addPath(s, O, {{4230, 2827}, {4230, 3246}});
    addPath(s, O, {{5170, 2500}, {5265, 3246}});

    // Short strokes: the Mississippi by Nauvoo, the Missouri by Council Bluffs, the shore of the
    // Great Salt Lake and the Hudson.
    addPath(s, K::Detail, {{4660, 1900}, {4700, 2200}, {4760, 2500}, {4800, 2800}});
    addPath(s, K::Detail, {{1700, 1200}, {1800, 1300}, {1750, 1420}});
    s.append({K::Detail, QLine(7700, 1300, 7720, 1700)});
    s.append({K::Detail, QLine(3990, 1500, 4060, 1700)});
    s.append({K::Detail, QLine(1650, 994, 1700, 1200)});

    // The pioneer trail from the Council Bluffs area to Salt Lake City.
    addPath(s, K::Trail, {{3990, 1662}, {3700, 1760}, {3465, 1833}, {3165, 1693}, {2860, 1740}, {2500, 1700}, {2145, 1800}});

    // The battalion's route from the Council Bluffs area south-west, past button 8 (drawn from
    // its far end).
    addPath(s, K::BattalionRoute, {{2775, 3200}, {2900, 3050}, {3050, 2850}, {3270, 2703}, {4170, 2066}, {4185, 1802}});

    // The map is made of 226 line segments; long strokes are drawn in several pieces.
    const QList<QLine> named = {QLine(495, 171, 4230, 171), QLine(1755, 1584, 2175, 1584), QLine(1755, 1584, 150, 1584)};
    splitToCount(s, K::Outline, 102, named);
    splitToCount(s, K::EasternBorder, 70, named);
    splitToCount(s, K::OtherBorder, 35, named);
    return s;
}

} // namespace

const QList<MapSegment> &mapSegments()
{
    static const QList<MapSegment> segments = buildSegments();
    return segments;
}

MapCanvas::MapCanvas(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MapCanvas"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MapCanvas::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(double(width()) / MapWidth, double(height()) / MapHeight);
    const double px = double(MapWidth) / qMax(1, width()); // one pixel in twips
    for (const MapSegment &seg : mapSegments()) {
        QPen pen;
        switch (seg.kind) {
        case SegmentKind::Outline: pen = QPen(Qt::black, 3 * px); break;
        case SegmentKind::EasternBorder: pen = QPen(QColor(255, 0, 0), px); break;
        case SegmentKind::OtherBorder: pen = QPen(Qt::black, px, Qt::DotLine); break;
        case SegmentKind::Detail: pen = QPen(Qt::black, px); break;
        case SegmentKind::Trail: pen = QPen(QColor(0, 128, 0), 3 * px); break;
        case SegmentKind::BattalionRoute: pen = QPen(QColor(255, 0, 0), 3 * px); break;
        }
        p.setPen(pen);
        p.drawLine(seg.line);
    }
}

} // namespace history
