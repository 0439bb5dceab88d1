// Whether the texts of a window fit their controls in the fonts this machine really has: every
// visible label (3-D panels included), button, option and check button and frame title under a
// widget is measured with its own font and compared with the room its control gives it. A label
// whose access key has no control to lead to would draw its '&' as it is: that is told too.
#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace fit {

struct Misfit {
    QString control; // object name, or the class name where it has none, with the window's name
    QString text;
    int needed = 0;  // pixels
    int room = 0;    // pixels
    QString what;    // "width", "height" or "literal &"
};

QList<Misfit> misfits(const QWidget *root);
// One line per misfit, for a test's failure message.
QString describe(const QList<Misfit> &list);

} // namespace fit
