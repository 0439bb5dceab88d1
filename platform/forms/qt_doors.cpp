#include "platform/forms/qt_doors.h"

#include <QMenuBar>

// Qt's switch for access keys in texts, on by default on this desktop (declared by Qt for its
// documentation only).
void qt_set_sequence_auto_mnemonic(bool on);

namespace forms {

bool openMenuTitleByItsKey(QMenuBar *bar, QAction *title)
{
    const int index = bar->actions().indexOf(title);
    return QMetaObject::invokeMethod(bar, "_q_internalShortcutActivated", Qt::DirectConnection, Q_ARG(int, index));
}

void withoutTextAccessKeys(const std::function<void()> &work)
{
    qt_set_sequence_auto_mnemonic(false);
    work();
    qt_set_sequence_auto_mnemonic(true);
}

} // namespace forms
