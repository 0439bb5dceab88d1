// The guard a handler takes before it yields to the message loop (doEvents, a designed pause, a
// nested dialog): afterwards it asks whether its window is still the same life, neither unloaded
// nor unloaded and loaded again meanwhile, and goes on only then.
#pragma once

#include <QPointer>

class QWidget;

namespace forms {

class Form;

class Life {
public:
    explicit Life(const Form &form);

    // The window is loaded, and its controls are the ones it had when the guard was taken.
    bool stillAlive() const;

private:
    QPointer<const Form> form_;
    // Every load builds the window's controls afresh and every unload takes them away: the
    // surface that holds them marks one life.
    QPointer<QWidget> surface_;
};

// One pass through the message loop; true when the form is still the life it was before.
bool yieldStillAlive(const Form &form);

} // namespace forms
