// A scroll bar: a value between a least and a greatest, set by its arrows, its track and its box.
#pragma once

#include <QScrollBar>

namespace controls {

// Its right button belongs to the window, not to a menu of its own.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    ScrollBar(const QString &name, Qt::Orientation orientation, QWidget *parent);
};

} // namespace controls
