// The splash picture (an open book glowing under a morning sky over green hills) and the window
// icon (an open book with a star), both drawn with QPainter.
#include "media.h"

#include "book.h"

#include <QByteArray>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace gen {

namespace {

// A four-pointed sparkle centred on c with arm length r.
QPainterPath sparkle(QPointF c, double r)
{
    QPainterPath path;
    // Each quadTo bends through a control point 0.22·r out along a diagonal, so the arms pinch
    // towards the centre; with r = 10 the control points sit at (±2.2, ±2.2) from c.
    const double w = r * 0.22;
    path.moveTo(c.x(), c.y() - r);
    path.quadTo(c.x() + w, c.y() - w, c.x() + r, c.y());
    path.quadTo(c.x() + w, c.y() + w, c.x(), c.y() + r);
    path.quadTo(c.x() - w, c.y() + w, c.x() - r, c.y());
    path.quadTo(c.x() - w, c.y() - w, c.x(), c.y() - r);
    return path;
}

// A five-pointed star centred on c with outer radius r.
QPainterPath star(QPointF c, double r)
{
    QPainterPath path;
    for (int k = 0; k < 10; ++k) {
        // The angle starts at −π/2, the top point since y grows downwards, and steps 36°. Even k
        // takes the outer radius and odd k the inner 0.42·r, giving five points and five notches.
        const double a = -M_PI / 2 + k * M_PI / 5;
        const double rr = (k % 2) ? r * 0.42 : r;
        const QPointF p(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        k == 0 ? path.moveTo(p) : path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// Fills from the bottom edge up to a smooth ridge through the crests, taken left to right. The
// gradient starts 30 px above baseY so the crests take the top colour.
void drawHill(QPainter &p, double baseY, const std::initializer_list<QPointF> &crests, QColor top,
              QColor bottom, int width, int height)
{
    QPainterPath hill;
    hill.moveTo(0, height);
    hill.lineTo(0, baseY);
    QPointF prev(0, baseY);
    for (const QPointF &c : crests) {
        // Both control points share the midpoint x, so the ridge is level at every crest. From
        // (0,300) to (70,282) the control points are (35,300) and (35,282).
        const double mx = (prev.x() + c.x()) / 2;
        hill.cubicTo(mx, prev.y(), mx, c.y(), c.x(), c.y());
        prev = c;
    }
    hill.lineTo(width, height);
    hill.closeSubpath();
    QLinearGradient g(0, baseY - 30, 0, height);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillPath(hill, g);
}

QImage splash()
{
    // 6990 x 5700 twips at 15 twips per pixel.
    const int w = 466, h = 380;
    // No fill is needed, because the sky gradient below covers every pixel of this opaque image.
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Sky: pale and quiet at the top, where the title sits, warming towards the horizon.
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.00, QColor(0xfd, 0xfb, 0xf4));
    sky.setColorAt(0.22, QColor(0xe6, 0xf0, 0xfb));
    sky.setColorAt(0.50, QColor(0xcf, 0xe3, 0xf7));
    sky.setColorAt(0.78, QColor(0xfb, 0xe2, 0xb4));
    sky.setColorAt(1.00, QColor(0xf7, 0xc9, 0x8c));
    p.fillRect(img.rect(), sky);

    // The light sits inside the book's rectangle (y 214 to 318), so the rays and glow seem to rise
    // from its pages.
    const QPointF light(w / 2.0, 250);

    // Rays of light fanning upwards from the book, fading out well below the title.
    p.save();
    // Clipping from y = 62 keeps the rays off the band at the top where the title sits.
    p.setClipRect(QRectF(0, 62, w, h));
    for (int k = 0; k < 13; ++k) {
        // The angles run from π to 2π, the upward half-plane. Ray k is centred at (k+0.5)·π/13, so
        // k = 6 points straight up, and each ray is 0.09 rad wide.
        const double a = M_PI + (k + 0.5) * M_PI / 13.0;
        const double half = 0.045;
        QPainterPath ray;
        ray.moveTo(light);
        ray.lineTo(light.x() + 420 * std::cos(a - half), light.y() + 420 * std::sin(a - half));
        ray.lineTo(light.x() + 420 * std::cos(a + half), light.y() + 420 * std::sin(a + half));
        ray.closeSubpath();
        // The fade ends 230 px out while the ray reaches 420 px, so each ray's outer part is fully
        // transparent.
        QLinearGradient rg(light, QPointF(light.x() + 230 * std::cos(a), light.y() + 230 * std::sin(a)));
        rg.setColorAt(0, QColor(255, 252, 225, 150));
        rg.setColorAt(1, QColor(255, 252, 225, 0));
        p.fillPath(ray, rg);
    }
    p.restore();

    // Soft glow around the book.
    QRadialGradient glow(light, 190);
    glow.setColorAt(0.0, QColor(255, 246, 205, 235));
    glow.setColorAt(0.45, QColor(255, 238, 185, 110));
    glow.setColorAt(1.0, QColor(255, 238, 185, 0));
    p.fillRect(img.rect(), glow);

    // A few soft clouds drifting at either side.
    struct Puff { double x, y, rx, ry; };
    const Puff puffs[] = {
        {58, 104, 30, 11}, {84, 96, 24, 13}, {104, 106, 26, 9},
        {376, 84, 24, 9}, {398, 78, 20, 11}, {420, 86, 22, 8},
    };
    for (const Puff &c : puffs) {
        // A gradient of radius 1, scaled about the cloud's centre, becomes an ellipse with radii
        // rx and ry. The 2×2 rectangle in unscaled units then covers the whole puff.
        QRadialGradient puff(QPointF(c.x, c.y), 1.0);
        puff.setColorAt(0, QColor(255, 255, 255, 200));
        puff.setColorAt(0.7, QColor(255, 255, 255, 120));
        puff.setColorAt(1, QColor(255, 255, 255, 0));
        p.save();
        p.translate(c.x, c.y);
        p.scale(c.rx, c.ry);
        p.translate(-c.x, -c.y);
        p.fillRect(QRectF(c.x - 1, c.y - 1, 2, 2), puff);
        p.restore();
    }

    // Rolling hills, far to near.
    drawHill(p, 300, {{70, 282}, {170, 300}, {300, 276}, {400, 296}, {466, 286}},
             QColor(0xa9, 0xcf, 0x95), QColor(0x8c, 0xbd, 0x7a), w, h);
    drawHill(p, 322, {{110, 312}, {233, 304}, {360, 318}, {466, 306}}, QColor(0x86, 0xbf, 0x6e),
             QColor(0x5f, 0x9e, 0x52), w, h);
    drawHill(p, 352, {{120, 342}, {250, 350}, {380, 338}, {466, 346}}, QColor(0x5e, 0xa0, 0x4f),
             QColor(0x3f, 0x7c, 0x3a), w, h);

    // Soft shadow under the book.
    QRadialGradient shadow(QPointF(light.x(), 318), 130);
    shadow.setColorAt(0, QColor(30, 60, 20, 90));
    shadow.setColorAt(1, QColor(30, 60, 20, 0));
    p.save();
    // Squashing to 0.18 about y = 318 turns the 130 px circle into a flat ellipse about 23 px
    // tall. The 2h-tall rectangle maps to y ≈ 261 to 398, which covers it.
    p.translate(0, 318);
    p.scale(1, 0.18);
    p.translate(0, -318);
    p.fillRect(QRectF(0, 0, w, 2 * h), shadow);
    p.restore();

    // The book's bottom edge, 214 + 104 = 318, sits on the shadow's centre line.
    drawOpenBook(p, QRectF(light.x() - 128, 214, 256, 104), 8);

    // Sparkles in the light.
    struct Spark { double x, y, r; int alpha; };
    const Spark sparks[] = {
        {233, 150, 11, 255}, {168, 176, 7, 230}, {300, 170, 8, 240}, {120, 132, 5, 200},
        {352, 124, 6, 210}, {204, 110, 4, 190}, {270, 98, 5, 200}, {88, 196, 4, 170},
        {392, 190, 5, 180}, {330, 210, 3, 170}, {140, 222, 3, 160}, {60, 120, 3, 150},
        {420, 140, 3, 150},
    };
    for (const Spark &s : sparks) {
        // The halo has radius 1.8·r inside a 4·r square. Its alpha is two thirds of the spark's,
        // so 255 becomes 170. Three nested sparkles then shade each spark from an orange rim to a
        // near-white core.
        QRadialGradient halo(QPointF(s.x, s.y), s.r * 1.8);
        halo.setColorAt(0, QColor(255, 250, 220, s.alpha * 2 / 3));
        halo.setColorAt(1, QColor(255, 250, 220, 0));
        p.fillRect(QRectF(s.x - 2 * s.r, s.y - 2 * s.r, 4 * s.r, 4 * s.r), halo);
        p.fillPath(sparkle(QPointF(s.x, s.y), s.r * 1.1), QColor(236, 178, 52, s.alpha));
        p.fillPath(sparkle(QPointF(s.x, s.y), s.r * 0.8), QColor(255, 224, 110, s.alpha));
        p.fillPath(sparkle(QPointF(s.x, s.y), s.r * 0.45), QColor(255, 255, 240, s.alpha));
    }
    p.end();
    return img;
}

QImage icon()
{
    const int size = 64;
    // The icon has alpha and starts transparent, so only the glow, book and star show.
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    QRadialGradient glow(QPointF(32, 30), 30);
    glow.setColorAt(0, QColor(255, 236, 160, 200));
    glow.setColorAt(1, QColor(255, 236, 160, 0));
    p.fillRect(img.rect(), glow);

    drawOpenBook(p, QRectF(3, 30, 58, 30), 3);

    const QPainterPath s = star(QPointF(32, 17), 14);
    // The star spans y = 3 at its top point to about 28.3 at its lower points, so this gradient
    // covers it top to bottom.
    QLinearGradient sg(0, 3, 0, 30);
    sg.setColorAt(0, QColor(0xff, 0xe7, 0x7a));
    sg.setColorAt(1, QColor(0xf0, 0xa8, 0x1e));
    p.fillPath(s, sg);
    // The outline is stroked after the fill so it lies on top of it.
    p.setPen(QPen(QColor(0xa8, 0x6a, 0x10), 1.2));
    p.drawPath(s);
    p.end();
    return img;
}

} // namespace

QStringList writePictures(const QString &dir, QString *error)
{
    // The splash is written first. If the icon then fails, Splash1.bmp stays on disk, *error is
    // set and the empty list is returned.
    if (!splash().save(dir + QStringLiteral("/Splash1.bmp"), "BMP")) {
        *error = QStringLiteral("cannot write Splash1.bmp");
        return {};
    }
    if (!writeStoredPng(icon(), dir + QStringLiteral("/ZelmAct.png"), error))
        return {};
    // The names are relative to dir.
    return {QStringLiteral("Splash1.bmp"), QStringLiteral("ZelmAct.png")};
}

} // namespace gen
