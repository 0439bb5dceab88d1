// The word scrambler's own controls, drawn with plain Qt painting.
#include "activities/words/scrambler_window_controls.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>
#include <QtMath>
#include <qdrawutil.h>

namespace scrambler {

namespace {
// The fill of the percentage bars and the dial.
const QColor FillColor(96, 156, 236);
const QColor DialColor(236, 176, 40);

QString shownText(const QString &caption)
{
    QString text = caption;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
} // namespace

void setBackColor(QWidget *widget, rt::ColorNum color)
{
    if (!widget)
        return;
    widget->setProperty("zelmColor", color);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, rt::toQColor(color));
    pal.setColor(QPalette::Button, rt::toQColor(color));
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

rt::ColorNum backColor(const QWidget *widget)
{
    if (!widget)
        return 0;
    const QVariant stored = widget->property("zelmColor");
    return stored.isValid() ? rt::ColorNum(stored.toInt()) : rt::fromQColor(widget->palette().color(QPalette::Window));
}

void placeScaled(QWidget *w)
{
    if (!w || !w->parentWidget())
        return;
    const QWidget *parent = w->parentWidget();
    const QSizeF design = parent->property("designTwips").toSizeF();
    // At its designed size the container gives each control exactly its designed place.
    const int designWidth = rt::twipsToPixels(design.width());
    const int designHeight = rt::twipsToPixels(design.height());
    const double sx = designWidth > 0 ? double(parent->width()) / designWidth : 1.0;
    const double sy = designHeight > 0 ? double(parent->height()) / designHeight : 1.0;
    const QRectF t = w->property("placeTwips").toRectF();
    w->setGeometry(rt::twipsToPixels(t.x() * sx), rt::twipsToPixels(t.y() * sy), rt::twipsToPixels(t.width() * sx),
                   rt::twipsToPixels(t.height() * sy));
    for (QWidget *child : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->property("placeTwips").isValid())
            placeScaled(child);
}

void placeTwips(QWidget *w, const QRectF &twips)
{
    if (!w)
        return;
    w->setProperty("placeTwips", twips);
    placeScaled(w);
}

// ---- Panel3D ------------------------------------------------------------------------------

Panel3D::Panel3D(const QString &name, QWidget *parent, Qt::Alignment alignment) : QLabel(parent)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAlignment(alignment);
    setWordWrap(true);
    setMargin(2);
    setBackColor(this, rt::SysButtonFace);
}

void Panel3D::setCaption(const QString &caption)
{
    caption_ = caption;
    setText(shownText(caption));
}

void Panel3D::setForeColor(rt::ColorNum color)
{
    foreColor_ = color;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, rt::toQColor(color));
    setPalette(pal);
}

// ---- PercentBar ---------------------------------------------------------------------------

PercentBar::PercentBar(const QString &name, QWidget *parent, bool showsPercent)
    : Panel3D(name, parent), showsPercent_(showsPercent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setMargin(0);
}

void PercentBar::setFillPercent(int percent)
{
    fill_ = qBound(0, percent, 100);
    update();
}

void PercentBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect inside = contentsRect();
    const int filled = inside.width() * fill_ / 100;
    const QRect flood(inside.left(), inside.top(), filled, inside.height());
    if (filled > 0)
        p.fillRect(flood, FillColor);
    if (showsPercent_) {
        const QString text = QString::number(fill_) + QLatin1Char('%');
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        // Dark over the empty part, white over the fill.
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(inside, Qt::AlignCenter, text);
        p.save();
        p.setClipRect(flood);
        p.setPen(Qt::white);
        p.drawText(inside, Qt::AlignCenter, text);
        p.restore();
    }
    drawFrame(&p);
}

// ---- WordsGauge ---------------------------------------------------------------------------

WordsGauge::WordsGauge(const QString &name, QWidget *parent) : QProgressBar(parent)
{
    setObjectName(name);
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
}

