// A list of the program folder's files that match a wildcard pattern ("*.wav"), showing bare
// names only. It raises the events a window expects of such a list: Click when the user moves the
// selection (mouse or keys) or clicks an item, KeyUp for every key released while it has the focus,
// and MouseUp for every button released over it. The right button never moves the selection.
// A list is the costliest control a dialog makes (a Qt list view): a window that closes hands its
// lists back, and its next open takes them again.
#pragma once

#include <QListWidget>

namespace controls {

class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget *parent = nullptr);

    // A list for `parent`: one handed back by a window that closed, or a new one. Either way it
    // comes as a new one does: no pattern and no entries, enabled, nothing heard of its events.
    static FileList *take(QWidget *parent);
    // Takes `list` out of its window and keeps it for the next take().
    static void keep(FileList *list);

    // Sets the pattern and reads the folder again; the selection is cleared.
    void setPattern(const QString &pattern);
    QString pattern() const { return pattern_; }
    // Reads the folder again; the selection is cleared.
    void refresh();

    // The selected file's bare name; empty when nothing is selected.
    QString fileName() const;
    // The selected row, -1 when none.
    int listIndex() const;
    // Selects a row by code (-1 clears the selection); raises Click once when the row changes.
    void setListIndex(int index);

signals:
    void click();
    void keyUp(int key, Qt::KeyboardModifiers modifiers);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &pos);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QString pattern_;
};

} // namespace controls
