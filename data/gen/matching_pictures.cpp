// The matching game's fifty pictures, "Match01.png" to "Match50.png": small, plain subjects
// (a sun, a tree, a fish, a boat, a key, ...) drawn in clear colours on a light tile, 32 by 32
// pixels, each a different shape and colour so that a child tells two boxes apart at a glance.
#include "media.h"

#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <initializer_list>

namespace gen {

namespace {

// Side of each image in pixels. picture() paints with no scaling, so the drawing functions'
// 32-unit coordinates are pixel coordinates, and (16,16) is the centre.
constexpr int Size = 32;
// Painted under every subject. The images have no alpha channel, so the half-transparent
// highlights used by some subjects blend onto this colour or onto shapes already drawn.
const QColor Background(0xfa, 0xf7, 0xee);

// --- small drawing helpers, all in the picture's own 32-unit coordinates ----------------------

QPainterPath circle(qreal x, qreal y, qreal r)
{
    QPainterPath path;
    path.addEllipse(QPointF(x, y), r, r);
    return path;
}

QPainterPath ellipse(qreal x, qreal y, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(x, y), rx, ry);
    return path;
}

// A radius of 0 or below gives square corners. A positive radius is in absolute units and is used
// for both the x and y rounding, so rect(5, 11, 18, 18, 3) has corners of radius 3.
QPainterPath rect(qreal x, qreal y, qreal w, qreal h, qreal radius = 0)
{
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    else
        path.addRect(QRectF(x, y, w, h));
    return path;
}

// closeSubpath joins the last point back to the first, so callers list each corner once and the
// outline gets a closed corner rather than two loose line ends.
QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// Sets both brush and pen on every call, so nothing carries over from the previous shape. A
// default-constructed QColor is invalid, which selects no outline. Round caps and joins keep thin
// outlines from showing sharp spikes at the acute corners of stars and triangles.
void fill(QPainter &p, const QPainterPath &path, const QColor &inside, const QColor &outline = QColor(),
          qreal width = 1.0)
{
    p.setBrush(inside);
    if (outline.isValid())
        p.setPen(QPen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        p.setPen(Qt::NoPen);
    p.drawPath(path);
}

// Clears the brush so the path is only outlined. This is needed for open paths such as the spiral,
// the feelers or the steam, which a fill would close and fill in.
void stroke(QPainter &p, const QPainterPath &path, const QColor &colour, qreal width)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

void line(QPainter &p, qreal x1, qreal y1, qreal x2, qreal y2, const QColor &colour, qreal width)
{
    // Only the pen is set; drawLine ignores the brush, so whatever brush the previous call left
    // does not matter here.
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

// A pointed leaf from `base` along `angle` degrees (0 = right, 90 = down).
QPainterPath leaf(QPointF base, qreal length, qreal angle)
{
    QPainterPath path;
    // The leaf is built lying on the x axis from the origin to its tip at (length, 0), with the
    // two curves' control points at y = -length/3 and +length/3.
    path.moveTo(0, 0);
    path.quadTo(length / 2, -length / 3, length, 0);
    path.quadTo(length / 2, length / 3, 0, 0);
    // Qt applies the rotate to each point before the translate, so the leaf turns about its base
    // and is then moved there. For leaf((16,25), 8, -30) the tip lands at (16 + 8·cos 30°, 25 - 4)
    // ≈ (22.9, 21).
    QTransform t;
    t.translate(base.x(), base.y());
    t.rotate(angle);
    return t.map(path);
}

QPainterPath star(QPointF c, qreal outer, qreal inner, int points)
{
    QPainterPath path;
    // Emits 2·points vertices, alternating outer and inner radius, with a step of pi/points
    // between them. Starting at -pi/2 puts the first tip straight up. With 5 points the step is
    // 36°, so the tips sit at -90°, -18°, 54° and so on.
    for (int i = 0; i < 2 * points; ++i) {
        const qreal r = i % 2 ? inner : outer;
        const qreal a = -M_PI / 2 + i * M_PI / points;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// --- the subjects ------------------------------------------------------------------------------

void sun(QPainter &p)
{
    // Eight rays at 45° steps, each running from radius 10 to 14 around the centre. The disc of
    // radius 7.5 drawn afterwards stays inside the rays' inner ends, leaving a gap between them.
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * M_PI / 4;
        line(p, 16 + 10 * std::cos(a), 16 + 10 * std::sin(a), 16 + 14 * std::cos(a), 16 + 14 * std::sin(a),
             QColor(0xf3, 0x8b, 0x12), 2.2);
    }
    fill(p, circle(16, 16, 7.5), QColor(0xff, 0xd2, 0x3f), QColor(0xe6, 0x7e, 0x22), 1.2);
}

void moon(QPainter &p)
{
    fill(p, circle(16, 16, 14), QColor(0x24, 0x3b, 0x7a));
    // The crescent is a disc with an offset disc cut away. Removing the circle centred up and to
    // the right, at (19,13), leaves the lit part on the lower left. The two small four-point stars
    // sit on the dark background.
    const QPainterPath crescent = circle(14, 16, 9).subtracted(circle(19, 13, 8));
    fill(p, crescent, QColor(0xfc, 0xe8, 0x8a));
    fill(p, star(QPointF(22, 21), 2.4, 1, 4), Qt::white);
    fill(p, star(QPointF(24, 9), 1.6, 0.7, 4), Qt::white);
}

void goldStar(QPainter &p)
{
    fill(p, star(QPointF(16, 17), 14.5, 6, 5), QColor(0xff, 0xc1, 0x07), QColor(0xc0, 0x80, 0x00), 1.2);
}

void rainCloud(QPainter &p)
{
    const QColor drop(0x1e, 0x7f, 0xd8);
    line(p, 10, 22, 8.5, 27, drop, 2.2);
    line(p, 16.5, 22, 15, 28, drop, 2.2);
    line(p, 23, 22, 21.5, 27, drop, 2.2);
    // Uniting three circles and a rounded bar gives a single outline, so the stroke runs only
    // around the cloud's outer edge and not through the overlaps.
    QPainterPath cloud = circle(10, 14, 5.5).united(circle(17, 10, 7)).united(circle(24, 14, 5))
                             .united(rect(6, 13, 22, 6.5, 3));
    fill(p, cloud, QColor(0x9a, 0xa5, 0xb1), QColor(0x5d, 0x69, 0x78), 1.2);
}

void rainbow(QPainter &p)
{
    const QColor bands[] = {QColor(0xe5, 0x39, 0x35), QColor(0xfb, 0x8c, 0x00), QColor(0xfd, 0xd8, 0x35),
                            QColor(0x43, 0xa0, 0x47), QColor(0x1e, 0x88, 0xe5), QColor(0x8e, 0x44, 0xad)};
    // Six concentric half arcs around (16,25). The radius starts at 13.5 and shrinks by 2.2 per
    // band, ending at 2.5. The pen is 2.3 wide, so neighbouring bands overlap slightly and no gap
    // shows.
    qreal r = 13.5;
    for (const QColor &c : bands) {
        p.setPen(QPen(c, 2.3, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        // drawArc takes angles in sixteenths of a degree, counter-clockwise from three o'clock, so
        // 0 to 180·16 is the upper half. The flat cap stops each band's ends at the baseline y =
        // 25.
        p.drawArc(QRectF(16 - r, 25 - r, 2 * r, 2 * r), 0, 180 * 16);
        r -= 2.2;
    }
}

void tree(QPainter &p)
{
    // The trunk is drawn first. The crown's lowest circle reaches down to y = 22, so the crown
    // covers the trunk's top, which starts at y = 17.
    fill(p, rect(13.5, 17, 5, 12), QColor(0x8b, 0x5a, 0x2b), QColor(0x5e, 0x3a, 0x16));
    const QPainterPath crown = circle(16, 10, 7.5).united(circle(9.5, 15, 5.5)).united(circle(22.5, 15, 5.5))
                                   .united(circle(16, 17, 5));
    fill(p, crown, QColor(0x3f, 0xa3, 0x4d), QColor(0x23, 0x6b, 0x2e), 1.2);
}

void flower(QPainter &p)
{
    line(p, 16, 17, 16, 30, QColor(0x2e, 0x8b, 0x3d), 2);
    fill(p, leaf(QPointF(16, 25), 8, -30), QColor(0x4c, 0xaf, 0x50));
    // Six petals at 60° steps, with centres 5.2 from (16,11) and radius 3.8, so each reaches to
    // within 1.4 of the centre. The yellow centre of radius 3.2, drawn last, covers all of their
    // inner ends. The lowest petal hides the top of the stem.
    for (int i = 0; i < 6; ++i) {
        const qreal a = i * M_PI / 3;
        fill(p, circle(16 + 5.2 * std::cos(a), 11 + 5.2 * std::sin(a), 3.8), QColor(0xe8, 0x4a, 0x8f),
             QColor(0xa3, 0x1f, 0x5c), 0.8);
    }
    fill(p, circle(16, 11, 3.2), QColor(0xff, 0xd5, 0x4f), QColor(0xc7, 0x8a, 0x00), 0.8);
}

void mushroom(QPainter &p)
{
    fill(p, rect(12, 15, 8, 14, 2.5), QColor(0xf3, 0xe3, 0xc3), QColor(0x9c, 0x83, 0x5f));
    QPainterPath cap;
    // The cap is one cubic from (3,18) to (29,18) with both control points at y = 3, closed by a
    // straight bottom edge. It is drawn after the stem, which starts at y = 15, so the stem's top
    // is hidden.
    cap.moveTo(3, 18);
    cap.cubicTo(3, 3, 29, 3, 29, 18);
    cap.closeSubpath();
    fill(p, cap, QColor(0xd6, 0x30, 0x31), QColor(0x8e, 0x1b, 0x1b));
    for (const QPointF &c : {QPointF(9, 13.5), QPointF(16, 8.5), QPointF(23, 13)})
        fill(p, circle(c.x(), c.y(), 2.2), Qt::white);
}

void apple(QPainter &p)
{
    line(p, 16, 10, 17, 4, QColor(0x6d, 0x43, 0x1c), 1.8);
    fill(p, leaf(QPointF(17, 7), 8, -25), QColor(0x4c, 0xaf, 0x50), QColor(0x2e, 0x7d, 0x32), 0.8);
    // Two overlapping circles united give a body wider than tall, with dips at the top and bottom
    // middle. The stalk, drawn earlier, disappears into the top dip.
    const QPainterPath body = circle(12, 19, 8.8).united(circle(20, 19, 8.8));
    fill(p, body, QColor(0xe5, 0x39, 0x35), QColor(0x9e, 0x1c, 0x1c), 1.1);
    fill(p, ellipse(10, 15, 1.6, 2.6), QColor(255, 255, 255, 150));
}

void pear(QPainter &p)
{
    line(p, 16, 7, 15, 2, QColor(0x6d, 0x43, 0x1c), 1.8);
    // Four cubics run from the top at (16,6) down the right side, across the bottom and up the
    // left side, ending back at (16,6), so the outline closes without a gap.
    QPainterPath body;
    body.moveTo(16, 6);
    body.cubicTo(20, 6, 20.5, 11, 22, 14);
    body.cubicTo(27, 19, 26, 30, 16, 30);
    body.cubicTo(6, 30, 5, 19, 10, 14);
    body.cubicTo(11.5, 11, 12, 6, 16, 6);
    fill(p, body, QColor(0xb5, 0xcc, 0x3a), QColor(0x6e, 0x80, 0x16), 1.1);
    fill(p, leaf(QPointF(16, 4), 7, -20), QColor(0x38, 0x8e, 0x3c));
}

void banana(QPainter &p)
{
    QPainterPath body;
    // The outer curve and the inner curve are both quadratics between the two ends, joined by a
    // short straight cut at the tip. The stalk is drawn last so it lies on top of the body.
    body.moveTo(6, 6);
    body.quadTo(6, 27, 28, 25);
    body.lineTo(28.5, 22);
    body.quadTo(12, 21, 10, 5);
    body.closeSubpath();
    fill(p, body, QColor(0xff, 0xe1, 0x35), QColor(0xb8, 0x92, 0x00), 1.1);
    line(p, 8, 5.5, 7.5, 3, QColor(0x6d, 0x4c, 0x1c), 2.2);
}

void grapes(QPainter &p)
{
    line(p, 16, 8, 17, 2.5, QColor(0x6d, 0x43, 0x1c), 1.8);
    fill(p, leaf(QPointF(17, 4), 8, 0), QColor(0x4c, 0xaf, 0x50));
    // Rows of three, two and one berries of radius 4. Neighbours are about 7.5 apart, so they
    // overlap slightly, and berries later in the list paint over earlier ones, putting the lower
    // rows in front.
    const QPointF berries[] = {{8.5, 11}, {16, 11}, {23.5, 11}, {12.2, 17.5}, {19.8, 17.5}, {16, 24}};
    for (const QPointF &b : berries)
        fill(p, circle(b.x(), b.y(), 4), QColor(0x7b, 0x3f, 0xa0), QColor(0x45, 0x1c, 0x63), 0.9);
}

void carrot(QPainter &p)
{
    const QColor top(0x3f, 0xa3, 0x4d);
    // The greens are drawn before the body, so the body paints over the place where they meet it.
    line(p, 23, 9, 21, 2, top, 2);
    line(p, 23.5, 8.5, 27, 2.5, top, 2);
    line(p, 24, 9, 30, 6, top, 2);
    QPainterPath body;
    body.moveTo(4, 29);
    body.lineTo(19, 8.5);
    body.quadTo(25, 6, 25.5, 12.5);
    body.closeSubpath();
    fill(p, body, QColor(0xf5, 0x7c, 0x00), QColor(0xb3, 0x4d, 0x00), 1.1);
    line(p, 14, 17, 17, 18.5, QColor(0xb3, 0x4d, 0x00), 1);
    line(p, 10, 22.5, 12.5, 23.5, QColor(0xb3, 0x4d, 0x00), 1);
}

void watermelon(QPainter &p)
{
    QPainterPath rind;
    // arcTo from 180° with a sweep of 180° runs along the lower half of the circle, starting at
    // the point given to moveTo. closeSubpath then adds the flat top edge. The rind, the pale band
    // and the flesh are three such halves around (16,10), with radii 14, 11.8 and 10.5.
    rind.moveTo(2, 10);
    rind.arcTo(QRectF(2, -4, 28, 28), 180, 180);
    rind.closeSubpath();
    fill(p, rind, QColor(0x2e, 0x7d, 0x32));
    QPainterPath pale;
    pale.moveTo(4.2, 10);
    pale.arcTo(QRectF(4.2, -1.8, 23.6, 23.6), 180, 180);
    pale.closeSubpath();
    fill(p, pale, QColor(0xe8, 0xf5, 0xc8));
    QPainterPath flesh;
    flesh.moveTo(5.5, 10);
    flesh.arcTo(QRectF(5.5, -0.5, 21, 21), 180, 180);
    flesh.closeSubpath();
    fill(p, flesh, QColor(0xef, 0x3b, 0x4f));
    for (const QPointF &s : {QPointF(11, 13), QPointF(16, 16), QPointF(21, 13), QPointF(16, 12)})
        fill(p, ellipse(s.x(), s.y(), 0.9, 1.4), QColor(0x21, 0x21, 0x21));
}

void fish(QPainter &p)
{
    // The tail and the top fin are drawn before the body. Their inner corners, (21,16) and
    // (18,11), lie inside the body ellipse, so their joins are hidden. The pupil sits left of the
    // eye's centre, looking forward.
    fill(p, polygon({{21, 16}, {29.5, 9}, {29.5, 23}}), QColor(0xf5, 0x7c, 0x00), QColor(0xa8, 0x4a, 0x00), 1.1);
    fill(p, polygon({{12, 10}, {17, 6}, {18, 11}}), QColor(0xf5, 0x7c, 0x00), QColor(0xa8, 0x4a, 0x00), 1);
    fill(p, ellipse(13, 16, 10.5, 6.8), QColor(0xff, 0x98, 0x1a), QColor(0xa8, 0x4a, 0x00), 1.1);
    fill(p, circle(8, 14.5, 1.8), Qt::white);
    fill(p, circle(7.6, 14.5, 1), QColor(0x21, 0x21, 0x21));
    line(p, 15, 12, 15, 20, QColor(0xc5, 0x5f, 0x00), 1);
}

void bird(QPainter &p)
{
    const QColor blue(0x2f, 0x6f, 0xd0), dark(0x1a, 0x3f, 0x80);
    // The bird is painted back to front: legs, tail, body, head, beak, eye, then the wing and the
    // pale belly on top of the body.
    line(p, 13, 23, 12, 28, QColor(0xe0, 0x8a, 0x00), 1.3);
    line(p, 17, 23, 17, 28, QColor(0xe0, 0x8a, 0x00), 1.3);
    fill(p, polygon({{8, 17}, {1.5, 12}, {3, 21}}), dark);
    fill(p, ellipse(14, 18, 9, 6.5), blue, dark, 1);
    fill(p, circle(22, 11.5, 5.2), blue, dark, 1);
    fill(p, polygon({{26.5, 10}, {31, 12.5}, {26.5, 14}}), QColor(0xff, 0xa0, 0x00));
    fill(p, circle(23, 10.5, 1.1), QColor(0x11, 0x11, 0x11));
    fill(p, leaf(QPointF(9, 16), 10, 10), dark);
    fill(p, ellipse(15, 21, 5, 2.4), QColor(0x9f, 0xc5, 0xf8));
}

void butterfly(QPainter &p)
{
    const QColor edge(0x4a, 0x1a, 0x5c);
    // The wings go first, then the spots, then the body line over the wing joins. The feelers are
    // one path made of two subpaths that each begin at (16,8), so a single stroke draws both.
    fill(p, ellipse(9.5, 11, 7, 6.5), QColor(0x9b, 0x59, 0xb6), edge, 1);
    fill(p, ellipse(22.5, 11, 7, 6.5), QColor(0x9b, 0x59, 0xb6), edge, 1);
    fill(p, ellipse(11, 21.5, 5, 5), QColor(0xf0, 0x6e, 0xb4), edge, 1);
    fill(p, ellipse(21, 21.5, 5, 5), QColor(0xf0, 0x6e, 0xb4), edge, 1);
    fill(p, circle(9, 10.5, 2), QColor(0xfd, 0xd8, 0x35));
    fill(p, circle(23, 10.5, 2), QColor(0xfd, 0xd8, 0x35));
    line(p, 16, 8, 16, 26, QColor(0x33, 0x22, 0x22), 2.6);
    QPainterPath feelers;
    feelers.moveTo(16, 8);
    feelers.quadTo(14, 4, 11, 3);
    feelers.moveTo(16, 8);
    feelers.quadTo(18, 4, 21, 3);
    stroke(p, feelers, QColor(0x33, 0x22, 0x22), 1.1);
}

void turtle(QPainter &p)
{
    const QColor skin(0x8b, 0xc3, 0x4a), skinEdge(0x4e, 0x7a, 0x1f);
    // The legs, head and tail go under the shell, which is drawn next and covers their upper ends.
    // The eye is drawn last, on the head's visible part.
    fill(p, rect(8, 18, 4, 7, 1.5), skin, skinEdge, 0.9);
    fill(p, rect(20, 18, 4, 7, 1.5), skin, skinEdge, 0.9);
    fill(p, circle(27, 17.5, 3.6), skin, skinEdge, 0.9);
    fill(p, polygon({{5, 19}, {1.5, 21}, {5, 21.5}}), skin, skinEdge, 0.9);
    QPainterPath shell;
    shell.moveTo(4, 21);
    shell.cubicTo(4, 6, 27, 6, 27, 21);
    shell.closeSubpath();
    fill(p, shell, QColor(0x2e, 0x8b, 0x57), QColor(0x1b, 0x50, 0x32), 1.1);
    const QColor pattern(0x9c, 0xd8, 0x9c);
    fill(p, polygon({{12.5, 13}, {18.5, 13}, {20, 17}, {11, 17}}), pattern);
    line(p, 6, 19.5, 25, 19.5, pattern, 1.2);
    fill(p, circle(28.2, 16.5, 0.9), QColor(0x11, 0x11, 0x11));
}

void snail(QPainter &p)
{
    const QColor body(0xe6, 0xc2, 0x6a), bodyEdge(0x9a, 0x78, 0x2c);
    QPainterPath foot;
    foot.moveTo(3, 27);
    foot.lineTo(24, 27);
    foot.quadTo(27, 27, 27, 22);
    foot.lineTo(27, 15);
    foot.quadTo(24, 14, 23.5, 18);
    foot.lineTo(22, 23.5);
    foot.lineTo(3, 24.5);
    foot.closeSubpath();
    fill(p, foot, body, bodyEdge, 1);
    line(p, 25, 16, 23, 9, bodyEdge, 1.1);
    line(p, 26.5, 16, 28.5, 9.5, bodyEdge, 1.1);
    fill(p, circle(23, 9, 1.3), bodyEdge);
    fill(p, circle(28.5, 9.5, 1.3), bodyEdge);
    fill(p, circle(13, 16, 9), QColor(0xc0, 0x6a, 0x2c), QColor(0x7a, 0x3b, 0x10), 1.1);
    QPainterPath spiral;
    // Spiral sampled at 61 points, 0.22 rad apart, for 13.2 rad in total (just over two turns).
    // The radius is 0.5 + 0.55·angle and grows to about 7.8, which keeps it inside the shell of
    // radius 9.
    for (int i = 0; i <= 60; ++i) {
        const qreal a = i * 0.22;
        const qreal r = 0.5 + a * 0.55;
        const QPointF pt(13 + r * std::cos(a), 16 + r * std::sin(a));
        if (i == 0)
            spiral.moveTo(pt);
        else
            spiral.lineTo(pt);
    }
    stroke(p, spiral, QColor(0x7a, 0x3b, 0x10), 1.3);
}

void duck(QPainter &p)
{
    const QColor yellow(0xff, 0xd4, 0x3b), edge(0xb8, 0x86, 0x00);
    QPainterPath body;
    // The final quadTo ends at the starting point (4,17), so the outline closes on its own and
    // fill needs no closeSubpath.
    body.moveTo(4, 17);
    body.quadTo(8, 20, 14, 18);
    body.lineTo(22, 18);
    body.quadTo(28, 19, 27, 24);
    body.quadTo(25, 29, 16, 29);
    body.quadTo(5, 29, 4, 17);
    fill(p, body, yellow, edge, 1.1);
    fill(p, circle(20, 11, 6), yellow, edge, 1.1);
    fill(p, polygon({{25, 10}, {31, 12}, {25, 14.5}}), QColor(0xf5, 0x7c, 0x00), QColor(0xb3, 0x4d, 0x00), 0.8);
    fill(p, circle(21.5, 9.5, 1.2), QColor(0x11, 0x11, 0x11));
    fill(p, leaf(QPointF(10, 22), 10, -10), QColor(0xf9, 0xb8, 0x00));
}

void house(QPainter &p)
{
    // The chimney is drawn first. At x = 20 the roof edge is at about y = 8.2, so the roof hides
    // the lower part of the chimney. The two window lines split the window into four panes.
    fill(p, rect(20, 5, 3.5, 7), QColor(0x79, 0x55, 0x48), QColor(0x4e, 0x34, 0x2e));
    fill(p, rect(7, 15, 18, 14), QColor(0x90, 0xca, 0xf9), QColor(0x1e, 0x4e, 0x8c), 1.1);
    fill(p, polygon({{3.5, 16}, {16, 4.5}, {28.5, 16}}), QColor(0xc6, 0x28, 0x28), QColor(0x7f, 0x10, 0x10), 1.1);
    fill(p, rect(17.5, 20, 5, 9), QColor(0x8d, 0x5a, 0x2b), QColor(0x5d, 0x36, 0x12), 0.9);
    fill(p, rect(9.5, 19, 5, 5), QColor(0xff, 0xf3, 0xb0), QColor(0x1e, 0x4e, 0x8c), 0.9);
    line(p, 12, 19, 12, 24, QColor(0x1e, 0x4e, 0x8c), 0.8);
    line(p, 9.5, 21.5, 14.5, 21.5, QColor(0x1e, 0x4e, 0x8c), 0.8);
}

void castle(QPainter &p)
{
    const QColor stone(0xa8, 0xa8, 0xa8), edge(0x55, 0x55, 0x55);
    line(p, 16, 9, 16, 2, edge, 1);
    fill(p, polygon({{16, 2}, {22, 4}, {16, 6}}), QColor(0xe5, 0x39, 0x35));
    // The three merlons on the wall and the two on each tower are united with the wall and tower
    // rectangles. The result is one outline, so the stroke traces the whole skyline once.
    QPainterPath walls = rect(8, 13, 16, 16);
    for (qreal x : {8.0, 14.0, 20.0})
        walls = walls.united(rect(x, 10, 4, 3));
    QPainterPath towers = rect(2.5, 9, 7, 20).united(rect(22.5, 9, 7, 20));
    for (qreal x : {2.5, 7.0, 22.5, 27.0})
        towers = towers.united(rect(x, 6, 2.5, 3));
    fill(p, walls.united(towers), stone, edge, 1);
    QPainterPath door;
    door.moveTo(12.5, 29);
    door.lineTo(12.5, 22);
    // The rectangle is centred at (16,22) with radius 3.5. A sweep of -180° goes clockwise over
    // the top, from (12.5,22) to (19.5,22), giving a round-topped doorway.
    door.arcTo(QRectF(12.5, 18.5, 7, 7), 180, -180);
    door.lineTo(19.5, 29);
    door.closeSubpath();
    fill(p, door, QColor(0x5d, 0x40, 0x37));
    fill(p, rect(5, 14, 2, 4), QColor(0x37, 0x37, 0x37));
    fill(p, rect(25, 14, 2, 4), QColor(0x37, 0x37, 0x37));
}

void sailboat(QPainter &p)
{
    QPainterPath sea;
    sea.moveTo(0, 28);
    // Four waves, each 8 wide, from x = 0 to 32. Each wave is a quad up with its control point at
    // y = 26 and a quad down with its control point at y = 30, around the line y = 28. The path
    // then drops to the bottom corners to close the sea.
    for (int x = 0; x < 32; x += 8) {
        sea.quadTo(x + 2, 26, x + 4, 28);
        sea.quadTo(x + 6, 30, x + 8, 28);
    }
    sea.lineTo(32, 32);
    sea.lineTo(0, 32);
    sea.closeSubpath();
    fill(p, sea, QColor(0x42, 0x9b, 0xe0));
    line(p, 16, 3, 16, 22, QColor(0x5d, 0x40, 0x37), 1.3);
    fill(p, polygon({{17.3, 4}, {17.3, 20}, {28, 20}}), Qt::white, QColor(0x45, 0x5a, 0x64), 1);
    fill(p, polygon({{14.7, 8}, {14.7, 20}, {6, 20}}), QColor(0xe5, 0x39, 0x35), QColor(0x8e, 0x1b, 0x1b), 1);
    fill(p, polygon({{4, 21.5}, {28, 21.5}, {24, 27.5}, {8, 27.5}}), QColor(0x8d, 0x5a, 0x2b),
         QColor(0x4e, 0x30, 0x12), 1);
}

void car(QPainter &p)
{
    const QColor edge(0x8e, 0x1b, 0x1b);
    // The cabin goes in before the body, whose top at y = 14.5 hides the cabin's bottom edge. The
    // windows are painted onto the cabin, and the wheels go last so they overlap the body.
    QPainterPath cabin = polygon({{8, 15}, {11.5, 8.5}, {21, 8.5}, {25.5, 15}});
    fill(p, cabin, QColor(0xe5, 0x39, 0x35), edge, 1);
    fill(p, polygon({{10.5, 14.5}, {12.7, 10.3}, {15.8, 10.3}, {15.8, 14.5}}), QColor(0xb3, 0xe5, 0xfc));
    fill(p, polygon({{17.3, 14.5}, {17.3, 10.3}, {20.3, 10.3}, {23.2, 14.5}}), QColor(0xb3, 0xe5, 0xfc));
    fill(p, rect(2.5, 14.5, 27, 8.5, 3), QColor(0xe5, 0x39, 0x35), edge, 1);
    fill(p, rect(27, 16.5, 2.5, 2), QColor(0xff, 0xee, 0x58));
    for (qreal x : {9.0, 23.0}) {
        fill(p, circle(x, 23.5, 4), QColor(0x26, 0x26, 0x26));
        fill(p, circle(x, 23.5, 1.6), QColor(0xbd, 0xbd, 0xbd));
    }
}

void train(QPainter &p)
{
    const QColor green(0x2e, 0x9e, 0x5b), edge(0x1b, 0x5e, 0x20);
    // The chimney is drawn before the boiler and the cab so those cover its foot. The large rear
    // wheel goes last and overlaps the two smaller front wheels' row.
    fill(p, rect(5.5, 5, 4.5, 8.5), QColor(0x42, 0x42, 0x42));
    fill(p, rect(4.5, 4, 6.5, 2), QColor(0x42, 0x42, 0x42));
    fill(p, rect(3, 12.5, 17, 10, 1.5), green, edge, 1);
    fill(p, rect(18, 6, 11, 16.5), green, edge, 1);
    fill(p, rect(17, 4.5, 13, 2.5), QColor(0xc6, 0x28, 0x28));
    fill(p, rect(20.5, 8.5, 6, 5), QColor(0xb3, 0xe5, 0xfc), edge, 0.8);
    fill(p, polygon({{3, 22.5}, {3, 18}, {0.5, 22.5}}), QColor(0xc6, 0x28, 0x28));
    for (qreal x : {8.0, 15.0}) {
        fill(p, circle(x, 25, 3.3), QColor(0x26, 0x26, 0x26));
        fill(p, circle(x, 25, 1.2), QColor(0xc6, 0x28, 0x28));
    }
    fill(p, circle(24, 24, 4.5), QColor(0x26, 0x26, 0x26));
    fill(p, circle(24, 24, 1.8), QColor(0xc6, 0x28, 0x28));
}

void airplane(QPainter &p)
{
    const QColor edge(0x37, 0x47, 0x4f);
    // The far wing is drawn before the body and the near wing after it, so the body passes between
    // the two wings.
    fill(p, polygon({{13, 16}, {20, 16}, {11, 27.5}, {7.5, 27.5}}), QColor(0x1e, 0x5a, 0xa8), edge, 0.8);
    fill(p, polygon({{3.5, 15}, {2, 6}, {6, 6}, {10, 14}}), QColor(0xe5, 0x39, 0x35), edge, 0.8);
    QPainterPath body;
    body.moveTo(3, 13.5);
    body.lineTo(24, 13);
    body.quadTo(30.5, 13.5, 30.5, 16.5);
    body.quadTo(30, 19.5, 24, 19.5);
    body.lineTo(5, 19);
    body.quadTo(2.5, 16, 3, 13.5);
    fill(p, body, QColor(0xec, 0xef, 0xf1), edge, 1);
    for (qreal x : {11.0, 14.5, 18.0, 21.5})
        fill(p, circle(x, 15.5, 1), QColor(0x1e, 0x88, 0xe5));
    fill(p, polygon({{26, 14.2}, {28.5, 14.6}, {29.3, 16}, {26, 16}}), QColor(0x1e, 0x88, 0xe5));
    fill(p, polygon({{13, 17}, {19, 17}, {17, 9}, {15, 9}}), QColor(0x1e, 0x5a, 0xa8), edge, 0.8);
}

void rocket(QPainter &p)
{
    // Layering runs flame, fins, body, then the red nose cap. The cap is painted over the top of
    // the white body and ends at the straight line y = 8. The window goes last.
    fill(p, polygon({{13, 25}, {19, 25}, {16, 31.5}}), QColor(0xff, 0x98, 0x00));
    fill(p, polygon({{14.5, 25}, {17.5, 25}, {16, 29}}), QColor(0xff, 0xeb, 0x3b));
    const QColor red(0xe5, 0x39, 0x35), edge(0x45, 0x5a, 0x64);
    fill(p, polygon({{11, 14.5}, {4.5, 26}, {11.5, 23.5}}), red, edge, 0.9);
    fill(p, polygon({{21, 14.5}, {27.5, 26}, {20.5, 23.5}}), red, edge, 0.9);
    QPainterPath body;
    body.moveTo(16, 1.5);
    body.cubicTo(22, 6, 22, 16, 20.5, 25);
    body.lineTo(11.5, 25);
    body.cubicTo(10, 16, 10, 6, 16, 1.5);
    fill(p, body, QColor(0xf5, 0xf5, 0xf5), edge, 1.1);
    QPainterPath nose;
    nose.moveTo(16, 1.5);
    nose.cubicTo(18.5, 3.3, 19.6, 5.5, 20.1, 8);
    nose.lineTo(11.9, 8);
    nose.cubicTo(12.4, 5.5, 13.5, 3.3, 16, 1.5);
    fill(p, nose, red, edge, 0.9);
    fill(p, circle(16, 13.5, 2.8), QColor(0x4f, 0xc3, 0xf7), edge, 1);
}

void umbrella(QPainter &p)
{
    QPainterPath handle;
    handle.moveTo(16, 14);
    handle.lineTo(16, 26);
    handle.quadTo(16, 29, 13.5, 29);
    handle.quadTo(11, 29, 11, 26.5);
    stroke(p, handle, QColor(0x4e, 0x34, 0x2e), 1.8);
    const QColor colours[] = {QColor(0xe5, 0x39, 0x35), QColor(0xfd, 0xd8, 0x35), QColor(0x1e, 0x88, 0xe5),
                              QColor(0x43, 0xa0, 0x47)};
    const QRectF dome(2.5, 3, 27, 24);
    // Four wedges from the dome's centre (16,15). Each sweeps 45° clockwise: i = 0 covers 180° to
    // 135° and i = 3 covers 45° to 0°, so together they fill the upper half from left to right.
    // arcTo first adds a straight line from the centre to the arc's start.
    for (int i = 0; i < 4; ++i) {
        QPainterPath piece;
        piece.moveTo(16, 15);
        piece.arcTo(dome, 180 - i * 45, -45);
        piece.closeSubpath();
        fill(p, piece, colours[i], QColor(0x33, 0x33, 0x33), 0.9);
    }
    line(p, 16, 2, 16, 3.5, QColor(0x33, 0x33, 0x33), 1.5);
}

void key(QPainter &p)
{
    const QColor steel(0x90, 0xa4, 0xae), edge(0x37, 0x47, 0x4f);
    // The bow is a ring made by cutting a smaller circle out of a disc. The shaft and the two
    // teeth are then united into it, so the key has one outline and the background shows through
    // the hole.
    QPainterPath shape = circle(9, 16, 6.5).subtracted(circle(9, 16, 2.6));
    shape = shape.united(rect(14, 14.2, 16, 3.6)).united(rect(22, 17, 2.6, 5)).united(rect(26.5, 17, 2.6, 4));
    fill(p, shape, steel, edge, 1.1);
}

void bell(QPainter &p)
{
    const QColor gold(0xf4, 0xc4, 0x30), edge(0x8d, 0x6e, 0x00);
    // The clapper is drawn before the body. Its top, at 23.7, lies above the rim at y = 25, so
    // only its lower part shows.
    stroke(p, circle(16, 4.5, 2), edge, 1.5);
    fill(p, circle(16, 26.5, 2.8), QColor(0x8d, 0x6e, 0x00));
    QPainterPath body;
    body.moveTo(8, 23);
    body.cubicTo(9.5, 17, 8.5, 6.5, 16, 6.5);
    body.cubicTo(23.5, 6.5, 22.5, 17, 24, 23);
    body.lineTo(27, 25);
    body.lineTo(5, 25);
    body.closeSubpath();
    fill(p, body, gold, edge, 1.1);
    fill(p, ellipse(12.5, 13, 1.3, 3.5), QColor(255, 255, 255, 140));
}

void heart(QPainter &p)
{
    QPainterPath path;
    // The outline starts at the notch (16,10.5), runs round the left lobe to the point at (16,28)
    // and back up the right lobe. Each control point on the right mirrors one on the left about x
    // = 16 (7.5 and 24.5, 1.5 and 30.5), so the two halves match.
    path.moveTo(16, 10.5);
    path.cubicTo(16, 5.5, 7.5, 3.5, 4.5, 9);
    path.cubicTo(1.5, 14.5, 8, 21, 16, 28);
    path.cubicTo(24, 21, 30.5, 14.5, 27.5, 9);
    path.cubicTo(24.5, 3.5, 16, 5.5, 16, 10.5);
    fill(p, path, QColor(0xe9, 0x1e, 0x63), QColor(0x88, 0x0e, 0x4f), 1.1);
    fill(p, ellipse(9, 10.5, 1.6, 2.6), QColor(255, 255, 255, 150));
}

void crown(QPainter &p)
{
    const QColor gold(0xff, 0xc1, 0x07), edge(0x9c, 0x6d, 0x00);
    // The zigzag polygon gives three tips, with balls at (3,9), (16,5) and (29,9). The band drawn
    // next covers the polygon's base from y = 22 down.
    fill(p, polygon({{4, 25}, {3, 10}, {10, 17}, {16, 6}, {22, 17}, {29, 10}, {28, 25}}), gold, edge, 1.1);
    for (const QPointF &c : {QPointF(3, 9), QPointF(16, 5), QPointF(29, 9)})
        fill(p, circle(c.x(), c.y(), 1.8), gold, edge, 0.9);
    fill(p, rect(4, 22, 24, 4.5), QColor(0xff, 0xa0, 0x00), edge, 1);
    fill(p, circle(16, 17.5, 2.2), QColor(0xe5, 0x39, 0x35));
    fill(p, circle(9.5, 24.2, 1.4), QColor(0x1e, 0x88, 0xe5));
    fill(p, circle(22.5, 24.2, 1.4), QColor(0x43, 0xa0, 0x47));
}

void book(QPainter &p)
{
    // The dark cover lies behind both pages. Each text line slopes by 1 unit, lower at the spine,
    // and the four rows run from y = 12 to about 21.9.
    fill(p, polygon({{2, 9}, {16, 11}, {30, 9}, {30, 27}, {16, 29}, {2, 27}}), QColor(0x8e, 0x24, 0x24));
    const QColor page(0xff, 0xfd, 0xf5), edge(0x6d, 0x4c, 0x41);
    QPainterPath left;
    left.moveTo(16, 10);
    left.quadTo(10, 6, 3.5, 7.5);
    left.lineTo(3.5, 25);
    left.quadTo(10, 23.5, 16, 27);
    left.closeSubpath();
    fill(p, left, page, edge, 0.9);
    QPainterPath right;
    right.moveTo(16, 10);
    right.quadTo(22, 6, 28.5, 7.5);
    right.lineTo(28.5, 25);
    right.quadTo(22, 23.5, 16, 27);
    right.closeSubpath();
    fill(p, right, page, edge, 0.9);
    const QColor text(0x78, 0x90, 0x9c);
    for (int i = 0; i < 4; ++i) {
        const qreal y = 12 + i * 3.3;
        line(p, 6, y, 13.5, y + 1, text, 0.9);
        line(p, 18.5, y + 1, 26, y, text, 0.9);
    }
}

void pencil(QPainter &p)
{
    // The pencil is drawn lying along the x axis around the origin, with the eraser at x = -16 and
    // the point at x = 16. It is then turned -45° about the image centre, which sends the point to
    // the upper right near (27.3, 4.7). restore() undoes the transform.
    p.save();
    p.translate(16, 16);
    p.rotate(-45);
    const QColor edge(0x5d, 0x40, 0x37);
    fill(p, rect(-16, -3.5, 4, 7, 1.2), QColor(0xf4, 0x8f, 0xb1), edge, 0.8);
    fill(p, rect(-12.5, -3.5, 3.5, 7), QColor(0xb0, 0xbe, 0xc5), edge, 0.8);
    fill(p, rect(-9, -3.5, 17, 7), QColor(0xfb, 0xc0, 0x2d), edge, 0.8);
    line(p, -9, 0, 8, 0, QColor(0xf5, 0x7f, 0x17), 0.9);
    fill(p, polygon({{8, -3.5}, {16, 0}, {8, 3.5}}), QColor(0xf1, 0xd3, 0xa4), edge, 0.8);
    fill(p, polygon({{13.3, -1.2}, {16, 0}, {13.3, 1.2}}), QColor(0x33, 0x33, 0x33));
    p.restore();
}

void mug(QPainter &p)
{
    const QColor teal(0x00, 0x96, 0x88), edge(0x00, 0x4d, 0x40);
    QPainterPath steam;
    steam.moveTo(11, 9);
    steam.quadTo(9, 6.5, 11, 4.5);
    steam.quadTo(13, 2.5, 11, 0.5);
    steam.moveTo(16.5, 9);
    steam.quadTo(14.5, 6.5, 16.5, 4.5);
    steam.quadTo(18.5, 2.5, 16.5, 0.5);
    stroke(p, steam, QColor(0x9e, 0x9e, 0x9e), 1.2);
    // The handle is one ellipse stroked twice: 4 wide in the dark edge colour, then 2.2 wide in
    // teal, which leaves a 0.9 dark border on each side. The body drawn afterwards hides the
    // handle's left half.
    stroke(p, ellipse(23, 19, 5, 5), edge, 4);
    stroke(p, ellipse(23, 19, 5, 5), teal, 2.2);
    fill(p, rect(5, 11, 18, 18, 3), teal, edge, 1.1);
    fill(p, rect(5, 11, 18, 2.5), QColor(0x4d, 0x2e, 0x16));
    fill(p, circle(14, 20, 3), QColor(0xff, 0xff, 0xff, 200));
}

void clock(QPainter &p)
{
    fill(p, circle(16, 16, 13), Qt::white, QColor(0x1a, 0x3f, 0x80), 2.6);
    // Twelve ticks at 30° steps, starting at three o'clock. Every third tick (3, 6, 9 and 12
    // o'clock) starts nearer the centre at 8.5 and is drawn thicker.
    for (int i = 0; i < 12; ++i) {
        const qreal a = i * M_PI / 6;
        const qreal inner = i % 3 == 0 ? 8.5 : 10;
        line(p, 16 + inner * std::cos(a), 16 + inner * std::sin(a), 16 + 11 * std::cos(a), 16 + 11 * std::sin(a),
             QColor(0x26, 0x32, 0x38), i % 3 == 0 ? 1.5 : 0.9);
    }
    line(p, 16, 16, 11.5, 11.5, QColor(0x26, 0x32, 0x38), 2);
    line(p, 16, 16, 16, 7, QColor(0x26, 0x32, 0x38), 1.4);
    fill(p, circle(16, 16, 1.5), QColor(0xe5, 0x39, 0x35));
}

void candle(QPainter &p)
{
    QPainterPath flame;
    // Two mirrored cubics make a teardrop from its tip at (16,2) down to (16,12), where the wick
    // starts. The yellow inner ellipse sits in its lower part.
    flame.moveTo(16, 2);
    flame.cubicTo(19.5, 7, 19.5, 11.5, 16, 12);
    flame.cubicTo(12.5, 11.5, 12.5, 7, 16, 2);
    fill(p, flame, QColor(0xff, 0x98, 0x00));
    fill(p, ellipse(16, 9.3, 1.4, 2.3), QColor(0xff, 0xeb, 0x3b));
    line(p, 16, 12, 16, 14.5, QColor(0x33, 0x33, 0x33), 1.1);
    fill(p, rect(11.5, 14, 9, 14), QColor(0xe5, 0x39, 0x35), QColor(0x8e, 0x1b, 0x1b), 1);
    fill(p, rect(13, 15.5, 2, 10), QColor(255, 255, 255, 90));
    fill(p, ellipse(16, 28.5, 11, 2.6), QColor(0xd4, 0xa0, 0x17), QColor(0x8d, 0x6e, 0x00), 1);
}

void lightBulb(QPainter &p)
{
    const QColor edge(0xb8, 0x86, 0x00);
    QPainterPath bulb;
    // closeSubpath joins (19.5,21) straight across to (12.5,21). The metal base that starts at y =
    // 21 covers this edge.
    bulb.moveTo(12.5, 21);
    bulb.cubicTo(11.5, 17.5, 7, 15.5, 7, 11);
    bulb.cubicTo(7, 5.5, 11, 2.5, 16, 2.5);
    bulb.cubicTo(21, 2.5, 25, 5.5, 25, 11);
    bulb.cubicTo(25, 15.5, 20.5, 17.5, 19.5, 21);
    bulb.closeSubpath();
    fill(p, bulb, QColor(0xff, 0xeb, 0x3b), edge, 1.1);
    QPainterPath wire;
    wire.moveTo(14, 20.5);
    wire.lineTo(14, 13);
    wire.lineTo(15, 11);
    wire.lineTo(16, 13);
    wire.lineTo(17, 11);
    wire.lineTo(18, 13);
    wire.lineTo(18, 20.5);
    stroke(p, wire, QColor(0xe6, 0x51, 0x00), 0.9);
    fill(p, rect(12, 21, 8, 6, 1), QColor(0x90, 0xa4, 0xae), QColor(0x45, 0x5a, 0x64), 0.9);
    line(p, 12.5, 23, 19.5, 23, QColor(0x45, 0x5a, 0x64), 0.8);
    line(p, 12.5, 25, 19.5, 25, QColor(0x45, 0x5a, 0x64), 0.8);
    fill(p, rect(14, 27, 4, 2.5, 1), QColor(0x45, 0x5a, 0x64));
}

void hammer(QPainter &p)
{
    // The hammer is built upright around the origin and then turned 45° about (15,17). The head is
    // a rounded block united with a tapering claw polygon, so it gets one outline.
    p.save();
    p.translate(15, 17);
    p.rotate(45);
    fill(p, rect(-2, -7, 4, 21, 1.5), QColor(0xa1, 0x6a, 0x3a), QColor(0x5d, 0x36, 0x12), 1);
    QPainterPath head = rect(-9, -13.5, 13, 6.5, 1);
    head = head.united(polygon({{4, -13.5}, {9.5, -15}, {9.5, -12}, {4, -7.5}}));
    fill(p, head, QColor(0x78, 0x90, 0x9c), QColor(0x26, 0x32, 0x38), 1);
    p.restore();
}

void anchor(QPainter &p)
{
    const QColor navy(0x1f, 0x3a, 0x68);
    // The ring, the shank, the stock and the curved arms are strokes of one navy colour. The two
    // triangular flukes are filled at the arm ends.
    stroke(p, circle(16, 5.5, 2.8), navy, 2.2);
    line(p, 16, 8.3, 16, 27.5, navy, 2.6);
    line(p, 10, 12.5, 22, 12.5, navy, 2.4);
    QPainterPath arc;
    arc.moveTo(5.5, 19);
    arc.quadTo(6.5, 28, 16, 28);
    arc.quadTo(25.5, 28, 26.5, 19);
    stroke(p, arc, navy, 2.6);
    fill(p, polygon({{3, 21}, {5.5, 16}, {8.5, 20.5}}), navy);
    fill(p, polygon({{29, 21}, {26.5, 16}, {23.5, 20.5}}), navy);
}

void kite(QPainter &p)
{
    QPainterPath tail;
    // The tail is drawn before the sail so the sail hides its start. Each bow is two triangles
    // meeting at the bow point, one pointing left and one pointing right.
    tail.moveTo(16.5, 20);
    tail.quadTo(13.5, 23, 18, 25);
    tail.quadTo(23, 27, 21, 30.5);
    stroke(p, tail, QColor(0x42, 0x42, 0x42), 1);
    for (const QPointF &bow : {QPointF(15.5, 23.2), QPointF(21.2, 27.6)}) {
        fill(p, polygon({bow, {bow.x() - 2.2, bow.y() - 1.5}, {bow.x() - 2.2, bow.y() + 1.5}}), QColor(0x1e, 0x88, 0xe5));
        fill(p, polygon({bow, {bow.x() + 2.2, bow.y() - 1.5}, {bow.x() + 2.2, bow.y() + 1.5}}), QColor(0x1e, 0x88, 0xe5));
    }
    // The sail is four triangles fanning out from the off-centre point middle, in alternating
    // colours. The outline and the two spars are then drawn over their joins.
    const QPointF top(13, 1.5), right(27, 8), bottom(16.5, 20), left(4, 11), middle(14.3, 9.5);
    fill(p, polygon({top, right, middle}), QColor(0xe5, 0x39, 0x35));
    fill(p, polygon({right, bottom, middle}), QColor(0xfd, 0xd8, 0x35));
    fill(p, polygon({bottom, left, middle}), QColor(0xe5, 0x39, 0x35));
    fill(p, polygon({left, top, middle}), QColor(0xfd, 0xd8, 0x35));
    stroke(p, polygon({top, right, bottom, left}), QColor(0x6d, 0x4c, 0x41), 1);
    line(p, top.x(), top.y(), bottom.x(), bottom.y(), QColor(0x6d, 0x4c, 0x41), 0.8);
    line(p, left.x(), left.y(), right.x(), right.y(), QColor(0x6d, 0x4c, 0x41), 0.8);
}

void balloon(QPainter &p)
{
    QPainterPath string;
    string.moveTo(16, 22);
    string.quadTo(13, 25, 16, 27);
    string.quadTo(19, 29, 16, 31.5);
    stroke(p, string, QColor(0x61, 0x61, 0x61), 1);
    const QColor blue(0x29, 0xb6, 0xf6), edge(0x01, 0x57, 0x9b);
    fill(p, polygon({{16, 20}, {18, 23}, {14, 23}}), blue, edge, 0.8);
    QPainterPath body;
    // The body runs from the knot at (16,21) round both sides and back to it. The knot triangle,
    // drawn first, starts at y = 20, so the body covers its tip.
    body.moveTo(16, 21);
    body.cubicTo(8, 17, 6.5, 11, 7, 8.5);
    body.cubicTo(7.5, 4, 11.5, 1.5, 16, 1.5);
    body.cubicTo(20.5, 1.5, 24.5, 4, 25, 8.5);
    body.cubicTo(25.5, 11, 24, 17, 16, 21);
    fill(p, body, blue, edge, 1.1);
    fill(p, ellipse(11.5, 7.5, 1.6, 3), QColor(255, 255, 255, 150));
}

void drum(QPainter &p)
{
    line(p, 6, 2.5, 17, 10, QColor(0x8d, 0x5a, 0x2b), 1.8);
    line(p, 26, 2.5, 15, 10, QColor(0x8d, 0x5a, 0x2b), 1.8);
    fill(p, circle(6, 2.5, 1.6), QColor(0xf1, 0xd3, 0xa4));
    fill(p, circle(26, 2.5, 1.6), QColor(0xf1, 0xd3, 0xa4));
    const QColor edge(0x5d, 0x1b, 0x1b);
    QPainterPath shell;
    shell.moveTo(4, 14);
    shell.lineTo(4, 25);
    // The sides are straight from y = 14 to y = 25. The bottom is the lower half of a 24 by 8
    // ellipse centred at (16,25), and the head ellipse drawn last covers the shell's top edge.
    shell.arcTo(QRectF(4, 21, 24, 8), 180, 180);
    shell.lineTo(28, 14);
    shell.closeSubpath();
    fill(p, shell, QColor(0x1e, 0x5a, 0xa8), QColor(0x0d, 0x2c, 0x54), 1.1);
    QPainterPath cords;
    cords.moveTo(4.5, 16);
    // Six cord points at x = 4.5 + (i + 0.5)·23/6, alternating low (y = 26.5 for even i) and high
    // (y = 16), so the first point is about (6.4, 26.5). The path ends at (27.5,16).
    for (int i = 0; i < 6; ++i)
        cords.lineTo(4.5 + (i + 0.5) * 23.0 / 6, i % 2 ? 16 : 26.5);
    cords.lineTo(27.5, 16);
    stroke(p, cords, QColor(0xff, 0xd5, 0x4f), 1.1);
    fill(p, ellipse(16, 14, 12, 4), QColor(0xf7, 0xec, 0xd5), edge, 1.1);
}

void snowman(QPainter &p)
{
    const QColor snow(0xff, 0xff, 0xff), edge(0x5c, 0x6b, 0x8a);
    // The body and the head go first. The hat's brim and crown come next, then the red band over
    // the crown's bottom, then the face, the buttons and the stick arms.
    fill(p, circle(16, 24, 7), snow, edge, 1.1);
    fill(p, circle(16, 14.5, 5), snow, edge, 1.1);
    fill(p, rect(10.5, 8.5, 11, 1.8), QColor(0x21, 0x21, 0x21));
    fill(p, rect(12.5, 2, 7, 7), QColor(0x21, 0x21, 0x21));
    fill(p, rect(12.5, 7, 7, 1.4), QColor(0xe5, 0x39, 0x35));
    fill(p, polygon({{16, 14.5}, {21.5, 15.5}, {16, 16.3}}), QColor(0xf5, 0x7c, 0x00));
    fill(p, circle(14.2, 13, 0.9), QColor(0x21, 0x21, 0x21));
    fill(p, circle(17.8, 13, 0.9), QColor(0x21, 0x21, 0x21));
    for (qreal y : {21.0, 24.5, 28.0})
        fill(p, circle(16, y, 1), QColor(0x21, 0x21, 0x21));
    line(p, 11.5, 18.5, 6, 16, QColor(0x6d, 0x43, 0x1c), 1.3);
    line(p, 20.5, 18.5, 26, 16, QColor(0x6d, 0x43, 0x1c), 1.3);
}

void cake(QPainter &p)
{
    line(p, 16, 6.5, 18, 3, QColor(0x2e, 0x7d, 0x32), 1.1);
    fill(p, ellipse(16, 28.5, 14, 2.4), QColor(0xcf, 0xd8, 0xdc), QColor(0x78, 0x90, 0x9c), 0.9);
    fill(p, rect(5, 14, 22, 14, 1.5), QColor(0x8d, 0x5a, 0x2b), QColor(0x4e, 0x30, 0x12), 1);
    fill(p, rect(5, 20, 22, 2.2), QColor(0xff, 0xf3, 0xe0));
    QPainterPath icing;
    icing.moveTo(4.5, 11.5);
    icing.lineTo(27.5, 11.5);
    icing.lineTo(27.5, 16);
    // Five scallops, each 4.6 wide, go from x = 27.5 leftwards to 4.5, each dipping toward a
    // control point at y = 19.5. closeSubpath then returns to (4.5,11.5).
    for (int i = 0; i < 5; ++i) {
        const qreal x = 27.5 - i * 4.6;
        icing.quadTo(x - 1.2, 19.5, x - 2.3, 16.5);
        icing.quadTo(x - 3.4, 15.5, x - 4.6, 16);
    }
    icing.closeSubpath();
    fill(p, icing, QColor(0xf8, 0x9c, 0xc4), QColor(0xad, 0x14, 0x57), 0.9);
    fill(p, circle(16, 8.5, 2.8), QColor(0xd3, 0x2f, 0x2f), QColor(0x8e, 0x1b, 0x1b), 0.8);
}

void iceCream(QPainter &p)
{
    fill(p, polygon({{9.5, 16}, {22.5, 16}, {16, 31}}), QColor(0xe0, 0xa8, 0x5e), QColor(0x8d, 0x5a, 0x2b), 1);
    // The cone's criss-cross lines converge from the top edge toward x = 15–17 at y = 26. The
    // scoops go on top, and the lower scoop is overlapped by the upper one and the cherry.
    for (int i = 0; i < 3; ++i) {
        line(p, 11 + i * 3.5, 16.5, 15 + i * 2, 26, QColor(0xa8, 0x73, 0x35), 0.8);
        line(p, 21 - i * 3.5, 16.5, 17 - i * 2, 26, QColor(0xa8, 0x73, 0x35), 0.8);
    }
    fill(p, circle(16, 14.5, 6.3), QColor(0x8b, 0xd6, 0xa8), QColor(0x2e, 0x7d, 0x52), 1);
    fill(p, circle(16, 7.5, 5.5), QColor(0xf4, 0x8f, 0xb1), QColor(0xad, 0x14, 0x57), 1);
    fill(p, circle(16, 1.8, 1.6), QColor(0xd3, 0x2f, 0x2f));
}

void envelope(QPainter &p)
{
    const QColor paper(0xae, 0xd6, 0xf1), edge(0x1f, 0x3a, 0x68);
    fill(p, rect(3, 7.5, 26, 18, 1), paper, edge, 1.1);
    // The fold lines are drawn before the flap, whose point reaches (16,19), so the flap and the
    // seal cover the area where they would meet.
    QPainterPath folds;
    folds.moveTo(3.5, 25);
    folds.lineTo(13, 16.5);
    folds.moveTo(28.5, 25);
    folds.lineTo(19, 16.5);
    stroke(p, folds, edge, 0.9);
    fill(p, polygon({{3.5, 8}, {16, 19}, {28.5, 8}}), QColor(0x85, 0xc1, 0xe9), edge, 1);
    fill(p, circle(16, 17.5, 3), QColor(0xd3, 0x2f, 0x2f), QColor(0x8e, 0x1b, 0x1b), 0.8);
}

void musicNotes(QPainter &p)
{
    const QColor ink(0x31, 0x1b, 0x92);
    // The beam is a slanted parallelogram joining the two stems. Each note head is an ellipse
    // drawn at the origin of a frame moved to its place and tilted -25°, and each save/restore
    // pair keeps one tilt from adding to the next.
    fill(p, polygon({{11.2, 8}, {27.2, 4}, {27.2, 8}, {11.2, 12}}), ink);
    line(p, 11.8, 9, 11.8, 24, ink, 1.6);
    line(p, 26.6, 5, 26.6, 20.5, ink, 1.6);
    p.save();
    p.translate(8.2, 24.5);
    p.rotate(-25);
    fill(p, ellipse(0, 0, 4.2, 3), ink);
    p.restore();
    p.save();
    p.translate(23, 21);
    p.rotate(-25);
    fill(p, ellipse(0, 0, 4.2, 3), ink);
    p.restore();
}

void gift(QPainter &p)
{
    const QColor box(0x8e, 0x44, 0xad), edge(0x4a, 0x1a, 0x5c), ribbon(0xfd, 0xd8, 0x35), ribbonEdge(0xb8, 0x86, 0x00);
    fill(p, ellipse(11.5, 7.5, 4.5, 3), ribbon, ribbonEdge, 1);
    fill(p, ellipse(20.5, 7.5, 4.5, 3), ribbon, ribbonEdge, 1);
    fill(p, rect(5, 14, 22, 15), box, edge, 1.1);
    fill(p, rect(3.5, 10, 25, 5, 1), box, edge, 1.1);
    fill(p, rect(14, 10, 4, 19), ribbon, ribbonEdge, 0.8);
    fill(p, rect(5, 19.5, 22, 3.5), ribbon, ribbonEdge, 0.8);
    fill(p, circle(16, 9.5, 2), ribbon, ribbonEdge, 0.9);
}

void snowflake(QPainter &p)
{
    const QColor ice(0x1e, 0x88, 0xe5);
    // Six arms at 60° steps, starting straight up, each 13.5 long. At radius 8 each arm gets two
    // side branches of 4.5 at ±45° from the arm's direction.
    for (int i = 0; i < 6; ++i) {
        const qreal a = -M_PI / 2 + i * M_PI / 3;
        const QPointF tip(16 + 13.5 * std::cos(a), 16 + 13.5 * std::sin(a));
        line(p, 16, 16, tip.x(), tip.y(), ice, 2);
        const QPointF mid(16 + 8 * std::cos(a), 16 + 8 * std::sin(a));
        for (qreal side : {-1.0, 1.0}) {
            const qreal b = a + side * M_PI / 4;
            line(p, mid.x(), mid.y(), mid.x() + 4.5 * std::cos(b), mid.y() + 4.5 * std::sin(b), ice, 1.6);
        }
    }
    fill(p, circle(16, 16, 2.5), QColor(0xbb, 0xde, 0xfb), ice, 1.2);
}

using Draw = void (*)(QPainter &);

// In the order of the picture numbers 1 to 50.
const Draw Subjects[] = {
    sun,      moon,      goldStar, rainCloud, rainbow,  tree,      flower,    mushroom, apple,      pear,
    banana,   grapes,    carrot,   watermelon, fish,    bird,      butterfly, turtle,   snail,      duck,
    house,    castle,    sailboat, car,       train,    airplane,  rocket,    umbrella, key,        bell,
    heart,    crown,     book,     pencil,    mug,      clock,     candle,    lightBulb, hammer,    anchor,
    kite,     balloon,   drum,     snowman,   cake,     iceCream,  envelope,  musicNotes, gift,     snowflake,
};
// The build fails if a subject is added or removed, which keeps the files at exactly Match01 to
// Match50.
static_assert(std::size(Subjects) == 50);

QImage picture(Draw draw)
{
    // A new QImage's pixels are not initialised, so the background fill must come before any
    // drawing. Format_RGB32 gives an opaque image. Antialiasing smooths the fractional coordinates
    // used throughout.
    QImage img(Size, Size, QImage::Format_RGB32);
    img.fill(Background);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    // Ends painting before the image is returned.
    p.end();
    return img;
}

} // namespace

QStringList writeMatchingPictures(const QString &dir, QString *error)
{
    // Collects file names without the folder. An empty result means failure.
    QStringList written;
    int number = 0;
    for (Draw draw : Subjects) {
        // number runs from 1 to 50 in Subjects order and is zero-padded to two digits, so the
        // seventh subject, flower, becomes Match07.png.
        const QString name = QStringLiteral("Match%1.png").arg(++number, 2, 10, QLatin1Char('0'));
        const QString path = dir + QLatin1Char('/') + name;
        // The format is given explicitly rather than taken from the file suffix.
        QImageWriter writer(path, "png");
        if (!writer.write(picture(draw))) {
            *error = QStringLiteral("cannot write %1: %2").arg(path, writer.errorString());
            // The first failed write stops the loop. Files already written stay in the folder, but
            // an empty list is returned.
            return {};
        }
        written << name;
    }
    return written;
}

} // namespace gen