void WordsGauge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);

    const double radius = qMax(4.0, qMin(box.width() / 2 - 3, box.height() * 0.8));
    const QPointF centre(box.center().x(), box.top() + (box.height() + radius) / 2);
    const QRectF arcBox(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    const double band = qMax(3.0, radius / 4);

    // The scale: an empty band, the used part in gold over it.
    QPen pen(QColor(200, 200, 200), band, Qt::SolidLine, Qt::FlatCap);
    p.setPen(pen);
    const QRectF bandBox = arcBox.adjusted(band / 2, band / 2, -band / 2, -band / 2);
    p.drawArc(bandBox, 180 * 16, -180 * 16);
    const int v = qBound(0, value(), 100);
    if (v > 0) {
        pen.setColor(DialColor);
        p.setPen(pen);
        p.drawArc(bandBox, 180 * 16, -int(v * 1.8 * 16));
    }
    // Ticks at every quarter.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    for (int q = 0; q <= 4; ++q) {
        const double a = qDegreesToRadians(180.0 - q * 45.0);
        const QPointF dir(std::cos(a), -std::sin(a));
        p.drawLine(centre + dir * (radius - band - 1), centre + dir * (radius - band - 1 - band * 0.6));
    }
    // The pointer.
    const double a = qDegreesToRadians(180.0 - v * 1.8);
    const QPointF tip = centre + QPointF(std::cos(a), -std::sin(a)) * (radius - band * 0.5);
    p.setPen(QPen(QColor(150, 20, 20), qMax(1.5, radius / 14), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, tip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(centre, radius / 9 + 1, radius / 9 + 1);
}

// ---- AttemptBox ---------------------------------------------------------------------------

AttemptBox::AttemptBox(const QString &name, const QString &caption, QWidget *parent) : QAbstractButton(parent)
{
    setObjectName(name);
    setText(caption);
    setFocusPolicy(Qt::StrongFocus);
}

void AttemptBox::setForeColor(rt::ColorNum color)
{
    foreColor_ = color;
    update();
}

void AttemptBox::setTypingEmphasis(int emphasis)
{
    emphasis_ = emphasis;
    update();
}

void AttemptBox::setWrongAttemptMark(bool on)
{
    wrongMark_ = on;
    update();
}

QSize AttemptBox::sizeHint() const { return {200, 40}; }

void AttemptBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect r = rect();
    const bool typing = emphasis_ == 3;
    p.fillRect(r, typing ? QColor(255, 255, 236) : palette().color(QPalette::Button));
    qDrawShadePanel(&p, r, palette(), isDown() || typing, typing ? 3 : 2);

    const QRect inside = r.adjusted(8, 4, -8, -4);
    QFont f = font();
    f.setBold(true);
    // A long word is written smaller rather than cut off.
    const int room = inside.width() - (wrongMark_ ? inside.height() : 0);
    while (f.pointSizeF() > 6 && QFontMetrics(f).horizontalAdvance(text()) > room)
        f.setPointSizeF(f.pointSizeF() - 1);
    p.setFont(f);
    if (typing) {
        // Inset letters: a light edge below and right of each stroke.
        p.setPen(palette().color(QPalette::Light));
        p.drawText(inside.translated(1, 1), Qt::AlignCenter, text());
    }
    p.setPen(rt::toQColor(foreColor_));
    p.drawText(inside, Qt::AlignCenter, text());

    if (typing && hasFocus()) {
        // The place the next letter goes.
        const QFontMetrics fm(f);
        const int w = fm.horizontalAdvance(text());
        const int x = inside.center().x() + w / 2 + 3;
        p.setPen(QPen(QColor(40, 40, 40), 2));
        p.drawLine(QPointF(x, inside.center().y() - fm.ascent() / 2.0 - 2), QPointF(x, inside.center().y() + fm.ascent() / 2.0 + 2));
    }
    if (wrongMark_) {
        // A red cross at the right end and a red edge round the box.
        const int d = qMin(inside.height(), 28);
        const QRectF mark(inside.right() - d, inside.center().y() - d / 2.0, d, d);
        p.setPen(QPen(QColor(200, 0, 0), qMax(2, d / 7), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(mark.topLeft() + QPointF(d * 0.2, d * 0.2), mark.bottomRight() - QPointF(d * 0.2, d * 0.2));
        p.drawLine(mark.topRight() + QPointF(-d * 0.2, d * 0.2), mark.bottomLeft() + QPointF(d * 0.2, -d * 0.2));
        p.setPen(QPen(QColor(200, 0, 0), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(r).adjusted(4, 4, -4, -4));
    }
    if (hasFocus()) {
        QPen dots(QColor(80, 80, 80), 1, Qt::DotLine);
        p.setPen(dots);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(r).adjusted(5.5, 5.5, -6.5, -6.5));
    }
}

void AttemptBox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            click();
        return;
    case Qt::Key_Backspace:
        emit keyTyped(8);
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        QAbstractButton::keyPressEvent(event);
        return;
    default:
        break;
    }
    const QString text = event->text();
    if (!text.isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        emit keyTyped(text.at(0).unicode());
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void AttemptBox::keyReleaseEvent(QKeyEvent *event)
{
    // Space types a blank; it never presses the box.
    if (event->key() == Qt::Key_Space)
        return;
    QAbstractButton::keyReleaseEvent(event);
}

// ---- reward picture -------------------------------------------------------------------------

QPixmap rewardPicture(const QSize &size)
{
    QPixmap pixmap(size.expandedTo(QSize(8, 8)));
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(pixmap.size()));
    const QPointF c = area.center();
    const double r = qMin(area.width(), area.height()) / 2;

    // Sky and rays.
    QRadialGradient sky(c, r * 1.4);
    sky.setColorAt(0, QColor(255, 252, 210));
    sky.setColorAt(1, QColor(255, 214, 120));
    p.fillRect(area, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 160));
    for (int i = 0; i < 16; i += 2) {
        QPainterPath ray;
        const double a1 = 2 * M_PI * i / 16, a2 = 2 * M_PI * (i + 1) / 16;
        ray.moveTo(c);
        ray.lineTo(c + QPointF(std::cos(a1), std::sin(a1)) * r * 2);
        ray.lineTo(c + QPointF(std::cos(a2), std::sin(a2)) * r * 2);
        ray.closeSubpath();
        p.drawPath(ray);
    }

    // The star.
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double len = (i % 2 == 0) ? r * 0.92 : r * 0.42;
        star << c + QPointF(std::cos(a), std::sin(a)) * len + QPointF(0, r * 0.06);
    }
    QLinearGradient gold(area.topLeft(), area.bottomRight());
    gold.setColorAt(0, QColor(255, 224, 60));
    gold.setColorAt(1, QColor(240, 160, 20));
    p.setBrush(gold);
    p.setPen(QPen(QColor(170, 100, 0), qMax(1.0, r / 30), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(star);

    // Its smile.
    const QPointF face = c + QPointF(0, r * 0.1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 50, 0));
    p.drawEllipse(face + QPointF(-r * 0.14, -r * 0.1), r * 0.05, r * 0.07);
    p.drawEllipse(face + QPointF(r * 0.14, -r * 0.1), r * 0.05, r * 0.07);
    p.setPen(QPen(QColor(90, 50, 0), qMax(1.0, r / 22), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(face.x() - r * 0.18, face.y() - r * 0.12, r * 0.36, r * 0.3), 200 * 16, 140 * 16);
    return pixmap;
}

} // namespace scrambler
