/*
 * Walks from the widget under the pointer up to its window, matching named controls against the
 * window's exclusions.
 */
#include "frame/popup_exclusions.h"

#include "platform/forms/form.h"

#include <QWidget>

namespace frame {

bool leftOutOfPopup(const QWidget *window, const QWidget *under, const QList<PopupExclusion> &excluded)
{
    bool nearest = true;
    for (const QWidget *w = under; w && w != window; w = w->parentWidget()) {
        if (!forms::isNamedControl(w))
            continue;
        for (const PopupExclusion &e : excluded)
            if (e.control == w->objectName() && (nearest || e.withInside))
                return true;
        // Past the nearest named control, only exclusions marked withInside still match.
        nearest = false;
    }
    return false;
}

} // namespace frame
