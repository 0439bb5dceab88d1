// The controls of each window that carry no Options pop-up, although they lie on the window's
// panel: a right-button release on them opens nothing. A control left out is left out with its
// own parts (a list's arrow, a grid's cells), not with the controls placed on it: those decide for
// themselves, unless the list leaves out a pane with everything inside it.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

class QWidget;

namespace frame {

struct PopupExclusion {
    QString control;         // its object name
    bool withInside = false; // every control inside it is left out too
};

// Every window that leaves controls out, by the window's class name.
const QHash<QString, QList<PopupExclusion>> &popupExclusionTable();
// The window's; empty for a window that leaves nothing out.
const QList<PopupExclusion> &popupExclusions(const QString &windowName);

// Whether a right-button release on `under`, a widget of the window `window`, falls on a control
// the window leaves out. The control under the pointer is the nearest widget, `under` or one it
// lies in, that has a name of the program's own; Qt's inner parts of a control have none.
bool leftOutOfPopup(const QWidget *window, const QWidget *under);

} // namespace frame
