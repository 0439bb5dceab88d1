/*
 * Converts twip coordinates of each panel's designed size into its current pixels, then paints the
 * panel's shapes through that conversion on every paintEvent. The base class scales each axis
 * separately, or in even mode uses one scale for both axes and centres the drawing across the
 * panel. The gallows panel and the rope panel inside it both paint the piece under the beam's end,
 * so showing or hiding the gallows repaints both. The figure panel draws the stages switched on by
 * its setters, plus a rope segment that stops at the outline of the head. The tombstone panel
 * paints its rounded top and outline lines beneath two child panels built in its constructor.
 */
#include "activities/words/hangman_gallows.h"

#include "platform/basic/basic.h"

#include <QLabel>
#include <QPainter>

#include <cmath>

namespace gallows {

namespace {

const QColor figureColor(Qt::black);
const QColor RopeColor(110, 72, 36);

} // namespace

// ---- DrawnPanel ---------------------------------------------------------------------------

DrawnPanel::DrawnPanel(QWidget *parent, const QSizeF &designTwips) : QFrame(parent), design_(designTwips)
{
    setFrameStyle(QFrame::NoFrame);
    setAutoFillBackground(true);
}

// A design size of zero or less gives a scale of 0 instead of dividing by zero, so every shape
// collapses to the origin.
double DrawnPanel::scaleX() const { return design_.width() > 0 ? width() / design_.width() : 0.0; }
double DrawnPanel::scaleY() const { return design_.height() > 0 ? height() / design_.height() : 0.0; }

// In even mode both sides use the smaller scale. The corner still goes through twipsPoint, so it
// picks up the horizontal centring offset.
QRectF DrawnPanel::twips(double left, double top, double width, double height) const
{
    const QPointF topLeft = twipsPoint(left, top);
    const double sx = even_ ? qMin(scaleX(), scaleY()) : scaleX();
    const double sy = even_ ? sx : scaleY();
    return QRectF(topLeft.x(), topLeft.y(), width * sx, height * sy);
}

// Even mode example: a 1725 x 3954 design in a 345 x 395 pixel panel gives s = min(0.2, 0.0999) =
// 0.0999. The design is then about 172 px wide, and every x is shifted right by (345 - 172) / 2,
// about 86 px.
QPointF DrawnPanel::twipsPoint(double x, double y) const
{
    if (!even_)
        return QPointF(x * scaleX(), y * scaleY());
    const double s = qMin(scaleX(), scaleY());
    return QPointF((this->width() - design_.width() * s) / 2 + x * s, y * s);
}

// ---- GallowsPanel -------------------------------------------------------------------------

GallowsPanel::GallowsPanel(QWidget *parent) : DrawnPanel(parent, QSizeF(Width, Height)) {}

void GallowsPanel::setGallowsShown(bool on)
{
    if (shown_ == on)
        return;
    shown_ = on;
    update();
    // Each rope panel paints its own copy of the tip of Shape3, and that copy depends on this
    // flag, so the rope panels need a repaint as well.
    for (QWidget *child : findChildren<RopePanel *>(Qt::FindDirectChildrenOnly))
        child->update();
}

void GallowsPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!shown_)
        return;
    QPainter p(this);
    for (int shape = 1; shape <= 3; ++shape)
        p.fillRect(shapeRect(shape), shapeColor());
}

QRectF GallowsPanel::shapeRect(int number) const
{
    switch (number) {
    case 1: return twips(45, 69, 120, 4424);    // the post
    case 2: return twips(150, 69, 2265, 157);   // the beam
    case 3: return twips(2295, 209, 120, 203);  // the short piece under the beam's end
    // Any other number gives an empty rectangle, which paints nothing.
    default: return {};
    }
}

// ---- RopePanel ----------------------------------------------------------------------------

RopePanel::RopePanel(QWidget *parent) : DrawnPanel(parent, QSizeF(Width, Height)) {}

