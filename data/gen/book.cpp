// The open book, built from the curves of its right-hand page and their mirror image.
#include "book.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>

namespace gen {

namespace {

struct Page {
    QPainterPath top;     // spine to outer corner
    QPainterPath bottom;  // spine to outer corner
    QPainterPath outline;
};

// The right-hand page in a box whose spine is at x = cx; `drop` lowers it, `spread` widens it.
Page rightPage(const QRectF &r, double drop, double spread)
{
    const double cx = r.center().x(), y = r.top() + drop, W = r.width() * spread, H = r.height();
    Page pg;
    const QPointF st(cx, y + 0.16 * H), ot(cx + 0.47 * W, y + 0.07 * H);
    const QPointF sb(cx, y + 0.86 * H), ob(cx + 0.47 * W, y + 0.76 * H);
    pg.top.moveTo(st);
    pg.top.cubicTo(cx + 0.14 * W, y - 0.03 * H, cx + 0.32 * W, y + 0.0 * H, ot.x(), ot.y());
    pg.bottom.moveTo(sb);
    pg.bottom.cubicTo(cx + 0.14 * W, y + 0.70 * H, cx + 0.32 * W, y + 0.70 * H, ob.x(), ob.y());
    pg.outline = pg.top;
    pg.outline.lineTo(ob);
    pg.outline.connectPath(pg.bottom.toReversed());
    pg.outline.closeSubpath();
    return pg;
}

QPainterPath mirrored(const QPainterPath &path, double cx)
{
    QTransform t;
    t.translate(2 * cx, 0);
    t.scale(-1, 1);
    return t.map(path);
}

} // namespace

void drawOpenBook(QPainter &p, const QRectF &r, int lines)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double cx = r.center().x(), H = r.height();
    const double edge = std::max(0.6, H / 110.0);  // outline width

    // Cover: a little wider and lower than the pages.
    const Page cover = rightPage(r, 0.12 * H, 1.06);
    QPainterPath coverPath = cover.outline.united(mirrored(cover.outline, cx));
    QLinearGradient cg(0, r.top(), 0, r.bottom());
    cg.setColorAt(0, QColor(0x9a, 0x3b, 0x2f));
    cg.setColorAt(1, QColor(0x5e, 0x1f, 0x1a));
    p.setPen(QPen(QColor(0x3e, 0x12, 0x0e), edge));
    p.setBrush(cg);
    p.drawPath(coverPath);

    // A few leaves under the top pages, each a shade deeper.
    const int leaves = 3;
    for (int k = leaves; k >= 1; --k) {
        const Page leaf = rightPage(r, k * 0.03 * H, 1.0 + k * 0.006);
        const QColor c = QColor(0xf3, 0xe8, 0xcf).darker(100 + 4 * k);
        p.setPen(QPen(QColor(0xb8, 0xa0, 0x78), edge * 0.7));
        p.setBrush(c);
        p.drawPath(leaf.outline);
        p.drawPath(mirrored(leaf.outline, cx));
    }

    // The two open pages, shaded towards the spine.
    const Page page = rightPage(r, 0, 1.0);
    for (int side = 0; side < 2; ++side) {
        const double dir = side == 0 ? 1 : -1;
        QLinearGradient pgGrad(cx, 0, cx + dir * 0.47 * r.width(), 0);
        pgGrad.setColorAt(0.0, QColor(0xe4, 0xd3, 0xae));
        pgGrad.setColorAt(0.18, QColor(0xfb, 0xf5, 0xe6));
        pgGrad.setColorAt(0.6, QColor(0xff, 0xfd, 0xf6));
        pgGrad.setColorAt(1.0, QColor(0xf6, 0xec, 0xd6));
        p.setPen(QPen(QColor(0xa8, 0x8c, 0x62), edge));
        p.setBrush(pgGrad);
        p.drawPath(side == 0 ? page.outline : mirrored(page.outline, cx));
    }

    // Lines of writing that follow the curve of the page.
    static const double ends[] = {0.9, 0.9, 0.62, 0.9, 0.9, 0.78, 0.9, 0.9, 0.5, 0.9, 0.86};
    p.setPen(QPen(QColor(0x7a, 0x68, 0x50, 120), std::max(0.7, H / 90.0), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < lines; ++k) {
            const double v = 0.16 + 0.68 * (k + 0.5) / lines;
            const double end = ends[(k + 3 * side) % (sizeof ends / sizeof ends[0])];
            QPainterPath line;
            const int steps = 16;
            for (int s = 0; s <= steps; ++s) {
                const double t = 0.1 + (end - 0.1) * s / steps;
                const QPointF a = page.top.pointAtPercent(t), b = page.bottom.pointAtPercent(t);
                QPointF q = a * (1 - v) + b * v;
                if (side == 1)
                    q.setX(2 * cx - q.x());
                s == 0 ? line.moveTo(q) : line.lineTo(q);
            }
            p.drawPath(line);
        }
    }

    // The fold, and a ribbon hanging from it.
    QPainterPath fold;
    fold.moveTo(page.top.pointAtPercent(0));
    fold.lineTo(page.bottom.pointAtPercent(0));
    p.setPen(QPen(QColor(0x8a, 0x6e, 0x48), edge * 1.2));
    p.drawPath(fold);

    const double rw = 0.035 * r.width();
    const QPointF rs = page.bottom.pointAtPercent(0) + QPointF(0.01 * r.width(), -0.02 * H);
    QPainterPath ribbon;
    ribbon.moveTo(rs);
    ribbon.cubicTo(rs + QPointF(rw * 0.2, 0.1 * H), rs + QPointF(rw * 1.2, 0.14 * H), rs + QPointF(rw * 0.9, 0.26 * H));
    ribbon.lineTo(rs + QPointF(rw * 1.35, 0.21 * H));
    ribbon.lineTo(rs + QPointF(rw * 1.9, 0.25 * H));
    ribbon.cubicTo(rs + QPointF(rw * 2.1, 0.13 * H), rs + QPointF(rw * 1.2, 0.08 * H), rs + QPointF(rw, 0));
    ribbon.closeSubpath();
    p.setPen(QPen(QColor(0x7a, 0x10, 0x18), edge * 0.8));
    p.setBrush(QColor(0xc8, 0x22, 0x30));
    p.drawPath(ribbon);
    p.restore();
}

} // namespace gen
