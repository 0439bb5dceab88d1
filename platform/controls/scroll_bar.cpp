/*
 * A QScrollBar of the given orientation and object name, passed to refuseOwnMenu once made.
 */
#include "platform/controls/scroll_bar.h"

#include "platform/controls/panels.h"

namespace controls {

ScrollBar::ScrollBar(const QString &name, Qt::Orientation orientation, QWidget *parent) : QScrollBar(orientation, parent)
{
    setObjectName(name);
    refuseOwnMenu(this);
}

} // namespace controls
