#include "platform/controls/code_clicks.h"

#include <QAbstractButton>
#include <QRadioButton>

namespace controls {

bool setCheckedFromCode(QAbstractButton *button, bool on, CodeClick when)
{
    if (!button || !button->isCheckable())
        return false;
    const bool option = qobject_cast<QRadioButton *>(button) != nullptr;
    const bool again = option && on && button->isChecked() && when == CodeClick::AlsoWhenChosenAgain;
    if (button->isChecked() == on && !again)
        return false;
    // An option button is cleared only by choosing another of its group.
    if (option && !on)
        return false;
    button->setChecked(on);
    emit button->clicked(on);
    return true;
}

} // namespace controls
