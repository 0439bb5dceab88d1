#include "activities/crossword/crossword_views.h"

#include "platform/controls/typing_keys.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace crossword {

namespace {
// Rounds to the nearest whole number, halves to the even one.
double roundEven(double x) { return std::nearbyint(x); }
} // namespace

QRectF BoardLayout::cellRect(int i, int columns) const
{
    const int row = i / columns;
    const int column = i % columns;
    return {board.left() + column * stepX, board.top() + row * stepY, cellWidth, cellHeight};
}

BoardLayout boardLayout(int level, const QSizeF &frame)
{
    BoardLayout l;
    const int columns = columnsOf(level);
    const double boardWidth = frame.width() - 300;
    const double boardHeight = frame.height() - 400;
    l.cellWidth = boardWidth / columns;
    l.cellHeight = level == 1 ? boardHeight / Rows : boardWidth / columns;
    l.stepX = roundEven(l.cellWidth - 15);
    l.stepY = roundEven(l.cellHeight - 15);
    const double w = columns * (l.cellWidth - 15);
    const double h = Rows * (l.cellHeight - 15);
    l.board = QRectF(frame.width() / 2 - w / 2, frame.height() / 2 - h / 2, w, h);
    return l;
}

// ---- GridView -----------------------------------------------------------------------------

GridView::GridView(const QString &name, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void GridView::setBoard(const Board *board, int level)
{
    board_ = board;
    level_ = level == 1 ? 1 : 0;
    update();
}

BoardLayout GridView::layoutPx() const
{
    // The layout is made in twips from the frame's size as the window's scaling gave it, then
    // brought to pixels: at either level and either display the cells follow the frame as it is.
    const QSizeF frame(rt::pixelsToTwips(width()), rt::pixelsToTwips(height()));
    const BoardLayout t = boardLayout(level_, frame);
    const double k = 1.0 / 15.0;
    BoardLayout p = t;
    p.cellWidth = t.cellWidth * k;
    p.cellHeight = t.cellHeight * k;
    p.stepX = t.stepX * k;
    p.stepY = t.stepY * k;
    const QSizeF board(t.board.width() * k, t.board.height() * k);
    p.board = QRectF(width() / 2.0 - board.width() / 2, height() / 2.0 - board.height() / 2, board.width(), board.height());
    return p;
}

QRect GridView::cellRectPx(int i) const
{
    const BoardLayout l = layoutPx();
    return l.cellRect(i, columnsOf(level_)).toRect();
}

int GridView::cellAt(const QPoint &pos) const
{
    const BoardLayout l = layoutPx();
    const int columns = columnsOf(level_);
    if (!l.board.contains(pos) || l.stepX <= 0 || l.stepY <= 0)
        return -1;
    const int column = qBound(0, int((pos.x() - l.board.left()) / l.stepX), columns - 1);
    const int row = qBound(0, int((pos.y() - l.board.top()) / l.stepY), Rows - 1);
    return row * columns + column;
}

void GridView::paintEvent(QPaintEvent *)
{
    if (!board_)
        return;
    QPainter p(this);
    const BoardLayout l = layoutPx();
    const int columns = columnsOf(level_);
    const int last = lastCellOf(level_);
    p.setClipRect(l.board.adjusted(0, 0, 1, 1));

    QFont numberFont = font();
    numberFont.setPointSizeF(qMax(5.0, l.cellHeight * 0.22));
    numberFont.setBold(false);
    QFont letterFont = font();
    letterFont.setPointSizeF(qMax(6.0, l.cellHeight * 0.42));
    letterFont.setBold(true);

    for (int i = 0; i <= last; ++i) {
        const Cell &c = board_->cell(i);
        const QRectF r = l.cellRect(i, columns);
        p.fillRect(r, rt::toQColor(c.back));
        p.setPen(QColor(64, 64, 64));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        if (c.back != BlackCell) {
            // A light edge at the top left, as a raised panel has.
            p.setPen(QColor(255, 255, 255, 150));
            p.drawLine(r.topLeft() + QPointF(1, 1), r.topRight() + QPointF(-2, 1));
            p.drawLine(r.topLeft() + QPointF(1, 1), r.bottomLeft() + QPointF(1, -2));
        }
        if (!c.number.isEmpty()) {
            p.setFont(numberFont);
            p.setPen(QColor(0, 0, 0));
            p.drawText(r.adjusted(3, 1, -2, -2), Qt::AlignLeft | Qt::AlignTop, c.number);
        }
        if (!c.letter.isEmpty()) {
            p.setFont(letterFont);
            // The board paints its cells itself: a letter reads on its cell as a caption on its panel.
            p.setPen(rt::toQColor(rt::captionColorOn(c.fore, rt::toQColor(c.back))));
            p.drawText(r.adjusted(0, r.height() * 0.22, 0, 0), Qt::AlignCenter, c.letter);
        }
    }
}

void GridView::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const int cell = cellAt(event->position().toPoint());
    if (cell >= 0)
        emit cellClicked(cell);
}

// ---- FaceView -----------------------------------------------------------------------------

FaceView::FaceView(const QString &name, QWidget *parent) : QWidget(parent) { setObjectName(name); }

void FaceView::paintEvent(QPaintEvent *)
{
    // The shapes as designed on a panel of 6060 by 3365 twips, scaled to the present size.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double sx = width() / (6060.0 / 15);
    const double sy = height() / (3365.0 / 15);
    auto box = [&](double l, double t, double w, double h) {
        return QRectF(l / 15 * sx, t / 15 * sy, w / 15 * sx, h / 15 * sy);
    };
    const QColor yellow(255, 255, 0);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.fillRect(box(150, 3087, 5630, 278), QColor(0, 0, 255));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(yellow);
    p.drawEllipse(box(150, 139, 5595, 2940));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(box(2050, 904, 575, 371));
    p.drawEllipse(box(3195, 891, 575, 371));
    p.drawEllipse(box(1755, 1350, 2340, 1530));
    // The yellow shapes over the mouth leave its lower crescent: the smile.
    p.setBrush(yellow);
    p.drawRect(box(1620, 1350, 2685, 529));
    p.drawEllipse(box(1845, 1434, 2160, 1196));
}

// ---- EntryBox -----------------------------------------------------------------------------

EntryBox::EntryBox(const QString &name, QWidget *parent) : controls::CommandButton(name, QString(), parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void EntryBox::keyPressEvent(QKeyEvent *event)
{
    // Shift with Down or Up moves along the clue list.
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == Qt::ShiftModifier && event->key() == Qt::Key_Down) {
        emit nextClue();
        return;
    }
    if (mods == Qt::ShiftModifier && event->key() == Qt::Key_Up) {
        emit previousClue();
        return;
    }
    // Enter and Space put the word into the grid; neither is typed into it.
    if (!controls::takeTypingKey(*this, event, controls::SpaceKey::Presses, [this](int code) { emit keyTyped(code); }))
        QPushButton::keyPressEvent(event);
}

void EntryBox::keyReleaseEvent(QKeyEvent *event)
{
    if (!controls::takeTypingKeyRelease(event))
        QPushButton::keyReleaseEvent(event);
}

} // namespace crossword
