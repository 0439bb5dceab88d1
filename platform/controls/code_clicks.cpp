#include "platform/controls/code_clicks.h"

#include <QAbstractButton>

namespace controls {

bool setCheckedFromCode(QAbstractButton *button, bool on)
{
    if (!button || !button->isCheckable() || button->isChecked() == on)
        return false;
    button->setChecked(on);
    emit button->clicked(on);
    return true;
}

} // namespace controls
