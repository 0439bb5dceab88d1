// The desktop's own message box in place of the fake, answered by keys as a user answers it: for
// tests that must show what a key does in the box the program really shows.
#pragma once

#include "platform/services/production.h"

#include <QList>
#include <QString>

namespace fake {

class RealMessageBoxes {
public:
    // Every message box shown while this object lives is the real one; each takes the next of
    // `keys` (Enter, Esc...) at the widget that has the keyboard once the box is up.
    explicit RealMessageBoxes(QList<int> keys);
    ~RealMessageBoxes();

    QStringList titles;       // the boxes shown, in order
    QStringList focusedTexts; // the caption of the button that had the focus in each
    QList<int> answers;       // what each box answered

private:
    class Recording;
    Recording *recording_;
    svc::Dialogs *previous_;
};

} // namespace fake
