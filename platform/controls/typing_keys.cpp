/*
 * Sorts each key press on a typing button into a click, a character code passed to `typed`, or a
 * refusal that the caller forwards. Space releases are swallowed so a Space handled at its press
 * does not click again.
 */
#include "platform/controls/typing_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace controls {

bool takeTypingKey(QAbstractButton &box, QKeyEvent *event, SpaceKey space, const std::function<void(int)> &typed)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || (key == Qt::Key_Space && space == SpaceKey::Presses)) {
        // Auto-repeats are still reported as taken, so holding Enter clicks once and the button
        // never sees the repeats.
        if (!event->isAutoRepeat())
            box.click();
        return true;
    }
    if (key == Qt::Key_Backspace) {
        typed(8);
        return true;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape)
        return false;
    const QString text = event->text();
    if (text.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    typed(text.at(0).unicode());
    return true;
}

bool takeTypingKeyRelease(QKeyEvent *event) { return event->key() == Qt::Key_Space; }

} // namespace controls
