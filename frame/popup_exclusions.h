// The controls of a window that carry no Options pop-up, although they lie on the window's
// panel: a right-button release on them opens nothing. A control left out is left out with its
// own parts (a list's arrow, a grid's cells), not with the controls placed on it: those decide for
// themselves, unless the window leaves out a pane with everything inside it.
#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace frame {

struct PopupExclusion {
    QString control;         // its object name
    bool withInside = false; // every control inside it is left out too
};

// Whether a right-button release on `under`, a widget of the window `window`, falls on a control
// of `excluded`. The control under the pointer is the nearest widget, `under` or one it lies in,
// that has a name of the program's own; Qt's inner parts of a control have none.
bool leftOutOfPopup(const QWidget *window, const QWidget *under, const QList<PopupExclusion> &excluded);

} // namespace frame
