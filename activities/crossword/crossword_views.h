// The crossword window's own drawn parts: the board of cells, the smiling face shown when a
// puzzle is solved, and the entry box that takes the typed word.
#pragma once

#include "activities/crossword/crossword_board.h"
#include "platform/controls/panels.h"

#include <QRectF>
#include <QWidget>

namespace crossword {

// Where the cells lie in a board frame of the given size (twips), as the layout places them:
// cell width W from the frame's width less 300, height H from its height less 400 (Level 1:
// square cells, both from the width); neighbouring cells overlap by 15 twips so that their
// borders coincide; the board is centred in the frame.
struct BoardLayout {
    double cellWidth = 0;
    double cellHeight = 0;
    double stepX = 0;
    double stepY = 0;
    QRectF board; // in the frame
    // Cell i's rectangle in the frame (rows below the eighth lie outside the board).
    QRectF cellRect(int i, int columns) const;
};
BoardLayout boardLayout(int level, const QSizeF &frameTwips);

// The board: the cells of the level, painted from a Board, over the board frame's blue backing.
// It is laid out from its own size, the board frame's as the window's scaling gave it, at
// either level and display. A click on a cell of the level raises cellClicked with its index.
class GridView : public QWidget {
    Q_OBJECT
public:
    GridView(const QString &name, QWidget *parent);
    void setBoard(const Board *board, int level);
    int level() const { return level_; }
    // The cell under a point of the widget, or -1.
    int cellAt(const QPoint &pos) const;
    QRect cellRectPx(int i) const;

signals:
    void cellClicked(int cell);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    BoardLayout layoutPx() const;
    const Board *board_ = nullptr;
    int level_ = 0;
};

// The smiling face: a yellow circle, two eyes and a smile, over a blue strip.
class FaceView : public QWidget {
    Q_OBJECT
public:
    FaceView(const QString &name, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The entry box: a 3-D button showing the word being typed. Keys reach keyTyped as character
// codes; Enter and Space click it (the word is committed) and are never typed; Shift+Down and
// Shift+Up ask for the next or the previous clue.
class EntryBox : public controls::CommandButton {
    Q_OBJECT
public:
    EntryBox(const QString &name, QWidget *parent);

signals:
    void keyTyped(int code);
    void nextClue();
    void previousClue();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
};

} // namespace crossword
