/*
 * Names the list and passes it to refuseOwnMenu; showPopup calls the window's dropDown hook, when
 * set, before the list opens.
 */
#include "platform/controls/drop_down_list.h"

#include "platform/controls/panels.h"

namespace controls {

DropDownList::DropDownList(const QString &name, QWidget *parent) : QComboBox(parent)
{
    setObjectName(name);
    refuseOwnMenu(this);
}

void DropDownList::showPopup()
{
    if (dropDown)
        dropDown();
    QComboBox::showPopup();
}

} // namespace controls
