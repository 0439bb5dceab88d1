// A list box: a column of text rows, one of them selected.
#pragma once

#include <QListWidget>

namespace controls {

// Each row holds the whole of its text's ink. Qt sizes a row to the font's height alone, and at
// some sizes a glyph reaching the font's lowest line (the blank of a clue, "___") was drawn on
// the row's last line of pixels or past it, and cut off.
//
// The box shows whole rows only: whatever height it is given (by its window or the elastic
// resize), it takes the greatest height at or below it that holds a whole number of rows, at
// least one, and keeps to it as its font changes.
//
// Only the left button chooses a row; the other buttons leave the selection as it is (the right
// one is its window's, for the Options menu).
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr);
    // The room each row has below its text.
    static constexpr int RoomBelow = 2;
    // The height of every row in the box's present font.
    int rowHeight() const;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void keepWholeRows();

    int givenHeight_ = -1; // the height the box was last given from outside
    int keptHeight_ = -1;  // the height it took for it
    bool keeping_ = false;
    bool keepLater_ = false;
};

} // namespace controls
