// A list box: a column of text rows, one of them selected.
#pragma once

#include <QListWidget>

namespace controls {

// Each row holds the whole of its text's ink. Qt sizes a row to the font's height alone, and at
// some sizes a glyph reaching the font's lowest line (the blank of a clue, "___") was drawn on
// the row's last line of pixels or past it, and cut off.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr);
    // The room each row has below its text.
    static constexpr int RoomBelow = 2;
};

} // namespace controls
