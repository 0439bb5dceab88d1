// The word scrambler's own controls, drawn with plain Qt painting.
#include "activities/words/scrambler_window_controls.h"

#include "platform/controls/typing_keys.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>
#include <QtMath>
#include <qdrawutil.h>

namespace scrambler {

// ---- AttemptBox ---------------------------------------------------------------------------

namespace {
// The room kept beside the caption for the place the next letter goes, and between the caption
// and the mark.
constexpr int CaretRoom = 6;
} // namespace

AttemptCaption layoutAttemptCaption(const QRect &inside, const QFont &font, const QString &text, bool marked)
{
    AttemptCaption out;
    out.font = font;
    out.font.setBold(true);
    int side = CaretRoom;
    if (marked) {
        const int d = qMin(inside.height(), 28);
        out.mark = QRect(inside.right() + 1 - d, inside.center().y() - d / 2, d, d);
        side = d + CaretRoom;
    }
    const int room = inside.width() - 2 * side;
    while (out.font.pointSizeF() > 6 && QFontMetrics(out.font).horizontalAdvance(text) > room)
        out.font.setPointSizeF(qMax(6.0, out.font.pointSizeF() - 1));
    const int w = QFontMetrics(out.font).horizontalAdvance(text);
    out.text = QRect(inside.center().x() + 1 - (w + 1) / 2, inside.top(), w, inside.height());
    return out;
}

AttemptBox::AttemptBox(const QString &name, const QString &caption, QWidget *parent) : QAbstractButton(parent)
{
    setObjectName(name);
    setText(caption);
    setFocusPolicy(Qt::StrongFocus);
    // Read by the fit check: the box writes its caption smaller where it is long (layoutAttemptCaption).
    setProperty("zelmScalesText", true);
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

namespace {
QRect insideOf(const QRect &box) { return box.adjusted(8, 4, -8, -4); }
} // namespace

AttemptCaption AttemptBox::captionLayout() const { return layoutAttemptCaption(insideOf(rect()), font(), text(), wrongMark_); }

void AttemptBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect r = rect();
    const bool typing = emphasis_ == 3;
    // Outside typing the box shows the colour of the panel it stands in.
    p.fillRect(r, typing ? QColor(255, 255, 236) : palette().color(QPalette::Window));
    qDrawShadePanel(&p, r, palette(), isDown() || typing, typing ? 3 : 2);

    const QRect inside = insideOf(r);
    // A long word is written smaller rather than cut off or run under the mark.
    const AttemptCaption caption = layoutAttemptCaption(inside, font(), text(), wrongMark_);
    p.setFont(caption.font);
    if (typing) {
        // Inset letters: a light edge below and right of each stroke.
        p.setPen(palette().color(QPalette::Light));
        p.drawText(caption.text.translated(1, 1), Qt::AlignCenter | Qt::TextDontClip, text());
    }
    p.setPen(rt::toQColor(foreColor_));
    p.drawText(caption.text, Qt::AlignCenter | Qt::TextDontClip, text());

    if (typing && hasFocus()) {
        // The place the next letter goes.
        const QFontMetrics fm(caption.font);
        const int x = caption.text.right() + 3;
        p.setPen(QPen(QColor(40, 40, 40), 2));
        p.drawLine(QPointF(x, inside.center().y() - fm.ascent() / 2.0 - 2), QPointF(x, inside.center().y() + fm.ascent() / 2.0 + 2));
    }
    if (wrongMark_) {
        // A red cross at the right end and a red edge round the box.
        const int d = caption.mark.width();
        const QRectF mark(caption.mark);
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
    // Space types a blank; Enter hands the attempt in.
    if (!controls::takeTypingKey(*this, event, controls::SpaceKey::Types, [this](int code) { emit keyTyped(code); }))
        QAbstractButton::keyPressEvent(event);
}

void AttemptBox::keyReleaseEvent(QKeyEvent *event)
{
    if (!controls::takeTypingKeyRelease(event))
        QAbstractButton::keyReleaseEvent(event);
}

// ---- reward picture -------------------------------------------------------------------------

namespace {

QPixmap drawRewardPicture(const QSize &size)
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

} // namespace

QPixmap rewardPicture(const QSize &size)
{
    // The picture depends on its size alone: the last one drawn is kept for the window's next
    // open, which asks for the same size.
    static QSize keptSize;
    static QPixmap kept;
    if (kept.isNull() || keptSize != size) {
        kept = drawRewardPicture(size);
        keptSize = size;
    }
    return kept;
}

RewardPictureLabel::RewardPictureLabel(const QSize &designSize, QWidget *parent)
    : QLabel(parent), designSize_(designSize)
{
    setScaledContents(true);
}

void RewardPictureLabel::showEvent(QShowEvent *event)
{
    if (pixmap().isNull())
        setPixmap(rewardPicture(designSize_ * 2));
    QLabel::showEvent(event);
}

} // namespace scrambler
