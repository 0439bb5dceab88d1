// The controls of each window that carry no Options pop-up, although they lie on the window's
// panel: a right-button release on them, or on anything inside them, opens nothing.
#pragma once

#include <QStringList>

namespace frame {

// Object names, by the window's class name; empty for a window that leaves nothing out.
const QStringList &popupExclusions(const QString &windowName);

} // namespace frame
