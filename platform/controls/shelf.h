// Controls made, or handed back by a window that closed, ahead of the window that takes them,
// oldest first. Out of any window a control is hidden, and no window of its own is made for it.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace controls {

template <typename Control> class Shelf {
public:
    // The oldest control left, put into `parent` as one made in it would be: last in its window's
    // order of focus, with the window's font and colours. Null when none is left.
    Control *take(QWidget *parent)
    {
        while (!controls_.isEmpty())
            if (Control *control = controls_.takeFirst()) {
                control->setParent(parent);
                return control;
            }
        return nullptr;
    }
    // Takes the control out of its window, if it is in one, and keeps it for take().
    void put(Control *control)
    {
        control->setParent(nullptr);
        controls_.append(control);
    }
    int size()
    {
        controls_.removeAll(nullptr);
        return int(controls_.size());
    }
    bool holds(const QObject *object) const
    {
        return std::any_of(controls_.cbegin(), controls_.cend(), [object](const QPointer<Control> &c) { return c == object; });
    }

private:
    QList<QPointer<Control>> controls_;
};

} // namespace controls