void RopePanel::setRopeEnd(int y2)
{
    if (end_ == y2)
        return;
    end_ = y2;
    update();
}

void RopePanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter p(this);
    auto *panel = qobject_cast<GallowsPanel *>(parentWidget());
    // shapeRect(3) is in the gallows panel's pixels. Translating it by minus this panel's position
    // moves it into this panel's coordinates, so the overlapped part of the piece is painted over
    // this panel's background.
    if (panel && panel->gallowsShown())
        p.fillRect(panel->shapeRect(3).translated(-pos()), GallowsPanel::shapeColor());
    // An end of 0 or less hides the rope.
    if (end_ <= 0)
        return;
    QPen pen(RopeColor, 3);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    // The lower end is capped at 15 twips below the designed height. The flat cap keeps the
    // 3-pixel line from running past either end point.
    p.drawLine(twipsPoint(75, 0), twipsPoint(75, qMin<double>(end_, Height + 15)));
}

// ---- FigurePanel --------------------------------------------------------------------------

FigurePanel::FigurePanel(QWidget *parent) : DrawnPanel(parent, QSizeF(Width, Height))
{
    // The figure keeps its proportions however the window is stretched.
    setEvenScale(true);
}

void FigurePanel::setRope(bool shown, double x, double end)
{
    if (ropeShown_ == shown && ropeX_ == x && ropeEnd_ == end)
        return;
    ropeShown_ = shown;
    ropeX_ = x;
    ropeEnd_ = end;
    update();
}

void FigurePanel::setStageShown(int stage, bool on)
{
    // Index 0 of shown_ is never used. Stages outside 1 to StageCount and unchanged flags return
    // without a repaint.
    if (stage < 1 || stage > figure::StageCount || shown_[stage] == on)
        return;
    shown_[stage] = on;
    update();
}

bool FigurePanel::stageShown(int stage) const
{
    return stage >= 1 && stage <= figure::StageCount && shown_[stage];
}

void FigurePanel::showAllStages()
{
    for (int s = 1; s <= figure::StageCount; ++s)
        shown_[s] = true;
    update();
}

void FigurePanel::hideAllStages()
{
    shown_.fill(false);
    update();
}

QList<int> FigurePanel::shownShapes() const
{
    QList<int> shapes;
    for (int s = 1; s <= figure::StageCount; ++s)
        if (shown_[s])
            for (const figure::Shape &shape : figure::stageShapes(s))
                shapes << shape.number;
    // Sorting makes the list ascending whatever shape numbers each stage holds.
    std::sort(shapes.begin(), shapes.end());
    return shapes;
}

QRectF FigurePanel::shapeRect(const figure::Shape &shape) const
{
    // Outlines are two pixels wide and stay inside their shape's bounds.
    const QRectF r = twips(shape.left, shape.top, shape.width, shape.height);
    if (shape.kind == figure::ShapeKind::FilledRectangle)
        return r;
    // The 2-pixel pen is centred on the path, so insetting the box by 1 pixel keeps the outline
    // inside the shape's scaled box.
    const QRectF inner = r.adjusted(1, 1, -1, -1);
    if (shape.kind != figure::ShapeKind::Circle)
        return inner;
    // A circle keeps its roundness in a box that is not square (or scaled unevenly).
    const double d = qMin(inner.width(), inner.height());
    // Example: an inner box of 40 x 30 gives d = 30, so the circle is drawn in a 30 x 30 square
    // centred in that box.
    return QRectF(inner.center().x() - d / 2, inner.center().y() - d / 2, d, d);
}

void FigurePanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter p(this);
    // The rope is painted first and before antialiasing is turned on, so the figure's shapes cover
    // it and the rope stays a sharp line.
    if (ropeDrawn()) {
        // The rope ends at the top of the head, where the head is drawn or will be.
        const QRectF head = shapeRect(figure::stageShapes(1).front());
        const double r = head.width() / 2;
        const double dx = ropeX_ - head.center().x();
        double end = ropeEnd_;
        // The rope's x meets the head circle only within one radius of the centre, and then the
        // end is raised to the upper crossing point. Example: r = 20 and dx = 12 give sqrt(400 -
        // 144) = 16, so the rope stops 16 px above the centre. Otherwise ropeEnd_ is used as
        // given.
        if (std::abs(dx) < r)
            end = qMin(end, head.center().y() - std::sqrt(r * r - dx * dx));
        QPen pen(RopeColor, 3);
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.drawLine(QPointF(ropeX_, 0), QPointF(ropeX_, end));
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen outline(figureColor, 2);
    outline.setJoinStyle(Qt::MiterJoin);
    for (int s = 1; s <= figure::StageCount; ++s) {
        if (!shown_[s])
            continue;
        for (const figure::Shape &shape : figure::stageShapes(s)) {
            const QRectF r = shapeRect(shape);
            // Filled rectangles are filled without a pen, so they have no outline and keep their
            // exact box.
            if (shape.kind == figure::ShapeKind::FilledRectangle) {
                p.fillRect(r, figureColor);
                continue;
            }
            p.setPen(outline);
            p.setBrush(Qt::NoBrush);
            if (shape.kind == figure::ShapeKind::Rectangle)
                p.drawRect(r);
            else
                p.drawEllipse(r);
        }
    }
}

// ---- TombstonePanel -----------------------------------------------------------------------

TombstonePanel::TombstonePanel(QWidget *parent) : DrawnPanel(parent, QSizeF(Width, Height))
{
    // With autoFillBackground on, the child panels paint this palette's Window colour, cyan,
    // behind dark grey text.
    QPalette stone = palette();
    stone.setColor(QPalette::Window, stoneColor());
    stone.setColor(QPalette::WindowText, QColor(40, 40, 40));

    // The face, outlined, and over its top edge the strip that joins it to the rounded top.
    SSPanel5 = new QLabel(this);
    SSPanel5->setObjectName(QStringLiteral("SSPanel5"));
    SSPanel5->setGeometry(rt::twipsRect(315, 1202, 2300, 2281));
    SSPanel5->setFrameStyle(QFrame::Box | QFrame::Plain);
    SSPanel5->setLineWidth(1);
    SSPanel5->setTextFormat(Qt::PlainText);
    SSPanel5->setText(QStringLiteral("R. I. P."));
    SSPanel5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SSPanel5->setIndent(rt::twipsToPixels(420));
    SSPanel5->setPalette(stone);
    SSPanel5->setAutoFillBackground(true);
    QFont f = SSPanel5->font();
    f.setFamily(QStringLiteral("Serif"));
    f.setPointSizeF(20);
    f.setBold(true);
    SSPanel5->setFont(f);

    // The strip is created after the face, so as the later sibling it is stacked above it and
    // covers the face's top border line.
    SSPanel6 = new QFrame(this);
    SSPanel6->setObjectName(QStringLiteral("SSPanel6"));
    SSPanel6->setGeometry(rt::twipsRect(330, 1115, 2280, 157));
    SSPanel6->setPalette(stone);
    SSPanel6->setAutoFillBackground(true);
}

void TombstonePanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Shape4, the rounded top: its lower half lies under the strip and the face.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(stoneColor());
    p.drawEllipse(twips(315, 609, 2310, 1132));
    // The outline lines give the stone its depth to the lower left.
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(twipsPoint(150, 3640), twipsPoint(150, 1272));   // Line4
    p.drawLine(twipsPoint(2445, 3658), twipsPoint(150, 3658));  // Line3
    p.drawLine(twipsPoint(2445, 3658), twipsPoint(2610, 3466)); // Line2(0)
    p.drawLine(twipsPoint(150, 3658), twipsPoint(315, 3466));   // Line2(1)
    p.drawLine(twipsPoint(150, 1289), twipsPoint(315, 1098));   // Line2(2)
}

} // namespace gallows
